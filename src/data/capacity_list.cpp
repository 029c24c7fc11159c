#include "data/capacity_list.h"

#include "base/error.h"
#include "base/text_file.h"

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
    std::vector<std::string> result;
    if (empty())
        return result;
    const std::string_view inner = std::string_view(m_text).substr(1, m_text.size() - 2);
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = inner.find(';', start);
        result.emplace_back(inner.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return result;
        start = at + 1;
    }
}

bool CapacityList::contains(std::string_view entry) const
{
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
}

void CapacityList::remove(std::string_view entry)
{
    std::string key = ";";
    key.append(entry);
    key += ';';
    std::string result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = m_text.find(key, start);
        if (at == std::string::npos)
            break;
        result.append(m_text, start, at - start);
        result += ';';
        start = at + key.size();
    }
    result.append(m_text, start, std::string::npos);
    m_text = std::move(result);
}

std::string CapacityList::libraryLine() const
{
    return empty() ? ";" : m_text.substr(1, m_text.size() - 2);
}

CapacityList LoadCapacityList(const std::string& path)
{
    return CapacityList::fromLibraryLine(base::readFirstLine(path));
}

void SaveCapacityList(const std::string& path, const CapacityList& list)
{
    base::writeLineAtomically(path, list.libraryLine());
}

std::string CommonLibraryPath(const std::string& programFolder)
{
    return programFolder + "/CCP/CCDB/gc";
}

std::string SplitLibraryPath(const std::string& programFolder)
{
    return programFolder + "/CCP/CCDB/fc";
}

}  // namespace corvana::data
