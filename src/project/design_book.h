// SPDX-License-Identifier: GPL-3.0-or-later
// The design book (计算书) of a project: the one document an engineer hands the customer. Its
// content is made here from the report sections the windows and the command line already show,
// chapter by chapter, each only where the project gives its data; the render layer lays it out
// as pages, and the workbook takes its tables one sheet each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "engineering/bills_report.h"
#include "engineering/report_sections.h"
#include "project/book_workbook.h"
#include "project/project_file.h"
#include "sheet/draw_pic.h"

namespace corvana::project {

enum class BookChapterKind { Cover, Load, Bills, Scheme, Transformer, Savings, Materials, Sheet };

struct BookChapter {
    BookChapterKind kind = BookChapterKind::Cover;
    // The chapter's heading, and the drawing title in the corner of each of its pages.
    base::Message title;
    std::vector<engineering::ReportSection> sections;  // the sheet chapter has none: it is drawn
};

struct DesignBook {
    TitleBlock titleBlock;
    std::vector<BookChapter> chapters;  // the cover first, then in the book's order
    // The scheme the book plans, drawn as its last chapter; none without a scheme.
    std::optional<sheet::SheetInputs> sheet;
};

// One field of the title block with the label it is printed under.
struct TitleBlockField {
    base::Message label;
    std::string value;
};
// 工程名称, 建设单位, 工程地点, 图号, 设计, 校核, 审定, 日期, 版次, in that order.
std::vector<TitleBlockField> TitleBlockFields(const TitleBlock& block);

// "设计计算书": the cover's heading and the name of the document.
base::Message DesignBookTitle();

// The models of the program folder's catalogue, for ReadProject: a project naming another is
// refused rather than half drawn.
ModelCheck CatalogueModelCheck(const std::string& programFolder);

// The scheme a project plans with: its scheme, else the entry picked in the wizard's list (with
// the wizard's model and the unit loops of its run). `key` is the section it stands under
// ("scheme" or "wizard"), for naming it where the rules refuse it.
struct PlannedScheme {
    SchemeChoice choice;
    std::string key;
};
std::optional<PlannedScheme> PlannedSchemeOf(const Project& project);

// What the project adds to its scheme's report: the cabinet's items of the bill of materials and
// the load's Qc the bank is measured against (none where the load's figures cannot be worked out:
// the load's own chapter or command says why).
void TakeProjectExtras(engineering::SchemeReport& report, const Project& project);

// The bills section as the tariff's rules take it, without a bank (the one the bills need).
engineering::BillsInput BillsInputOf(const Bills& bills);

// The book of the project, with the model catalogue of the program folder (the scheme's outputs,
// slave units and order, the sheet's contact line). The scheme is the project's scheme, else the
// wizard's picked one. base::Error (数值无效) for a value the engineering rules refuse, naming the
// project's section, and the data files' own errors.
DesignBook BuildDesignBook(const Project& project, const std::string& programFolder);

// The book's tables as workbook sheets: 工程信息 with the title block first, then one sheet per
// table in the book's order (负荷, 各月电费, each group's steps, 谐振校验, 材料清单, …), with
// a chapter's lines as the notes of its first sheet; texts in the catalogue's language.
std::vector<WorkbookSheet> BookWorkbookSheets(const DesignBook& book,
                                              const base::TextCatalogue& catalogue = {});

}  // namespace corvana::project
