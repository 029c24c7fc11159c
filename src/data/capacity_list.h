// SPDX-License-Identifier: GPL-3.0-or-later
// Purchasable and candidate capacitor capacities: an ordered list of texts kept as its list text
// (";a;b;c;", ";" when empty), and the one-line library files CCP/CCDB/gc and fc.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvana::data {

class CapacityList {
public:
    CapacityList() = default;

    // The list of a library file's first line: ";" or an empty line is the empty list, anything
    // else the pieces between the ";", taken as they are (empty pieces included).
    static CapacityList fromLibraryLine(std::string_view line);
    static CapacityList fromEntries(const std::vector<std::string>& entries);

    const std::string& listText() const { return m_text; }
    bool empty() const { return m_text.size() == 1; }
    std::vector<std::string> entries() const;

    // Membership compares texts: "10", "10.0" and "010" are three entries.
    bool contains(std::string_view entry) const;
    // Adds at the end without a membership test (every caller tests first). An entry holding
    // ";" or a line end would break the list text and the library line: invalid argument.
    void append(std::string_view entry);
    // Replaces every ";entry;" by ";", scanning left to right without overlap.
    void remove(std::string_view entry);

    // The library file's line: the entries joined by ";", or ";" for the empty list.
    std::string libraryLine() const;

    bool operator==(const CapacityList& other) const { return m_text == other.m_text; }

private:
    // How often each entry occurs: membership in constant time, so that the list editor's
    // operations stay linear in the length of the lists.
    void recount();

    std::string m_text = ";";
    std::unordered_map<std::string, int> m_counts;
};

// Reads at most base::kLibraryLineLimit bytes of the first line.
CapacityList LoadCapacityList(const std::string& path);
// LoadCapacityList under the library's lock, so that it never meets another program's save half
// way (Windows refuses to open a file while it is being replaced). Where no program has made the
// lock file yet, or it cannot be had, the file is read as it is: reading leaves nothing behind.
CapacityList LoadCapacityLibrary(const std::string& path);
// Never leaves the file truncated: a failed save keeps the old content and names the file.
void SaveCapacityList(const std::string& path, const CapacityList& list);

// A program's additions to a library file that other programs may be adding to at the same
// time. Under the file's lock: the file is read again, the additions it does not hold yet are
// appended in their order, and the file is replaced; what it holds then is returned. A missing
// file is written as `known` (what this program last knew of it) with the additions, so that
// nothing a user sees is lost; a file that exists but cannot be read fails and stays untouched.
CapacityList AddToCapacityLibrary(const std::string& path, const CapacityList& known,
                                  const std::vector<std::string>& additions);

}  // namespace corvana::data
