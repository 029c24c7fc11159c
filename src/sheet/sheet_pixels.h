// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's one scale: 15 twips per pixel, on the 96-dpi sheet picture (11535 twips → 769
// pixels) as on the screen that shows the windows laid out in twips. The picture and the SVG
// drawing both snap to these pixels, so that a rule sits on the same pixel row in each.
#pragma once

#include <algorithm>
#include <cmath>

#include "sheet/sheet_canvas.h"

namespace corvana::sheet {

inline constexpr double kTwipsPerPixel = 15.0;

// The pixel a coordinate is painted on: the one whose top-left corner lies nearest to it, pixel
// p covering the twips [15p, 15p + 15).
inline int PixelOf(double twips)
{
    // A coordinate far outside the picture only has to stay outside it; the clamp keeps the
    // rounding defined for any float the drawing produces.
    const double pixels = std::clamp(twips / kTwipsPerPixel, -1.0e6, 1.0e6);
    return static_cast<int>(std::lround(pixels));
}

// How many pixel rows a sheet of that height needs (at least one).
inline int PixelRows(double heightTwips)
{
    const double pixels = std::clamp(std::ceil(heightTwips / kTwipsPerPixel), 1.0, 1.0e6);
    return static_cast<int>(pixels);
}

// 769: the picture's width in pixels.
inline int PictureWidth()
{
    return static_cast<int>(std::lround(kCanvasWidth / kTwipsPerPixel));
}

// One em of a text of `size` points (at least one), in twips (a point is 20 twips): the texts are
// laid out as on a 96-dpi screen, where a point is 4/3 of a pixel.
inline double EmTwips(float size)
{
    return (size > 1.0f ? size : 1.0f) * 20.0;
}

// How many whole pixels below the top of its line cell a text's baseline lies, for a font whose
// baseline lies `baselineEms` ems down the cell.
inline int BaselinePixels(float size, double baselineEms)
{
    return static_cast<int>(std::lround(baselineEms * EmTwips(size) / kTwipsPerPixel));
}

}  // namespace corvana::sheet
