// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltips of the main windows' controls: what a value means and its unit, and for a command
// that is disabled, why. Found by the controls' object names, so that the windows' layouts stay
// as they are.
#pragma once

class QWidget;

namespace corvana::ui {

void ExplainWizardControls(QWidget& window);
void ExplainExplorerControls(QWidget& window);

}  // namespace corvana::ui
