// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_util.h"

#include <utility>

#include "base/platform_file.h"

namespace corvana::base {

std::vector<std::string> splitText(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at =
            separator.empty() ? std::string_view::npos : text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string trimmedBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    if (what.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(what, start);
        if (at == std::string_view::npos)
            break;
        result.append(text.substr(start, at - start));
        result.append(with);
        start = at + what.size();
    }
    result.append(text.substr(start));
    return result;
}

std::size_t utf8CharacterLength(std::string_view text, char32_t& character)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80U) {
        character = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        smallest = 0x80;
        character = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        smallest = 0x800;
        character = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        smallest = 0x10000;
        character = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U)
            return 0;
        character = (character << 6U) | (next & 0x3FU);
    }
    if (character < smallest || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        char32_t character = 0;
        const std::size_t length = utf8CharacterLength(bytes, character);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

namespace {

void appendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80U) {
        out += static_cast<char>(character);
    } else if (character < 0x800U) {
        out += static_cast<char>(0xC0U | (character >> 6U));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    } else if (character < 0x10000U) {
        out += static_cast<char>(0xE0U | (character >> 12U));
        out += static_cast<char>(0x80U | ((character >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (character >> 18U));
        out += static_cast<char>(0x80U | ((character >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((character >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    }
}

constexpr const char* kStandIn = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8U) | second : (second << 8U) | first);
    };
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t character = unit(i);
        if (character >= 0xDC00U && character <= 0xDFFFU)
            return std::nullopt;
        if (character >= 0xD800U && character <= 0xDBFFU) {
            if (i + 3 >= bytes.size())
                return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00U || low > 0xDFFFU)
                return std::nullopt;
            character = 0x10000U + ((character - 0xD800U) << 10U) + (low - 0xDC00U);
            i += 2;
        }
        appendUtf8(out, character);
    }
    return out;
}

std::string decodeDataText(std::string_view bytes)
{
    const bool littleEndian = bytes.rfind("\xFF\xFE", 0) == 0;
    if (littleEndian || bytes.rfind("\xFE\xFF", 0) == 0)
        if (std::optional<std::string> text = utf16ToUtf8(bytes.substr(2), !littleEndian))
            return std::move(*text);
    return isValidUtf8(bytes) ? std::string(bytes) : platform::gb18030ToUtf8(bytes);
}

std::string shownExcerpt(std::string_view text, std::size_t most)
{
    std::string shown;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == most) {
            shown += "…";
            break;
        }
        char32_t character = 0;
        std::size_t length = utf8CharacterLength(text, character);
        const bool control = character < 0x20U || (character >= 0x7FU && character <= 0x9FU);
        if (length == 0 || control)
            shown += kStandIn;
        else
            shown.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return shown;
}

}  // namespace corvana::base
