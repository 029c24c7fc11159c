// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/error.h"
#include "comma_locale.h"
#include "temp_folder.h"

namespace corvana::project {
namespace {

// Checks the project file's reading, writing and refusals. ParseProject turns JSON text into a
// Project whose optional sections are empty where the text has none, and ProjectJson writes it
// back, while ReadProject, WriteProject and CurrentStamp deal with the file around them. Round
// trips are tested by parsing what was written and comparing texts, so the written form must be
// stable and keep keys the program does not know. Each refusal is a base::Error naming the file
// and the key path, and a refused save leaves the old file byte for byte.
const char* const kFullProject = R"({
  "format": "corvana-project",
  "version": 1,
  "title_block": {
    "project": "某厂 1# 配电房无功补偿", "customer": "某厂", "site": "某市",
    "drawing_number": "CV-2026-01", "designer": "张工", "checker": "李工", "approver": "王工",
    "date": "2026-12-14", "revision": "A"
  },
  "load": { "p_kw": 1239, "pf": 0.8, "target_pf": 0.92 },
  "bills": {
    "standard": 0.9, "target_pf": 0.95, "hours": 400, "price_per_kvar": 150,
    "months": [
      { "month": "2026-01", "kwh": 180000, "kvarh": 150000, "kvarh_export": 0, "fee_yuan": 160000 },
      { "month": "2026-02", "kwh": 170000, "kvarh": 140000, "kvarh_export": 0, "fee_yuan": 150000, "hours": 380 }
    ]
  },
  "transformer": { "kva": 1000, "uk_percent": 6, "i0_percent": 1.5, "network_mva": null },
  "site": { "voltage_v": 400, "frequency_hz": 50, "rated_voltage_v": 450, "rated_frequency_hz": 50,
            "detuning_percent": 7, "ct": "500/5" },
  "wizard": { "model": "DMK-24", "required_total": "150", "schemes": ["150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||"], "picked": 0 },
  "scheme": { "model": "DMK-24", "record": "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||", "units": null },
  "explorer": { "model": "DMK-24S", "record": "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||", "units": [2, 2, 2] }
})";

TEST(ProjectFile, ReadsEverySection)
{
    const Project project = ParseProject(kFullProject, "a.cvproj");
    EXPECT_EQ(project.titleBlock.project, "某厂 1# 配电房无功补偿");
    EXPECT_EQ(project.titleBlock.revision, "A");
    ASSERT_TRUE(project.load);
    EXPECT_EQ(project.load->activePowerKw, 1239.0);
    // The file gives no apparent power, and it stays unset rather than being derived from p_kw and
    // pf.
    EXPECT_FALSE(project.load->apparentPowerKva);
    ASSERT_TRUE(project.bills);
    ASSERT_EQ(project.bills->months.size(), 2u);
    EXPECT_EQ(project.bills->months[1].hours, 380.0);
    // A month's own hours are set only where the month gives them.
    EXPECT_FALSE(project.bills->months[0].hours);
    EXPECT_EQ(project.bills->pricePerKvar, 150.0);
    ASSERT_TRUE(project.transformer);
    // A null value reads as unset, the same as a missing key.
    EXPECT_FALSE(project.transformer->networkShortCircuitMva);
    ASSERT_TRUE(project.site);
    EXPECT_EQ(project.site->ratedVoltageV, 450.0);
    ASSERT_TRUE(project.site->ct);
    // "500/5" becomes the ratio 500 / 5 = 100.
    EXPECT_DOUBLE_EQ(*project.site->conditions().ctRatio, 100.0);
    ASSERT_TRUE(project.wizard);
    EXPECT_EQ(project.wizard->picked, 0);
    EXPECT_EQ(project.wizard->schemes.at(0).codingSplit, "1:2:2:2:2");
    ASSERT_TRUE(project.explorer);
    EXPECT_EQ(project.explorer->units, (std::array<base::Int16, 3>{2, 2, 2}));
    // A null units member likewise leaves the scheme's units unset.
    EXPECT_FALSE(project.scheme->units);
}

