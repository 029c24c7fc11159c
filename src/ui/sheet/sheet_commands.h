// SPDX-License-Identifier: GPL-3.0-or-later
// What both sheet windows offer beyond their two buttons: export the sheet as a vector PDF, an
// SVG, a DXF drawing for CAD programs or a PNG, preview and print it with a printer and page
// choice, copy its picture. Reached from the window's menu bar and the sheet's context menu with
// the usual shortcuts; the client area the buttons live in stays as it is.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "render/sheet_document.h"
#include "ui/common/settings.h"

class QMenuBar;
class QWidget;

namespace corvana::ui {

class SheetPane;

// The file type entries and name endings the export dialogs use.
inline constexpr const char* kPdfFileType =
    QT_TRANSLATE_NOOP("corvana::ui::SheetCommands", "PDF 文档 (*.pdf)");
// 导出 PDF…: proposes the model text followed by " 补偿方案图.pdf"; the sheet as vectors, every
// page it needs.
void ExportSheetPdf(const render::SheetDocument& document, const QString& modelText);

inline constexpr const char* kSvgFileType =
    QT_TRANSLATE_NOOP("corvana::ui::SheetCommands", "SVG 矢量图 (*.svg)");
inline constexpr const char* kDxfFileType =
    QT_TRANSLATE_NOOP("corvana::ui::SheetCommands", "DXF 图纸 (*.dxf)");
inline constexpr const char* kPngFileType =
    QT_TRANSLATE_NOOP("corvana::ui::SheetCommands", "PNG 图片 (*.png)");

class SheetCommands : public QObject {
    Q_OBJECT

public:
    // modelText: the text the export dialogs propose before " 补偿方案图.pdf" (as "保存图片"
    // proposes it before ".bmp").
    SheetCommands(SheetPane& pane, std::function<QString()> modelText, QObject* parent);

    // Fills the window's menu bar (文件, 编辑) and gives the sheet picture its context menu.
    void install(QMenuBar& menuBar, QWidget& sheetPicture);

    void exportPdf();
    void exportSvg();
    void exportDxf();
    void exportPng();
    void previewPrint();
    void printWithDialog();
    void copyPicture();

    QAction* action(const char* objectName) const;

private:
    QAction* makeAction(const char* objectName, const QString& text, void (SheetCommands::*run)(),
                        const QKeySequence& shortcut = {});
    // An export of "<model> 补偿方案图<ending>" (ExportToChosenFile).
    void exportFile(const char* fileType, const char* ending,
                    const std::function<void(const QString&)>& write);

    SheetPane& m_pane;
    std::function<QString()> m_modelText;
    QList<QAction*> m_actions;
};

}  // namespace corvana::ui
