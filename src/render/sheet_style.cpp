// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sheet_style.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>
#include <map>
#include <mutex>
#include <optional>

#include "base/platform_file.h"
#include "sheet/sheet_canvas.h"

namespace corvana::render {

namespace {

QString chineseFamily()
{
    static const QString family = [] {
        const QString preferred = QStringLiteral("Noto Sans CJK SC");
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (families.contains(preferred) || families.isEmpty())
            return preferred;
        return families.front();
    }();
    return family;
}

// How far below the top of its line cell a font puts the baseline, in ems. The sheet's rows
// (a 10-point text in a row of 300 twips) were laid out for a line cell about one em tall. Noto
// CJK's default line cell is 1.45 em, which would set every table text onto the rule below; its
// typographic cell (OS/2 sTypoAscender and sTypoDescender) is its one-em ideographic box, so use
// that whenever the font has one.
std::optional<double> typoAscentOfFace(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    constexpr int kTypoAscender = 68;  // byte offset of sTypoAscender in the OS/2 table
    if (os2.size() >= kTypoAscender + 2 && raw.unitsPerEm() > 0) {
        const int ascender = qFromBigEndian<qint16>(os2.constData() + kTypoAscender);
        if (ascender > 0)
            return ascender / raw.unitsPerEm();
    }
    return std::nullopt;
}

double lineCellAscent(const QFont& font)
{
    // The typographic ascent is the face's, the same at every size, but finding the face of a
    // raw font costs a font match and a font engine at each size: a sheet of six text styles
    // paid more for it than for drawing all its texts. So it is looked up once per face.
    QFont anySize(font);
    anySize.setPointSizeF(10.0);
    static std::mutex guard;
    static std::map<QString, std::optional<double>> byFace;
    std::optional<double> ascent;
    {
        const std::lock_guard<std::mutex> lock(guard);
        const QString face = anySize.key();
        const auto known = byFace.find(face);
        ascent = known != byFace.end() ? known->second
                                       : byFace.emplace(face, typoAscentOfFace(font)).first->second;
    }
    if (ascent)
        return *ascent;
    const QFontMetricsF metrics(font);
    return metrics.height() > 0 ? metrics.ascent() / metrics.height() : 0.8;
}

// The sheet puts a table text 80 to 92 twips below the rule over its 300-twip row, a position
// made for SimSun, whose ideographs leave a margin inside their em box. Noto CJK's ideographs
// fill the em box, so at the same place their ink reaches the rule below (rows 56-69 of a row
// that ends at 70). Raising the baseline by 0.15 em (30 twips at 10 points) centres the em box
// of a text 80 twips below its rule and leaves two or three clear pixel rows on each side of
// one 92 twips below it.
constexpr double kInkRaise = 0.15;

}  // namespace

QFont SheetTextFont(float size, bool bold)
{
    QFont font(chineseFamily());
    font.setPointSizeF(size > 0.0f ? size : 1.0);
    font.setBold(bold);
    // Hinted across, as Windows hints by default, each glyph's advance is rounded to whole
    // pixels and a long text on the bitmap comes out narrower than on paper; hinted only
    // vertically (Linux's default), it is as wide on the bitmap as in the PDF on both systems.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void KeepTextExtractable(QFont& font)
{
    // Shaping a Latin run with a CJK font picks digit glyphs that its character map does not
    // reach, and a PDF then cannot say which characters they are ("DMK-" for "DMK-99S"); without
    // shaping every glyph comes from the character map, at the cost of Latin kerning.
    font.setStyleStrategy(QFont::PreferNoShaping);
}

double SheetBaselineEms(const QFont& font)
{
    return lineCellAscent(font) - kInkRaise;
}

sheet::SvgTextFace SheetSvgTextFace()
{
    // The regular face speaks for the bold one: Noto Sans CJK keeps one ideographic box in both
    // weights.
    const QFont font = SheetTextFont(10.0f, false);
    return {font.family().toStdString(), SheetBaselineEms(font)};
}

SheetLogo LoadSheetLogo(const QString& path)
{
    SheetLogo logo;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return logo;
    // A damaged picture makes libpng write its own complaint to the standard error; the failure
    // is reported here, in the system's words, naming the file.
    const base::platform::QuietStandardError quiet;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && size.width() <= sheet::kMaxLogoSide &&
        size.height() <= sheet::kMaxLogoSide && reader.read(&logo.image))
        logo.image = logo.image.convertToFormat(QImage::Format_RGB32);
    else
        logo = {QImage(), base::Error(base::ErrorKind::BadPicture, path.toStdString())};
    return logo;
}

}  // namespace corvana::render
