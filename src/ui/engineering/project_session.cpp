// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/project_session.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/box_titles.h"
#include "base/text_file.h"
#include "language/shown_text.h"
#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/settings.h"

namespace corvana::ui {

namespace {

// Absolute paths of recently opened or saved projects, newest first.
const QString kRecentKey = QStringLiteral("projects/recent");
// The folder the open and save dialogs start in, updated by rememberRecent.
const QString kFolderKey = QStringLiteral("projects/lastFolder");
// The recent list is cut back to this many entries on each remember.
constexpr int kMostRecent = 5;

QString Shown(const base::Message& text)
{
    return language::ShownQText(text);
}

QString FileType()
{
    return Shown(CORVANA_TEXT("Project", "Corvana 工程 (*.cvproj)"));
}

// The project as this program writes its own parts: what the window's changes show in.
std::string KnownPartsJson(project::Project project)
{
    project.unknownKeysSource.clear();
    return project::ProjectJson(project);
}

QString BookFileType()
{
    return Shown(CORVANA_TEXT("Project", "PDF 文档 (*.pdf)"));
}

// The title block's boxes in the order of a drawing's title block.
struct TitleField {
    const char* objectName;
    const char* label;
    std::string project::TitleBlock::*field;
};
// block() pairs these entries with m_edits by index, so this order is also the order of the boxes.
constexpr TitleField kTitleFields[] = {
    {"projectEdit", QT_TRANSLATE_NOOP("Project", "工程名称"), &project::TitleBlock::project},
    {"customerEdit", QT_TRANSLATE_NOOP("Project", "建设单位"), &project::TitleBlock::customer},
    {"siteEdit", QT_TRANSLATE_NOOP("Project", "工程地点"), &project::TitleBlock::site},
    {"drawingNumberEdit", QT_TRANSLATE_NOOP("Project", "图号"),
     &project::TitleBlock::drawingNumber},
    {"designerEdit", QT_TRANSLATE_NOOP("Project", "设计"), &project::TitleBlock::designer},
    {"checkerEdit", QT_TRANSLATE_NOOP("Project", "校核"), &project::TitleBlock::checker},
    {"approverEdit", QT_TRANSLATE_NOOP("Project", "审定"), &project::TitleBlock::approver},
    {"dateEdit", QT_TRANSLATE_NOOP("Project", "日期"), &project::TitleBlock::date},
    {"revisionEdit", QT_TRANSLATE_NOOP("Project", "版次"), &project::TitleBlock::revision},
};

// 工程信息: the title block's boxes, OK and Cancel.
class TitleBlockDialog : public QDialog {
public:
    TitleBlockDialog(QWidget& parent, const project::TitleBlock& block) : QDialog(&parent)
    {
        setObjectName(QStringLiteral("titleBlockDialog"));
        setWindowTitle(Shown(CORVANA_TEXT("Project", "工程信息")));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        layout->addLayout(form);
        for (const TitleField& field : kTitleFields) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromUtf8(field.objectName));
            // The same per-field limit caps the box and is shown in its tooltip.
            const int most = project::TitleBlockMaxLength(field.field);
            edit->setMaxLength(most);
            edit->setText(QString::fromStdString(block.*field.field));
            edit->setToolTip(
                Shown(CORVANA_TEXT("Project", "至多 %1 个字符，与设计书图框中的格子相称")
                          .arg(std::to_string(most))));
            // About 36 digit widths, whatever the font.
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);
            form->addRow(
                Shown(CORVANA_TEXT("Project", "%1：").arg(base::Message("Project", field.label))),
                edit);
            m_edits.push_back(edit);
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setText(Shown(CORVANA_TEXT("Project", "确定")));
        buttons->button(QDialogButtonBox::Cancel)->setText(Shown(CORVANA_TEXT("Project", "取消")));
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    // Trimmed, so a box holding only spaces yields an empty field.
    project::TitleBlock block() const
    {
        project::TitleBlock block;
        for (std::size_t i = 0; i < m_edits.size(); ++i)
            block.*kTitleFields[i].field = m_edits[i]->text().trimmed().toStdString();
        return block;
    }

private:
    std::vector<QLineEdit*> m_edits;
};

}  // namespace

