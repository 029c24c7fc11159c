// Windows, frames and pictures are laid out in twips; the screen shows 15 twips per pixel.
#pragma once

#include <QRect>
#include <cmath>

namespace corvana::ui {

inline constexpr double kTwipsPerScreenPixel = 15.0;

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerScreenPixel));
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

// An outer window size in twips is the client area plus 120 wide and 510 high.
inline constexpr double kFrameWidthTwips = 120.0;
inline constexpr double kFrameHeightTwips = 510.0;

}  // namespace corvana::ui
