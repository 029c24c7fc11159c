// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog and the print preview behind one seam, as the message boxes are: the program
// shows Qt's dialogs, tests install scripted ones so that no test blocks on a modal window.
#pragma once

#include <functional>
#include <memory>

class QPrinter;

namespace corvana::ui {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Lets the user choose the printer and the pages (1 … pageCount; no page choice for 0) on
    // `printer`; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer, int pageCount) = 0;
    // Shows the pages `paint` prints on `printer` until the user closes the preview (printing
    // from it prints through `paint` again).
    virtual void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// QPrintDialog and QPrintPreviewDialog, parented to the active window.
class QtPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, int pageCount) override;
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};

// A printer for the dialogs: the default one when there is one; without, Qt's PDF output, so that
// the preview and the print dialog still work.
std::unique_ptr<QPrinter> DialogPrinter();

PrintDialogs& printDialogs();
// Installs other dialogs (tests); nullptr brings Qt's back.
void setPrintDialogs(PrintDialogs* replacement);

}  // namespace corvana::ui