// Parented to the window, so the session is destroyed with the window.
ProjectSession::ProjectSession(QWidget& window, QMenuBar& menuBar, Window hooks)
    : QObject(&window), m_window(window), m_hooks(std::move(hooks))
{
    // refreshMark casts this label's parent back to QMenuBar, so it must stay a child of the bar.
    m_mark = new QLabel(&menuBar);
    m_mark->setObjectName(QStringLiteral("projectMark"));
    m_mark->setContentsMargins(8, 0, 8, 0);
    m_mark->hide();
    menuBar.setCornerWidget(m_mark, Qt::TopRightCorner);
    // Remembered inputs feed current() through the capture hook, so any change to them may change
    // whether the project counts as modified.
    connect(&rememberedInputs(), &RememberedInputs::changed, this, &ProjectSession::refreshMark);
}

void ProjectSession::addActions(QMenu& file)
{
    m_file = &file;
    // Each new action is inserted before the menu's first existing item, so the project commands
    // appear above the window's own items, in the order they are added; with an empty menu, first
    // is null and they are appended.
    QAction* first = file.actions().isEmpty() ? nullptr : file.actions().front();
    // Each command runs under the error trap: a refused file or a failed save is said in a box
    // and changes nothing.
    const auto add = [&](const char* name, const base::Message& text, const QKeySequence& keys,
                         std::function<void()> command) {
        auto* action = new QAction(Shown(text), &file);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(keys);
        file.insertAction(first, action);
        // Each command is moved into its connection and run through runTrapped whenever the action
        // is triggered.
        connect(action, &QAction::triggered, this,
                [command = std::move(command)] { runTrapped(command); });
    };
    add("actionNewProject", CORVANA_TEXT("Project", "新建工程"), QKeySequence::New,
        [this] { newProject(); });
    add("actionOpenProject", CORVANA_TEXT("Project", "打开工程…"), QKeySequence::Open,
        [this] { openChosen(); });
    add("actionSaveProject", CORVANA_TEXT("Project", "保存工程"), QKeySequence::Save,
        [this] { save(); });
    add("actionSaveProjectAs", CORVANA_TEXT("Project", "工程另存为…"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    file.insertSeparator(first);
    // Recent projects are inserted before this second separator, so they sit between the two
    // separators.
    m_recentAnchor = file.insertSeparator(first);  // the recent projects go above it
    add("actionTitleBlock", CORVANA_TEXT("Project", "工程信息…"), {}, [this] { editTitleBlock(); });
    add("actionExportBook", CORVANA_TEXT("Project", "导出设计书 PDF…"), {},
        [this] { exportBook(); });
    // The closing separator is added only when the menu already had items below.
    if (first != nullptr)
        file.insertSeparator(first);
    // The list is rebuilt each time the menu opens, so projects another window remembered show up
    // too.
    connect(&file, &QMenu::aboutToShow, this, &ProjectSession::fillRecent);
    fillRecent();
}

QString ProjectSession::displayName() const
{
    // The title block's project name comes first; ProjectDisplayName is used only when that name
    // is empty and a path exists.
    if (!m_project.titleBlock.project.empty())
        return QString::fromStdString(m_project.titleBlock.project);
    if (m_path.isEmpty())
        return Shown(CORVANA_TEXT("Project", "未命名工程"));
    return QString::fromStdString(project::ProjectDisplayName(m_project, m_path.toStdString()));
}

project::Project ProjectSession::current() const
{
    project::Project project = m_project;
    // The window's hook adds its live state to a copy of the held project, so m_project itself
    // stays unchanged.
    if (m_hooks.capture)
        m_hooks.capture(project);
    return project;
}

bool ProjectSession::modified() const
{
    // Compares the known parts of the current state with those of the last save or open; with no
    // project open, nothing counts as modified.
    return m_open && KnownPartsJson(current()) != m_savedJson;
}

void ProjectSession::refreshMark()
{
    if (!m_open) {
        m_mark->hide();
        return;
    }
    // The mark of unsaved changes, as editors put it after the document's name; a long name is
    // shortened to the room the menus leave, the mark always shown.
    const QString mark = modified() ? QStringLiteral(" *") : QString();
    QMenuBar& bar = *static_cast<QMenuBar*>(m_mark->parentWidget());
    int menus = 0;
    // The right edge of the furthest menu title marks where free room begins.
    for (QAction* action : bar.actions())
        menus = std::max(menus, bar.actionGeometry(action).right());
    const QFontMetrics metrics = m_mark->fontMetrics();
    const QMargins margins = m_mark->contentsMargins();
    // Room is what is left after the menus, the label's margins, a 16-pixel gap and the mark
    // itself: a bar 800 wide with menus ending at 300, margins of 8 each side and a mark 10 wide
    // leaves 800-300-8-8-16-10 = 458.
    const int room = bar.width() - menus - margins.left() - margins.right() - 16 -
                     metrics.horizontalAdvance(mark);
    // A negative room is clamped to 0, which reduces the name to an ellipsis while the mark is
    // still shown.
    m_mark->setText(metrics.elidedText(displayName(), Qt::ElideMiddle, std::max(room, 0)) + mark);
    m_mark->setToolTip(m_path.isEmpty() ? displayName()
                                        : displayName() + QLatin1Char('\n') + m_path);
    m_mark->show();
    // The bar places its corner widget at its size when it lays itself out: again for the new text.
    m_mark->adjustSize();
    bar.setCornerWidget(m_mark, Qt::TopRightCorner);
}

void ProjectSession::adopt(project::Project project, const QString& path)
{
    m_project = std::move(project);
    m_path = path;
    m_open = true;
    setOpenProjectFolder(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    // The saved state is taken after the capture hook has run, so the window's present contents
    // count as unchanged.
    m_savedJson = KnownPartsJson(current());
    refreshMark();
}

ProjectSession::~ProjectSession()
{
    // Exports of a window opened later go where the user last put them, not beside this project.
    if (m_open && !m_path.isEmpty() && OpenProjectFolder() == QFileInfo(m_path).absolutePath())
        setOpenProjectFolder({});
}

bool ProjectSession::mayDiscard()
{
    if (!modified())
        return true;
    const auto choice =
        dialogs().saveChanges(CORVANA_TEXT("Project", "工程“%1”有未保存的更改。是否保存？")
                                  .arg(displayName().toStdString()),
                              base::kSystemTitle);
    switch (choice) {
        case Dialogs::SaveChoice::Save:
            // A save that fails or is cancelled in Save As returns false, so whatever asked to
            // discard goes no further.
            return save();
        case Dialogs::SaveChoice::Discard:
            return true;
        case Dialogs::SaveChoice::Cancel:
            break;
    }
    return false;
}

bool ProjectSession::mayClose()
{
    return mayDiscard();
}

bool ProjectSession::newProject()
{
    if (!mayDiscard())
        return false;
    // A window that held no project keeps its work: it becomes the new project's. One that held
    // a project starts afresh.
    if (m_open && m_hooks.reset)
        m_hooks.reset();
    // A new project has no file behind it, so no stamp is compared on its first save.
    m_stamp.reset();
    project::Project fresh;
    // ISO date, for example 2024-05-01, as the title block's default.
    fresh.titleBlock.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    adopt(std::move(fresh), {});
    return true;
}

bool ProjectSession::open(const QString& path)
{
    if (!mayDiscard())
        return false;
    // Read whole before anything changes: a refused file leaves the open project as it was.
    std::optional<project::FileStamp> stamp;
    // ReadProject throws for a refused file before anything here has changed; runTrapped reports
    // the error.
    project::Project read = project::ReadProject(path.toStdString(), m_hooks.modelKnown, &stamp);
    // The window takes the read project's values before adopt, so the saved JSON reflects them.
    if (m_hooks.restore)
        m_hooks.restore(read);
    adopt(std::move(read), path);
    // Set after adopt so it matches the file just read.
    m_stamp = stamp;
    rememberRecent(path);
    return true;
}

bool ProjectSession::openChosen()
{
    const QString folder = RememberedSettings().value(kFolderKey).toString();
    const QString path = dialogs().openFileName(FileType(), folder);
    // An empty path means the dialog was cancelled.
    return !path.isEmpty() && open(path);
}

bool ProjectSession::writeTo(const QString& path)
{
    project::Project project = current();
    const std::string file = path.toStdString();
    // As the capacity libraries are saved: under the lock every window and program takes for the
    // file, and over the file this window read or last wrote only, unless the user says so.
    // Another file was chosen in the save dialog, which asked.
    const bool known = path == m_path;
    std::optional<project::FileStamp> expected = m_stamp;
    for (;;) {
        std::optional<project::FileStamp> now;
        {
            const base::DataFileLock lock(file);
            now = project::CurrentStamp(file);
            // Writes at once when the file is new to this session, when it does not yet exist, or
            // when it is unchanged since it was last read or written.
            if (!known || !now || now == expected) {
                // What was written is what the next save starts from, the keys of a newer
                // program included.
                project.unknownKeysSource = project::WriteProject(project, file);
                m_stamp = project::StampOf(file, project.unknownKeysSource);
                break;
            }
        }
        // Asked without the lock, which would hold up every other window's save meanwhile; the
        // file is looked at again after the answer, and a save in between is asked about anew.
        if (!dialogs().question(
                CORVANA_TEXT("Project",
                             "工程文件“%1”在打开后已被修改（其他窗口或程序保存过）。"
                             "覆盖将丢失那些修改。仍要覆盖吗？")
                    .arg(QDir::toNativeSeparators(path).toStdString()),
                base::kSystemTitle))
            return false;
        // The version the user agreed to overwrite becomes the expected one; if another save
        // happens during the question, the stamps differ again and the user is asked again.
        expected = now;
    }
    // Adopted only after a successful write, so the session's path and saved state always describe
    // a file on disk.
    adopt(std::move(project), path);
    rememberRecent(path);
    return true;
}

bool ProjectSession::save()
{
    if (!m_open || m_path.isEmpty())
        return saveAs();
    return writeTo(m_path);
}

bool ProjectSession::saveAs()
{
    const QString folder = RememberedSettings().value(kFolderKey).toString();
    // A new project is offered its display name plus the extension; a saved one is offered its
    // current file name.
    QString name = displayName() + QString::fromUtf8(project::kProjectExtension);
    if (!m_path.isEmpty())
        name = QFileInfo(m_path).fileName();
    QString path =
        dialogs().saveFileName(FileType(), folder.isEmpty() ? name : QDir(folder).filePath(name));
    if (path.isEmpty())
        return false;
    // The extension is compared without case, so plant.CVPROJ keeps its name unchanged.
    if (!path.endsWith(QString::fromUtf8(project::kProjectExtension), Qt::CaseInsensitive))
        path += QString::fromUtf8(project::kProjectExtension);
    // With no project open, an empty project is adopted first; writeTo's capture then fills it
    // from the window, so the window's work becomes the saved project.
    if (!m_open)
        adopt(project::Project{}, {});
    return writeTo(path);
}

void ProjectSession::setTitleBlock(const project::TitleBlock& block)
{
    if (!m_open)
        adopt(project::Project{}, {});
    m_project.titleBlock = block;
    refreshMark();
}

void ProjectSession::editTitleBlock()
{
    project::TitleBlock block = m_project.titleBlock;
    // The date box is prefilled only when no project is open and the date is empty.
    if (!m_open && block.date.empty())
        block.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    auto* dialog = new TitleBlockDialog(m_window, block);
    // Opened without blocking and deleted when closed; the title block is applied only on OK,
    // through setTitleBlock, which opens a project if none is open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { setTitleBlock(dialog->block()); });
    dialog->open();
}

void ProjectSession::exportBook()
{
    // Without a writer hook there is no book to export.
    if (!m_hooks.writeBook)
        return;
    const project::Project project = current();
    // A window with no open project still exports its current state, under the default
    // unnamed-project name.
    const QString name = (m_open ? displayName() : Shown(CORVANA_TEXT("Project", "未命名工程"))) +
                         Shown(CORVANA_TEXT("Project", " 设计书")) + QStringLiteral(".pdf");
    ExportToChosenFile(BookFileType(), name,
                       [&](const QString& path) { m_hooks.writeBook(project, path); });
}

QStringList ProjectSession::RecentProjects()
{
    return RememberedSettings().value(kRecentKey).toStringList();
}

void ProjectSession::rememberRecent(const QString& path)
{
    // Stored as an absolute path, so different spellings of the same file merge into one entry.
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList recent = RecentProjects();
    // Removing the path before prepending moves an existing entry to the front instead of listing
    // it twice.
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kMostRecent)
        recent.removeLast();
    QSettings settings = RememberedSettings();
    settings.setValue(kRecentKey, recent);
    // The next open or save dialog starts in this file's folder.
    settings.setValue(kFolderKey, QFileInfo(full).absolutePath());
}

void ProjectSession::fillRecent()
{
    // Nothing to fill before addActions has supplied the menu.
    if (m_file == nullptr)
        return;
    // Deleting an action also removes it from the menu, so the previous list is cleared before the
    // new one is built.
    for (QAction* action : m_recent)
        delete action;
    m_recent.clear();
    const QStringList recent = RecentProjects();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // "&1 厂区.cvproj": the number is the key that picks it in the open menu.
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), m_file);
        action->setObjectName(QStringLiteral("actionRecentProject%1").arg(i + 1));
        action->setToolTip(path);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this,
                [this, path] { runTrapped([&] { open(path); }); });
        m_file->insertAction(m_recentAnchor, action);
        m_recent.push_back(action);
    }
}

}  // namespace corvana::ui
