// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pdf_unicode.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPdfWriter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "base/error.h"
#include "render/sheet_style.h"

namespace corvana::render {

namespace {

constexpr char16_t kFirstRadical = 0x2E80;  // CJK Radicals Supplement, then Kangxi Radicals
constexpr char16_t kLastRadical = 0x2FDF;
constexpr std::pair<char16_t, char16_t> kIdeographBlocks[] = {{0x4E00, 0x9FFF}, {0x3400, 0x4DBF}};

// For each radical that the sheet's fonts draw with the glyph of an ideograph, that ideograph
// (the most common one first: unified ideographs before Extension A).
const std::map<std::uint16_t, std::uint16_t>& radicalIdeographs()
{
    static const std::map<std::uint16_t, std::uint16_t> ideographs = [] {
        std::map<std::uint16_t, std::uint16_t> found;
        for (const bool bold : {false, true}) {
            const QRawFont font =
                QRawFont::fromFont(SheetTextFont(10.0f, bold), QFontDatabase::SimplifiedChinese);
            if (!font.isValid())
                continue;
            QString radicals;
            for (char16_t c = kFirstRadical; c <= kLastRadical; ++c)
                radicals += QChar(c);
            const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
            std::map<quint32, std::uint16_t> radicalOfGlyph;
            for (qsizetype i = 0; i < radicalGlyphs.size(); ++i)
                if (radicalGlyphs[i] != 0)
                    radicalOfGlyph.emplace(radicalGlyphs[i],
                                           static_cast<std::uint16_t>(kFirstRadical + i));
            for (const auto& [first, last] : kIdeographBlocks) {
                QString block;
                for (char16_t c = first; c <= last; ++c)
                    block += QChar(c);
                const QList<quint32> glyphs = font.glyphIndexesForString(block);
                for (qsizetype i = 0; i < glyphs.size(); ++i) {
                    const auto radical = radicalOfGlyph.find(glyphs[i]);
                    if (radical != radicalOfGlyph.end())
                        found.emplace(radical->second, static_cast<std::uint16_t>(first + i));
                }
            }
        }
        return found;
    }();
    return ideographs;
}

constexpr std::uint16_t kTab = 0x0009;
constexpr std::uint16_t kSpace = 0x0020;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The code point a target of four hex digits should carry instead, or itself.
std::uint16_t readable(std::uint16_t codePoint)
{
    if (codePoint == kTab)
        return kSpace;
    const auto& ideographs = radicalIdeographs();
    const auto found = ideographs.find(codePoint);
    return found != ideographs.end() ? found->second : codePoint;
}

// Rewrites the four-digit targets of one map line from its `firstTarget`-th <…> token on.
void rewriteLine(char* line, char* end, int firstTarget)
{
    static const char digits[] = "0123456789ABCDEF";
    int token = 0;
    for (char* at = line; at < end; ++at) {
        if (*at != '<')
            continue;
        char* close = std::find(at, end, '>');
        if (close == end)
            return;
        if (token++ >= firstTarget && close - at == 5) {
            int value = 0;
            bool hex = true;
            for (int i = 1; i <= 4; ++i) {
                const int digit = hexValue(at[i]);
                hex = hex && digit >= 0;
                value = value * 16 + std::max(digit, 0);
            }
            if (hex) {
                const std::uint16_t target = readable(static_cast<std::uint16_t>(value));
                for (int i = 4; i >= 1; --i)
                    at[i] = digits[(target >> (4 * (4 - i))) & 0xFU];
            }
        }
        at = close;
    }
}

// Rewrites every line between `begin` and `end` markers; a bfrange line has two source codes
// before its targets, a bfchar line one.
void rewriteSections(QByteArray& pdf, const QByteArray& begin, const QByteArray& end,
                     int firstTarget)
{
    for (qsizetype from = pdf.indexOf(begin); from >= 0; from = pdf.indexOf(begin, from)) {
        const qsizetype to = pdf.indexOf(end, from);
        if (to < 0)
            return;
        char* data = pdf.data();
        qsizetype lineStart = from + begin.size();
        while (lineStart < to) {
            qsizetype lineEnd = pdf.indexOf('\n', lineStart);
            if (lineEnd < 0 || lineEnd > to)
                lineEnd = to;
            rewriteLine(data + lineStart, data + lineEnd, firstTarget);
            lineStart = lineEnd + 1;
        }
        from = to + end.size();
    }
}

}  // namespace

QByteArray WithIdeographsInToUnicode(QByteArray pdf)
{
    rewriteSections(pdf, QByteArrayLiteral("beginbfrange"), QByteArrayLiteral("endbfrange"), 2);
    rewriteSections(pdf, QByteArrayLiteral("beginbfchar"), QByteArrayLiteral("endbfchar"), 1);
    return pdf;
}

QByteArray CorvanaPdf(const QString& title, const QPageLayout& layout, int resolution,
                      const std::function<void(QPdfWriter&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw base::Error(base::ErrorKind::DeviceIoError);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        if (resolution > 0)
            writer.setResolution(resolution);
        writer.setCreator(QStringLiteral("Corvana"));
        writer.setTitle(title);
        paint(writer);
    }
    return WithIdeographsInToUnicode(bytes);
}

}  // namespace corvana::render
