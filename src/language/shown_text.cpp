// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/shown_text.h"

#include <QCoreApplication>

#include "language/language.h"

namespace corvana::language {

base::TextCatalogue CurrentCatalogue()
{
    if (CurrentLanguage() == Language::Chinese)
        return {};
    return [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

std::string ShownText(const base::Message& message)
{
    return message.text(CurrentCatalogue());
}

QString ShownQText(const base::Message& message)
{
    return QString::fromStdString(ShownText(message));
}

}  // namespace corvana::language
