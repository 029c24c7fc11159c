// SPDX-License-Identifier: GPL-3.0-or-later
#include "temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace corvana::test {

TempFolder::TempFolder()
{
    std::random_device random;
    for (;;) {
        const fs::path candidate =
            fs::temp_directory_path() / ("corvana-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Restore write permissions a test may have taken away, so the folder can go.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string TempFolder::path() const
{
    return m_path.generic_u8string();
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const
{
    const fs::path file = m_path / fs::u8path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.generic_u8string();
}

std::string TempFolder::read(const std::string& relative) const
{
    std::ifstream in(m_path / fs::u8path(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TempFolder::listing(const std::string& relative) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_path / fs::u8path(relative)))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

void ProgramFolderFixture::models(std::initializer_list<Model> models) const
{
    int position = 1;
    for (const Model& model : models) {
        const std::string prefix = (position < 10 ? "0" : "") + std::to_string(position);
        write("CCP/CCD/" + prefix + " " + model.name, model.line + "\r\n");
        ++position;
    }
}

void ProgramFolderFixture::libraries(const std::string& gc, const std::string& fc) const
{
    write("CCP/CCDB/gc", gc + "\r\n");
    write("CCP/CCDB/fc", fc + "\r\n");
}

void ProgramFolderFixture::contact(const std::string& line) const
{
    write("CCP/contact", line + "\r\n");
}

}  // namespace corvana::test
