// SPDX-License-Identifier: GPL-3.0-or-later
// need, bills and report with --project: a project stands for the options its values would be,
// an option given overrides its value, and a refusal says whose fault it is (the command line's:
// 64; the project's alone: 4, naming the file and the key).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/cli.h"
#include "temp_folder.h"

namespace corvana::cli {
namespace {

using test::TempFolder;

const std::string kRecord = "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||";
const std::string kSlaveRecord = "150|25|5|1:1:1:1:1|1:1:1:1:1|3|3||";

const std::string kMonths = R"([
    {"month": "2026-01", "kwh": 118000, "kvarh": 70000, "fee_yuan": 200000, "hours": 350},
    {"month": "2026-02", "kwh": 100000, "kvarh": 40000, "fee_yuan": 100000}])";
// The same months as a bills file.
const std::string kMonthsCsv =
    "month,kwh,kvarh,fee_yuan,hours\n"
    "2026-01,118000,70000,200000,350\n"
    "2026-02,100000,40000,100000,\n";
// Other months, for a file that stands for the project's.
const std::string kOtherMonthsCsv =
    "month,kwh,kvarh,fee_yuan\n"
    "2026-03,90000,80000,95000\n";

const std::string kScheme =
    R"("scheme": {"model": "DMK-24", "record": ")" + kRecord + R"(", "units": null})";
const std::string kSite = R"("site": {"voltage_v": 400, "rated_voltage_v": 480,
    "detuning_percent": 7, "ct": "1500/5"})";
const std::string kTransformer = R"("transformer": {"kva": 1000, "uk_percent": 6,
    "i0_percent": 1.5})";
const std::string kBills = R"("bills": {"standard": 0.85, "target_pf": 0.92, "hours": 400,
    "price_per_kvar": 150, "months": )" +
                           kMonths + "}";

std::string project(const std::string& sections)
{
    return R"({"format": "corvana-project", "version": 1)" +
           (sections.empty() ? "" : ", " + sections) + "}";
}

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class CliProject : public ::testing::Test {
protected:
    CliProject()
    {
        folder.write("bills.csv", kMonthsCsv);
        folder.write("other.csv", kOtherMonthsCsv);
    }

    // Writes the project and gives its path.
    std::string writeProject(const std::string& json) const
    {
        return folder.write("plant.cvproj", json);
    }
    // The arguments with the bills files named by their place in the folder.
    std::vector<std::string> inFolder(std::vector<std::string> args) const
    {
        for (std::string& arg : args)
            if (arg == "bills.csv" || arg == "other.csv")
                arg = folder.path() + "/" + arg;
        return args;
    }

    static CliRun run(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--data", CORVANA_SOURCE_DIR "/resources"});
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCli(args, "/nonexistent", out, err);
        return {code, out.str(), err.str()};
    }

    TempFolder folder;
};

