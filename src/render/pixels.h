// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's one scale, 15 twips per pixel, as the render layer and the windows name it; the
// pixel grid itself lives with the canvas (sheet/sheet_pixels.h), where the SVG writer shares it.
#pragma once

#include "sheet/sheet_pixels.h"

namespace corvana::render {

using sheet::kTwipsPerPixel;

}  // namespace corvana::render
