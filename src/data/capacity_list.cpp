// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/capacity_list.h"

#include <optional>

#include "base/error.h"
#include "base/text_file.h"
#include "base/text_util.h"

namespace corvana::data {

using base::Error;
using base::ErrorKind;

CapacityList CapacityList::fromLibraryLine(std::string_view line)
{
    CapacityList list;
    if (line.empty() || line == ";")
        return list;
    std::string text = ";";
    text.append(line);
    text += ';';
    list.m_text = std::move(text);
    list.recount();
    return list;
}

CapacityList CapacityList::fromEntries(const std::vector<std::string>& entries)
{
    CapacityList list;
    for (const std::string& entry : entries)
        list.append(entry);
    return list;
}

std::vector<std::string> CapacityList::entries() const
{
    if (empty())
        return {};
    return base::splitText(std::string_view(m_text).substr(1, m_text.size() - 2), ";");
}

void CapacityList::recount()
{
    m_counts.clear();
    for (std::string& entry : entries())
        ++m_counts[std::move(entry)];
}

bool CapacityList::contains(std::string_view entry) const
{
    if (entry.find(';') == std::string_view::npos)
        return m_counts.count(std::string(entry)) != 0;
    // A text holding ";" can only match a run of neighbouring entries.
    std::string key = ";";
    key.append(entry);
    key += ';';
    return m_text.find(key) != std::string::npos;
}

void CapacityList::append(std::string_view entry)
{
    if (entry.find_first_of(";\r\n") != std::string_view::npos)
        throw Error(ErrorKind::InvalidArgument);
    m_text.append(entry);
    m_text += ';';
    ++m_counts[std::string(entry)];
}

void CapacityList::remove(std::string_view entry)
{
    std::string key = ";";
    key.append(entry);
    key += ';';
    std::string text = base::replaceAll(m_text, key, ";");
    if (text.size() == m_text.size())
        return;
    m_text = std::move(text);
    recount();
}

std::string CapacityList::libraryLine() const
{
    return empty() ? ";" : m_text.substr(1, m_text.size() - 2);
}

CapacityList LoadCapacityList(const std::string& path)
{
    return CapacityList::fromLibraryLine(base::readFirstLine(path, base::kLibraryLineLimit));
}

CapacityList LoadCapacityLibrary(const std::string& path)
{
    std::optional<base::DataFileLock> lock;
    try {
        lock.emplace(path, std::chrono::seconds(10), base::DataFileLock::LockFile::MustExist);
    } catch (const Error&) {
        // No program has saved this library yet (or none may: a read-only folder).
    }
    return LoadCapacityList(path);
}

void SaveCapacityList(const std::string& path, const CapacityList& list)
{
    base::writeLineAtomically(path, list.libraryLine());
}

CapacityList AddToCapacityLibrary(const std::string& path, const CapacityList& known,
                                  const std::vector<std::string>& additions)
{
    const base::DataFileLock lock(path);
    CapacityList library = base::pathExists(path) ? LoadCapacityList(path) : CapacityList(known);
    for (const std::string& entry : additions) {
        if (!library.contains(entry))
            library.append(entry);
    }
    SaveCapacityList(path, library);
    return library;
}

}  // namespace corvana::data
