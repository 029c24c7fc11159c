// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder under the system's temporary folder, removed again with the fixture; the
// tests build program folders (CCP/CCD, CCP/CCDB) inside it.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace corvana::test {

// A saved one-line file as the platform writes it: a final "\n" becomes "\r\n" on Windows, where
// the programs save with the line end Notepad writes.
inline std::string AsSaved(std::string content)
{
#ifdef _WIN32
    if (!content.empty() && content.back() == '\n' &&
        (content.size() < 2 || content[content.size() - 2] != '\r'))
        content.insert(content.size() - 1, "\r");
#endif
    return content;
}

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

// A program folder of a test's own: the model files in catalogue order, the two capacity
// libraries and the sheet's contact line, each written as the test gives it (CRLF line ends, as
// files from Windows have them). Anything unusual (a misnumbered file, a GBK name) is written
// with write().
class ProgramFolderFixture : public TempFolder {
public:
    struct Model {
        std::string name;
        std::string line;
    };
    // "01 <name>", "02 <name>", … holding the first lines given.
    void models(std::initializer_list<Model> models) const;
    void libraries(const std::string& gc, const std::string& fc) const;
    void contact(const std::string& line) const;
};

}  // namespace corvana::test
