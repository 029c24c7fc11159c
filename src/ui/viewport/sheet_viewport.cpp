// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/viewport/sheet_viewport.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "base/arithmetic.h"
#include "sheet/draw_pic.h"
#include "ui/common/client_area_window.h"
#include "ui/common/error_trap.h"
#include "ui/common/twips.h"

namespace corvana::ui {

SheetPicture::SheetPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    resize(picture.size());
    update();
}

bool SheetPicture::paintsVectors(qreal devicePixelRatio) const
{
    return m_vectorPainter && devicePixelRatio > 1.0;
}

void SheetPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_picture.isNull())
        return;
    // The engine's device is the screen's backing store, or a picture the widget is rendered
    // into; painter.device() would name the widget whatever the target.
    if (!paintsVectors(painter.paintEngine()->paintDevice()->devicePixelRatioF())) {
        painter.drawImage(QPoint(0, 0), m_picture);
        return;
    }
    // Only what the exposed rows show is painted: a tall sheet has thousands of operations.
    const QRect exposed = event->rect();
    painter.setClipRect(exposed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(1.0 / render::kTwipsPerPixel, 1.0 / render::kTwipsPerPixel);
    m_vectorPainter(painter, static_cast<float>(exposed.top() * render::kTwipsPerPixel),
                    static_cast<float>((exposed.bottom() + 1) * render::kTwipsPerPixel));
}

SheetViewport::SheetViewport(QWidget* window, QWidget* parent, const QRectF& frameTwips,
                             float pictureTopTwips)
    : QObject(parent),
      m_window(window),
      m_frame(new QFrame(parent)),
      m_picture(new SheetPicture(m_frame)),
      m_scrollBar(new QScrollBar(Qt::Vertical, m_frame)),
      m_wheel1(new MWheel(this)),
      m_wheel2(new MWheel(this)),
      m_pictureTop(pictureTopTwips)
{
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setGeometry(
        twipsRect(frameTwips.left(), frameTwips.top(), frameTwips.width(), frameTwips.height()));
    m_picture->setObjectName(QStringLiteral("picBase"));
    m_picture->setGeometry(twipsRect(20, pictureTopTwips, sheet::kCanvasWidth, 9000));
    m_scrollBar->setObjectName(QStringLiteral("VScroll1"));
    m_scrollBar->setGeometry(twipsRect(11580, 120, 255, 9000));
    m_scrollBar->setRange(0, kScrollMax);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(1);
    m_wheel1->setObjectName(QStringLiteral("MWheel1"));
    m_wheel2->setObjectName(QStringLiteral("MWheel2"));

    connect(m_scrollBar, &QScrollBar::valueChanged, this,
            [this](int value) { runTrapped([&] { ScrollSheet(value); }); });
    for (MWheel* wheel : {m_wheel1, m_wheel2})
        connect(wheel, &MWheel::WheelScroll, this, [this](qint16, qint16 zDelta, float, float) {
            runTrapped([&] { WheelStepSheet(zDelta); });
        });
}

void SheetViewport::hookWheels()
{
    m_wheel1->setCaptured(m_picture);
    m_wheel1->EnableWheel();
    m_wheel2->setCaptured(m_scrollBar);
    m_wheel2->EnableWheel();
}

void SheetViewport::unhookWheels()
{
    m_wheel1->DisableWheel();
    m_wheel2->DisableWheel();
}

void SheetViewport::showPicture(const QImage& picture)
{
    m_picture->setPicture(picture);
}

void SheetViewport::FitViewport(float sheetBottom)
{
    m_sheetBottom = sheetBottom;
    setWindowWidth(sheet::FittedWidth(sheetBottom));
    m_scrollBar->setValue(0);
    placePicture(kPictureTop);
}

void SheetViewport::ScrollSheet(int value)
{
    if (m_sheetBottom > sheet::kVisibleSheetHeight) {
        const double overflow = static_cast<double>(m_sheetBottom) - sheet::kVisibleSheetHeight;
        placePicture(base::toSingle(kPictureTop - overflow * value / kScrollMax));
    } else {
        placePicture(kPictureTop);
    }
}

void SheetViewport::WheelStepSheet(int zDelta)
{
    if (!sheetShown())
        return;
    const int value = m_scrollBar->value();
    if (zDelta < 0)
        m_scrollBar->setValue(value > kLastFullStep ? kScrollMax : value + kWheelStep);
    else
        m_scrollBar->setValue(value < kWheelStep ? 0 : value - kWheelStep);
}

void SheetViewport::collapse()
{
    setWindowWidth(sheet::kWidthNoSheet);
}

void SheetViewport::setWindowWidth(int twips)
{
    m_windowWidth = twips;
    const int width = px(twips - kFrameWidthTwips);
    // A designed window keeps its client height and stays on its screen as it widens.
    if (auto* designed = qobject_cast<ClientAreaWindow*>(m_window))
        designed->resizeClientArea(width, designed->clientAreaSize().height());
    else
        m_window->resize(width, m_window->height());
}

void SheetViewport::placePicture(float topTwips)
{
    m_pictureTop = topTwips;
    m_picture->move(px(20), px(topTwips));
}

}  // namespace corvana::ui
