// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's steps as a project keeps them: taken from the form as the user left it, and given
// back to a form through the handlers a user's clicks and keys run, so that every state a step
// derives (enabled boxes, the run's inputs, the capacity libraries) follows as it would by hand.
#pragma once

#include "forms/wizard_form.h"
#include "project/project_file.h"

namespace corvana::project {

WizardSteps CaptureWizard(const forms::WizardForm& form);

// Steps 1 to 7 and the scheme list of the last run, its entry picked (ready for 查看详情: the
// schemes are not searched again). A capacity of the candidate lists that the libraries lack is
// added to them, as the list editor's 添加 does. A model the folder does not list is refused
// (数值无效 naming wizard.model) before anything changes; a list entry the form does not offer is
// typed into the box's field, as a user may.
void RestoreWizard(forms::WizardForm& form, const WizardSteps& steps);

}  // namespace corvana::project
