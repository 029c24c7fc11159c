// SPDX-License-Identifier: GPL-3.0-or-later
// A complete sheet as a document: its drawing kept as canvas operations, the logo under it, how
// far down it reaches, the model it belongs to and the language its texts are shown in. PDF,
// printing and the print preview are made from it as vectors, at the resolution of whatever they
// are drawn on; the SVG by the sheet layer's own writer, the DXF by the CAD layer's.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <string>

#include "base/message.h"
#include "sheet/sheet_recording.h"

class QPagedPaintDevice;
class QPainter;

namespace corvana::render {

struct SheetDocument {
    sheet::SheetRecording drawing;
    QImage logo;
    float sheetBottom = 0.0f;
    std::string modelName;
    // The language of the drawing's texts and the title wherever the document is shown; empty:
    // Chinese.
    base::TextCatalogue catalogue;

    // "<model> 补偿方案图": the PDF's and the SVG's title.
    QString title() const;
};

// Paints the sheet in twips from its top-left corner onto a painter whose transform maps twips
// onto its device; the second form paints only what lies between top and bottom.
void PaintSheet(const SheetDocument& document, QPainter& painter);
void PaintSheet(const SheetDocument& document, QPainter& painter, float top, float bottom);

// The pages a sheet needs: one, and one more for every 16200 twips it reaches below the first
// page's slice.
int SheetPageCount(float sheetBottom);

// The slice of sheet twips that page `page` (from 0) carries: 11535 × 16200 from (1, 1) for the
// first, else from (1, 16200 × page).
QRectF SheetPageSlice(int page);
// Paints that slice (clipped to it and to the sheet's height) onto a painter whose transform maps
// sheet twips onto its device: a page of any layout that carries the sheet's pages.
void PaintSheetSlice(const SheetDocument& document, QPainter& painter, int page);

// Prints the pages firstPage … lastPage (from 1; 0 for either: from the first, to the last). Page
// n carries the slice of 11535 × 16200 sheet twips from (1, 1) for the first page, else from
// (1, 16200 × (n − 1)), scaled by 0.88 to 10151 × 14256 device twips at (692, 972) of the
// printable area.
void PrintSheetPages(const SheetDocument& document, QPagedPaintDevice& device, int firstPage = 0,
                     int lastPage = 0);

// Every page on A4 portrait as a PDF document (fonts embedded, texts extractable, titled).
QByteArray SheetPdf(const SheetDocument& document);
// The whole sheet as one SVG drawing of its true size (11535 twips wide), texts as <text>, rules,
// boxes and circles on the sheet picture's pixels (sheet/svg_canvas.h), the logo as PNG.
QByteArray SheetSvg(const SheetDocument& document);

// The whole sheet as a DXF drawing for CAD programs (cad/dxf_canvas.h): millimetres at the printed
// size, texts on SimSun, the logo left out.
QByteArray SheetDxf(const SheetDocument& document);

// Written through the one writer that follows links, refuses special files, names a full disk
// and never leaves half a file; failures throw base::Error naming the file.
void WriteSheetPdf(const SheetDocument& document, const QString& path);
void WriteSheetSvg(const SheetDocument& document, const QString& path);
void WriteSheetDxf(const SheetDocument& document, const QString& path);

}  // namespace corvana::render
