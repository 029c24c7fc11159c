// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of both windows' soak runs: the window shown on a copy of the shipped program data,
// the scripted boxes, the dice of this run's seed, the controls by name, and printing into a PDF
// file beside the saved bitmap, with the checks that a save or a print reached its file.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPdfWriter>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "control_lookup.h"
#include "render/sheet_document.h"
#include "scripted_dialogs.h"
#include "soak_run.h"
#include "temp_folder.h"
#include "ui/sheet/sheet_actions.h"

namespace corvana::test {

template <typename Window>
class SoakFixture : public ::testing::Test {
public:
    SoakFixture() : dice(soakSettings().seed)
    {
        copyShippedProgramData(folder);
        window = std::make_unique<Window>(QString::fromStdString(folder.path()));
        window->show();
        ui::setPrintTarget([this](const render::SheetDocument& document) {
            QPdfWriter writer(pdfPath());
            writer.setResolution(100);
            render::PrintSheetPages(document, writer);
        });
    }
    ~SoakFixture() override
    {
        window.reset();
        ui::setPrintTarget({});
    }

    template <typename T>
    T* find(const char* name) const
    {
        T* widget = window->template findChild<T*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::logic_error(std::string("no control ") + name);
        return widget;
    }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString bmpPath() const { return QString::fromStdString(folder.path() + "/soak.bmp"); }
    QString pdfPath() const { return QString::fromStdString(folder.path() + "/soak.pdf"); }

    // As a user picks: the list opens and the entry is clicked.
    static void pick(QComboBox* box, int index) { chooseEntry(box, index); }

    // Clicks a save button, answering its dialog with the bitmap's path or, a quarter of the
    // time, cancelling it; a save that showed no box must have written the bitmap. Says what
    // was done after the action's own words.
    std::string saveWith(QPushButton* target)
    {
        const bool cancel = dice.chance(25);
        QFile::remove(bmpPath());
        if (!cancel)
            dialogs.savePaths.push_back(bmpPath());
        const bool enabled = target->isEnabled();
        const std::size_t boxes = dialogs.shown().size();
        QTest::mouseClick(target, Qt::LeftButton);
        dialogs.savePaths.clear();
        if (enabled && !cancel && dialogs.shown().size() == boxes && !QFile::exists(bmpPath()))
            m_actionFault = "saved without an error, but no bitmap was written";
        return std::string(cancel ? " (cancelled)" : "") + (enabled ? "" : " (disabled)");
    }

    // Clicks a print button; a print that showed no box must have reached the PDF file.
    std::string printWith(QPushButton* target)
    {
        QFile::remove(pdfPath());
        const bool enabled = target->isEnabled();
        const std::size_t boxes = dialogs.shown().size();
        QTest::mouseClick(target, Qt::LeftButton);
        if (enabled && dialogs.shown().size() == boxes && !QFile::exists(pdfPath()))
            m_actionFault = "printed without an error, but no page reached the printer";
        return enabled ? "" : " (disabled)";
    }

    Dice dice;
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Window> window;
    std::string m_actionFault;  // what the last action found broken in its own outcome
};

}  // namespace corvana::test
