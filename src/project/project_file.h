// SPDX-License-Identifier: GPL-3.0-or-later
// A plan as one file (.cvproj): the title block, the load or the bills, the transformer, the site,
// the wizard's steps with their schemes, the scheme of the report and the explorer's, read and
// written as JSON. Every section is optional; a file is refused whole, naming the file and the
// key, rather than read in part: a plan with a silently defaulted value is a wrong plan.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "engine/scheme_params.h"
#include "engineering/bills_file.h"
#include "engineering/compensation_need.h"
#include "engineering/site_conditions.h"
#include "engineering/supply_transformer.h"
#include "engineering/tariff.h"

namespace corvana::project {

// A project is kilobytes; a file far beyond that is no project and is not read into memory.
inline constexpr std::size_t kMaxProjectBytes = 4 * 1024 * 1024;
inline constexpr const char* kProjectFormat = "corvana-project";
inline constexpr int kProjectVersion = 1;
inline constexpr const char* kProjectExtension = ".cvproj";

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
    // The file as it was read, for the keys this program does not know: a newer program's
    // additions survive this one's save.
    std::string unknownKeysSource;
};

// Whether a model's name is one this program can draw (the catalogue of its folder); none: every
// name is taken.
using ModelCheck = std::function<bool(const std::string&)>;

// Reads the project at the UTF-8 path. base::Error naming the file: the file errors, 文件过大
// beyond kMaxProjectBytes, and 数值无效 for a file that is no JSON, no project, of a newer
// version, or holds a value of the wrong type or out of its range, naming its key
// ("bills.months[3].kvarh"), or a model `modelKnown` does not know.
Project ReadProject(const std::string& path, const ModelCheck& modelKnown = {});
// The same from the file's bytes; `path` names it in errors.
Project ParseProject(const std::string& bytes, const std::string& path,
                     const ModelCheck& modelKnown = {});

// The project as the file holds it: UTF-8 JSON, two-space indents, keys in the format's order,
// the keys it read but does not know in their places.
std::string ProjectJson(const Project& project);
// Writes it through the atomic writer: a failed save leaves the old file as it was.
void WriteProject(const Project& project, const std::string& path);

// The project's name for a window's menu bar: the title block's project, else the file's name
// without its extension.
std::string ProjectDisplayName(const Project& project, const std::string& path);

}  // namespace corvana::project
