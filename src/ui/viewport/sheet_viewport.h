// SPDX-License-Identifier: GPL-3.0-or-later
// The scrollable sheet area each sheet window holds: the clipping frame Frame1, the picture
// picBase that carries the whole sheet and is moved up and down, the scroll bar VScroll1 with its
// range of 0 … 32767, and the two wheel controls that step it. Scrolling moves the picture; it
// never redraws the sheet.
#pragma once

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "sheet/draw_pic.h"
#include "ui/controls/mwheel.h"

namespace corvana::ui {

// picBase: shows the sheet picture at its full size. On a screen whose device-pixel ratio is
// above 1 the picture's 96-dpi pixels would be magnified; there it paints the drawing itself,
// at the screen's own resolution, where a vector painter is given.
class SheetPicture : public QWidget {
    Q_OBJECT

public:
    // Paints the sheet in twips onto the painter, at least what lies between top and bottom.
    using VectorPainter = std::function<void(QPainter& painter, float top, float bottom)>;

    explicit SheetPicture(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    void setVectorPainter(VectorPainter painter) { m_vectorPainter = std::move(painter); }
    // Whether painting at a device-pixel ratio draws vectors (a ratio above 1 and a vector
    // painter) or the picture.
    bool paintsVectors(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    VectorPainter m_vectorPainter;
};

class SheetViewport : public QObject {
    Q_OBJECT

public:
    static constexpr int kScrollMax = 32767;
    static constexpr int kWheelStep = 700;
    // Above this value a step towards the user goes straight to the end of the range.
    static constexpr int kLastFullStep = 32050;
    static constexpr float kPictureTop = 100.0f;

    // Builds the controls inside `parent`; the frame at frameTwips (left, top, width, height in
    // twips), the picture first at pictureTopTwips. `window` is the top-level window whose
    // width the fitting sets.
    SheetViewport(QWidget* window, QWidget* parent, const QRectF& frameTwips,
                  float pictureTopTwips);

    QFrame* frame() const { return m_frame; }
    SheetPicture* picture() const { return m_picture; }
    QScrollBar* scrollBar() const { return m_scrollBar; }
    MWheel* wheel1() const { return m_wheel1; }
    MWheel* wheel2() const { return m_wheel2; }

    // The wheel controls are hooked when the window opens and unhooked before it closes.
    void hookWheels();
    void unhookWheels();

    // Shows a newly drawn (or partly drawn) picture; the scroll position stays.
    void showPicture(const QImage& picture);

    // The last step of every complete drawing: the window becomes 11970 twips wide when the sheet
    // overflows the visible 9000, else 11700, and the sheet is shown from its top.
    void FitViewport(float sheetBottom);
    // Moves the picture for a scroll value: top = 100 − overflow × v / 32767.
    void ScrollSheet(int value);
    // One wheel message is one step of 700 (only the sign of zDelta counts); ignored while no
    // sheet is shown.
    void WheelStepSheet(int zDelta);
    // No sheet shown: the window is sheet::kWidthNoSheet wide, the scroll bar outside it, the
    // wheel idle.
    void collapse();

    float sheetBottom() const { return m_sheetBottom; }
    float pictureTop() const { return m_pictureTop; }
    int windowWidthTwips() const { return m_windowWidth; }
    bool sheetShown() const { return m_windowWidth != sheet::kWidthNoSheet; }

private:
    void setWindowWidth(int twips);
    void placePicture(float topTwips);

    QWidget* m_window;
    QFrame* m_frame;
    SheetPicture* m_picture;
    QScrollBar* m_scrollBar;
    MWheel* m_wheel1;
    MWheel* m_wheel2;
    float m_sheetBottom = 0.0f;
    float m_pictureTop;
    int m_windowWidth = sheet::kWidthNoSheet;
};

}  // namespace corvana::ui
