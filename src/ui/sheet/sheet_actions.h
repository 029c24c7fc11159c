// SPDX-License-Identifier: GPL-3.0-or-later
// The two actions behind every "保存图片" and "打印方案" button of both sheet windows: save the
// whole sheet picture as a 24-bit bitmap through the save-file dialog, and print the sheet on the
// default printer, every page it needs. Neither window owns them.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "render/sheet_document.h"

namespace corvana::ui {

inline constexpr const char* kBitmapFileType =
    QT_TRANSLATE_NOOP("SheetActions", "24位位图 (*.bmp)");
inline constexpr const char* kProposedNameSuffix =
    QT_TRANSLATE_NOOP("SheetActions", " 补偿方案图.bmp");

// Proposes the model text followed by " 补偿方案图.bmp"; a cancelled dialog writes nothing.
void SaveSheetBitmap(const QImage& picture, const QString& modelName);

// Prints on the default printer, as vectors at the printer's resolution. With no printer
// installed the box says so (未安装打印机) and offers the PDF export, proposing the model text's
// name.
void PrintSheet(const render::SheetDocument& document, const QString& modelText);

// Where PrintSheet sends the pages; tests print into a PDF. An empty function restores the
// default printer.
using PrintTarget = std::function<void(const render::SheetDocument& document)>;
void setPrintTarget(PrintTarget target);

}  // namespace corvana::ui
