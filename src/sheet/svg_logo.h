// SPDX-License-Identifier: GPL-3.0-or-later
// The logo picture (CCP/logo.png) as the SVG drawing carries it: the PNG file's own chunks and its
// size in pixels, read without a picture library so that the build without Qt writes the drawing
// too. The bytes are checked as far as the file's structure goes (signature, header, chunks up to
// the end); the picture itself is decoded by whatever shows the drawing.
#pragma once

#include <optional>
#include <string>

#include "base/error.h"

namespace corvana::sheet {

struct SvgLogo {
    std::string png;  // a whole PNG file, without a colour space: its values are sRGB
    int width = 0;    // pixels
    int height = 0;
};

// The bytes as a logo when they are a PNG file whose header gives a logo's size (1 to
// kMaxLogoSide pixels a side) and whose chunks run whole from the header to the end chunk;
// nothing otherwise. The logo keeps the file's chunks up to the end chunk but those that state a
// colour space (gAMA, cHRM, iCCP, sRGB, cICP): the sheet picture shows the values as they are.
std::optional<SvgLogo> PngLogo(const std::string& bytes);

struct LoadedSvgLogo {
    std::optional<SvgLogo> logo;
    // Why a file that exists is not used (无效的图片文件 naming it), as the picture reports it.
    std::optional<base::Error> failure;
};
// The logo file at the UTF-8 path; a missing file (or an empty path) gives no logo and no
// failure, like the picture's logo.
LoadedSvgLogo LoadSvgLogo(const std::string& path);

}  // namespace corvana::sheet
