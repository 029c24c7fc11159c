// SPDX-License-Identifier: GPL-3.0-or-later
// Windows, frames and pictures are laid out in twips; the screen shows them at the sheet's
// scale.
#pragma once

#include <QRect>
#include <cmath>

#include "render/pixels.h"

namespace corvana::ui {

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / render::kTwipsPerPixel));
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

// An outer window size in twips is the client area plus 120 wide and 510 high.
inline constexpr double kFrameWidthTwips = 120.0;
inline constexpr double kFrameHeightTwips = 510.0;

}  // namespace corvana::ui
