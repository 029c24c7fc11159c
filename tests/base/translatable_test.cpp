// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/translatable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvana::base {
namespace {

TEST(FillTemplate, PlaceholdersTakeTheirArgumentsAndEverythingElseStays)
{
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    } cases[] = {
        {"选项 %1 缺少参数值", {"--data"}, "选项 --data 缺少参数值"},
        {"%2 与 %1", {"a", "b"}, "b 与 a"},
        {"1-%1；1-%1", {"16"}, "1-16；1-16"},              // a number used twice
        {"电抗率：%1%，调谐", {"7"}, "电抗率：7%，调谐"},  // a percent sign after it
        {"100%（给出 %1%）", {"-3"}, "100%（给出 -3%）"},
        {"%3 missing", {"a"}, "%3 missing"},  // no such argument: as written
        {"%0 %a %", {"x"}, "%0 %a %"},
        {"%1", {"%2"}, "%2"},  // an argument is never re-read
        {"", {"x"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillTemplate(c.pattern, c.args), c.filled) << c.pattern;
}

}  // namespace
}  // namespace corvana::base
