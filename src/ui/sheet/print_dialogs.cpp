// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/print_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace corvana::ui {

namespace {

// nullptr means printDialogs returns Qt's dialogs.
PrintDialogs* installed = nullptr;

}  // namespace

// The page range is offered only for a known count. For example, a count of 3 limits the choice to
// pages 1 to 3, while 0 hides the range option. Printing a selection is never offered.
bool QtPrintDialogs::choosePrinter(QPrinter& printer, int pageCount)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QCoreApplication::translate("PrintDialogs", "打印方案图"));
    // A document that lays itself out on the printer's pages (the report) knows no count before.
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

// paint is captured by reference. That is sound here because exec blocks until the local dialog
// closes, and the dialog is destroyed before this returns.
void QtPrintDialogs::preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint)
{
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QCoreApplication::translate("PrintDialogs", "打印预览"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

// setFullPage(false) puts the origin at the printable area rather than at the paper's edge.
std::unique_ptr<QPrinter> DialogPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(false);
    return printer;
}

// The Qt dialogs are built on first use and stay for the rest of the run, whatever has been
// installed in between.
PrintDialogs& printDialogs()
{
    static QtPrintDialogs real;
    return installed != nullptr ? *installed : real;
}

void setPrintDialogs(PrintDialogs* replacement)
{
    installed = replacement;
}

}  // namespace corvana::ui