TEST(ProjectFile, AnEmptyProjectTakesEveryDefault)
{
    const Project project = ParseProject(R"({"format":"corvana-project","version":1})", "a");
    // Sections are optional and stay empty without their key; the title block is a plain value and
    // comes out default-constructed.
    EXPECT_FALSE(project.load || project.bills || project.site || project.wizard ||
                 project.scheme || project.explorer);
    EXPECT_EQ(project.titleBlock, TitleBlock{});
}

TEST(ProjectFile, SavingWhatWasReadGivesTheSameFileAgain)
{
    // Writing, reading and writing again must give identical text, so saving an unchanged project
    // leaves the file's bytes alone.
    const std::string first = ProjectJson(ParseProject(kFullProject, "a.cvproj"));
    const std::string second = ProjectJson(ParseProject(first, "a.cvproj"));
    EXPECT_EQ(first, second);
    // Whole numbers are written as people write them.
    EXPECT_NE(first.find("\"p_kw\": 1239,"), std::string::npos) << first;
    EXPECT_NE(first.find("\"standard\": 0.9,"), std::string::npos) << first;
    EXPECT_NE(first.find("\"ct\": \"500/5\""), std::string::npos) << first;
}

TEST(ProjectFile, ReadAndWrittenWithAPointWhateverTheLocale)
{
    const std::string plain = ProjectJson(ParseProject(kFullProject, "a.cvproj"));
    // The rest runs under a locale whose decimal separator is a comma; parsing and writing must
    // still use points and match the text made before.
    CORVANA_WITH_COMMA_LOCALE(german);
    const Project project = ParseProject(kFullProject, "a.cvproj");
    ASSERT_TRUE(project.load && project.transformer && project.wizard);
    EXPECT_EQ(project.load->powerFactor, 0.8);
    EXPECT_EQ(project.transformer->noLoadCurrentPercent, 1.5);
    // FLOAT_EQ, since the split is held as a float and 8.33 is not exact in either width.
    EXPECT_FLOAT_EQ(project.wizard->schemes.at(0).c1Split, 8.33F);
    EXPECT_EQ(ProjectJson(project), plain);
}

