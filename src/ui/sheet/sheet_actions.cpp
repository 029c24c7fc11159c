// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_actions.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/error.h"
#include "render/sheet_output.h"
#include "ui/common/dialogs.h"
#include "ui/common/settings.h"
#include "ui/sheet/sheet_commands.h"

namespace corvana::ui {

namespace {

// A static std::function, empty until setPrintTarget fills it. While it is empty, PrintSheet goes
// to the default printer.
PrintTarget& printTarget()
{
    static PrintTarget target;
    return target;
}

// No printer installed is the error 未安装打印机.
void printOnDefaultPrinter(const render::SheetDocument& document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw base::Error(base::ErrorKind::NoPrinter);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(false);
    // A printer that exists but cannot be opened is reported as a device error carrying its name,
    // not as NoPrinter, so it is not offered a PDF.
    if (!printer.isValid())
        throw base::Error(base::ErrorKind::DeviceIoError, info.printerName().toStdString());
    render::PrintSheetPages(document, printer);
}

}  // namespace

// The proposed file name is the model name followed by the translated suffix. The bitmap is
// written only once a path has been chosen through ExportToChosenFile.
void SaveSheetBitmap(const QImage& picture, const QString& modelName)
{
    ExportToChosenFile(QCoreApplication::translate("SheetActions", kBitmapFileType),
                       modelName + QCoreApplication::translate("SheetActions", kProposedNameSuffix),
                       [&](const QString& path) { render::WriteSheetBitmap(picture, path); });
}

// Only NoPrinter is handled here, whether it comes from the default printer or from an installed
// target; every other error goes to the caller. The PDF export runs only when the user accepts the
// offer in the box.
void PrintSheet(const render::SheetDocument& document, const QString& modelText)
{
    try {
        if (printTarget())
            printTarget()(document);
        else
            printOnDefaultPrinter(document);
    } catch (const base::Error& error) {
        if (error.kind() != base::ErrorKind::NoPrinter)
            throw;
        // A sheet printed elsewhere is a PDF taken there: offered in the box that says why not.
        if (dialogs().offer(error.message(), base::kSystemTitle,
                            CORVANA_TEXT("SheetActions", "导出 PDF…")))
            ExportSheetPdf(document, modelText);
    }
}

// Passing an empty target restores printing on the default printer.
void setPrintTarget(PrintTarget target)
{
    printTarget() = std::move(target);
}

}  // namespace corvana::ui
