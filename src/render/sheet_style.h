// SPDX-License-Identifier: GPL-3.0-or-later
// What the raster and the vector canvas share so that the sheet picture and the vector drawing
// look alike: the text font, where a text's baseline lies in its line cell, and the logo.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <optional>

#include "base/error.h"
#include "sheet/sheet_pixels.h"
#include "sheet/svg_canvas.h"

namespace corvana::render {

// The font the sheet's texts are drawn in at a size in points; its family shows Simplified
// Chinese whenever one installed does.
QFont SheetTextFont(float size, bool bold);

// The font made fit for text that a PDF must give back as written (copied, searched, read by
// pdftotext); the raster picture keeps the shaped font.
void KeepTextExtractable(QFont& font);

// How far below the top of its line cell a text's baseline lies, in ems of its font.
double SheetBaselineEms(const QFont& font);

// The family and baseline the SVG drawing gives the texts, so that they sit as in the picture.
sheet::SvgTextFace SheetSvgTextFace();

// One em of a text of `size` points (at least one), in twips (a point is 20 twips).
inline double SheetEmTwips(float size)
{
    return sheet::EmTwips(size);
}

// The logo picture (CCP/logo.png) that lies under the drawing at the sheet's top-left corner.
struct SheetLogo {
    QImage image;  // null when there is none
    // Why a file that exists is not used (无效的图片文件 naming it): no picture, or too large.
    std::optional<base::Error> failure;
};
// A missing file (or an empty path) gives no logo and no failure.
SheetLogo LoadSheetLogo(const QString& path);

}  // namespace corvana::render
