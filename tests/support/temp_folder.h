// A fresh folder under the system's temporary folder, removed again with the fixture; the
// tests build program folders (CCP/CCD, CCP/CCDB) inside it.
#pragma once

#include <filesystem>
#include <string>

namespace corvana::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // UTF-8 path of the folder, with "/" separators as the program builds its paths.
    std::string path() const;
    // Writes bytes to a file below the folder, creating the folders on the way.
    std::string write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    // The names of the entries of a sub-folder, sorted.
    std::string listing(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};

}  // namespace corvana::test
