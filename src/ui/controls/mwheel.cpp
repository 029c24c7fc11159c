// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/mwheel.h"

#include <QWheelEvent>
#include <algorithm>

namespace corvana::ui {

namespace {

// The mouse-button and modifier bits of a wheel message's first parameter (MK_*), the form
// in which the holders of the control read Shift.
constexpr qint16 kLeftButton = 0x0001;
constexpr qint16 kRightButton = 0x0002;
constexpr qint16 kShiftKey = 0x0004;
constexpr qint16 kControlKey = 0x0008;
constexpr qint16 kMiddleButton = 0x0010;
constexpr qint16 kBackButton = 0x0020;
constexpr qint16 kForwardButton = 0x0040;

constexpr int kNotch = 120;

qint16 shiftOf(const QWheelEvent& wheel)
{
    const Qt::MouseButtons buttons = wheel.buttons();
    const Qt::KeyboardModifiers modifiers = wheel.modifiers();
    qint16 shift = 0;
    if (buttons & Qt::LeftButton)
        shift |= kLeftButton;
    if (buttons & Qt::RightButton)
        shift |= kRightButton;
    if (modifiers & Qt::ShiftModifier)
        shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier)
        shift |= kControlKey;
    if (buttons & Qt::MiddleButton)
        shift |= kMiddleButton;
    if (buttons & Qt::BackButton)
        shift |= kBackButton;
    if (buttons & Qt::ForwardButton)
        shift |= kForwardButton;
    return shift;
}

// The vertical wheel distance, or 0 when the event moves nothing vertically. Touchpads that
// report only pixels still give one step per event, so the holders' stepping is the same.
int verticalDelta(const QWheelEvent& wheel)
{
    const int angle = wheel.angleDelta().y();
    if (angle != 0)
        return std::clamp(angle, -32768, 32767);
    const int pixels = wheel.pixelDelta().y();
    if (pixels != 0)
        return pixels > 0 ? kNotch : -kNotch;
    return 0;
}

}  // namespace

MWheel::MWheel(QObject* parent) : QObject(parent) {}

MWheel::~MWheel()
{
    // The captured widget may outlive the control; it must not keep a filter that is gone.
    DisableWheel();
}

void MWheel::EnableWheel()
{
    if (m_capture.isNull() || m_hooked)
        return;
    m_hooked = true;
    m_hookedWidget = m_capture;
    m_hookedWidget->installEventFilter(this);
}

void MWheel::DisableWheel()
{
    if (!m_hooked)
        return;
    // Released from the widget that was captured, even if another was recorded meanwhile;
    // a widget destroyed while captured took the filter with it.
    if (!m_hookedWidget.isNull())
        m_hookedWidget->removeEventFilter(this);
    m_hookedWidget.clear();
    m_hooked = false;
}

bool MWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !m_hooked || watched != m_hookedWidget.data())
        return QObject::eventFilter(watched, event);

    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int zDelta = verticalDelta(*wheel);
    // Events without a vertical distance (a tilted wheel, the begin and end marks of a touchpad
    // gesture) are swallowed too, but raise nothing: a zero zDelta would count as a step up.
    if (zDelta != 0) {
        const QPointF global = wheel->globalPosition();
        Q_EMIT WheelScroll(shiftOf(*wheel), static_cast<qint16>(zDelta),
                           static_cast<float>(global.x()), static_cast<float>(global.y()));
    }
    return true;
}

}  // namespace corvana::ui
