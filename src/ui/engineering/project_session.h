// SPDX-License-Identifier: GPL-3.0-or-later
// A main window's project: the 文件 menu's 新建工程, 打开工程…, 保存工程, 工程另存为…, the recent
// projects, 工程信息… and 导出设计书 PDF…, the project's name with its mark of unsaved changes at
// the right end of the menu bar, and the 保存/不保存/取消 question before unsaved changes would be
// lost. A window that never opens, saves or begins a project shows and asks nothing new.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "project/project_file.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace corvana::ui {

class ProjectSession : public QObject {
    Q_OBJECT

public:
    // What the window puts into a project and takes from it.
    struct Window {
        // The window's parts into the project; the parts it does not show stay as they were read.
        std::function<void(project::Project&)> capture;
        // The project's parts into the window (base::Error refuses it).
        std::function<void(const project::Project&)> restore;
        // 新建工程 with a project open: the window back to how it starts.
        std::function<void()> reset;
        // The models the window's program folder can draw: a project naming another is refused.
        project::ModelCheck modelKnown;
        // 导出设计书 PDF… into the path.
        std::function<void(const project::Project&, const QString& path)> writeBook;
    };

    ProjectSession(QWidget& window, QMenuBar& menuBar, Window hooks);
    ~ProjectSession() override;

    // 新建工程 … 导出设计书 PDF… at the top of the menu, the recent projects among them.
    void addActions(QMenu& file);

    // Each asks first where unsaved changes would be lost; false when nothing happened (the user
    // cancelled, or the file was refused: the box said why and the open project stays).
    bool newProject();
    bool open(const QString& path);
    bool openChosen();
    bool save();
    bool saveAs();
    // Before the window closes: true when it may (nothing unsaved, saved, or 不保存).
    bool mayClose();

    // 工程信息…: the title block, in a dialog that does not block the window.
    void editTitleBlock();
    void exportBook();

    bool isOpen() const { return m_open; }
    const QString& path() const { return m_path; }
    bool modified() const;
    // The project as saving would write it now.
    project::Project current() const;
    void setTitleBlock(const project::TitleBlock& block);

    // Follows what the window changed: the mark at the right end of the menu bar.
    void refreshMark();

    // The most recent projects first, at most five.
    static QStringList RecentProjects();

private:
    bool mayDiscard();
    void adopt(project::Project project, const QString& path);
    bool writeTo(const QString& path);
    void rememberRecent(const QString& path);
    void fillRecent();
    QString displayName() const;

    QWidget& m_window;
    Window m_hooks;
    bool m_open = false;
    QString m_path;  // empty while the project has not been saved
    project::Project m_project;
    // The parts this program writes as last opened or saved, to tell changes by: the keys of a
    // newer program never change in a window, and serializing them on every change of a large
    // file would cost its tree each time.
    std::string m_savedJson;
    // The file at m_path as this window read or last wrote it.
    std::optional<project::FileStamp> m_stamp;
    QLabel* m_mark = nullptr;
    QMenu* m_file = nullptr;
    QAction* m_recentAnchor = nullptr;
    std::vector<QAction*> m_recent;
};

}  // namespace corvana::ui
