// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "apps/cli/cli_options.h"
#include "base/error.h"
#include "base/translatable.h"
#include "data/model_catalogue.h"

namespace corvana::cli {

namespace {

// One marked text a line: a line is the unit a translator sees and aligns.
constexpr const char* kUsageLines[] = {
    QT_TRANSLATE_NOOP("Cli", "用法: corvana-cli <命令> [选项]"),
    QT_TRANSLATE_NOOP("Cli", "命令:"),
    QT_TRANSLATE_NOOP("Cli", "  models                          列出补偿器型号目录"),
    QT_TRANSLATE_NOOP("Cli", "  generate --model 名称 [选项]    按向导的设置生成并列出方案"),
    QT_TRANSLATE_NOOP("Cli", "      --ratio A:B                 步骤2 自定义比例（1-10）"),
    QT_TRANSLATE_NOOP("Cli", "      --capacities 共补,分补      步骤2 自定义容量"),
    QT_TRANSLATE_NOOP("Cli", "      --total N                   步骤3 补偿总容量"),
    QT_TRANSLATE_NOOP("Cli", "      --error E                   步骤3 方案允许误差（默认 5）"),
    QT_TRANSLATE_NOOP("Cli", "      --yes                       允许误差大于20时继续"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --c1-range 最小-最大,最小-最大  步骤4 C1容量区间（默认 1-45,1-20）"),
    QT_TRANSLATE_NOOP("Cli", "      --common-list A,B,...       步骤4 共补备选容量"),
    QT_TRANSLATE_NOOP("Cli", "      --split-list A,B,...        步骤4 分补备选容量"),
    QT_TRANSLATE_NOOP("Cli", "      --c1 共补,分补              步骤5 用户C1容量（仅自定义列表）"),
    QT_TRANSLATE_NOOP(
        "Cli", "      --coding 共补,分补          步骤6 用户输出编码（序号 0-10 或 1:2:4:8:8）"),
    QT_TRANSLATE_NOOP("Cli", "      --loops 共补,分补           步骤7 用户输出回路"),
    QT_TRANSLATE_NOOP("Cli", "      --units 主机,副机1,副机2    步骤7 主副机回路"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --system-loops              步骤7 系统推荐回路（仅自定义列表）"),
    QT_TRANSLATE_NOOP("Cli", "      --records                   输出方案记录而非列表文字"),
    QT_TRANSLATE_NOOP("Cli", "  sheet --model 名称 --record 记录 (--out 文件 | --ops) [选项]"),
    QT_TRANSLATE_NOOP(
        "Cli", "                                  绘制方案图：--out 写入 .bmp 或 .png（位图），"),
    QT_TRANSLATE_NOOP("Cli",
                      "                                  .pdf（矢量，A4 全部页）、.svg（矢量）"),
    QT_TRANSLATE_NOOP("Cli", "                                  或 .dxf（CAD 图纸）；"),
    QT_TRANSLATE_NOOP("Cli", "                                  --ops 输出绘图操作"),
    QT_TRANSLATE_NOOP("Cli", "      --units 主机,副机1,副机2    主副机回路（默认 0,0,0）"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --explorer                  按浏览窗口（Corvana - 2）的样式绘制"),
    QT_TRANSLATE_NOOP(
        "Cli", "  need (--p KW | --s KVA | --voltage V --current A) --pf COS1 --target COS2"),
    QT_TRANSLATE_NOOP(
        "Cli",
        "                                  所需补偿容量：由有功功率、视在功率或电压与电流，"),
    QT_TRANSLATE_NOOP("Cli", "                                  补偿前功率因数与目标功率因数算出"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --installed KVAR            已装补偿容量：给出装设后的功率因数"),
    QT_TRANSLATE_NOOP("Cli", "      --project 文件              取工程的负荷（命令行选项优先）"),
    QT_TRANSLATE_NOOP("Cli", "      --json                      以 JSON 输出"),
    QT_TRANSLATE_NOOP("Cli", "  tariff (--pf COS | --kwh KWH --kvarh KVARH) --standard S [选项]"),
    QT_TRANSLATE_NOOP(
        "Cli", "                                  力调电费：月平均功率因数按考核标准增收或减收的"),
    QT_TRANSLATE_NOOP("Cli", "                                  电费百分比"),
    QT_TRANSLATE_NOOP("Cli", "      --kvarh-export KVARH        反向无功电量（计入无功电量）"),
    QT_TRANSLATE_NOOP("Cli", "      --standard 0.90|0.85|0.80   功率因数考核标准"),
    QT_TRANSLATE_NOOP("Cli", "      --fee YUAN                  参与调整的电费：给出增减的金额"),
    QT_TRANSLATE_NOOP("Cli", "      --json                      以 JSON 输出"),
    QT_TRANSLATE_NOOP("Cli", "  report --model 名称 --record 记录 [选项]"),
    QT_TRANSLATE_NOOP(
        "Cli",
        "                                  方案报告：各路容量、电流、熔断器、C/k、投切级数、"),
    QT_TRANSLATE_NOOP("Cli", "                                  材料清单"),
    QT_TRANSLATE_NOOP("Cli", "      --units 主机,副机1,副机2    主副机回路（默认 0,0,0）"),
    QT_TRANSLATE_NOOP("Cli", "      --voltage V                 电网电压（默认 400）"),
    QT_TRANSLATE_NOOP("Cli", "      --frequency HZ              电网频率（默认 50）"),
    QT_TRANSLATE_NOOP("Cli", "      --rated-voltage V           电容器额定电压（默认同电网电压）"),
    QT_TRANSLATE_NOOP("Cli", "      --rated-frequency HZ        电容器额定频率（默认同电网频率）"),
    QT_TRANSLATE_NOOP("Cli", "      --detuning PERCENT          电抗率（默认 0，无电抗器）"),
    QT_TRANSLATE_NOOP("Cli", "      --ct 一次/二次              电流互感器，如 500/5（给出 C/k）"),
    QT_TRANSLATE_NOOP("Cli", "      --transformer-kva KVA --uk PERCENT"),
    QT_TRANSLATE_NOOP("Cli",
                      "                                  供电变压器容量与短路阻抗：给出谐振校验"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --i0 PERCENT                变压器空载电流：给出变压器自身无功"),
    QT_TRANSLATE_NOOP("Cli", "      --network-mva MVA           上级电网短路容量（默认无穷大）"),
    QT_TRANSLATE_NOOP(
        "Cli", "      --format text|csv|json      输出文字、材料清单 CSV 或 JSON（默认 text）"),
    QT_TRANSLATE_NOOP(
        "Cli", "      --project 文件              取工程的方案、现场与变压器（命令行选项优先）"),
    QT_TRANSLATE_NOOP("Cli", "  bills --file 文件 [选项]"),
    QT_TRANSLATE_NOOP(
        "Cli",
        "                                  电费分析：各月功率因数与力调电费、所需补偿容量、"),
    QT_TRANSLATE_NOOP("Cli", "                                  补偿后的节省与回收期"),
    QT_TRANSLATE_NOOP(
        "Cli",
        "      --standard S                功率因数考核标准 0.90、0.85 或 0.80（默认 0.90）"),
    QT_TRANSLATE_NOOP("Cli", "      --target COS                目标功率因数（默认 0.95）"),
    QT_TRANSLATE_NOOP("Cli", "      --hours H                   各月运行小时（文件中未给出时）"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --bank-kvar KVAR            补偿容量（默认：电费所需的补偿容量）"),
    QT_TRANSLATE_NOOP(
        "Cli",
        "      --model 名称 --record 记录  按方案的实际容量（可加 --units 与 report 的现场选项）"),
    QT_TRANSLATE_NOOP("Cli", "      --price-per-kvar YUAN       每 kvar 的价格：给出回收期"),
    QT_TRANSLATE_NOOP("Cli", "      --price YUAN                补偿装置总价：给出回收期"),
    QT_TRANSLATE_NOOP("Cli",
                      "      --project 文件              取工程的各月电费、标准、价格、方案与现场"),
    QT_TRANSLATE_NOOP("Cli", "                                  （可代替 --file；命令行选项优先）"),
    QT_TRANSLATE_NOOP("Cli", "      --json                      以 JSON 输出"),
    QT_TRANSLATE_NOOP("Cli", "  book --project 文件 --out 文件.pdf|文件.xlsx"),
    QT_TRANSLATE_NOOP("Cli",
                      "                                  工程的设计计算书：PDF（带图框与标题栏）"),
    QT_TRANSLATE_NOOP("Cli", "                                  或 Excel 工作簿（各表一页）"),
    QT_TRANSLATE_NOOP("Cli", "通用选项（可写在命令之前或之后）:"),
    QT_TRANSLATE_NOOP(
        "Cli", "  --data DIR                      含 CCP/ 的程序文件夹（默认：本程序所在文件夹）"),
    QT_TRANSLATE_NOOP("Cli",
                      "  --lang zh|en                    输出的语言（默认 zh 中文；en 英文）"),
    QT_TRANSLATE_NOOP("Cli", "  --version                       显示版本"),
};

std::string usage(const base::TextCatalogue& catalogue)
{
    std::string text;
    for (const char* line : kUsageLines)
        text.append(base::Message("Cli", line).text(catalogue)).append(1, '\n');
    return text;
}

base::Message missingValue(const std::string& option)
{
    return CORVANA_TEXT("Cli", "选项 %1 缺少参数值").arg(option);
}

base::Message repeated(const std::string& option)
{
    return CORVANA_TEXT("Cli", "选项 %1 重复").arg(option);
}

struct Command {
    std::set<std::string> valueOptions;  // "--data" and friends, each followed by a value
    std::set<std::string> flagOptions;
    std::function<int(const Options&, const std::string& programFolder, std::ostream& out,
                      std::ostream& err)>
        run;
};

Options parseOptions(const std::vector<std::string>& args, const Command& command)
{
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (command.valueOptions.count(arg) != 0) {
            if (i + 1 >= args.size())
                throw BadCommandLine{missingValue(arg)};
            if (!options.values.emplace(arg, args[i + 1]).second)
                throw BadCommandLine{repeated(arg)};
            ++i;
        } else if (command.flagOptions.count(arg) != 0) {
            options.flags.insert(arg);
        } else {
            throw BadCommandLine{CORVANA_TEXT("Cli", "未知的参数: %1").arg(arg)};
        }
    }
    return options;
}

char flag(bool value)
{
    return value ? '1' : '0';
}

int runModels(const Options& options, const std::string& programFolder, std::ostream& out,
              std::ostream& err)
{
    const data::ModelFolderListing listing = data::ListModelFiles(programFolder);
    if (const base::Message notice = data::ModelFolderNotice(listing); !notice.empty())
        err << options.shown(notice) << '\n';
    for (std::size_t i = 0; i < listing.models.size(); ++i) {
        out << i << '\t' << listing.models[i].name << '\t';
        try {
            const data::ModelSpec model =
                data::LoadModelSpec(programFolder, listing, base::toInt16(static_cast<double>(i)));
            out << model.totalOutputs << '\t' << flag(model.hasSlaveUnits) << '\t'
                << flag(model.commonOutputsFirst) << '\t' << flag(model.commonOnly) << '\n';
        } catch (const base::Error& error) {
            out << "error\t" << options.shown(error.message()) << '\n';
        }
    }
    return kSuccess;
}

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table = {
        {"tariff",
         Command{{"--data", "--pf", "--kwh", "--kvarh", "--kvarh-export", "--standard", "--fee"},
                 {"--json"},
                 RunTariff}},
        {"models", Command{{"--data"}, {}, runModels}},
        {"book", Command{{"--data", "--project", "--out"}, {}, RunBook}},
        {"generate", Command{{"--data", "--model", "--ratio", "--capacities", "--total", "--error",
                              "--c1-range", "--common-list", "--split-list", "--c1", "--coding",
                              "--loops", "--units"},
                             {"--yes", "--system-loops", "--records"},
                             RunGenerate}},
        {"sheet", Command{{"--data", "--model", "--record", "--units", "--out"},
                          {"--explorer", "--ops"},
                          RunSheet}},
        {"need", Command{{"--data", "--p", "--s", "--voltage", "--current", "--pf", "--target",
                          "--installed", "--project"},
                         {"--json"},
                         RunNeed}},
        {"report",
         Command{{"--data", "--model", "--record", "--units", "--voltage", "--frequency",
                  "--rated-voltage", "--rated-frequency", "--detuning", "--ct", "--format",
                  "--transformer-kva", "--uk", "--i0", "--network-mva", "--project"},
                 {},
                 RunReport}},
        {"bills", Command{{"--data", "--file", "--standard", "--target", "--hours", "--bank-kvar",
                           "--model", "--record", "--units", "--voltage", "--frequency",
                           "--rated-voltage", "--rated-frequency", "--detuning", "--ct",
                           "--price-per-kvar", "--price", "--project"},
                          {"--json"},
                          RunBills}},
    };
    return table;
}

// Every option that takes a value, of any command: a value is never read as an option.
const std::set<std::string>& valueOptionsOfAnyCommand()
{
    static const std::set<std::string> options = [] {
        std::set<std::string> all;
        for (const auto& [name, command] : commands())
            all.insert(command.valueOptions.begin(), command.valueOptions.end());
        return all;
    }();
    return options;
}

// Whether --version stands among the arguments as an option (not as another option's value).
bool asksVersion(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--version")
            return true;
        if (valueOptionsOfAnyCommand().count(args[i]) != 0)
            ++i;
    }
    return false;
}

// --version on either side of a command, beside nothing but the common options: anything else
// would be a request the program silently ignores.
int runVersion(const std::vector<std::string>& args, const base::TextCatalogue& catalogue,
               std::ostream& out, std::ostream& err)
{
    bool commandSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--version")
            continue;
        if (arg == "--data") {
            if (i + 1 >= args.size()) {
                err << missingValue("--data").text(catalogue) << '\n' << usage(catalogue);
                return kBadCommandLine;
            }
            ++i;
            continue;
        }
        if (!commandSeen && commands().count(arg) != 0) {
            commandSeen = true;
            continue;
        }
        err << CORVANA_TEXT("Cli", "选项 %1 与 %2 不能同时使用")
                   .arg("--version")
                   .arg(arg)
                   .text(catalogue)
            << '\n'
            << usage(catalogue);
        return kBadCommandLine;
    }
    out << "corvana-cli " << CORVANA_VERSION << '\n';
    return kSuccess;
}

int runCommand(const std::vector<std::string>& args, const std::string& defaultProgramFolder,
               const base::TextCatalogue& catalogue, std::ostream& out, std::ostream& err)
{
    if (asksVersion(args))
        return runVersion(args, catalogue, out, err);

    // Global options may stand before the command, as in git and cmake: they move behind it.
    std::vector<std::string> commandLine;
    std::vector<std::string> globals;
    std::size_t at = 0;
    for (; at < args.size() && args[at] == "--data"; at += 2) {
        if (at + 1 >= args.size()) {
            err << missingValue("--data").text(catalogue) << '\n' << usage(catalogue);
            return kBadCommandLine;
        }
        globals.insert(globals.end(), {args[at], args[at + 1]});
    }
    if (at == args.size() || args[at] == "--help" || args[at] == "-h") {
        (at == args.size() ? err : out) << usage(catalogue);
        return at == args.size() ? kBadCommandLine : kSuccess;
    }
    commandLine.push_back(args[at]);
    commandLine.insert(commandLine.end(), globals.begin(), globals.end());
    commandLine.insert(commandLine.end(), args.begin() + static_cast<long>(at) + 1, args.end());

    const auto command = commands().find(commandLine[0]);
    if (command == commands().end()) {
        err << CORVANA_TEXT("Cli", "未知的命令: %1").arg(commandLine[0]).text(catalogue) << '\n'
            << usage(catalogue);
        return kBadCommandLine;
    }
    Options options;
    try {
        options = parseOptions(commandLine, command->second);
        options.catalogue = catalogue;
    } catch (const BadCommandLine& bad) {
        err << bad.reason.text(catalogue) << '\n' << usage(catalogue);
        return kBadCommandLine;
    }
    const auto data = options.values.find("--data");
    const std::string programFolder =
        data != options.values.end() ? data->second : defaultProgramFolder;
    try {
        return command->second.run(options, programFolder, out, err);
    } catch (const BadCommandLine& bad) {
        err << bad.reason.text(catalogue) << '\n';
        return kBadCommandLine;
    } catch (const base::Error& error) {
        err << error.message().text(catalogue) << '\n';
        return kRuntimeError;
    }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const std::string& defaultProgramFolder,
           std::ostream& out, std::ostream& err, const EnglishCatalogue& english)
{
    // --lang is taken out first, wherever it stands (the value of another option is skipped):
    // it decides how everything else reads. Given twice, it is refused like any other option.
    std::vector<std::string> rest;
    std::optional<std::string> code;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool lang = arg == "--lang" || arg.rfind("--lang=", 0) == 0;
        if (lang && code) {
            err << repeated("--lang").text() << '\n' << usage({});
            return kBadCommandLine;
        }
        if (arg == "--lang") {
            if (i + 1 >= args.size()) {
                err << missingValue("--lang").text() << '\n' << usage({});
                return kBadCommandLine;
            }
            code = args[++i];
        } else if (lang) {
            code = arg.substr(7);
        } else {
            rest.push_back(arg);
            if (valueOptionsOfAnyCommand().count(arg) != 0 && i + 1 < args.size())
                rest.push_back(args[++i]);
        }
    }
    const std::optional<base::Language> language =
        code ? base::LanguageNamed(*code) : base::Language::Chinese;
    if (!language) {
        err << CORVANA_TEXT("Cli", "选项 --lang 须为 zh 或 en: %1").arg(*code).text() << '\n';
        return kBadCommandLine;
    }
    if (*language == base::Language::Chinese)
        return runCommand(rest, defaultProgramFolder, {}, out, err);
    if (!english) {
        err << QT_TRANSLATE_NOOP("Cli",
                                 "此版本的 corvana-cli 只有中文界面（--lang en 需要带 Qt 的版本）")
            << '\n';
        return kBadCommandLine;
    }
    return runCommand(rest, defaultProgramFolder, english(), out, err);
}

}  // namespace corvana::cli
