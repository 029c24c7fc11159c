// SPDX-License-Identifier: GPL-3.0-or-later
// The marking of the layers' texts and the languages the programs speak. A layer marks each text
// it writes for people with the context it names (QT_TRANSLATE_NOOP("Engine", "…"), or
// CORVANA_TEXT, which makes the message of base/message.h) so that Qt's lupdate collects it into
// the translation files; the layers themselves never translate: their tests and the command line
// compare the Chinese.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Qt's own definition, token for token, so that a file may include both.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace corvana::base {

// The languages the programs speak; Simplified Chinese is the system's own.
enum class Language { Chinese, English };

// "zh" or "en", also with a region ("zh_CN", "en-US") and in any case; nothing for any other
// text. The windows' --lang and remembered choice and corvana-cli's --lang read codes alike.
std::optional<Language> LanguageNamed(std::string_view code);

// The template with "%1" … "%9" replaced by the arguments in their order of number; a "%"
// followed by anything else stays as written, and an argument is never read again.
std::string FillTemplate(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace corvana::base
