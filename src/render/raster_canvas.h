// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet picture: a canvas that paints into a QImage at 15 twips per pixel (11535 twips →
// 769 pixels), white with the logo picture at the top-left corner under the drawing, text in a
// font that shows Simplified Chinese at point sizes as on a 96-dpi screen, each text hanging from
// the top of a line cell one em tall, crisp one-pixel lines and rules.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/error.h"
#include "base/message.h"
#include "render/pixels.h"
#include "render/sheet_style.h"
#include "sheet/sheet_canvas.h"

namespace corvana::render {

class RasterCanvas : public sheet::SheetCanvas {
public:
    // logoPath: the logo picture (CCP/logo.png); a missing file leaves the background plain, and
    // so does a file that is no picture, which logoFailure() then names. catalogue: the language
    // of the texts drawn (empty: Chinese).
    explicit RasterCanvas(const QString& logoPath, float height = 9000.0f,
                          base::TextCatalogue catalogue = {});
    // A logo already loaded (a failure it carries is kept as logoFailure()).
    explicit RasterCanvas(SheetLogo logo, float height = 9000.0f,
                          base::TextCatalogue catalogue = {});
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    void ClearCanvas() override;
    void SetHeight(float height) override;
    float Height() const override;
    void FillBox(float x1, float y1, float x2, float y2, sheet::Colour colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, sheet::Colour colour) override;

    // The whole picture, as the window shows it and saves it.
    const QImage& image() const;

    // Why the logo file is not under the drawing although it exists (无效的图片文件 naming it).
    const std::optional<base::Error>& logoFailure() const { return m_logoFailure; }

protected:
    void paintCircle(float x, float y, float radius, sheet::Colour colour) override;
    void paintText(float x, float y, const base::Message& message, float size, bool bold,
                   sheet::Colour colour) override;

private:
    // The painter stays open across operations (a sheet is thousands of them) and is ended
    // only when the picture is read or replaced.
    QPainter& painter();
    void endPainting() const;
    // A white picture of the given pixel height with the logo at the top-left corner.
    QImage blankPicture(int pixelHeight) const;

    QImage m_logo;
    std::optional<base::Error> m_logoFailure;
    float m_height = 0.0f;
    QImage m_image;
    mutable QPainter m_painter;
    // The few text styles of a sheet, with their fonts and baselines worked out once.
    struct TextStyle {
        float size;
        bool bold;
        QFont font;
        int baseline;  // pixels below the top of the line cell
    };
    std::size_t textStyle(float size, bool bold);
    std::vector<TextStyle> m_styles;
    std::size_t m_painterStyle = kNoStyle;  // the style whose font the painter holds
    static constexpr std::size_t kNoStyle = ~std::size_t{0};
};

}  // namespace corvana::render
