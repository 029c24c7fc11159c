// SPDX-License-Identifier: GPL-3.0-or-later
// A plan as one file (.cvproj): the title block, the load or the bills, the transformer, the site,
// the wizard's steps with their schemes, the scheme of the report and the explorer's, read and
// written as JSON. Every section is optional; a file is refused whole, naming the file and the
// key, rather than read in part: a plan with a silently defaulted value is a wrong plan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "engine/scheme_params.h"
#include "engineering/bills_file.h"
#include "engineering/compensation_need.h"
#include "engineering/scheme_report.h"
#include "engineering/site_conditions.h"
#include "engineering/supply_transformer.h"
#include "engineering/tariff.h"

namespace corvana::project {

// A project is kilobytes; a file far beyond that is no project and is not read into memory.
inline constexpr std::size_t kMaxProjectBytes = 4 * 1024 * 1024;
inline constexpr const char* kProjectFormat = "corvana-project";
inline constexpr int kProjectVersion = 1;
inline constexpr const char* kProjectExtension = ".cvproj";
// A project nests a handful of levels (root, section, list, entry); the margin is for what a
// newer program adds. Deeper files are refused before a tree is built: the library's copies of a
// tree recurse once per level.
inline constexpr std::size_t kMaxProjectDepth = 64;
// A project's objects hold a few dozen keys. The order-keeping object looks every key up in
// turn, so an object of very many keys costs time in the square of their number: refused too.
inline constexpr std::size_t kMaxObjectMembers = 1000;
// A project holds a few thousand values (a run's scheme list of at most a thousand records, three
// years of bills). The library spends about a hundred bytes on each, and a window holds the tree
// more than once while it reads and saves: a file of the largest size made of nothing but tiny
// values (4 MiB of "[],") would take hundreds of MB. Counted on the text as its brackets and
// commas, the margin is for what a newer program adds.
inline constexpr std::size_t kMaxProjectValues = 500000;

// What every page of the design book carries in its corner.
struct TitleBlock {
    std::string project;   // 工程名称
    std::string customer;  // 建设单位
    std::string site;      // 工程地点
    std::string drawingNumber;
    std::string designer;
    std::string checker;
    std::string approver;
    std::string date;
    std::string revision;

    bool operator==(const TitleBlock& o) const;
    bool operator!=(const TitleBlock& o) const { return !(*this == o); }
};

// Each field of the title block in the file, and the most characters it holds (counted as the
// dialog's boxes count them, UTF-16 units): what its cell of the design book's title block, or
// its line on the cover, draws at a readable size. Longer is refused where it is typed and where
// it is read.
struct TitleBlockKey {
    const char* key;
    std::string TitleBlock::*field;
    int maxLength;
};
inline constexpr TitleBlockKey kTitleBlockKeys[] = {
    {"project", &TitleBlock::project, 60},   {"customer", &TitleBlock::customer, 60},
    {"site", &TitleBlock::site, 60},         {"drawing_number", &TitleBlock::drawingNumber, 30},
    {"designer", &TitleBlock::designer, 20}, {"checker", &TitleBlock::checker, 20},
    {"approver", &TitleBlock::approver, 20}, {"date", &TitleBlock::date, 20},
    {"revision", &TitleBlock::revision, 10},
};
// The limit of the field, 0 for a member that is none of the table's.
int TitleBlockMaxLength(std::string TitleBlock::*field);
// The length of a UTF-8 text in UTF-16 units (a character beyond the basic plane counts two).
std::size_t Utf16Length(const std::string& text);

// The cabinet's items the user adds to the bill of materials: the texts of each with the most
// characters it holds (UTF-16 units, as the title block counts), so that a row stays a row of the
// book's table; the quantity in kCabinetQuantityRange.
struct CabinetItemKey {
    const char* key;
    std::string engineering::CabinetItem::*field;
    int maxLength;
};
inline constexpr CabinetItemKey kCabinetItemKeys[] = {
    {"name", &engineering::CabinetItem::name, 30},
    {"type_rating", &engineering::CabinetItem::typeRating, 40},
    {"unit", &engineering::CabinetItem::unit, 6},
    {"remarks", &engineering::CabinetItem::remarks, 40},
};
// More rows than any cabinet's extras fill: the bill is a page or two, not a catalogue.
inline constexpr std::size_t kMaxCabinetItems = 100;
// Why the item cannot be one of the bill's (no name, a text beyond its limit, a quantity out of
// range): the key at fault and what is wrong; none when it can.
struct CabinetItemFault {
    std::string key;  // name, type_rating, unit, quantity, remarks
    base::Message why;
};
std::optional<CabinetItemFault> CabinetItemProblem(const engineering::CabinetItem& item);

// The bills of a site and what their fee adjustment is judged by.
struct Bills {
    engineering::PowerFactorStandard standard = engineering::PowerFactorStandard::P90;
    double targetPowerFactor = 0.95;
    std::optional<double> hours;  // for the months without their own
    std::optional<double> pricePerKvar;
    std::optional<double> priceYuan;
    std::vector<engineering::BilledMonth> months;
};

struct CurrentTransformer {
    double primaryA = 0.0;
    double secondaryA = 0.0;
};

// Where the bank stands: the network and the capacitors' nameplate.
struct Site {
    double voltageV = 400.0;
    double frequencyHz = 50.0;
    double ratedVoltageV = 400.0;
    double ratedFrequencyHz = 50.0;
    double detuningPercent = 0.0;  // 0: no reactor
    std::optional<CurrentTransformer> ct;

