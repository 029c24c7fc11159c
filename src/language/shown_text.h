// SPDX-License-Identifier: GPL-3.0-or-later
// The layers' messages as the user reads them: each template looked up in the language of this
// run (the catalogue InstallLanguage made the programs' own) and filled with its arguments.
#pragma once

#include <QString>
#include <string>

#include "base/message.h"

namespace corvana::language {

// The catalogue of the layers' templates in the language of this run; empty in Chinese, the
// templates' own language, so that Chinese is exactly what the layers write.
base::TextCatalogue CurrentCatalogue();

std::string ShownText(const base::Message& message);
QString ShownQText(const base::Message& message);

}  // namespace corvana::language
