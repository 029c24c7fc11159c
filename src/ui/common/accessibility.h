// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader (and any test through the accessibility interfaces) learns of the
// windows' controls: every input by the caption beside it, every frame by its title, and option
// buttons as radio buttons.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <initializer_list>

class QWidget;

namespace corvana::ui {

// Option buttons whose selection the window's form decides are not auto-exclusive, and Qt then
// announces them as check boxes: every QRadioButton is a radio button again. A frame inside a
// titled frame is announced by its own title, not by the outer one's, and a value label and its
// caption label each other. Call it before the first control is made (Qt keeps the first
// interface it makes for a widget); calling it again changes nothing.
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

// A label that shows what the window worked out (a capacity beside a slider, a total, a
// warning) rather than a caption. It is read out by its accessible name, which stays empty so
// that Qt gives the shown text and announces each change of it; the caption is related to it as
// its label. Not its value: AT-SPI's value is a number within a range, for sliders and spin
// boxes, and Orca reads a label by its name, after the names of the objects it is labelled by:
// "共补C1容量 12", where a name set to the caption would leave only "共补C1容量".
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    // The caption is the CaptionLabel beside the value or the titled frame around it. The text
    // is plain: a computed text is never markup.
    ValueLabel(QWidget* caption, QWidget* parent);

    QWidget* caption() const { return m_caption; }

private:
    QPointer<QWidget> m_caption;
};

// A caption that a ValueLabel names: announced as the label of that value.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);
};

// The codings, group loops and unit loops, which both main windows show under the same names
// and captions (Combo6 … Combo9, Combo11 … Combo13 beside Label22, Label21, Label27, Label28,
// Label18 … Label20).
void NameGroupSettingInputs(QWidget* window);

}  // namespace corvana::ui
