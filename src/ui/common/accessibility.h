// What a screen reader (and any test through the accessibility interfaces) learns of the
// windows' controls: every input by the caption beside it, every frame by its title, and option
// buttons as radio buttons.
#pragma once

#include <QString>
#include <initializer_list>

class QWidget;

namespace corvana::ui {

// Option buttons whose selection the window's form decides are not auto-exclusive, and Qt then
// announces them as check boxes: every QRadioButton is a radio button again. A frame inside a
// titled frame is announced by its own title, not by the outer one's. Call it before the first
// control is made (Qt keeps the first interface it makes for a widget); calling it again
// changes nothing.
void InstallAccessibility();

// An input of a window, the caption it is read out by, and the label that shows the caption
// beside it (nullptr when none does). On Linux a screen reader names a combo box by its label
// (the label's buddy), and a box by its accessible name.
struct InputCaption {
    const char* input;
    const char* caption;
    const char* label = nullptr;
};

// Gives each input of the window its accessible name and makes the label its buddy. An object
// name that no child carries is a programming error and throws std::logic_error.
void NameInputs(QWidget* window, std::initializer_list<InputCaption> inputs);

// The codings, group loops and unit loops, which both main windows show under the same names
// and captions (Combo6 … Combo9, Combo11 … Combo13 beside Label22, Label21, Label27, Label28,
// Label18 … Label20).
void NameGroupSettingInputs(QWidget* window);

}  // namespace corvana::ui
