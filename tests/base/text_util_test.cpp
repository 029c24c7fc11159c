// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of data files as the program shows them: UTF-16 as Excel saves it read like the other
// encodings, and data quoted in a message kept short and free of anything a terminal obeys.
#include "base/text_util.h"

#include <gtest/gtest.h>

#include <string>

namespace corvana::base {
namespace {

TEST(DecodeDataText, Utf16BehindItsByteOrderMarkReadsAsTheSameText)
{
    using namespace std::string_literals;
    const struct {
        const char* encoding;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-16LE as Excel's Unicode text", "\xFF\xFE\x08\x67\xFD\x4E\t\0a\0\r\0\n\0"s,
         "月份\ta\r\n"},
        {"UTF-16BE", "\xFE\xFF\x67\x08\x4E\xFD\0\t\0a"s, "月份\ta"},
        {"a character beyond the basic plane, a surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s,
         "\xF0\x9F\x98\x80"},
        {"UTF-8 with its mark stays as it is", "\xEF\xBB\xBF月份", "\xEF\xBB\xBF月份"},
        {"GB18030", "\xD4\xC2\xB7\xDD", "月份"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeDataText(c.bytes), c.text) << c.encoding;
    // UTF-16 that is cut or pairs its surrogates wrongly is not taken for UTF-16.
    for (const std::string& broken :
         {"\xFF\xFE\x41"s, "\xFF\xFE\x3D\xD8\x41\0"s, "\xFF\xFE\0\xDE"s})
        EXPECT_FALSE(utf16ToUtf8(broken.substr(2), false).has_value()) << broken.size();
}

TEST(ShownExcerpt, CutsLongDataAndShowsControlCharactersAsAStandIn)
{
    const std::string standIn = "\xEF\xBF\xBD";
    const struct {
        std::string data;
        std::size_t most;
        std::string shown;
    } cases[] = {
        {"2026-01", 32, "2026-01"},
        {"2026年1月", 7, "2026年1月"},
        {"2026年1月份", 7, "2026年1月…"},
        {std::string(1 << 20, 'x'), 4, "xxxx…"},
        {"\x1B[31mred\x1B[0m", 32, standIn + "[31mred" + standIn + "[0m"},
        {"a\tb\nc\x7F\xC2\x9B", 32, "a" + standIn + "b" + standIn + "c" + standIn + standIn},
        {std::string("a\0b", 3), 32, "a" + standIn + "b"},
        {"\xFF\xD4", 32, standIn + standIn},  // malformed UTF-8 byte by byte
        {"", 32, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownExcerpt(c.data, c.most), c.shown) << c.shown;
}

}  // namespace
}  // namespace corvana::base
