// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

#include "render/sheet_document.h"
#include "render/sheet_output.h"
#include "ui/common/client_area_window.h"
#include "ui/common/error_trap.h"
#include "ui/common/settings.h"
#include "ui/sheet/print_dialogs.h"
#include "ui/sheet/sheet_pane.h"

namespace corvana::ui {

SheetCommands::SheetCommands(SheetPane& pane, std::function<QString()> modelText, QObject* parent)
    : QObject(parent), m_pane(pane), m_modelText(std::move(modelText))
{
    makeAction("actionExportPdf", tr("导出 PDF…"), &SheetCommands::exportPdf);
    makeAction("actionExportSvg", tr("导出 SVG…"), &SheetCommands::exportSvg);
    makeAction("actionExportDxf", tr("导出 DXF…"), &SheetCommands::exportDxf);
    makeAction("actionExportPng", tr("导出 PNG…"), &SheetCommands::exportPng);
    makeAction("actionPrintPreview", tr("打印预览…"), &SheetCommands::previewPrint);
    makeAction("actionPrint", tr("打印…"), &SheetCommands::printWithDialog, QKeySequence::Print);
    makeAction("actionCopySheet", tr("复制方案图"), &SheetCommands::copyPicture,
               QKeySequence::Copy);
}

QAction* SheetCommands::makeAction(const char* objectName, const QString& text,
                                   void (SheetCommands::*run)(), const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromUtf8(objectName));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, run] {
        // A shortcut reaches here whatever the menus showed last.
        if (m_pane.hasSheet())
            runTrapped([&] { (this->*run)(); });
    });
    m_actions.push_back(action);
    return action;
}

QAction* SheetCommands::action(const char* objectName) const
{
    for (QAction* candidate : m_actions)
        if (candidate->objectName() == QString::fromUtf8(objectName))
            return candidate;
    return nullptr;
}

void SheetCommands::install(QMenuBar& menuBar, QWidget& sheetPicture)
{
    QMenu* file = menuBar.addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(action("actionExportPdf"));
    file->addAction(action("actionExportSvg"));
    file->addAction(action("actionExportDxf"));
    file->addAction(action("actionExportPng"));
    file->addSeparator();
    file->addAction(action("actionPrintPreview"));
    file->addAction(action("actionPrint"));
    QMenu* edit = menuBar.addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(action("actionCopySheet"));

    auto* context = new QMenu(&sheetPicture);
    context->setObjectName(QStringLiteral("sheetContextMenu"));
    context->addAction(action("actionCopySheet"));
    context->addSeparator();
    context->addAction(action("actionExportPdf"));
    context->addAction(action("actionExportSvg"));
    context->addAction(action("actionExportDxf"));
    context->addAction(action("actionExportPng"));
    context->addSeparator();
    context->addAction(action("actionPrintPreview"));
    context->addAction(action("actionPrint"));
    sheetPicture.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&sheetPicture, &QWidget::customContextMenuRequested, context,
            [context, &sheetPicture](const QPoint& at) {
                context->popup(sheetPicture.mapToGlobal(at));
            });

    for (QMenu* menu : {file, edit, context})
        EnableWhileShownOnlyWhen(*menu, m_actions, [this] { return m_pane.hasSheet(); });
}

void SheetCommands::exportFile(const char* fileType, const char* ending,
                               const std::function<void(const QString&)>& write)
{
    ExportToChosenFile(tr(fileType), m_modelText() + tr(" 补偿方案图") + QString::fromUtf8(ending),
                       write);
}

void ExportSheetPdf(const render::SheetDocument& document, const QString& modelText)
{
    // The texts of SheetCommands' own export.
    const auto shown = [](const char* text) {
        return QCoreApplication::translate("corvana::ui::SheetCommands", text);
    };
    ExportToChosenFile(shown(kPdfFileType),
                       modelText + shown(" 补偿方案图") + QStringLiteral(".pdf"),
                       [&](const QString& path) { render::WriteSheetPdf(document, path); });
}

void SheetCommands::exportPdf()
{
    ExportSheetPdf(m_pane.document(), m_modelText());
}

void SheetCommands::exportSvg()
{
    exportFile(kSvgFileType, ".svg",
               [this](const QString& path) { render::WriteSheetSvg(m_pane.document(), path); });
}

void SheetCommands::exportDxf()
{
    exportFile(kDxfFileType, ".dxf",
               [this](const QString& path) { render::WriteSheetDxf(m_pane.document(), path); });
}

void SheetCommands::exportPng()
{
    exportFile(kPngFileType, ".png",
               [this](const QString& path) { render::WriteSheetPng(m_pane.picture(), path); });
}

void SheetCommands::previewPrint()
{
    const std::unique_ptr<QPrinter> printer = DialogPrinter();
    printDialogs().preview(*printer, [this](QPrinter& target) {
        runTrapped([&] { render::PrintSheetPages(m_pane.document(), target); });
    });
}

void SheetCommands::printWithDialog()
{
    const std::unique_ptr<QPrinter> printer = DialogPrinter();
    if (!printDialogs().choosePrinter(*printer,
                                      render::SheetPageCount(m_pane.document().sheetBottom)))
        return;
    render::PrintSheetPages(m_pane.document(), *printer, printer->fromPage(), printer->toPage());
}

void SheetCommands::copyPicture()
{
    QApplication::clipboard()->setImage(m_pane.picture());
}

}  // namespace corvana::ui