TEST(ProjectFile, KeysOfANewerProgramSurviveASave)
{
    // Unknown members at the top, in bills, in a month and in site must all survive a save that
    // changed known fields.
    const std::string withAdditions = R"({
      "format": "corvana-project", "version": 1, "future": {"x": [1, 2]},
      "bills": {"standard": 0.85, "tariff_zone": "east",
                "months": [{"month": "1月", "kwh": 100, "kvarh": 80, "meter": "M-7"}]},
      "site": {"voltage_v": 690, "earthing": "TN-S"}
    })";
    Project project = ParseProject(withAdditions, "a.cvproj");
    project.bills->months[0].feeYuan = 1000.0;
    project.titleBlock.project = "新";
    const std::string saved = ProjectJson(project);
    const Project again = ParseProject(saved, "a.cvproj");
    EXPECT_EQ(again.bills->months[0].feeYuan, 1000.0);
    EXPECT_EQ(again.titleBlock.project, "新");
    for (const char* kept : {R"("future": {)", R"("tariff_zone": "east")", R"("meter": "M-7")",
                             R"("earthing": "TN-S")"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
}

TEST(ProjectFile, ASectionTheUserRemovedIsLeftOut)
{
    Project project = ParseProject(kFullProject, "a.cvproj");
    project.transformer.reset();
    // A reset section leaves no key at all, neither a null nor an empty object.
    EXPECT_EQ(ProjectJson(project).find("\"transformer\""), std::string::npos);
}

// One refusal case: the file's text and a fragment the description must contain.
struct Damaged {
    const char* name;
    std::string json;
    const char* says;  // what the refusal names
};

std::string With(const std::string& members)
{
    // Adds the format, the version and a trailing comma, so the members given must not be empty.
    return R"({"format":"corvana-project","version":1,)" + members + "}";
}

TEST(ProjectFile, DamagedFilesAreRefusedNamingTheFileAndTheKey)
{
    const Damaged cases[] = {
        {"not JSON", "{\"format\": \"corvana-project\",", "不是 JSON 文件"},
        {"an array", "[1, 2]", "应为 JSON 对象"},
        {"a number beyond any double", With(R"("load": {"p_kw": 1e999})"), "数值超出范围"},
        {"another format", R"({"format":"x","version":1})", "format"},
        {"no version", R"({"format":"corvana-project"})", "version：应为正整数"},
        {"newer version", R"({"format":"corvana-project","version":2})", "较新版本"},
        {"section of another type", With(R"("bills": [1])"), "bills：应为对象"},
        {"text for a number",
         With(R"("bills": {"months": [{"kwh":1,"kvarh":1},{"kwh":1,"kvarh":1},{"kwh":1,"kvarh":1},
              {"month":"4月","kwh":100,"kvarh":"80"}]})"),
         "bills.months[3].kvarh：应为数值"},
        {"number out of range", With(R"("load": {"p_kw": -5, "pf": 0.8, "target_pf": 0.9})"),
         "load.p_kw：有功功率须在"},
        {"load without its power", With(R"("load": {"pf": 0.8, "target_pf": 0.9})"), "load："},
        {"missing kwh", With(R"("bills": {"months": [{"kvarh": 1}]})"),
         "bills.months[0].kwh：缺少此项"},
        {"unknown standard", With(R"("bills": {"standard": 0.95})"),
         "数值无效：厂区.cvproj：bills.standard：功率因数考核标准须为"},
        {"two prices", With(R"("bills": {"price_per_kvar": 1, "price_yuan": 2})"), "bills："},
        {"hours beyond a month", With(R"("bills": {"hours": 800})"), "bills.hours"},
        {"bad ct", With(R"("site": {"ct": "500:5"})"), "site.ct"},
        {"ct secondary out of range", With(R"("site": {"ct": "500/50"})"), "site.ct"},
        {"record of too few fields", With(R"("scheme": {"model": "DMK-24", "record": "150|x"})"),
         "scheme.record：不是有效的方案记录（应有 7 个以“|”分隔的字段）"},
        {"record beyond 16 bits",
         With(R"("wizard": {"schemes": ["1|1|1|1|1|1|1||", "99999|1|1|1|1|1|1||"]})"),
         "wizard.schemes[1]：不是有效的方案记录（数值超出 -32768 至 32767）"},
        {"record of text", With(R"("scheme": {"model": "DMK-24", "record": "a|b|c|d|e|f|g||"})"),
         "scheme.record：不是有效的方案记录（字段应为数值）"},
        {"nested beyond any project",
         With(R"("x": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "y": 1)"),
         "嵌套超过 64 层（第 1 行第 109 列）"},
        {"an object of too many keys", With([] {
             std::string keys = R"("x": {)";
             for (int i = 0; i <= 1000; ++i)
                 keys += (i ? ",\n\"k" : "\"k") + std::to_string(i) + "\": 0";
             return keys + "}";
         }()),
         "对象的键超过 1000 个（第 1000 行第 10 列）"},
        {"tiny values without end", With([] {
             // 4 MiB of "[]," would cost hundreds of MB in a window: refused on its text.
             std::string values = R"("x": [)";
             for (std::size_t i = 0; i < kMaxProjectValues / 2; ++i)
                 values += "[],";
             return values + "[]]";
         }()),
         "JSON 值超过 500000 个（第 1 行第 "},
        {"a scheme list no run gives", With([] {
             // 1001 copies of one valid record, one more than the list may hold.
             std::string list = R"("wizard": {"schemes": [)";
             for (int i = 0; i <= 1000; ++i)
                 list +=
                     (i ? ",\"" : "\"") + std::string("150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||\"");
             return list + "]}";
         }()),
         "wizard.schemes：方案列表至多 1000 个方案（此处 1001 个）"},
        {"title beyond its cell", With(R"("title_block": {"revision": "12345678901"})"),
         "title_block.revision：至多 10 个字符（此处 11 个）"},
        {"scheme without model", With(R"("scheme": {"record": "1|1|1|1|1|1|1||"})"),
         "scheme.model"},
        {"units not three",
         With(R"("explorer": {"model": "DMK-24", "record": "1|1|1|1|1|1|1||", "units": [1]})"),
         "explorer.units"},
        {"picked beyond the list", With(R"("wizard": {"schemes": [], "picked": 0})"),
         "wizard.picked"},
        {"ratio unknown", With(R"("wizard": {"ratio": "half"})"), "wizard.ratio"},
        {"title of another type", With(R"("title_block": {"project": 5})"),
         "title_block.project：应为文本"},
        {"transformer without uk", With(R"("transformer": {"kva": 1000})"),
         "transformer.uk_percent：缺少此项"},
        {"cabinet items not a list", With(R"("cabinet_items": {"name": "端子"})"),
         "cabinet_items：应为数组"},
        {"cabinet item not an object", With(R"("cabinet_items": ["端子"])"),
         "cabinet_items[0]：应为对象"},
        {"cabinet item without name", With(R"("cabinet_items": [{"quantity": 1}])"),
         "cabinet_items[0].name：名称不能为空"},
        {"cabinet item without quantity", With(R"("cabinet_items": [{"name": "端子"}])"),
         "cabinet_items[0].quantity：缺少此项"},
        {"cabinet quantity as text",
         With(R"("cabinet_items": [{"name": "端子", "quantity": "2"}])"),
         "cabinet_items[0].quantity：应为数值"},
        {"cabinet quantity of none",
         With(
             R"("cabinet_items": [{"name": "a", "quantity": 1}, {"name": "端子", "quantity": 0}])"),
         "cabinet_items[1].quantity：数量须在"},
        {"cabinet unit beyond its cell",
         With(R"("cabinet_items": [{"name": "端子", "unit": "1234567", "quantity": 1}])"),
         "cabinet_items[0].unit：至多 6 个字符（此处 7 个）"},
        {"more cabinet items than a bill holds", With([] {
             std::string items = R"("cabinet_items": [)";
             // One item more than kMaxCabinetItems.
             for (std::size_t i = 0; i <= kMaxCabinetItems; ++i)
                 items += (i ? "," : "") + std::string(R"({"name": "a", "quantity": 1})");
             return items + "]";
         }()),
         "cabinet_items：至多 100 项（此处 101 项）"},
    };
    for (const Damaged& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // The file name is non-ASCII, so each description must carry it intact.
        try {
            ParseProject(damaged.json, "厂区.cvproj");
            ADD_FAILURE() << "taken";
        } catch (const base::Error& error) {
            // Whatever the cause, the kind is InvalidValue; the unknown standard case shows the
            // whole layout: kind, file, key path and reason, each after a full-width colon.
            EXPECT_EQ(error.kind(), base::ErrorKind::InvalidValue);
            EXPECT_NE(error.description().find("厂区.cvproj"), std::string::npos)
                << error.description();
            EXPECT_NE(error.description().find(damaged.says), std::string::npos)
                << error.description();
            // A refusal says its kind once, whatever the reason under it said.
            EXPECT_EQ(error.description().find("数值无效", 1), std::string::npos)
                << error.description();
        }
    }
}

