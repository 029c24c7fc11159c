// The sheet's one scale: 15 twips per pixel, on the raster canvas (11535 twips → 769 pixels) as on
// the screen that shows the windows laid out in twips.
#pragma once

namespace corvana::render {

inline constexpr double kTwipsPerPixel = 15.0;

}  // namespace corvana::render
