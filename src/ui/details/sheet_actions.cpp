/*
 * Saves a sheet picture as a bitmap at a path the dialogs seam gives, and prints one through a
 * replaceable target that falls back to the default printer when none is set.
 */
#include "ui/details/sheet_actions.h"

#include "ui/common/dialogs.h"
#include "ui/common/sheet_output.h"

namespace corvana::ui {

namespace {

PrintTarget& printTarget()
{
    // A function-local static: one target for the whole program, empty until setPrintTarget stores
    // one.
    static PrintTarget target;
    return target;
}

}  // namespace

void SaveSheetBitmap(const QImage& picture, const QString& modelName)
{
    const QString path = dialogs().saveFileName(QString::fromUtf8(kBitmapFileType),
                                                modelName + QString::fromUtf8(kProposedNameSuffix));
    // Cancelling the dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    WriteSheetBitmap(picture, path);
}

void PrintSheet(const QImage& picture, float sheetBottom)
{
    if (printTarget())
        printTarget()(picture, sheetBottom);
    else
        PrintSheetOnDefaultPrinter(picture, sheetBottom);
}

void setPrintTarget(PrintTarget target)
{
    printTarget() = std::move(target);
}

}  // namespace corvana::ui
