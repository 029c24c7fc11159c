// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: every failure of the system must be its own error type, and texts
// are taken from the fuzzer's bytes as they come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/error.h"

namespace corvana::fuzz {

// Runs the body; an exception other than base::Error is a finding.
template <typename Body>
void expectOnlySystemErrors(Body&& body)
{
    try {
        body();
    } catch (const base::Error&) {
    } catch (...) {
        std::abort();
    }
}

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Cuts the input into texts at NUL bytes.
inline std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    return texts;
}

}  // namespace corvana::fuzz
