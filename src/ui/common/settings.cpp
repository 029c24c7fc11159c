// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/settings.h"

#include <QDir>
#include <QFileInfo>

#include "ui/common/dialogs.h"

namespace corvana::ui {

namespace {

const QString kLastExportFolderKey = QStringLiteral("sheet/lastExportFolder");

// One program shows one project at a time.
QString& openProjectFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QSettings RememberedSettings()
{
    // Tests keep what the windows remember in a folder of their own process (QSettings::setPath);
    // on Windows the native store is the registry, which every test program would share.
    if (qEnvironmentVariableIsSet("CORVANA_SETTINGS_IN_FILES"))
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvana"),
                         QStringLiteral("Corvana"));
    return QSettings(QStringLiteral("Corvana"), QStringLiteral("Corvana"));
}

RememberedInputs& rememberedInputs()
{
    static RememberedInputs inputs;
    return inputs;
}

QString LastExportFolder()
{
    return RememberedSettings().value(kLastExportFolderKey).toString();
}

void setLastExportFolder(const QString& folder)
{
    RememberedSettings().setValue(kLastExportFolderKey, folder);
}

void setOpenProjectFolder(const QString& folder)
{
    openProjectFolder() = folder;
}

QString OpenProjectFolder()
{
    return openProjectFolder();
}

QString ProposedExportFolder()
{
    // What goes to the customer is filed with the project it came from.
    const QString project = OpenProjectFolder();
    return project.isEmpty() ? LastExportFolder() : project;
}

void ExportToChosenFile(const QString& fileType, const QString& name,
                        const std::function<void(const QString& path)>& write)
{
    const QString folder = ProposedExportFolder();
    const QString path =
        dialogs().saveFileName(fileType, folder.isEmpty() ? name : QDir(folder).filePath(name));
    if (path.isEmpty())
        return;
    write(path);
    setLastExportFolder(QFileInfo(path).absolutePath());
}

}  // namespace corvana::ui
