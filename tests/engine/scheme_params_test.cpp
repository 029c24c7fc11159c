// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scheme_params.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace corvana::engine {
namespace {

using base::ErrorKind;
using test::failsWith;

SchemeParams scheme(Int16 total, Int16 c1Common, float c1Split, const char* codingCommon,
                    const char* codingSplit, Int16 loopsCommon, Int16 loopsSplit)
{
    return SchemeParams{total,       c1Common,    c1Split,   codingCommon,
                        codingSplit, loopsCommon, loopsSplit};
}

TEST(SchemeRecord, FormatsParsesAndListsEveryField)
{
    const struct {
        SchemeParams params;
        const char* record;
        const char* entry;
    } cases[] = {
        {scheme(145, 10, 8.33f, "1:2:4:8:8", "1:2:2:2:2", 3, 2),
         "145|10|8.33|1:2:4:8:8|1:2:2:2:2|3|2||",
         "总容量:145KVar  C1-共:10KVar  分:8.33KVar  编码-共:1:2:4:8:8  分:1:2:2:2:2  回路-共:3  "
         "分:2"},
        {scheme(150, 30, 0.0f, "1:1:1:1:1", "1:1:1:1:1", 5, 0),
         "150|30|0|1:1:1:1:1|1:1:1:1:1|5|0||",
         "总容量:150KVar  C1-共:30KVar  分:0KVar  编码-共:1:1:1:1:1  分:1:1:1:1:1  回路-共:5  "
         "分:0"},
        {scheme(225, 0, 25.0f, "1:1:1:1:1", "1:2:3:3:3", 0, 3),
         "225|0|25|1:1:1:1:1|1:2:3:3:3|0|3||",
         "总容量:225KVar  C1-共:0KVar  分:25KVar  编码-共:1:1:1:1:1  分:1:2:3:3:3  回路-共:0  "
         "分:3"},
        {scheme(1, 0, 0.33f, "1:1:1:1:1", "1:1:1:1:1", 0, 1), "1|0|0.33|1:1:1:1:1|1:1:1:1:1|0|1||",
         "总容量:1KVar  C1-共:0KVar  分:0.33KVar  编码-共:1:1:1:1:1  分:1:1:1:1:1  回路-共:0  "
         "分:1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSchemeRecord(c.params), c.record);
        EXPECT_EQ(ParseSchemeRecord(c.record), c.params) << c.record;
        EXPECT_EQ(SchemeEntryText(c.params).text(), c.entry);
    }
}

TEST(SchemeRecord, ReadingIgnoresFieldsAfterTheSeventh)
{
    EXPECT_EQ(ParseSchemeRecord("145|10|8.33|1:2:4:8:8|1:2:2:2:2|3|2|junk|more||"),
              scheme(145, 10, 8.33f, "1:2:4:8:8", "1:2:2:2:2", 3, 2));
    // Without its terminator, and with numbers as a user might have typed them.
    EXPECT_EQ(ParseSchemeRecord(" 145 |10.0|8.330|1:2:4:8:8|1:2:2:2:2|2.5|3.5"),
              scheme(145, 10, 8.33f, "1:2:4:8:8", "1:2:2:2:2", 2, 4));
}

TEST(SchemeRecord, MalformedRecordsAreErrors)
{
    const struct {
        const char* record;
        ErrorKind kind;
    } cases[] = {
        {"", ErrorKind::SubscriptOutOfRange},
        {"145|10|8.33|1:2:4:8:8|1:2:2:2:2|3||", ErrorKind::SubscriptOutOfRange},
        {"145||10||8.33||a||b||3||2||", ErrorKind::SubscriptOutOfRange},
        {"x|10|8.33|a|b|3|2||", ErrorKind::TypeMismatch},
        {"145|10|8,33|a|b|3|2||", ErrorKind::TypeMismatch},
        {"145|10|8.33|a|b|3||2||", ErrorKind::SubscriptOutOfRange},
        {"40000|10|8.33|a|b|3|2||", ErrorKind::Overflow},
        {"145|10|1e40|a|b|3|2||", ErrorKind::TypeMismatch},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(failsWith([&] { ParseSchemeRecord(c.record); }, c.kind)) << c.record;
}

TEST(SchemeRecord, EverySingleRoundTripsThroughItsGeneralText)
{
    // Seven significant digits reproduce the single for every C1 the system derives.
    for (int hundredths = 0; hundredths <= 100000; hundredths += 7) {
        const float c1 = static_cast<float>(hundredths) / 100.0f;
        const SchemeParams params = scheme(0, 0, c1, "1:1:1:1:1", "1:1:1:1:1", 0, 1);
        EXPECT_EQ(ParseSchemeRecord(FormatSchemeRecord(params)).c1Split, c1) << c1;
    }
}

TEST(SchemeRecord, AStoredSchemeIsWhatItsRecordReadsBackAs)
{
    // The single of a split C1 that seven digits do not reproduce becomes the one they read back
    // as; its record and its list entry stay the text of the original, and storing it again
    // changes nothing.
    const struct {
        float c1Split;
        const char* text;
    } cases[] = {{25.0f / 3.0f, "8.333333"},
                 {100.0f / 3.0f, "33.33333"},
                 {8.33f, "8.33"},
                 {0.0f, "0"},
                 {1e-4f / 3.0f, "3.333333E-05"}};
    for (const auto& c : cases) {
        const SchemeParams original = scheme(145, 10, c.c1Split, "1:2:4:8:8", "1:2:2:2:2", 3, 2);
        const SchemeParams stored = RecordedScheme(original);
        EXPECT_EQ(stored, ParseSchemeRecord(FormatSchemeRecord(original))) << c.text;
        EXPECT_EQ(FormatSchemeRecord(stored), FormatSchemeRecord(original)) << c.text;
        EXPECT_EQ(SchemeEntryText(stored), SchemeEntryText(original)) << c.text;
        EXPECT_EQ(RecordedScheme(stored), stored) << c.text;
    }
}

}  // namespace
}  // namespace corvana::engine
