// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet part of both sheet windows: the drawing kept as a document (for PDF, SVG, printing
// and a sharp screen), the picture (the raster canvas with the logo under it), the scrollable
// viewport that shows it, sheetBottom, the contact line of the footer, and the drawing that ends
// every complete sheet by fitting the viewport. The details window and the explorer each hold
// one; only what they draw differs.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/scheme_params.h"
#include "render/raster_canvas.h"
#include "render/sheet_document.h"
#include "render/sheet_style.h"
#include "sheet/draw_pic.h"
#include "ui/viewport/sheet_viewport.h"

class QWidget;

namespace corvana::ui {

class SheetPane {
public:
    // The viewport is built inside `parent` at frameTwips, the picture first at pictureTopTwips;
    // `window` is the top-level window whose width the fitting sets. The logo is the program
    // folder's CCP/logo.png.
    SheetPane(const QString& programFolder, QWidget* window, QWidget* parent,
              const QRectF& frameTwips, float pictureTopTwips);
    ~SheetPane();
    SheetPane(const SheetPane&) = delete;
    SheetPane& operator=(const SheetPane&) = delete;

    // A damaged logo shows its box; the contact line is read (a damaged contact file is the
    // caller's error to trap; the sheets are then drawn without the line).
    void loadExtras();

    // Draws the sheet of the scheme anew and shows it. A drawing that fails shows what was
    // drawn and throws its error; a complete one fits the viewport.
    void DrawPic(const engine::SchemeParams& scheme, const engine::DrawingContext& context,
                 sheet::SheetVariant variant);

    const QImage& picture() const { return m_canvas.image(); }
    float sheetBottom() const { return m_document.sheetBottom; }
    // The last drawing as a document: vectors, logo, sheetBottom and model name.
    const render::SheetDocument& document() const { return m_document; }
    // A sheet to export, print and copy: the last drawing completed and the viewport shows it.
    bool hasSheet() const { return m_completed && m_viewport->sheetShown(); }
    SheetViewport& viewport() { return *m_viewport; }
    // What the last drawing was given.
    const sheet::SheetInputs& inputs() const { return m_inputs; }
    // Called after every complete drawing (a report window follows the sheet on screen).
    void setDrawnHandler(std::function<void()> handler) { m_drawn = std::move(handler); }

private:
    QString m_programFolder;
    render::SheetLogo m_logo;
    render::RasterCanvas m_canvas;
    render::SheetDocument m_document;
    std::unique_ptr<SheetViewport> m_viewport;
    std::string m_contactLine;
    sheet::SheetInputs m_inputs;
    bool m_completed = false;
    std::function<void()> m_drawn;
};

}  // namespace corvana::ui
