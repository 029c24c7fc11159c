// SPDX-License-Identifier: GPL-3.0-or-later
// A plan as one file: the title block, the load or the bills, the transformer, the site, the
// wizard's steps and the schemes, read and written as JSON.
#pragma once

#include <cstddef>

namespace corvana::project {

// A project is kilobytes; a file far beyond that is no project and is not read into memory.
inline constexpr std::size_t kMaxProjectBytes = 4 * 1024 * 1024;

}  // namespace corvana::project
