// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the texts of Qt's PDFs read back as written. Qt maps each glyph of an embedded font back
// to the lowest code point that shows it; CJK fonts draw a radical and its ideograph with one
// glyph, so 方 would be extracted, searched and copied as the Kangxi radical ⽅ (U+2F45), 页 as
// the radical ⻚ (U+2EDA), and the space glyph as a tab.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPdfWriter;

namespace corvana::render {

// Rewrites the target code points of the PDF's ToUnicode maps: a radical that the sheet's fonts
// draw with an ideograph's glyph becomes that ideograph, a tab a space. Every replacement
// keeps the byte length, so the document's cross-reference offsets stay true.
QByteArray WithIdeographsInToUnicode(QByteArray pdf);

// A PDF document of the system's made in memory: the writer on the page layout, at the resolution
// (0: the writer's own), titled, by Corvana; `paint` fills its pages; its texts read back as
// written. base::Error for a device that fails.
QByteArray CorvanaPdf(const QString& title, const QPageLayout& layout, int resolution,
                      const std::function<void(QPdfWriter&)>& paint);

}  // namespace corvana::render
