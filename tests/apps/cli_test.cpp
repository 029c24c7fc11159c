// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/model_catalogue.h"
#include "language/language.h"
#include "temp_folder.h"

namespace corvana::cli {
namespace {

using test::TempFolder;

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun run(const std::vector<std::string>& args, const std::string& programFolder = "/nonexistent")
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, programFolder, out, err);
    return {code, out.str(), err.str()};
}

TEST(CliModels, OneTabSeparatedLinePerEntryInCatalogueOrder)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Alpha-12", "12||0||0||1\r\n");
    folder.write("CCP/CCD/02 Beta-24", "24||1||0||0");
    folder.write("CCP/CCD/03 Gamma", "16||0||1||0||extra");
    const CliRun result = run({"models", "--data", folder.path()});
    EXPECT_EQ(result.code, kSuccess);
    EXPECT_EQ(result.out,
              "0\tAlpha-12\t12\t0\t0\t1\n"
              "1\tBeta-24\t24\t1\t0\t0\n"
              "2\tGamma\t16\t0\t1\t0\n");
    EXPECT_EQ(result.err, "");
}

TEST(CliModels, AnUnreadableModelIsReportedAndTheListingGoesOn)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Empty", "");
    folder.write("CCP/CCD/02 Short", "24||1");
    folder.write("CCP/CCD/03 Bad", "many||0||0||0");
    folder.write("CCP/CCD/05 Misnumbered", "12||0||0||0");
    std::filesystem::create_directories(
        std::filesystem::u8path(folder.path() + "/CCP/CCD/06 Gone"));
    folder.write("CCP/CCD/07 Fine", "36||1||0||0");
    folder.write("CCP/CCD/08 Negative", "-1||0||0||0");
    const CliRun result = run({"models", "--data", folder.path()});
    EXPECT_EQ(result.code, kSuccess);
    const std::string ccd = folder.path() + "/CCP/CCD/";
    // Each model opens by the file it was listed from: neither a gap in the numbers nor the
    // folder in a model's place costs a later model.
    EXPECT_EQ(result.out, "0\tEmpty\terror\t输入超出文件尾：" + ccd + "01 Empty\n" +
                              "1\tShort\terror\t下标越界：" + ccd + "02 Short\n" +
                              "2\tBad\terror\t类型不匹配：" + ccd + "03 Bad\n" +
                              "3\tMisnumbered\t12\t0\t0\t0\n" + "4\tFine\t36\t1\t0\t0\n" +
                              "5\tNegative\terror\t数值无效：输出回路数不能为负（-1）：" + ccd +
                              "08 Negative\n");
    EXPECT_EQ(result.err, "不是可读的型号文件，未列入型号目录：" + ccd + "06 Gone\n");
}

TEST(CliModels, DefaultsToTheProgramFolder)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Only", "48||1||0||0");
    EXPECT_EQ(run({"models"}, folder.path()).out, "0\tOnly\t48\t1\t0\t0\n");
}

TEST(CliModels, AMissingModelFolderIsARunTimeError)
{
    TempFolder folder;
    const CliRun result = run({"models", "--data", folder.path()});
    EXPECT_EQ(result.code, kRuntimeError);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "路径未找到：" + folder.path() + "/CCP/CCD\n");
}

