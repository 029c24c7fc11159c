// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the core layers write (check messages, error descriptions, list entries, the sheet's
// texts, the report) in the chosen language. The layers mark them with the context they name and
// build texts holding numbers or names from one template (base/translatable.h); here a finished
// text is found again among the marked sources, by itself or as a template whose placeholders
// take the numbers and names, and is given back in the chosen language with the same numbers and
// names. Names that are texts of the layers themselves are translated in turn.
#pragma once

#include <QString>
#include <string>

#include "base/translatable.h"

namespace corvana::language {

// The text as the user reads it: in Chinese the text itself; in English its translation, or the
// text itself when it is none of the layers' texts (a model name, a number, the contact line).
// Where layers write the same text, the translation of `context` ("Sheet", …) is preferred.
std::string SystemText(const std::string& text, const char* context = nullptr);
QString SystemQText(const std::string& text, const char* context = nullptr);

// SystemText for the core functions that lay texts out; empty (no translation at all) in Chinese,
// so that Chinese output is exactly what the layers write.
base::TextTranslator SystemTextTranslator(const char* context = nullptr);

}  // namespace corvana::language
