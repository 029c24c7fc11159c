// What "保存图片" and "打印方案" do with a sheet picture: the whole picture as an uncompressed
// 24-bit Windows bitmap, and the pages of the print layout on any paged device.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace corvana::ui {

// Writes the image as a 24-bit bitmap (bottom-up rows padded to four bytes); the file is
// replaced only when the whole picture was written, and only when it is a regular file (a
// symbolic link is followed). Failures throw base::Error naming the file.
void WriteSheetBitmap(const QImage& picture, const QString& path);

// The number of pages for a sheet: one, a second when sheetBottom > 16200, a third when > 32400.
int SheetPageCount(float sheetBottom);

// Prints the slices of 11535 × 16200 sheet twips from (1, 1), (1, 16200), (1, 32400), each scaled
// by 0.88 to 10151 × 14256 printer twips at (692, 972) of the printable area.
void PrintSheetPages(const QImage& picture, float sheetBottom, QPagedPaintDevice& device);

// The default printer; no printer installed is the error 未安装打印机.
void PrintSheetOnDefaultPrinter(const QImage& picture, float sheetBottom);

// Where one printed page (0, 1 or 2) takes its slice from and where the slice goes.
struct PageSlice {
    // Picture pixels, cut at the picture's bottom; empty when the picture ends above the slice.
    QRect source;
    // Device units from the top-left of the printable area, scaled as the cut source is.
    QRectF target;
};
PageSlice pageSlice(int page, QSize pictureSize, int dpiX, int dpiY);

}  // namespace corvana::ui
