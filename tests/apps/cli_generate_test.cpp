// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "apps/cli/cli.h"
#include "temp_folder.h"

namespace corvana::cli {
namespace {

using test::TempFolder;

// A program folder with a single-unit, a master/slave and a common-only model.
class Generate : public ::testing::Test {
protected:
    Generate()
    {
        folder.models({{"Single-24", "24||0||0||0"},
                       {"Master-36", "36||1||0||0"},
                       {"Common-12", "12||0||0||1"},
                       {"Empty", ""},
                       {"Bad", "24x||0||0||0"}});
        folder.write("CCP/CCD/04 Empty", "");  // no line at all
        folder.libraries("10;15;20;25;30;40;50", "5;10;16.67;20;33.33");
    }

    struct Result {
        int code;
        std::string out;
        std::string err;
        std::string firstLine() const { return out.substr(0, out.find('\n')); }
        std::size_t lines() const
        {
            return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
        }
    };

    Result run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"generate", "--data", folder.path()});
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCli(args, "/nonexistent", out, err);
        return {code, out.str(), err.str()};
    }

    test::ProgramFolderFixture folder;
};

TEST_F(Generate, ListsTheSchemesOfTheWizardsDefaultsWithUserLoops)
{
    const Result r = run({"--model", "Single-24", "--total", "150", "--loops", "4,2"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    // 2:1 gives 100 and 50 kvar; four common loops of 1:1:1:1:1 at 25, two split loops at 8.33.
    EXPECT_EQ(r.firstLine(),
              "总容量:150KVar  C1-共:25KVar  分:8.33KVar  编码-共:1:1:1:1:1  "
              "分:1:1:1:1:1  回路-共:4  分:2");
    EXPECT_EQ(r.err, "");

    const Result records =
        run({"--model", "Single-24", "--total", "150", "--loops", "4,2", "--records"});
    EXPECT_EQ(records.firstLine(), "150|25|8.33|1:1:1:1:1|1:1:1:1:1|4|2||");
    EXPECT_EQ(records.lines(), r.lines());
}

TEST_F(Generate, ExitCodesAndMessages)
{
    const struct {
        std::vector<std::string> args;
        int code;
        std::string errTail;  // the last line of stderr
    } cases[] = {
        {{"--model", "Single-24", "--loops", "4,2"},
         kCheckFailed,
         "请在 步骤3 中，请输入补偿总容量！"},
        {{"--model", "Single-24", "--total", "150"},
         kCheckFailed,
         "请在 步骤7 中，由于共补总容量大于0，所以共补回路不能为0，请更改回路大小！"},
        {{"--model", "Single-24", "--total", "150", "--loops", "4,2", "--error", "25"},
         kAnsweredNo,
         "请在 步骤3 中，方案允许误差为25，最佳保持在20以内！是否继续该误差值操作？"},
        {{"--model", "Single-24", "--total", "150", "--loops", "4,2", "--error", "0"},
         kCheckFailed,
         "请在 步骤3 中，方案允许误差不能为0！"},
        {{"--model", "Single-24", "--total", "150", "--loops", "24,0"},
         kCheckFailed,
         "请在 步骤7 中，由于分补总容量大于0，所以分补回路不能为0，请更改回路大小！"},
        {{"--model", "Single-24", "--total", "150", "--loops", "30,2"},
         kCheckFailed,
         "请在 步骤7 中，当前共补与分补回路设置下，总回路大于当前选择的仪表的总回路，请更改回路"
         "大小！"},
        {{"--model", "Single-24", "--total", "150", "--loops", "4,2", "--c1-range", "1-45,1.5-20"},
         kCheckFailed,
         "分补C1容量最小值可以为带小数部分，但是小数部分必须为 33 或 67 ！"},
        {{"--model", "Single-24", "--total", "150", "--loops", "1,1", "--coding", "3,0"},
         kNoScheme,
         "当前设置选择下，无合适方案！"},
        {{"--model", "Single-24", "--total", "40000", "--loops", "4,2"}, kRuntimeError, "溢出"},
        {{"--model", "Master-36", "--total", "150", "--loops", "4,2"},
         kCheckFailed,
         "请在 步骤7 中，当前共补与分补回路设置下，与主副机总回路不相等，请更改回路大小！"},
        // A model that cannot be read ends the run, whatever else is given.
        {{"--model", "Empty", "--total", "150"},
         kRuntimeError,
         "输入超出文件尾：" + folder.path() + "/CCP/CCD/04 Empty"},
        {{"--model", "Single-24", "--total", "150", "--common-list", "", "--split-list", ""},
         kCheckFailed,
         "请在 步骤4 中，请在左侧的可购买容量库中选择相应的容量，导入到右侧的设备备选容量库中，"
         "并点击保存按钮进行保存设置！"},
        {{"--model", "Single-24", "--total", "150", "--common-list", "20"},
         kCheckFailed,
         "请在 步骤4 中，未选择相应的分补电容器容量！"},
    };
    for (const auto& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        std::string tail = r.err;
        if (!tail.empty() && tail.back() == '\n')
            tail.pop_back();
        tail = tail.substr(tail.rfind('\n') == std::string::npos ? 0 : tail.rfind('\n') + 1);
        EXPECT_EQ(tail, c.errTail) << c.args.back();
        if (c.code != kSuccess) {
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST_F(Generate, ImpossibleCombinationsAreABadCommandLine)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--total", "150"},
        {"--model", "Nothing", "--total", "150"},
        {"--model", "Single-24", "--ratio", "2:1", "--capacities", "100,50"},
        {"--model", "Single-24", "--capacities", "100,50", "--total", "150"},
        {"--model", "Single-24", "--total", "150", "--c1", "10,5"},
        {"--model", "Single-24", "--total", "150", "--system-loops"},
        {"--model", "Single-24", "--total", "150", "--common-list", "10", "--c1-range", "1-9,1-9"},
        {"--model", "Single-24", "--total", "150", "--common-list", "10", "--system-loops",
         "--loops", "1,1"},
        {"--model", "Single-24", "--total", "150", "--units", "1,1,1"},
        {"--model", "Single-24", "--total", "150", "--ratio", "11:1"},
        {"--model", "Single-24", "--total", "150", "--ratio", "2-1"},
        {"--model", "Single-24", "--total", "150", "--coding", "11,0"},
        {"--model", "Single-24", "--total", "150", "--coding", "1:2:4:8,0"},
        {"--model", "Common-12", "--ratio", "1:1"},
        {"--model", "Common-12", "--total", "100"},
        {"--model", "Single-24", "--total", "150", "--common-list", "12.5"},
        {"--model", "Single-24", "--total", "150", "--split-list", "16.5"},
        {"--model", "Single-24", "--total", "150", "--loops", "4"},
    };
    for (const auto& args : bad) {
        const Result r = run(args);
        EXPECT_EQ(r.code, kBadCommandLine) << args.back();
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(r.out, "");
    }
    EXPECT_NE(run({"--model", "Single-24", "--split-list", "16.5"})
                  .err.find("分补C1容量可以为带小数部分，但是小数部分必须为 33 或 67 ！"),
              std::string::npos);
}

// A person sees a box refuse a key; a script would plan with another number than it gave.
TEST_F(Generate, ATextTheBoxWouldChangeIsABadCommandLine)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--total", "15.0"}, "选项 --total 的值 15.0 含有输入框不接受的字符“.”"},
        {{"--total", "-150"}, "选项 --total 的值 -150 含有输入框不接受的字符“-”"},
        {{"--total", "1e2"}, "选项 --total 的值 1e2 含有输入框不接受的字符“e”"},
        {{"--total", "1a50"}, "选项 --total 的值 1a50 含有输入框不接受的字符“a”"},
        {{"--total", "１５０"}, "选项 --total 的值 １５０ 含有输入框不接受的字符“１”"},
        {{"--total", "150", "--error", "2.5", "--yes"},
         "选项 --error 的值 2.5 含有输入框不接受的字符“.”"},
        // The allowed-error box takes three characters at most: a fourth is refused for the
        // length, whatever it is; a refused character within the three is named.
        {{"--total", "150", "--error", "1000"},
         "选项 --error 的值 1000 超出输入框的长度（至多 3 个字符）"},
        {{"--total", "150", "--error", "9999"},
         "选项 --error 的值 9999 超出输入框的长度（至多 3 个字符）"},
        {{"--total", "150", "--error", "9x99"}, "选项 --error 的值 9x99 含有输入框不接受的字符“x”"},
        {{"--total", "150", "--c1-range", "1-4a5,1-20"},
         "选项 --c1-range 的值 4a5 含有输入框不接受的字符“a”"},
        {{"--capacities", "100,5x0"}, "选项 --capacities 的值 5x0 含有输入框不接受的字符“x”"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--model", "Single-24", "--loops", "4,2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        EXPECT_EQ(r.code, kBadCommandLine) << c.message;
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
        EXPECT_EQ(r.out, "");
    }
    // A text the filter keeps whole runs as typed.
    const Result plain = run({"--model", "Single-24", "--total", "150", "--loops", "4,2"});
    EXPECT_EQ(plain.code, kSuccess);
    const Result error =
        run({"--model", "Single-24", "--total", "150", "--loops", "4,2", "--error", "100"});
    EXPECT_EQ(error.code, kAnsweredNo);
    EXPECT_NE(error.err.find("方案允许误差为100，"), std::string::npos);
}

// Where the window's box would let a user carry on, the script stops: exit 4, one line.
TEST_F(Generate, TheFirstRunTimeErrorEndsTheRunWithOneLine)
{
    const std::string bad = "类型不匹配：" + folder.path() + "/CCP/CCD/05 Bad\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--model", "Single-24", "--capacities", "30000,30000", "--loops", "4,2"}, "溢出\n"},
        {{"--model", "Single-24", "--total", std::string(100000, '9'), "--loops", "4,2"}, "溢出\n"},
        {{"--model", "Bad"}, bad},
        {{"--model", "Bad", "--total", "150", "--loops", "4,2"}, bad},
        {{"--model", "Bad", "--total", "150", "--common-list", "10", "--split-list", "5"}, bad},
        {{"--model", "Bad", "--capacities", "100,50", "--error", "30", "--yes"}, bad},
    };
    for (const auto& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, kRuntimeError) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Generate, ALibraryThatCannotBeReadIsANoticeAndTheRunGoesOn)
{
    std::filesystem::remove(std::filesystem::u8path(folder.path() + "/CCP/CCDB/gc"));
    folder.write("CCP/CCDB/fc", "");
    const Result r = run({"--model", "Single-24", "--total", "150", "--common-list", "25",
                          "--split-list", "8.33", "--loops", "4,2", "--records"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    EXPECT_EQ(r.firstLine(), "150|25|8.33|1:1:1:1:1|1:1:1:1:1|4|2||");
    const std::string ccdb = folder.path() + "/CCP/CCDB/";
    EXPECT_EQ(r.err, "文件未找到：" + ccdb +
                         "gc\n共补电容器容量库（gc）不存在，可购买列表中暂无这些容量；"
                         "添加容量后保存时将新建这个文件。\n\n输入超出文件尾：" +
                         ccdb +
                         "fc\n分补电容器容量库（fc）未载入，本次运行不使用也不改写这个文件。\n");
    // The command line never writes the libraries.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(ccdb + "gc")));
    EXPECT_EQ(folder.read("CCP/CCDB/fc"), "");
}

TEST_F(Generate, YesGoesOnWithALargeAllowedError)
{
    const Result r =
        run({"--model", "Single-24", "--total", "150", "--loops", "4,2", "--error", "25", "--yes"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    EXPECT_GT(r.lines(), 0U);
}

TEST_F(Generate, CommonOnlyModelsIgnoreTheSplitHalves)
{
    const Result r = run({"--model", "Common-12", "--capacities", "100,999", "--loops", "4,9",
                          "--coding", "0,10", "--records"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    EXPECT_EQ(r.firstLine(), "100|25|0|1:1:1:1:1|1:1:1:1:1|4|0||");
}

TEST_F(Generate, CustomListsBuildTheCandidatesLikeTheEditor)
{
    // 45 is no library entry: it is added as a custom capacity first. With user C1 20 and
    // 16.67, five common loops give 100 and one split loop 3 × 16.67 = 50.01.
    const Result r =
        run({"--model", "Single-24", "--total", "150", "--common-list", "45,20", "--split-list",
             "16.67", "--c1", "20,16.67", "--coding", "0,0", "--loops", "5,1", "--records"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    EXPECT_EQ(r.out, "150|20|16.67|1:1:1:1:1|1:1:1:1:1|5|1||\n");

    // Seven units of 20 miss the common band 95 … 105 of 100 kvar.
    const Result none =
        run({"--model", "Single-24", "--total", "150", "--common-list", "45,20", "--split-list",
             "16.67", "--c1", "20,16.67", "--coding", "1:2:4:8:8,0", "--loops", "3,1"});
    EXPECT_EQ(none.code, kNoScheme);
    EXPECT_EQ(none.err, "当前设置选择下，无合适方案！\n");
}

TEST_F(Generate, ACandidateThatIsNoNumberStopsTheSave)
{
    // Each save refills the C1 boxes and fails on "abc": the copy of abc ends the run.
    folder.write("CCP/CCDB/gc", "abc;20\r\n");
    const Result r = run({"--model", "Single-24", "--total", "150", "--common-list", "abc",
                          "--split-list", "5", "--loops", "4,2"});
    EXPECT_EQ(r.code, kRuntimeError);
    EXPECT_EQ(r.err, "类型不匹配\n");
}

TEST_F(Generate, SystemLoopsEnumerateTheLoopPairs)
{
    // Only 3 … 7 and 10 common loops reach 95 … 105 kvar with these candidates; one split loop
    // of 16.67 gives the split 50.01. One scheme per loop pair, exact totals first.
    const Result r =
        run({"--model", "Master-36", "--total", "150", "--common-list", "10,15,20,25,30",
             "--split-list", "5,10,16.67", "--system-loops", "--records"});
    EXPECT_EQ(r.code, kSuccess) << r.err;
    EXPECT_EQ(r.out,
              "150|20|16.67|1:2:2:2:2|1:1:1:1:1|3|1||\n"
              "150|25|16.67|1:1:1:1:1|1:1:1:1:1|4|1||\n"
              "150|20|16.67|1:1:1:1:1|1:1:1:1:1|5|1||\n"
              "150|10|16.67|1:1:2:2:2|1:1:1:1:1|6|1||\n"
              "150|10|16.67|1:1:1:1:1|1:1:1:1:1|10|1||\n"
              "155|15|16.67|1:1:1:1:1|1:1:1:1:1|7|1||\n");
}

}  // namespace
}  // namespace corvana::cli
