// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli book: the design book of a project, as the PDF handed to the customer or as the
// workbook of its tables.
#include <cctype>
#include <ostream>
#include <string>

#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "apps/cli/cli_project.h"
#include "apps/cli/sheet_files.h"
#include "base/error.h"
#include "base/message.h"
#include "project/book_workbook.h"
#include "project/design_book.h"
#include "project/project_file.h"

namespace corvana::cli {

namespace {

enum class BookFile { Pdf, Workbook };

bool endsWith(const std::string& text, const std::string& ending)
{
    if (text.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - ending.size() + i])) !=
            ending[i])
            return false;
    return true;
}

BookFile bookFileOf(const std::string& path)
{
    if (endsWith(path, ".pdf"))
        return BookFile::Pdf;
    if (endsWith(path, ".xlsx"))
        return BookFile::Workbook;
    throw BadCommandLine{CORVANA_TEXT("Cli", "--out 的文件名须以 .pdf 或 .xlsx 结尾")};
}

}  // namespace

int RunBook(const Options& options, const std::string& programFolder, std::ostream&,
            std::ostream& err)
{
    if (!options.has("--project") || !options.has("--out"))
        throw BadCommandLine{CORVANA_TEXT("Cli", "缺少选项 --project 或 --out")};
    const std::string& path = options.value("--out");
    const BookFile type = bookFileOf(path);
    const std::string& file = options.value("--project");
    const project::Project project = ProjectOption(options, programFolder);
    project::DesignBook book;
    try {
        book = project::BuildDesignBook(project, programFolder);
    } catch (const base::Error& error) {
        // What the rules refuse names its key; the key means nothing without the file.
        if (error.kind() == base::ErrorKind::InvalidValue)
            throw error.withinFile(file);
        throw;
    }
    switch (type) {
        case BookFile::Pdf:
            WriteBookPdf(book, programFolder, path, options.catalogue, err);
            break;
        case BookFile::Workbook:
            project::WriteWorkbook(project::BookWorkbookSheets(book, options.catalogue), path);
            break;
    }
    return kSuccess;
}

}  // namespace corvana::cli
