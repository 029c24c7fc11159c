// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG writer over any bytes: as a logo file they are a PNG of a logo's size or nothing, and
// as a text or a title they come out as XML character data: well-formed UTF-8 without the
// characters XML forbids, and markup characters only as the references the writer writes.
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "sheet/sheet_canvas.h"
#include "sheet/svg_canvas.h"
#include "sheet/svg_logo.h"

namespace {

// The character data between `open` and the next `close`, which must both be there.
std::string between(const std::string& document, const std::string& open, const std::string& close)
{
    const std::size_t start = document.find(open);
    corvana::fuzz::require(start != std::string::npos);
    const std::size_t end = document.find(close, start + open.size());
    corvana::fuzz::require(end != std::string::npos);
    return document.substr(start + open.size(), end - start - open.size());
}

void requireCharacterData(const std::string& text)
{
    using corvana::fuzz::require;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        require(lead >= 0x20 && lead != '<' && lead != '>' && lead != '"');
        if (lead == '&') {
            const std::size_t end = text.find(';', at);
            require(end != std::string::npos);
            const std::string entity = text.substr(at, end + 1 - at);
            require(entity == "&amp;" || entity == "&lt;" || entity == "&gt;" ||
                    entity == "&quot;" || entity == "&#9;" || entity == "&#10;" ||
                    entity == "&#13;");
            at = end + 1;
            continue;
        }
        // UTF-8 as RFC 3629 has it: no overlong form, no surrogate, nothing beyond U+10FFFF.
        std::size_t length = 1;
        unsigned long character = lead;
        if (lead >= 0x80) {
            require(lead >= 0xC2 && lead <= 0xF4);
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            require(at + length <= text.size());
            character = lead & (0x7FU >> length);
            for (std::size_t i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(text[at + i]);
                require((next & 0xC0U) == 0x80U);
                character = (character << 6U) | (next & 0x3FU);
            }
            require(character >= (length == 2 ? 0x80UL : length == 3 ? 0x800UL : 0x10000UL));
            require(character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF));
            require(character != 0xFFFE && character != 0xFFFF);
        }
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvana;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<sheet::SvgLogo> logo = sheet::PngLogo(bytes);
    if (logo) {
        fuzz::require(logo->width >= 1 && logo->width <= sheet::kMaxLogoSide);
        fuzz::require(logo->height >= 1 && logo->height <= sheet::kMaxLogoSide);
        // What is kept is a logo of its own, the same again.
        fuzz::require(logo->png.size() <= bytes.size());
        const std::optional<sheet::SvgLogo> again = sheet::PngLogo(logo->png);
        fuzz::require(again && again->png == logo->png && again->width == logo->width &&
                      again->height == logo->height);
    }
    sheet::SvgCanvas canvas(bytes, logo);
    canvas.DrawText(0, 0, base::Data(bytes), 10, false, sheet::kBlack);
    const std::string document = canvas.document();
    requireCharacterData(between(document, "<title>", "</title>"));
    if (!bytes.empty())
        requireCharacterData(between(document, "fill=\"#000000\">", "</text>"));
    return 0;
}
