// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/sheet_document.h"

#include <QBuffer>
#include <QColorSpace>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/error.h"
#include "cad/dxf_canvas.h"
#include "render/pdf_unicode.h"
#include "render/sheet_output.h"
#include "render/sheet_style.h"
#include "render/vector_canvas.h"
#include "sheet/svg_canvas.h"

namespace corvana::render {

namespace {

using base::Error;
using base::ErrorKind;

// The print layout, in twips: the slice of the sheet a page carries and where it lands.
constexpr double kSliceHeight = 16200.0;
// The first page's slice starts 1 twip in from the sheet's left and top edges.
constexpr double kSliceLeft = 1.0;
constexpr double kFirstSliceTop = 1.0;
// Where the slice lands on the device, in twips, and its size there. 10151 / 11535 and 14256 /
// 16200 are both 0.88, so the slice is scaled evenly.
constexpr double kPageLeft = 692.0;
constexpr double kPageTop = 972.0;
constexpr double kPageSliceWidth = 10151.0;
constexpr double kPageSliceHeight = 14256.0;
// A device's logical dpi divided by this gives device units per twip.
constexpr double kTwipsPerInch = 1440.0;
// Vectors are exact at any resolution; 1200 dpi keeps the PDF's coordinates to 1.2 twips.
constexpr int kPdfResolution = 1200;

// Page 0 carries 1 … 16201 and page n starts at n × 16200. For example, page 1 carries 16200 …
// 32400.
double sliceTop(int page)
{
    return page == 0 ? kFirstSliceTop : page * kSliceHeight;
}

// Qt applies the last transform first: the slice's top-left is moved to the origin, scaled by
// 0.88, then placed at (692, 972) twips in device units. For example, sheet point (1, 16200) on
// page 1 lands at (692 × unitsX, 972 × unitsY).
void paintPage(const SheetDocument& document, QPainter& painter, int page, double unitsX,
               double unitsY)
{
    painter.save();
    painter.translate(kPageLeft * unitsX, kPageTop * unitsY);
    painter.scale(kPageSliceWidth / sheet::kCanvasWidth * unitsX,
                  kPageSliceHeight / kSliceHeight * unitsY);
    painter.translate(-kSliceLeft, -sliceTop(page));
    PaintSheetSlice(document, painter, page);
    painter.restore();
}

}  // namespace

QString SheetDocument::title() const
{
    // The suffix is looked up in the document's catalogue, so the title follows the language of
    // the drawing's texts.
    return QString::fromStdString(modelName +
                                  CORVANA_TEXT("SheetDocument", " 补偿方案图").text(catalogue));
}

void PaintSheet(const SheetDocument& document, QPainter& painter)
{
    VectorCanvas canvas(painter, document.logo, document.drawing.Height(), document.catalogue);
    document.drawing.Replay(canvas);
}

void PaintSheet(const SheetDocument& document, QPainter& painter, float top, float bottom)
{
    VectorCanvas canvas(painter, document.logo, document.drawing.Height(), document.catalogue);
    document.drawing.Replay(canvas, top, bottom);
}

QRectF SheetPageSlice(int page)
{
    return QRectF(kSliceLeft, sliceTop(page), sheet::kCanvasWidth, kSliceHeight);
}

void PaintSheetSlice(const SheetDocument& document, QPainter& painter, int page)
{
    // The slice ends at the sheet's own bottom edge; below it the page stays white.
    const QRectF slice = SheetPageSlice(page).intersected(
        QRectF(0.0, 0.0, sheet::kCanvasWidth, document.drawing.Height()));
    if (slice.isEmpty())
        return;
    painter.save();
    // IntersectClip keeps any clip the caller has already set.
    painter.setClipRect(slice, Qt::IntersectClip);
    PaintSheet(document, painter, static_cast<float>(slice.top()),
               static_cast<float>(slice.bottom()));
    painter.restore();
}

int SheetPageCount(float sheetBottom)
{
    // Page n + 1 is needed once the sheet reaches strictly below n × 16200.
    const double below = std::ceil(static_cast<double>(sheetBottom) / kSliceHeight);
    return static_cast<int>(std::clamp(below, 1.0, 1.0e6));
}

void PrintSheetPages(const SheetDocument& document, QPagedPaintDevice& device, int firstPage,
                     int lastPage)
{
    const int pages = SheetPageCount(document.sheetBottom);
    // Out-of-range requests are pulled into 1 … pages, and last is never below first. For example,
    // with 3 pages, first 5 and last 2 both become 3.
    const int first = std::clamp(firstPage > 0 ? firstPage : 1, 1, pages);
    const int last = std::clamp(lastPage > 0 ? lastPage : pages, first, pages);
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(ErrorKind::DeviceIoError);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Device units per twip on each axis, so the page layout holds at any printer or PDF
    // resolution.
    const double unitsX = device.logicalDpiX() / kTwipsPerInch;
    const double unitsY = device.logicalDpiY() / kTwipsPerInch;
    for (int page = first; page <= last; ++page) {
        // A new page comes before every page but the first. The painter is ended before throwing
        // so the device is not left with an active painter.
        if (page > first && !device.newPage()) {
            painter.end();
            throw Error(ErrorKind::DeviceIoError);
        }
        // Page numbers count from 1 here, slices from 0.
        paintPage(document, painter, page - 1, unitsX, unitsY);
    }
    if (!painter.end())
        throw Error(ErrorKind::DeviceIoError);
}

QByteArray SheetPdf(const SheetDocument& document)
{
    // The A4 layout has zero margins, so the page offsets count from the paper's edge.
    return CorvanaPdf(
        document.title(),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
        kPdfResolution, [&](QPdfWriter& writer) { PrintSheetPages(document, writer); });
}

QByteArray SheetSvg(const SheetDocument& document)
{
    std::optional<sheet::SvgLogo> logo;
    if (!document.logo.isNull()) {
        // The logo as the sheet picture shows it (checked when it was loaded), as a PNG file: its
        // values as they are, without the colour space a browser would convert them from.
        QImage plain = document.logo;
        plain.setColorSpace(QColorSpace());
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !plain.save(&buffer, "PNG"))
            throw Error(ErrorKind::DeviceIoError);
        // The logo's size is passed from the loaded image alongside its PNG bytes.
        logo = sheet::SvgLogo{png.toStdString(), document.logo.width(), document.logo.height()};
    }
    sheet::SvgCanvas canvas(document.title().toStdString(), std::move(logo), SheetSvgTextFace(),
                            document.drawing.Height(), document.catalogue);
    document.drawing.Replay(canvas);
    return QByteArray::fromStdString(canvas.document());
}

QByteArray SheetDxf(const SheetDocument& document)
{
    cad::DxfCanvas canvas(document.catalogue);
    document.drawing.Replay(canvas);
    return QByteArray::fromStdString(canvas.document());
}

void WriteSheetPdf(const SheetDocument& document, const QString& path)
{
    WriteSheetBytes(SheetPdf(document), path);
}

void WriteSheetSvg(const SheetDocument& document, const QString& path)
{
    WriteSheetBytes(SheetSvg(document), path);
}

void WriteSheetDxf(const SheetDocument& document, const QString& path)
{
    WriteSheetBytes(SheetDxf(document), path);
}

}  // namespace corvana::render