    engineering::SiteConditions conditions() const;
};

// A scheme of a model with the loops its units carry ([master, slave 1, slave 2] where the model
// has slave units).
struct SchemeChoice {
    std::string model;
    engine::SchemeParams scheme;
    std::optional<std::array<base::Int16, 3>> units;
};

// The wizard's steps 1 to 7 as the user left them, and its scheme list. Texts are the boxes'
// texts as typed; the lists' picks are their entries' texts, so that a project reads the same
// whatever the order of the capacity libraries of the machine that opens it.
struct WizardSteps {
    enum class Ratio { Default, Custom, Totals };  // Opt11, Opt12, Opt13
    std::string model;
    Ratio ratio = Ratio::Default;
    std::string ratioCommon;
    std::string ratioSplit;
    std::string commonTotal;
    std::string splitTotal;
    std::string requiredTotal;
    std::string allowedError = "5";
    bool c1FromList = false;  // Opt422: C1 from the candidate lists, else within the ranges
    std::string commonC1Min;
    std::string commonC1Max;
    std::string splitC1Min;
    std::string splitC1Max;
    struct Candidate {
        bool common = true;
        std::string capacity;  // as the list shows it
        bool operator==(const Candidate& o) const
        {
            return common == o.common && capacity == o.capacity;
        }
    };
    std::vector<Candidate> candidates;  // in the list's order
    bool userC1 = false;
    std::string commonC1;
    std::string splitC1;
    bool userCodings = false;
    std::string commonCoding;
    std::string splitCoding;
    bool userLoops = false;
    std::string commonLoops;
    std::string splitLoops;
    std::string masterLoops;
    std::string slave1Loops;
    std::string slave2Loops;
    // Step 9: the last run's schemes in their order and the entry picked.
    std::vector<engine::SchemeParams> schemes;
    std::optional<int> picked;
    // The loops of the units the run placed the schemes on (a model with slave units).
    std::optional<std::array<base::Int16, 3>> runUnits;

    bool operator==(const WizardSteps& o) const;
};

struct Project {
    TitleBlock titleBlock;
    std::optional<engineering::LoadInput> load;
    std::optional<Bills> bills;
    std::optional<engineering::SupplyTransformer> transformer;
    std::optional<Site> site;
    std::optional<WizardSteps> wizard;
    std::optional<SchemeChoice> scheme;
    std::optional<SchemeChoice> explorer;
    std::vector<engineering::CabinetItem> cabinetItems;
    // The file as it was read, for the keys this program does not know: a newer program's
    // additions survive this one's save.
    std::string unknownKeysSource;
};

// Whether a model's name is one this program can draw (the catalogue of its folder); none: every
// name is taken.
using ModelCheck = std::function<bool(const std::string&)>;

// What a window knows of the file it read or last wrote, to tell whether another window or program
// has saved over it since: its size, its modification time and a hash of its bytes.
struct FileStamp {
    std::uintmax_t size = 0;
    long long modified = 0;  // the file system's clock, in its own units
    std::uint64_t hash = 0;

    bool operator==(const FileStamp& o) const
    {
        return size == o.size && modified == o.modified && hash == o.hash;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
// The stamp of the file at the UTF-8 path with the bytes it holds; none when there is no file.
std::optional<FileStamp> StampOf(const std::string& path, const std::string& bytes);
// The stamp of the file as it is now: none when there is none (or it cannot be read).
std::optional<FileStamp> CurrentStamp(const std::string& path);

// Reads the project at the UTF-8 path. base::Error naming the file: the file errors, 文件过大
// beyond kMaxProjectBytes, and 数值无效 for a file that is no JSON, nested deeper than
// kMaxProjectDepth or with an object of more than kMaxObjectMembers keys (naming the line and
// column), no project, of a newer version, or that holds a value of the wrong type or out of its
// range, naming its key ("bills.months[3].kvarh"), or a model `modelKnown` does not know.
// `stamp`, when given, receives the stamp of the bytes read.
Project ReadProject(const std::string& path, const ModelCheck& modelKnown = {},
                    std::optional<FileStamp>* stamp = nullptr);
// The same from the file's bytes; `path` names it in errors.
Project ParseProject(const std::string& bytes, const std::string& path,
                     const ModelCheck& modelKnown = {});

// The project as the file holds it: UTF-8 JSON, two-space indents, keys in the format's order,
// the keys it read but does not know in their places.
std::string ProjectJson(const Project& project);
// Writes it through the atomic writer: a failed save leaves the old file as it was. A project
// this program could not read again is not written: 文件过大 beyond kMaxProjectBytes, else the
// reader's refusal, each naming the file. Returns what was written.
std::string WriteProject(const Project& project, const std::string& path);

// The project's name for a window's menu bar: the title block's project, else the file's name
// without its extension.
std::string ProjectDisplayName(const Project& project, const std::string& path);

}  // namespace corvana::project