// The project's values give what the same values as options give; an option beside them
// overrides its own value and leaves the others.
TEST_F(CliProject, StandsForTheOptionsOfItsValues)
{
    const struct {
        const char* what;
        std::string project;
        std::vector<std::string> withProject;  // --project is added
        std::vector<std::string> withOptions;
    } cases[] = {
        {"need from the active power, with installed kvar",
         project(R"("load": {"p_kw": 1239, "pf": 0.8, "target_pf": 0.92, "installed_kvar": 420})"),
         {"need"},
         {"need", "--p", "1239", "--pf", "0.8", "--target", "0.92", "--installed", "420"}},
        {"need: the target overridden, the installed kvar kept",
         project(R"("load": {"p_kw": 1239, "pf": 0.8, "target_pf": 0.92, "installed_kvar": 420})"),
         {"need", "--target", "0.95", "--json"},
         {"need", "--p", "1239", "--pf", "0.8", "--target", "0.95", "--installed", "420",
          "--json"}},
        {"need from voltage and current",
         project(R"("load": {"voltage_v": 400, "current_a": 1800, "pf": 0.75, "target_pf": 0.95})"),
         {"need", "--json"},
         {"need", "--voltage", "400", "--current", "1800", "--pf", "0.75", "--target", "0.95",
          "--json"}},
        {"need: a way on the command line replaces the project's whole way",
         project(R"("load": {"voltage_v": 400, "current_a": 1800, "pf": 0.75, "target_pf": 0.95})"),
         {"need", "--s", "900", "--json"},
         {"need", "--s", "900", "--pf", "0.75", "--target", "0.95", "--json"}},
        {"need: a project without a load, every value given",
         project(""),
         {"need", "--p", "100", "--pf", "0.8", "--target", "0.9"},
         {"need", "--p", "100", "--pf", "0.8", "--target", "0.9"}},
        {"report: the scheme at the project's site with its transformer",
         project(kScheme + ", " + kSite + ", " + kTransformer),
         {"report", "--format", "json"},
         {"report", "--model", "DMK-24", "--record", kRecord, "--rated-voltage", "480",
          "--detuning", "7", "--ct", "1500/5", "--transformer-kva", "1000", "--uk", "6", "--i0",
          "1.5", "--format", "json"}},
        {"report: the network overridden, the capacitors' nameplate kept",
         project(kScheme + ", " + kSite + ", " + kTransformer),
         {"report", "--voltage", "420", "--uk", "4", "--record",
          "150|25|8.33|1:1:1:1:1|1:2:2:2:2|3|2||"},
         {"report", "--model", "DMK-24", "--record", "150|25|8.33|1:1:1:1:1|1:2:2:2:2|3|2||",
          "--voltage", "420", "--rated-voltage", "480", "--detuning", "7", "--ct", "1500/5",
          "--transformer-kva", "1000", "--uk", "4", "--i0", "1.5"}},
        {"report: the wizard's picked scheme on the units of its run",
         project(R"("wizard": {"model": "DMK-36S", "schemes": [")" + kRecord + R"(", ")" +
                 kSlaveRecord + R"("], "picked": 1, "run_units": [6, 3, 3]})"),
         {"report"},
         {"report", "--model", "DMK-36S", "--record", kSlaveRecord, "--units", "6,3,3"}},
        {"report: the project's scheme before the wizard's",
         project(kScheme + R"(, "wizard": {"model": "DMK-36S", "schemes": [")" + kSlaveRecord +
                 R"("], "picked": 0})"),
         {"report", "--format", "csv"},
         {"report", "--model", "DMK-24", "--record", kRecord, "--format", "csv"}},
        {"bills: the project's months, rules, price and scheme at its site",
         project(kBills + ", " + kScheme + ", " + kSite),
         {"bills", "--json"},
         {"bills",     "--file",
          "bills.csv", "--standard",
          "0.85",      "--target",
          "0.92",      "--hours",
          "400",       "--price-per-kvar",
          "150",       "--model",
          "DMK-24",    "--record",
          kRecord,     "--rated-voltage",
          "480",       "--detuning",
          "7",         "--ct",
          "1500/5",    "--json"}},
        {"bills: a file's months stand for the project's",
         project(kBills + ", " + kScheme),
         {"bills", "--file", "other.csv", "--json"},
         {"bills", "--file", "other.csv", "--standard", "0.85", "--target", "0.92", "--hours",
          "400", "--price-per-kvar", "150", "--model", "DMK-24", "--record", kRecord, "--json"}},
        {"bills: a bank and a total price given replace the scheme and the price per kvar",
         project(kBills + ", " + kScheme + ", " + kSite),
         {"bills", "--bank-kvar", "300", "--price", "50000", "--standard", "0.9", "--json"},
         {"bills", "--file", "bills.csv", "--standard", "0.9", "--target", "0.92", "--hours", "400",
          "--bank-kvar", "300", "--price", "50000", "--json"}},
        {"bills: without a scheme the bank the bills need",
         project(kBills),
         {"bills", "--json"},
         {"bills", "--file", "bills.csv", "--standard", "0.85", "--target", "0.92", "--hours",
          "400", "--price-per-kvar", "150", "--json"}},
        {"bills: the project's site under a scheme of the command line",
         project(kBills + ", " + kSite),
         {"bills", "--model", "DMK-24", "--record", kRecord, "--detuning", "0", "--json"},
         {"bills",  "--file",   "bills.csv", "--standard",       "0.85", "--target",
          "0.92",   "--hours",  "400",       "--price-per-kvar", "150",  "--model",
          "DMK-24", "--record", kRecord,     "--rated-voltage",  "480",  "--ct",
          "1500/5", "--json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> withProject = inFolder(c.withProject);
        withProject.insert(withProject.end(), {"--project", writeProject(c.project)});
        const std::vector<std::string> withOptions = inFolder(c.withOptions);
        const CliRun expected = run(withOptions);
        ASSERT_EQ(expected.code, kSuccess) << expected.err;
        const CliRun actual = run(withProject);
        EXPECT_EQ(actual.code, kSuccess);
        EXPECT_EQ(actual.err, "");
        EXPECT_EQ(actual.out, expected.out);
    }
}

