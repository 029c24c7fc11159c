// What the windows remember between runs, shared by both programs (one user files sheets and
// reports in one place and plans for one site at a time).
#pragma once

#include <QSettings>
#include <QString>

namespace corvana::ui {

// The programs' settings store (per user; tests point it into a folder of their own).
QSettings RememberedSettings();

// The folder the last export was written to (empty before the first): the next export dialog
// proposes its file there.
QString LastExportFolder();
void setLastExportFolder(const QString& folder);

// "<folder last used>/<name>", or the bare name before the first export.
QString ProposedExportPath(const QString& name);

}  // namespace corvana::ui
