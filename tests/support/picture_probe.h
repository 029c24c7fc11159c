// SPDX-License-Identifier: GPL-3.0-or-later
// Looks into sheet pictures: where the pixels of a kind lie and how many there are.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "sheet/sheet_canvas.h"

namespace corvana::test {

inline QRgb rgbOf(sheet::Colour colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

inline bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

struct Ink {
    QRect bounds;  // null when nothing matched
    int count = 0;
};

// The pixels inside region (the whole picture when region is null) for which matches holds.
inline Ink inkOf(const QImage& picture, const std::function<bool(QRgb)>& matches, QRect region = {})
{
    const QRect area = region.isNull() ? picture.rect() : region.intersected(picture.rect());
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!matches(picture.pixel(x, y)))
                continue;
            ++ink.count;
            ink.bounds =
                ink.bounds.isNull() ? QRect(x, y, 1, 1) : ink.bounds.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

inline Ink inkOf(const QImage& picture, QRgb colour, QRect region = {})
{
    return inkOf(
        picture,
        [colour](QRgb pixel) { return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == colour; },
        region);
}

inline Ink nonWhiteInk(const QImage& picture, QRect region = {})
{
    return inkOf(
        picture, [](QRgb pixel) { return !isWhite(pixel); }, region);
}

}  // namespace corvana::test
