// SPDX-License-Identifier: GPL-3.0-or-later
// A print dialog and a print preview that answer from a script: the chosen printer writes a PDF
// into a test's folder, and the preview paints its pages there too. Installed for the lifetime
// of the object, so no test ever blocks on a modal print window.
#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

#include "ui/sheet/print_dialogs.h"

namespace corvana::test {

class ScriptedPrintDialogs : public ui::PrintDialogs {
public:
    // pdfPath: where the chosen printer and the preview put their pages.
    explicit ScriptedPrintDialogs(QString pdfPath) : m_pdfPath(std::move(pdfPath))
    {
        ui::setPrintDialogs(this);
    }
    ~ScriptedPrintDialogs() override { ui::setPrintDialogs(nullptr); }
    ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
    ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

    bool choosePrinter(QPrinter& printer, int pageCount) override
    {
        ++printRequests;
        offeredPages = pageCount;
        if (!accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfPath);
        if (fromPage > 0)
            printer.setFromTo(fromPage, toPage);
        return true;
    }
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        ++previews;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfPath);
        paint(printer);
    }

    bool accept = true;  // the print dialog's answer
    int fromPage = 0;    // the page range chosen in it; 0: all pages
    int toPage = 0;
    int printRequests = 0;
    int offeredPages = 0;
    int previews = 0;

private:
    QString m_pdfPath;
};

}  // namespace corvana::test
