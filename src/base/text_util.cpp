#include "base/text_util.h"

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

}  // namespace corvana::base
