// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows remember between runs, shared by both programs (one user files sheets and
// reports in one place and plans for one site at a time).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <functional>

namespace corvana::ui {

// The programs' settings store (per user; tests point it into a folder of their own).
QSettings RememberedSettings();

// Tells that a window changed what the programs remember of the site, the transformer, the tariff
// or the bills, which an open project holds too: its mark of unsaved changes follows.
class RememberedInputs : public QObject {
    Q_OBJECT

public:
    void announce() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};
RememberedInputs& rememberedInputs();

// The folder the last export was written to (empty before the first): the next export dialog
// proposes its file there.
QString LastExportFolder();
void setLastExportFolder(const QString& folder);

// The folder of the project open in this program's window: exports go beside it. Empty: no
// project, or one never saved.
void setOpenProjectFolder(const QString& folder);
QString OpenProjectFolder();
// Where an export dialog proposes its file: the open project's folder, else the folder last used
// (empty before the first export).
QString ProposedExportFolder();

// An export: the save dialog proposes `name` in the folder ProposedExportFolder gives (the bare
// name when there is none); a chosen file is written by `write`, and its folder is remembered once
// written. A cancelled dialog writes nothing.
void ExportToChosenFile(const QString& fileType, const QString& name,
                        const std::function<void(const QString& path)>& write);

}  // namespace corvana::ui
