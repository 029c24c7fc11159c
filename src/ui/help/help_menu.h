// SPDX-License-Identifier: GPL-3.0-or-later
// The 帮助 menu of the main windows: the user guide (F1) and 关于 Corvana.
#pragma once

#include "base/message.h"

class QMenuBar;

namespace corvana::ui {

// Adds the menu at the end of the bar.
void AddHelpMenu(QMenuBar& menuBar);

// What 关于 Corvana says: the version, the licence and the libraries with theirs.
base::Message AboutText();
void ShowAbout();

}  // namespace corvana::ui