// What is refused, and whose fault it is: the standard error begins with the reason, naming the
// project's path (FILE) where the project is at fault.
TEST_F(CliProject, RefusesSayingWhoseFaultItIs)
{
    const std::string damaged =
        project(R"("load": {"p_kw": 1239, "pf": "0.8", "target_pf": 0.92})");
    const std::string hugeLoad = project(
        R"("load": {"voltage_v": 40000, "current_a": 90000, "pf": 0.8, "target_pf": 0.95})");
    // 20 master loops: beyond a third of DMK-36S's 36 outputs, within DMK-48S's 48.
    const std::string unitsBeyond = project(R"("scheme": {"model": "DMK-36S", "record": ")" +
                                            kSlaveRecord + R"(", "units": [20, 0, 0]})");
    const struct {
        const char* what;
        std::string project;
        std::vector<std::string> args;  // --project is added
        int code;
        std::string reason;  // FILE stands for the project's path
    } cases[] = {
        {"need: no load, none given",
         project(""),
         {"need", "--p", "100"},
         kBadCommandLine,
         "工程 FILE 中没有负荷（load），缺少选项 --pf 或 --target"},
        {"report: no scheme",
         project(kSite),
         {"report", "--record", kRecord},
         kBadCommandLine,
         "工程 FILE 中没有方案（scheme），缺少选项 --model 或 --record"},
        {"report: a wizard without a picked entry is no scheme",
         project(R"("wizard": {"model": "DMK-24", "schemes": [")" + kRecord + R"("]})"),
         {"report"},
         kBadCommandLine,
         "工程 FILE 中没有方案（scheme），缺少选项 --model 或 --record"},
        {"bills: no bills",
         project(kScheme),
         {"bills"},
         kBadCommandLine,
         "工程 FILE 中没有电费（bills.months），缺少选项 --file"},
        {"bills: bills without months",
         project(R"("bills": {"hours": 400})"),
         {"bills"},
         kBadCommandLine,
         "工程 FILE 中没有电费（bills.months），缺少选项 --file"},
        {"need: a damaged project",
         damaged,
         {"need", "--pf", "0.8"},
         kRuntimeError,
         "数值无效：FILE：load.pf：应为数值"},
        {"report: a damaged project",
         damaged,
         {"report"},
         kRuntimeError,
         "数值无效：FILE：load.pf：应为数值"},
        {"bills: a damaged project",
         damaged,
         {"bills", "--file", "bills.csv"},
         kRuntimeError,
         "数值无效：FILE：load.pf：应为数值"},
        {"need: the project's load alone refused",
         hugeLoad,
         {"need"},
         kRuntimeError,
         "数值无效：FILE：load：由电压与电流得出的视在功率须在 0.01 kVA 至 100000 kVA 之间（给出 "
         "6235382.9072 kVA）"},
        {"need: refused with a value of the command line",
         hugeLoad,
         {"need", "--pf", "0.7"},
         kBadCommandLine,
         "数值无效：由电压与电流得出的视在功率须在 0.01 kVA 至 100000 kVA 之间（给出 "
         "6235382.9072 kVA）"},
        {"need: the voltage alone is no way",
         hugeLoad,
         {"need", "--voltage", "400"},
         kBadCommandLine,
         "数值无效：请给出有功功率、视在功率、或电压与电流三者之一"},
        {"report: the project's units beyond its model",
         unitsBeyond,
         {"report"},
         kRuntimeError,
         "数值无效：FILE：scheme.record：主机与副机的回路数须在 0 到 12 之间"},
        {"report: units of the command line beyond the model",
         unitsBeyond,
         {"report", "--units", "13,0,0"},
         kBadCommandLine,
         "主机与副机的回路数须在 0 到 12 之间"},
        {"report: the transformer's rating without its impedance",
         project(kScheme),
         {"report", "--transformer-kva", "1000"},
         kBadCommandLine,
         "选项 --transformer-kva 与 --uk 须同时给出"},
        {"bills: --record alone without the project's scheme",
         project(kBills),
         {"bills", "--record", kRecord},
         kBadCommandLine,
         "缺少选项 --model 或 --record"},
        {"bills: site options beside a bank given",
         project(kBills + ", " + kScheme),
         {"bills", "--bank-kvar", "100", "--voltage", "420"},
         kBadCommandLine,
         "选项 --voltage 须与 --model 和 --record 同时使用"},
        {"bills: a month without hours",
         project(R"("bills": {"months": )" + kMonths + "}"),
         {"bills"},
         kBadCommandLine,
         "数值无效：月份“2026-02”没有运行小时"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeProject(c.project);
        std::vector<std::string> args = inFolder(c.args);
        args.insert(args.end(), {"--project", path});
        const CliRun result = run(args);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.out, "");
        std::string expected = c.reason;
        if (const std::size_t at = expected.find("FILE"); at != std::string::npos)
            expected.replace(at, 4, path);
        EXPECT_EQ(result.err.substr(0, expected.size()), expected) << result.err;
    }
}

// The units a project set belong to its model: another model on the command line starts at
// 0,0,0. The project's 20 master loops fit neither DMK-36S nor DMK-48S (a third of 36 or 48
// outputs at most), so only a run that left them behind succeeds.
TEST_F(CliProject, UnitLoopsStayWithTheirModel)
{
    const std::string path = writeProject(project(R"("scheme": {"model": "DMK-36S", "record": ")" +
                                                  kSlaveRecord + R"(", "units": [20, 0, 0]})"));
    const CliRun other = run({"report", "--project", path, "--model", "DMK-48S"});
    EXPECT_EQ(other.code, kSuccess) << other.err;
    EXPECT_EQ(other.out, run({"report", "--model", "DMK-48S", "--record", kSlaveRecord}).out);
    // Its own model keeps them, under another record of the command line too.
    EXPECT_EQ(
        run({"report", "--project", path, "--record", "150|25|5|1:1:1:1:1|1:1:1:1:1|4|3||"}).code,
        kBadCommandLine);
}

}  // namespace
}  // namespace corvana::cli
