// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>

#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/common/settings.h"

namespace corvana::ui {
namespace {

// Every export proposes its file beside the open project, else where the last one went.
TEST(ExportToChosenFile, ProposesTheProjectsFolderElseTheFolderLastUsed)
{
    test::TempFolder folder;
    const QString last = QString::fromStdString(folder.path() + "/last");
    const QString project = QString::fromStdString(folder.path() + "/project");
    QDir().mkpath(last);
    QDir().mkpath(project);
    setLastExportFolder(last);
    const struct {
        const char* what;
        QString openProject;
        QString proposedFolder;
    } cases[] = {
        {"no project", QString(), last},
        {"a project open", project, project},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        setOpenProjectFolder(c.openProject);
        bool written = false;
        ExportToChosenFile(QStringLiteral("PDF (*.pdf)"), QStringLiteral("a.pdf"),
                           [&](const QString&) { written = true; });
        ASSERT_EQ(dialogs.saveRequests.size(), 1U) << c.what;
        EXPECT_EQ(dialogs.saveRequests[0].proposedName,
                  QDir(c.proposedFolder).filePath(QStringLiteral("a.pdf")))
            << c.what;
        EXPECT_FALSE(written) << c.what;  // cancelled
    }
    setOpenProjectFolder({});
}

}  // namespace
}  // namespace corvana::ui
