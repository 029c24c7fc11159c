// SPDX-License-Identifier: GPL-3.0-or-later
// MWheel: takes the mouse wheel of one widget (the picture or the scroll bar of a sheet) and
// raises it as WheelScroll to the window that holds the control, so that both scroll the sheet
// alike. While hooked the captured widget never sees a wheel event; every other event reaches
// it unchanged.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace corvana::ui {

class MWheel : public QObject {
    Q_OBJECT

public:
    explicit MWheel(QObject* parent = nullptr);
    ~MWheel() override;

    // The widget whose wheel the control takes while hooked. Writing only records the widget; it
    // neither captures nor releases one. Write it while the control is not hooked.
    QWidget* captured() const { return m_capture; }
    void setCaptured(QWidget* widget) { m_capture = widget; }

    // Capture the recorded widget; without one, or when hooked already, nothing happens.
    void EnableWheel();
    // Release it; the widget is then exactly as before.
    void DisableWheel();
    bool isHooked() const { return m_hooked; }

Q_SIGNALS:
    // Shift: the modifier keys and mouse buttons (MK_* bits: 4 Shift, 8 Ctrl, 1 left, 2 right,
    // 16 middle button); zDelta: +120 per notch away from the user; X, y: the global cursor
    // position in pixels.
    void WheelScroll(qint16 Shift, qint16 zDelta, float X, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_capture;
    QPointer<QWidget> m_hookedWidget;
    bool m_hooked = false;
};

}  // namespace corvana::ui
