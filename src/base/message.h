// SPDX-License-Identifier: GPL-3.0-or-later
// A text the layers write for people, kept as what it is made of until it is shown: the context
// its layer named, its Chinese template, and the arguments that fill the template's %1 … %9 —
// data shown as written (a number, a name, a path) or messages of their own. Showing it is a
// lookup of the template in the user's language and a fill; Chinese is the template itself, so
// the layers and their tests read the Chinese without any catalogue.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/translatable.h"

// A text of a layer: QT_TRANSLATE_NOOP's marking (the translation files are collected with this
// name as its alias) that makes the message. Its %1 … %9 take the arguments given with arg().
#define CORVANA_TEXT(context, source) ::corvana::base::Message(context, source)

namespace corvana::base {

// The user's language for the layers' texts: the context and the Chinese template of a text
// in, its template in the user's language out. An empty catalogue shows the Chinese.
using TextCatalogue = std::function<std::string(const char* context, const char* source)>;

class Message {
public:
    // No text at all.
    Message() = default;
    // A text of a layer, marked with QT_TRANSLATE_NOOP(context, source) so that the translation
    // files carry it; `source` lives as long as the program (a marked literal).
    Message(const char* context, const char* source, std::vector<Message> args = {});

    // Data, shown exactly as written in every language.
    static Message Data(std::string text);
    // The parts one after another with the separator between them (data: a line break, say),
    // each shown in the language.
    static Message Joined(std::vector<Message> parts, std::string separator);

    // The message with one more argument: the next placeholder's text, data or a message.
    Message arg(Message argument) const&;
    Message arg(Message argument) &&;
    Message arg(std::string data) const& { return arg(Data(std::move(data))); }
    Message arg(std::string data) && { return std::move(*this).arg(Data(std::move(data))); }

    bool empty() const;
    bool isData() const { return m_context == nullptr && m_args.empty(); }

    // The text in Chinese.
    std::string text() const;
    // The text in the catalogue's language: each template looked up and filled; data as written.
    std::string text(const TextCatalogue& catalogue) const;

    bool operator==(const Message& other) const;
    bool operator!=(const Message& other) const { return !(*this == other); }

private:
    const char* m_context = nullptr;  // null: data, or joined parts
    std::string m_text;               // the template, the data or the separator
    std::vector<Message> m_args;
};

// Data, for the arguments of messages: CORVANA_TEXT("Engine", "%1 路").arg(Data(count)).
inline Message Data(std::string text)
{
    return Message::Data(std::move(text));
}

// The Chinese text in a test's failure report. There is deliberately no operator<<: a program
// writes a message in its user's language, never by accident in Chinese.
void PrintTo(const Message& message, std::ostream* out);

}  // namespace corvana::base
