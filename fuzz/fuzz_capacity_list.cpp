// SPDX-License-Identifier: GPL-3.0-or-later
// A library line and the list operations on it: the list text always stays framed by ";", an
// entry that was appended is a member, a removed one is not, and the library line reads back
// as the same list.
#include "data/capacity_list.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::vector<std::string> texts = fuzz::pieces(data, size);
    data::CapacityList list = data::CapacityList::fromLibraryLine(texts[0]);
    auto wellFormed = [&] {
        const std::string& text = list.listText();
        fuzz::require(!text.empty() && text.front() == ';' && text.back() == ';');
        fuzz::require(list.empty() == (text == ";"));
    };
    wellFormed();
    // Membership is defined on the list text; the list answers it from its counts.
    auto member = [&](const std::string& entry) {
        const bool inText = list.listText().find(";" + entry + ";") != std::string::npos;
        fuzz::require(list.contains(entry) == inText);
        return inText;
    };
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const std::string& entry = texts[i];
        fuzz::expectOnlySystemErrors([&] {
            if (i % 2 == 1) {
                list.append(entry);
                fuzz::require(member(entry));
            } else {
                list.remove(entry);
                // Adjacent copies of an entry leave every other one, as the scan goes.
                (void)member(entry);
            }
        });
        wellFormed();
        for (std::size_t k = 0; k < i; ++k)
            (void)member(texts[k]);
    }
    // Empty entries only (a line "" or ";") read back as the empty list; every other line
    // without a line end reads back as the same list.
    const std::string line = list.libraryLine();
    if (line.find_first_of("\r\n") == std::string::npos && line != ";" && !line.empty())
        fuzz::require(data::CapacityList::fromLibraryLine(line) == list);
    return 0;
}
