// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/message.h"

#include <cstring>
#include <ostream>

#include "base/translatable.h"

namespace corvana::base {

Message::Message(const char* context, const char* source, std::vector<Message> args)
    : m_context(context), m_text(source), m_args(std::move(args))
{
}

Message Message::Data(std::string text)
{
    Message message;
    message.m_text = std::move(text);
    return message;
}

Message Message::Joined(std::vector<Message> parts, std::string separator)
{
    Message message;
    if (parts.empty())
        return message;  // no text at all, not the separator as data
    message.m_text = std::move(separator);
    message.m_args = std::move(parts);
    return message;
}

Message Message::arg(Message argument) const&
{
    return Message(*this).arg(std::move(argument));
}

Message Message::arg(Message argument) &&
{
    m_args.push_back(std::move(argument));
    return std::move(*this);
}

bool Message::empty() const
{
    return m_text.empty() && m_args.empty();
}

std::string Message::text() const
{
    return text(TextCatalogue());
}

std::string Message::text(const TextCatalogue& catalogue) const
{
    if (m_context == nullptr && !m_args.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < m_args.size(); ++i)
            joined += (i == 0 ? "" : m_text) + m_args[i].text(catalogue);
        return joined;
    }
    if (isData() || (m_args.empty() && !catalogue))
        return m_text;
    const std::string pattern = catalogue ? catalogue(m_context, m_text.c_str()) : m_text;
    if (m_args.empty())
        return pattern;
    std::vector<std::string> values;
    values.reserve(m_args.size());
    for (const Message& arg : m_args)
        values.push_back(arg.text(catalogue));
    return FillTemplate(pattern, values);
}

bool Message::operator==(const Message& other) const
{
    const bool sameContext =
        m_context == other.m_context || (m_context != nullptr && other.m_context != nullptr &&
                                         std::strcmp(m_context, other.m_context) == 0);
    return sameContext && m_text == other.m_text && m_args == other.m_args;
}

void PrintTo(const Message& message, std::ostream* out)
{
    *out << message.text();
}

}  // namespace corvana::base
