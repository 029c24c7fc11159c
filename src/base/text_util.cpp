// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_util.h"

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

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (lead < 0x80U) {
            ++i;
            continue;
        }
        if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
            minimum = 0x80U;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            length = 3;
            minimum = 0x800U;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
            minimum = 0x10000U;
            code = lead & 0x07U;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0U) != 0x80U)
                return false;
            code = (code << 6U) | (next & 0x3FU);
        }
        if (code < minimum || code > 0x10FFFFU || (code >= 0xD800U && code <= 0xDFFFU))
            return false;
        i += length;
    }
    return true;
}

std::string decodeDataText(std::string_view bytes)
{
    return isValidUtf8(bytes) ? std::string(bytes) : platform::gb18030ToUtf8(bytes);
}

}  // namespace corvana::base