TEST(ProjectFile, WhatIsWithinTheLimitsIsTaken)
{
    // 64 levels, the deepest of them a newer program's; brackets in texts are text; an object
    // of 1000 keys; a title of its full length, counted as its box counts (😀 is two).
    std::string deep = "1";
    // kMaxProjectDepth − 2 arrays around 1; with the root and the future object that is exactly
    // kMaxProjectDepth levels, the most allowed.
    for (std::size_t level = 1; level < kMaxProjectDepth - 1; ++level)
        deep = "[" + deep + "]";
    std::string keys = "{";
    // Exactly 1000 keys, the most an object may hold.
    for (int i = 0; i < 1000; ++i)
        keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 0";
    keys += "}";
    std::string title;
    // 29 characters of one UTF-16 unit each and an emoji of two make 31 units, the title's full
    // length.
    for (int i = 0; i < 29; ++i)
        title += "配";
    title += "😀";
    const std::string json =
        With(R"("future": {"deep": )" + deep + R"(}, "keys": )" + keys +
             R"(, "text": "[[[[{{{{\"[[", "title_block": {"project": ")" + title + "\"}");
    const Project project = ParseProject(json, "a.cvproj");
    EXPECT_EQ(project.titleBlock.project, title);
    EXPECT_EQ(Utf16Length(title), 31u);
    // The full-length title must survive a write and a second read too.
    EXPECT_EQ(ParseProject(ProjectJson(project), "again").titleBlock.project, title);

    // Further characters push the title past its length, so the parse is refused.
    title += "配配配配配配配配配配配配配配配配配配配配配配配配配配配配配配";
    EXPECT_THROW(ParseProject(With(R"("title_block": {"project": ")" + title + "\"}"), "a.cvproj"),
                 base::Error);
}

TEST(ProjectFile, CabinetItemsAreKeptAsTypedAndOnlyWhereThereAreAny)
{
    // Each text at its full length (😀 counts two, as the dialog's boxes count); a part of a unit.
    const std::string name = std::string(28, 'n') + "😀";
    const Project project = ParseProject(
        With(
            R"("cabinet_items": [{"name": ")" + name +
            R"(", "type_rating": "800×600×2200", "unit": "面", "quantity": 1.5, "remarks": "含底座"},
             {"name": "端子", "quantity": 24}])"),
        "a.cvproj");
    // Members the JSON leaves out come back as empty texts, and a fractional quantity such as 1.5
    // is kept.
    const std::vector<engineering::CabinetItem> expected = {
        {name, "800×600×2200", "面", 1.5, "含底座"}, {"端子", "", "", 24, ""}};
    EXPECT_EQ(project.cabinetItems, expected);
    EXPECT_EQ(ParseProject(ProjectJson(project), "again").cabinetItems, expected);

    // Older projects have none, and a project without them is saved as it always was.
    const Project old = ParseProject(kFullProject, "a.cvproj");
    EXPECT_TRUE(old.cabinetItems.empty());
    // Without items no cabinet_items key is written, so older files save as before.
    EXPECT_EQ(ProjectJson(old).find("cabinet_items"), std::string::npos);
    Project emptied = project;
    emptied.cabinetItems.clear();
    EXPECT_EQ(ProjectJson(emptied).find("cabinet_items"), std::string::npos);
}

TEST(ProjectFile, AnUnknownModelIsRefused)
{
    // Only DMK-24 passes, so the explorer's model DMK-24S is refused and the refusal names
    // explorer.model.
    const ModelCheck known = [](const std::string& name) { return name == "DMK-24"; };
    try {
        ParseProject(kFullProject, "a.cvproj", known);
        ADD_FAILURE() << "taken";
    } catch (const base::Error& error) {
        EXPECT_NE(error.description().find("explorer.model"), std::string::npos)
            << error.description();
    }
}

TEST(ProjectFile, AByteOrderMarkIsTakenAndNeverWritten)
{
    const Project project = ParseProject("\xEF\xBB\xBF" + std::string(kFullProject), "a");
    EXPECT_EQ(project.titleBlock.date, "2026-12-14");
    // rfind("{", 0) == 0 means the written text begins at its brace, with no byte order mark
    // before it.
    EXPECT_EQ(ProjectJson(project).rfind("{", 0), 0u);
}

TEST(ProjectFile, WritesAtomicallyAndRefusesAFileFarBeyondAProject)
{
    test::TempFolder folder;
    const std::string path = folder.path() + "/工程.cvproj";
    WriteProject(ParseProject(kFullProject, path), path);
    // Read back through the same path, non-ASCII file name included.
    EXPECT_EQ(ReadProject(path).titleBlock.designer, "张工");

    // One byte over kMaxProjectBytes and only spaces, so the refusal has to come from the size,
    // not from parsing.
    const std::string huge = folder.write("huge.cvproj", std::string(kMaxProjectBytes + 1, ' '));
    try {
        ReadProject(huge);
        ADD_FAILURE() << "read";
    } catch (const base::Error& error) {
        EXPECT_EQ(error.kind(), base::ErrorKind::FileTooLarge);
        EXPECT_NE(error.description().find("huge.cvproj"), std::string::npos);
    }
}

TEST(ProjectFile, ASaveThatCouldNotBeReadAgainKeepsTheOldFile)
{
    test::TempFolder folder;
    const std::string path = folder.path() + "/工程.cvproj";
    // WriteProject returns the text it wrote, which the file must still hold after each refused
    // save.
    const std::string old = WriteProject(ParseProject(kFullProject, path), path);

    struct Case {
        const char* name;
        std::function<void(Project&)> change;
        base::ErrorKind kind;
        const char* says;
    };
    const Case cases[] = {
        {"beyond the reader's size",
         [](Project& p) { p.wizard->requiredTotal = std::string(kMaxProjectBytes, '1'); },
         base::ErrorKind::FileTooLarge, "超过工程文件的上限 4194304 字节（4 MiB），未保存"},
        {"a field beyond its limit",
         [](Project& p) { p.titleBlock.designer = std::string(21, 'x'); },
         base::ErrorKind::InvalidValue, "title_block.designer：至多 20 个字符"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Project project = ParseProject(kFullProject, path);
        each.change(project);
        try {
            WriteProject(project, path);
            ADD_FAILURE() << "written";
        } catch (const base::Error& error) {
            EXPECT_EQ(error.kind(), each.kind);
            EXPECT_NE(error.description().find("工程.cvproj"), std::string::npos)
                << error.description();
            EXPECT_NE(error.description().find(each.says), std::string::npos)
                << error.description();
        }
        // Each refusal leaves the earlier save's bytes in place.
        EXPECT_EQ(folder.read("工程.cvproj"), old);
    }
}

TEST(ProjectFile, TheStampTellsAnotherSaveEvenOfTheSameSize)
{
    test::TempFolder folder;
    const std::string path = folder.write("a.cvproj", "{\"a\": 1}");
    std::optional<FileStamp> read;
    // The stamp that ReadProject reports is that of the file it read.
    ReadProject(folder.write("b.cvproj", kFullProject), {}, &read);
    EXPECT_EQ(read, CurrentStamp(folder.path() + "/b.cvproj"));

    const std::optional<FileStamp> before = CurrentStamp(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(before, CurrentStamp(path));
    // Written again within the clock's resolution: the hash of the bytes tells.
    const auto time = std::filesystem::last_write_time(std::filesystem::u8path(path));
    folder.write("a.cvproj", "{\"a\": 2}");
    std::filesystem::last_write_time(std::filesystem::u8path(path), time);
    EXPECT_NE(before, CurrentStamp(path));
    // A missing file has no stamp.
    EXPECT_FALSE(CurrentStamp(folder.path() + "/none.cvproj"));
}

TEST(ProjectFile, DisplayNameIsTheProjectElseTheFile)
{
    Project project;
    // Without a project name the file name is shown; .cvproj is dropped but another extension such
    // as .json stays, and backslashes separate folders too.
    EXPECT_EQ(ProjectDisplayName(project, "/a/b/厂区.cvproj"), "厂区");
    EXPECT_EQ(ProjectDisplayName(project, "C:\\x\\y.json"), "y.json");
    project.titleBlock.project = "配电房";
    EXPECT_EQ(ProjectDisplayName(project, "/a/b/厂区.cvproj"), "配电房");
}

}  // namespace
}  // namespace corvana::project
