// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/model_catalogue.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <filesystem>

#include "base/text_file.h"
#include "base/text_util.h"
#include "error_matchers.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace corvana::data {
namespace {

using base::ErrorKind;
using test::failsWith;
using test::TempFolder;

class ModelFolder : public ::testing::Test {
protected:
    void model(const std::string& fileName, const std::string& content)
    {
        folder.write("CCP/CCD/" + fileName, content);
    }
    ModelSpec load(Int16 position, const std::string& name)
    {
        return LoadModelSpec(folder.path(), position, name);
    }

    TempFolder folder;
};

TEST_F(ModelFolder, ListsFilesSortedByNameWithoutTheirPrefix)
{
    model("03 C", "12||0||0||0");
    model("01 A", "12||0||0||0");
    model("02 B.txt", "12||0||0||0");
    model("10 型号甲", "12||0||0||0");
    model("ab", "12||0||0||0");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCD/04 folder"));
    EXPECT_EQ(ListModelFiles(folder.path()).names(),
              (ModelCatalogue{"A", "B.txt", "C", "型号甲", ""}));
}

// Folders copied from a Chinese Windows system name their files in GBK. 国 is B9 FA there: its
// first byte looks like a UTF-8 continuation byte and must not vanish with the prefix.
// File names as bytes in the code page they were written in: what POSIX systems have. Windows
// names are UTF-16 and are opened by their wide form.
#ifndef _WIN32
TEST_F(ModelFolder, GbkFileNamesAreShownDecodedAndOpenedByTheirOwnBytes)
{
    model("01 \xB9\xFAX", "12||0||0||1");
    model("02 \xD0\xCD\xBA\xC5-24", "24||1||0||0");  // 型号-24
    model("03 DMK-36", "36||0||1||0");
    model("04 \xFF\xFE", "16||0||0||0");  // no GB18030 either: shown, still opened
    const ModelCatalogue catalogue = ListModelFiles(folder.path()).names();
    ASSERT_EQ(catalogue.size(), 4U);
    EXPECT_EQ(catalogue[0], "国X");
    EXPECT_EQ(catalogue[1], "型号-24");
    EXPECT_EQ(catalogue[2], "DMK-36");
    EXPECT_TRUE(base::isValidUtf8(catalogue[3]));
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_TRUE(base::isValidUtf8(catalogue[i])) << i;

    EXPECT_EQ(load(0, "国X").totalOutputs, 12);
    EXPECT_TRUE(load(0, "国X").commonOnly);
    EXPECT_EQ(load(1, "型号-24").totalOutputs, 24);
    EXPECT_EQ(load(3, catalogue[3]).totalOutputs, 16);
    // Errors name the file as the catalogue shows it, in UTF-8.
    EXPECT_TRUE(failsWith([&] { load(0, "型号-24"); }, ErrorKind::FileNotFound,
                          "文件未找到：" + folder.path() + "/CCP/CCD/01 型号-24"));
}

#endif

TEST(DecodeDataText, Utf8StaysAndAnythingElseIsReadAsGb18030)
{
    const struct {
        const char* bytes;
        const char* text;
        bool beyondGbk;  // only GB18030 (code page 54936) reads it so
    } cases[] = {
        {"DMK-24", "DMK-24", false},
        {"联系电话：010-1", "联系电话：010-1", false},
        {"\xC1\xAA\xCF\xB5\xB5\xE7\xBB\xB0\xA3\xBA"
         "010-1",
         "联系电话：010-1", false},
        {"\xB9\xFA", "国", false},
        {"\x81\x30\x81\x30", "\xC2\x80", true},  // a four-byte GB18030 sequence (U+0080)
        {"A\xFF", "A\xEF\xBF\xBD", true},        // no character at all: U+FFFD
        {"\xED\xA0\x80", nullptr, false},        // a UTF-8 surrogate is no valid UTF-8
    };
#ifdef _WIN32
    // Wine's code pages stop at GBK; Windows itself has GB18030.
    const bool gb18030 = ::IsValidCodePage(54936) != 0;
#else
    const bool gb18030 = true;
#endif
    for (const auto& c : cases) {
        const std::string text = base::decodeDataText(c.bytes);
        EXPECT_TRUE(base::isValidUtf8(text)) << c.bytes;
        if (c.text != nullptr && (gb18030 || !c.beyondGbk)) {
            EXPECT_EQ(text, c.text) << c.bytes;
        }
    }
}

TEST_F(ModelFolder, AModelLineBeyondTheLimitIsAnErrorNamingTheFile)
{
    model("01 Long", "24||0||0||0||" + std::string(base::kShortLineLimit, 'x'));
    EXPECT_TRUE(failsWith([&] { load(0, "Long"); }, ErrorKind::LineTooLong,
                          "文件首行过长：" + folder.path() + "/CCP/CCD/01 Long"));
}

TEST_F(ModelFolder, ConversionErrorsNameTheModelFile)
{
    model("01 Bad", "24x||0||0||0");
    model("02 Short", "24||0");
    model("03 Huge", "99999||0||0||0");
    const std::string ccd = folder.path() + "/CCP/CCD/";
    EXPECT_TRUE(failsWith([&] { load(0, "Bad"); }, ErrorKind::TypeMismatch,
                          "类型不匹配：" + ccd + "01 Bad"));
    EXPECT_TRUE(failsWith([&] { load(1, "Short"); }, ErrorKind::SubscriptOutOfRange,
                          "下标越界：" + ccd + "02 Short"));
    EXPECT_TRUE(
        failsWith([&] { load(2, "Huge"); }, ErrorKind::Overflow, "溢出：" + ccd + "03 Huge"));
}

TEST_F(ModelFolder, AnEmptyFolderIsAnEmptyCatalogueAndAMissingOneAnError)
{
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCD"));
    EXPECT_TRUE(ListModelFiles(folder.path()).models.empty());
    EXPECT_TRUE(failsWith([&] { ListModelFiles(folder.path() + "/none"); }, ErrorKind::PathNotFound,
                          "/none/CCP/CCD"));
}

TEST(ModelFileName, TwoDigitPrefixOfThePosition)
{
    const struct {
        Int16 position;
        const char* name;
        const char* fileName;
    } cases[] = {{0, "A", "01 A"}, {1, "B", "02 B"},  {8, "X 9", "09 X 9"},
                 {9, "X", "10 X"}, {98, "Y", "99 Y"}, {99, "Z", "100 Z"}};
    for (const auto& c : cases)
        EXPECT_EQ(ModelFileName(c.position, c.name), c.fileName);
    EXPECT_TRUE(failsWith([] { ModelFileName(32767, "A"); }, ErrorKind::Overflow));
}

TEST_F(ModelFolder, OpensTheFileOfThePickedPosition)
{
    model("01 A", "12||0||0||0");
    model("02 B", "24||1||0||0");
    model("03 C", "36||0||1||0");
    const ModelSpec b = load(1, "B");
    EXPECT_EQ(b.name, "B");
    EXPECT_EQ(b.totalOutputs, 24);
    EXPECT_TRUE(b.hasSlaveUnits);
    // A position that does not match the name's file is not searched for.
    EXPECT_TRUE(failsWith([&] { load(0, "B"); }, ErrorKind::FileNotFound, "CCP/CCD/01 B"));
}

TEST(ParseModelLine, FieldsAndFlags)
{
    const struct {
        const char* line;
        Int16 totalOutputs;
        bool hasSlaveUnits, commonOutputsFirst, commonOnly;
    } cases[] = {
        {"12||0||0||1", 12, false, false, true},
        {"24||1||0||0", 24, true, false, false},
        {"7||1||1||0", 7, true, true, false},
        {"16||Y||1 ||0", 16, false, false, false},
        {"16|| 1||1||01", 16, false, true, false},
        {" 24.5 ||1||1||1", 24, true, true, true},
        {"25.5||0||0||0||extra||fields", 26, false, false, false},
        {"0||0||0||0", 0, false, false, false},
        {"12||||||", 12, false, false, false},
    };
    for (const auto& c : cases) {
        const ModelSpec model = ParseModelLine("M", c.line);
        EXPECT_EQ(model.totalOutputs, c.totalOutputs) << c.line;
        EXPECT_EQ(model.hasSlaveUnits, c.hasSlaveUnits) << c.line;
        EXPECT_EQ(model.commonOutputsFirst, c.commonOutputsFirst) << c.line;
        EXPECT_EQ(model.commonOnly, c.commonOnly) << c.line;
    }
}

TEST(ParseModelLine, BadLinesFailWithTheRunTimesErrors)
{
    const struct {
        const char* line;
        ErrorKind kind;
    } cases[] = {
        {"abc||0||0||0", ErrorKind::TypeMismatch},
        {"||0||0||0", ErrorKind::TypeMismatch},
        {"", ErrorKind::TypeMismatch},
        {"40000||0||0||0", ErrorKind::Overflow},
        {"24||1||0", ErrorKind::SubscriptOutOfRange},
        {"24", ErrorKind::SubscriptOutOfRange},
        {"24|1|0|0", ErrorKind::TypeMismatch},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith([&] { ParseModelLine("M", c.line); }, c.kind)) << c.line;
}

TEST_F(ModelFolder, OnlyTheFirstLineOfAnAnsiFileCounts)
{
    // A GBK name in a later field and a second line change nothing.
    model("01 A", "16||0||1||0||\xD0\xCD\xBA\xC5\r\n48||1||1||1\r\n");
    const ModelSpec a = load(0, "A");
    EXPECT_EQ(a.totalOutputs, 16);
    EXPECT_FALSE(a.hasSlaveUnits);
    EXPECT_TRUE(a.commonOutputsFirst);
    EXPECT_FALSE(a.commonOnly);
}

TEST_F(ModelFolder, EmptyFileIsInputPastEnd)
{
    model("01 A", "");
    EXPECT_TRUE(failsWith([&] { load(0, "A"); }, ErrorKind::InputPastEnd));
}

TEST_F(ModelFolder, NamesThatCouldLeaveTheModelFolderAreRefused)
{
    // A readable model file outside CCP/CCD that a crafted name would reach.
    folder.write("x", "24||1||0||0");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCD/01 "));
    model("02 ok", "12||0||0||0");
    for (const char* name : {"/../../../x", "../../x", "..", "a/b", "a\\b", "..\\..\\x"})
        EXPECT_TRUE(failsWith([&] { load(0, name); }, ErrorKind::FileNotFound)) << name;
    EXPECT_TRUE(failsWith([&] { load(0, std::string("ok\0/x", 5)); }, ErrorKind::FileNotFound));
    // A sub-folder of CCP/CCD is no model file either.
    EXPECT_TRUE(failsWith([&] { load(0, ""); }, ErrorKind::FileNotFound));
    EXPECT_EQ(load(1, "ok").totalOutputs, 12);
}

TEST(LoopChoices, BoundedByTheModelsOutputs)
{
    const struct {
        LoopKind kind;
        Int16 totalOutputs;
        std::size_t count;
        const char* last;
    } cases[] = {
        {LoopKind::Common, 12, 13, "12"}, {LoopKind::Split, 12, 5, "4"},
        {LoopKind::Master, 7, 3, "2"},    {LoopKind::Slave1, 7, 3, "2"},
        {LoopKind::Slave2, 7, 3, "2"},    {LoopKind::Common, 7, 8, "7"},
        {LoopKind::Split, 2, 1, "0"},     {LoopKind::Common, 0, 1, "0"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> choices = LoopChoices(c.kind, c.totalOutputs);
        ASSERT_EQ(choices.size(), c.count) << c.totalOutputs;
        EXPECT_EQ(choices.front(), "0");
        EXPECT_EQ(choices.back(), c.last);
    }
    EXPECT_EQ(LoopChoices(LoopKind::Split, 12),
              (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_TRUE(LoopChoices(LoopKind::Common, -1).empty());
    EXPECT_TRUE(LoopChoices(LoopKind::Master, -3).empty());
}

TEST(ModelWarningText, NamesTheOutputLimit)
{
    EXPECT_EQ(ModelWarningText(24).text(),
              "注意：受硬件的限制，该控制器总输出回路数不得大于24，"
              "请慎重规划每只电容器的容量使其总输出路数在允许范围内。");
}

// A model is opened by the file it was listed from: entries that are no readable file drop out
// of the list and are named once, and neither they nor a gap in the numbers cost a later model.
TEST_F(ModelFolder, BrokenEntriesAndGapsCostOnlyThemselves)
{
    model("01 A", "12||0||0||0");
    fs::create_directories(fs::u8path(folder.path() + "/CCP/CCD/02 Folder"));
    const std::string ccd = folder.path() + "/CCP/CCD/";
    std::string notice = "不是可读的型号文件，未列入型号目录：" + ccd + "02 Folder";
#ifndef _WIN32
    fs::create_symlink("nowhere", fs::u8path(ccd + "03 Dangling"));
    fs::create_symlink("04 Loop", fs::u8path(ccd + "04 Loop"));
    ASSERT_EQ(::mkfifo((ccd + "05 Fifo").c_str(), 0600), 0);
    for (const char* entry : {"03 Dangling", "04 Loop", "05 Fifo"})
        notice += "\n不是可读的型号文件，未列入型号目录：" + ccd + entry;
#endif
    model("07 B", "24||1||0||0");  // 06 is missing
    model("09 C", "36||0||1||0");
    fs::create_directories(fs::u8path(ccd + "backup"));  // a plain sub-folder: no model

    const ModelFolderListing listing = ListModelFiles(folder.path());
    EXPECT_EQ(listing.names(), (ModelCatalogue{"A", "B", "C"}));
    for (Int16 position = 0; position < 3; ++position) {
        const ModelSpec loaded = LoadModelSpec(folder.path(), listing, position);
        EXPECT_EQ(loaded.name, listing.models[static_cast<std::size_t>(position)].name);
        EXPECT_EQ(loaded.totalOutputs, 12 * (position + 1));
    }
    EXPECT_EQ(ModelFolderNotice(listing).text(), notice);

    // A box text that is not the entry's name opens the file rebuilt from it, as before.
    EXPECT_TRUE(failsWith([&] { ModelLine::read(folder.path(), listing, 1, "C"); },
                          ErrorKind::FileNotFound, ccd + "02 C"));
    // The file the entry came from is named when it breaks after the listing.
    fs::remove(fs::u8path(ccd + "09 C"));
    EXPECT_TRUE(failsWith([&] { LoadModelSpec(folder.path(), listing, 2); },
                          ErrorKind::FileNotFound, ccd + "09 C"));
}

TEST_F(ModelFolder, ANegativeOutputCountIsAnErrorNamingTheFile)
{
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {{"-1", "-1"}, {"-32768", "-32768"}, {" -0.6 ", "-1"}};
    for (const auto& c : cases) {
        TempFolder own;
        own.write("CCP/CCD/01 Neg", std::string(c.field) + "||0||0||0");
        EXPECT_TRUE(failsWith([&] { LoadModelSpec(own.path(), 0, "Neg"); }, ErrorKind::InvalidValue,
                              std::string("数值无效：输出回路数不能为负（") + c.shown + "）：" +
                                  own.path() + "/CCP/CCD/01 Neg"))
            << c.field;
    }
    EXPECT_TRUE(failsWith([&] { ParseModelLine("X", "-2||0||0||0"); }, ErrorKind::InvalidValue,
                          "输出回路数不能为负（-2）"));
    // No outputs at all stays a model: the generation refuses it later, naming step 1.
    EXPECT_EQ(ParseModelLine("X", " -0.4||0||0||0").totalOutputs, 0);
}

}  // namespace
}  // namespace corvana::data
