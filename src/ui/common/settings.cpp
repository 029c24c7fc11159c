#include "ui/common/settings.h"

#include <QDir>

namespace corvana::ui {

namespace {

const QString kLastExportFolderKey = QStringLiteral("sheet/lastExportFolder");

}  // namespace

QSettings RememberedSettings()
{
    return QSettings(QStringLiteral("Corvana"), QStringLiteral("Corvana"));
}

QString LastExportFolder()
{
    return RememberedSettings().value(kLastExportFolderKey).toString();
}

void setLastExportFolder(const QString& folder)
{
    RememberedSettings().setValue(kLastExportFolderKey, folder);
}

QString ProposedExportPath(const QString& name)
{
    const QString folder = LastExportFolder();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace corvana::ui
