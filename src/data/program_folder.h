// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder, the one place that knows where its data lie: the model files (CCP/CCD),
// the capacity libraries (CCP/CCDB/gc and fc), the sheet's logo (CCP/logo.png) and the footer's
// contact line (CCP/contact). Paths are built with "/" as separator.
#pragma once

#include <string>

namespace corvana::data {

class ProgramFolder {
public:
    explicit ProgramFolder(std::string root) : m_root(std::move(root)) {}

    const std::string& root() const { return m_root; }
    std::string modelFolder() const { return m_root + "/CCP/CCD"; }
    std::string libraryFolder() const { return m_root + "/CCP/CCDB"; }
    std::string commonLibrary() const { return libraryFolder() + "/gc"; }
    std::string splitLibrary() const { return libraryFolder() + "/fc"; }
    std::string logo() const { return m_root + "/CCP/logo.png"; }
    std::string contactFile() const { return m_root + "/CCP/contact"; }

private:
    std::string m_root;
};

}  // namespace corvana::data
