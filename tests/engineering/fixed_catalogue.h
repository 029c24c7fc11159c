// SPDX-License-Identifier: GPL-3.0-or-later
// A catalogue of a few templates for the engineering tests: each listed template in its other
// language, every other one as the layer wrote it, so that a test sees which texts were looked
// up, in which context, and how they were laid out.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "base/message.h"

namespace corvana::test {

struct Translation {
    const char* context;
    const char* source;
    const char* translation;
};

inline base::TextCatalogue FixedCatalogue(std::initializer_list<Translation> translations)
{
    std::map<std::pair<std::string, std::string>, std::string> table;
    for (const Translation& t : translations)
        table[{t.context, t.source}] = t.translation;
    return [table](const char* context, const char* source) {
        const auto found = table.find({context, source});
        return found != table.end() ? found->second : std::string(source);
    };
}

}  // namespace corvana::test