TEST(CliCommandLine, BadCommandLinesExitWith64)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"models", "--bogus"},
        {"models", "--data"},
        {"models", "--data", "a", "--data", "b"},
        {"--data", "a", "models", "--data", "b"},
        {"--data"},
        {"--data", "a"},
        {"models", "extra"},
    };
    for (const auto& args : bad) {
        const CliRun result = run(args);
        EXPECT_EQ(result.code, kBadCommandLine) << (args.empty() ? "" : args.back());
        EXPECT_NE(result.err.find("用法"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(run({"--help"}).code, kSuccess);
}

// One rule for every option: given twice, refused; --version beside nothing but a command's name
// and the common options.
TEST(CliCommandLine, RepeatedLanguageAndVersionWithOtherArguments)
{
    const struct {
        std::vector<std::string> args;
        const char* reason;  // the first line of the standard error
    } refused[] = {
        {{"models", "--lang", "en", "--lang", "zh"}, "选项 --lang 重复"},
        {{"--lang=en", "models", "--lang", "en"}, "选项 --lang 重复"},
        {{"--version", "x"}, "选项 --version 与 x 不能同时使用"},
        {{"--version", "--help"}, "选项 --version 与 --help 不能同时使用"},
        {{"generate", "--model", "DMK-24", "--version"}, "选项 --version 与 --model 不能同时使用"},
        {{"models", "models", "--version"}, "选项 --version 与 models 不能同时使用"},
    };
    for (const auto& c : refused) {
        const CliRun result = run(c.args);
        EXPECT_EQ(result.code, kBadCommandLine) << c.reason;
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.reason);
        EXPECT_EQ(result.out, "");
    }

    const std::vector<std::vector<std::string>> versions = {
        {"--version"},
        {"models", "--version"},
        {"--version", "report"},
        {"--data", "a", "--version", "--lang", "zh"},
        {"sheet", "--version", "--data", "a"},
    };
    for (const auto& args : versions) {
        const CliRun result = run(args);
        EXPECT_EQ(result.code, kSuccess) << result.err;
        EXPECT_EQ(result.out.rfind("corvana-cli ", 0), 0U) << args.front();
        EXPECT_EQ(result.err, "");
    }
    // An option's value is never taken for --version.
    EXPECT_EQ(run({"generate", "--model", "--version"}, "/nonexistent").code, kRuntimeError);
}

// Global options stand before the command as well as after it, as in git and cmake.
TEST(CliCommandLine, DataBeforeTheCommandAndTheVersion)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Only", "48||1||0||0");
    const CliRun before = run({"--data", folder.path(), "models"});
    EXPECT_EQ(before.code, kSuccess) << before.err;
    EXPECT_EQ(before.out, "0\tOnly\t48\t1\t0\t0\n");
    EXPECT_EQ(run({"models", "--data", folder.path()}).out, before.out);

    const CliRun version = run({"--version"});
    EXPECT_EQ(version.code, kSuccess);
    EXPECT_EQ(version.out.rfind("corvana-cli ", 0), 0U);
    EXPECT_EQ(version.out.back(), '\n');
}

TEST(ShippedCatalogue, EveryModelOfTheProgramFolderLoads)
{
    const std::string programFolder = CORVANA_PROGRAM_DIR;
    const data::ModelCatalogue catalogue = data::ListModelFiles(programFolder).names();
    ASSERT_GE(catalogue.size(), 8U);
    int slaveModels = 0;
    int commonOnly = 0;
    int commonFirst = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const data::ModelSpec model =
            data::LoadModelSpec(programFolder, static_cast<base::Int16>(i), catalogue[i]);
        EXPECT_GT(model.totalOutputs, 0) << catalogue[i];
        slaveModels += model.hasSlaveUnits;
        commonOnly += model.commonOnly;
        commonFirst += model.commonOutputsFirst;
    }
    EXPECT_GE(slaveModels, 3);
    EXPECT_GE(commonOnly, 1);
    EXPECT_GE(commonFirst, 1);
}

// --lang decides how everything else reads: taken from wherever it stands, never from the value
// of another option, refused where the build has no English.
TEST(CliLanguage, TheLanguageOptionWhereverItStands)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Alpha-12", "12||0||0||1");
    const CliRun chinese = run({"models", "--data", folder.path()});
    EXPECT_EQ(run({"--lang", "zh", "models", "--data", folder.path()}).out, chinese.out);
    EXPECT_EQ(run({"models", "--lang=zh_CN", "--data", folder.path()}).out, chinese.out);

    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } refused[] = {
        {{"models", "--lang", "en"},
         kBadCommandLine,
         "此版本的 corvana-cli 只有中文界面（--lang en 需要带 Qt 的版本）\n"},
        {{"models", "--lang", "fr"}, kBadCommandLine, "选项 --lang 须为 zh 或 en: fr\n"},
        // The value of --model, not the option: the model is looked for by that name.
        {{"generate", "--data", folder.path(), "--model", "--lang", "--total", "150"},
         kBadCommandLine,
         "型号目录中没有该型号: --lang\n"},
    };
    for (const auto& c : refused) {
        const CliRun result = run(c.args);
        EXPECT_EQ(result.code, c.code) << c.args[1];
        // The last line says why (a generation reports the missing libraries before).
        ASSERT_GE(result.err.size(), c.err.size()) << result.err;
        EXPECT_EQ(result.err.substr(result.err.size() - c.err.size()), c.err) << c.args[1];
    }
    const CliRun missing = run({"models", "--lang"});
    EXPECT_EQ(missing.code, kBadCommandLine);
    EXPECT_EQ(missing.err.rfind("选项 --lang 缺少参数值\n", 0), 0U);
}

TEST(CliLanguage, InEnglishEveryLineAndTabSeparatedFieldIsTranslated)
{
    TempFolder folder;
    folder.write("CCP/CCD/01 Empty", "");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"models", "--data", folder.path(), "--lang", "en"}, "/nonexistent", out, err,
                     EnglishCatalogueOfThisBuild()),
              kSuccess);
    language::InstallLanguage(language::Language::Chinese);
    EXPECT_EQ(out.str(),
              "0\tEmpty\terror\tInput past end of file: " + folder.path() + "/CCP/CCD/01 Empty\n");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace corvana::cli
