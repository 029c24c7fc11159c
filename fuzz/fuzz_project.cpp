// SPDX-License-Identifier: GPL-3.0-or-later
// Project files of any bytes: only the system's error escapes the reader, and a project it takes
// is written as JSON that reads back to the same file again (a save of an opened project loses
// nothing and changes nothing on the next open).
#include <string>

#include "fuzz_support.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::expectOnlySystemErrors([&] {
        const project::Project project = project::ParseProject(bytes, "fuzz.cvproj");
        const std::string saved = project::ProjectJson(project);
        const std::string again = project::ProjectJson(project::ParseProject(saved, "saved"));
        fuzz::require(saved == again);
    });
    return 0;
}
