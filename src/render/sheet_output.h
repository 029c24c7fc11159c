// What "保存图片" and "打印方案" do with a sheet picture, without a window: the whole picture as
// an uncompressed 24-bit Windows bitmap (or PNG), and the pages of the print layout on any paged
// device (a printer, a PDF).
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace corvana::render {

// Writes the image as a 24-bit bitmap (bottom-up rows padded to four bytes); the file is
// replaced only when the whole picture was written, and only when it is a regular file (a
// symbolic link is followed). Failures throw base::Error naming the file.
void WriteSheetBitmap(const QImage& picture, const QString& path);

// The same picture as PNG, and the pages PrintSheetPages lays out as an A4 PDF document: made in
// memory, then written like the bitmap, so that a full disk or a special file at the path is
// reported, never half a file left.
void WriteSheetPng(const QImage& picture, const QString& path);
void WriteSheetPdf(const QImage& picture, float sheetBottom, const QString& path);

// The number of pages for a sheet: one, a second when sheetBottom > 16200, a third when > 32400.
int SheetPageCount(float sheetBottom);

// Prints the slices of 11535 × 16200 sheet twips from (1, 1), (1, 16200), (1, 32400), each scaled
// by 0.88 to 10151 × 14256 printer twips at (692, 972) of the printable area.
void PrintSheetPages(const QImage& picture, float sheetBottom, QPagedPaintDevice& device);

// Where one printed page (0, 1 or 2) takes its slice from and where the slice goes.
struct PageSlice {
    // Picture pixels, cut at the picture's bottom; empty when the picture ends above the slice.
    QRect source;
    // Device units from the top-left of the printable area, scaled as the cut source is.
    QRectF target;
};
PageSlice pageSlice(int page, QSize pictureSize, int dpiX, int dpiY);

}  // namespace corvana::render
