// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/cli/translated_stream.h"

#include <utility>

namespace corvana::cli {

TranslatedStream::Buffer::Buffer(std::ostream& target, base::TextTranslator translate)
    : m_target(target), m_translate(std::move(translate))
{
}

void TranslatedStream::Buffer::writeLine(bool ended)
{
    // A CSV's lines end in "\r\n": the carriage return is no part of the text.
    const bool carriageReturn = !m_line.empty() && m_line.back() == '\r';
    if (carriageReturn)
        m_line.pop_back();
    std::string translated;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = m_line.find('\t', start);
        translated += m_translate(m_line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        translated += '\t';
        start = tab + 1;
    }
    if (carriageReturn)
        translated += '\r';
    if (ended)
        translated += '\n';
    m_target << translated;
    m_line.clear();
}

TranslatedStream::Buffer::int_type TranslatedStream::Buffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (ch == '\n')
        writeLine(true);
    else
        m_line += ch;
    return c;
}

std::streamsize TranslatedStream::Buffer::xsputn(const char* text, std::streamsize count)
{
    for (std::streamsize i = 0; i < count; ++i)
        overflow(traits_type::to_int_type(text[i]));
    return count;
}

int TranslatedStream::Buffer::sync()
{
    m_target.flush();
    return 0;
}

TranslatedStream::TranslatedStream(std::ostream& target, base::TextTranslator translate)
    : std::ostream(nullptr), m_buffer(target, std::move(translate))
{
    rdbuf(&m_buffer);
}

TranslatedStream::~TranslatedStream()
{
    m_buffer.writeLine(false);
}

}  // namespace corvana::cli
