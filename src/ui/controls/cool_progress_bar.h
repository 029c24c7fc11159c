// SPDX-License-Identifier: GPL-3.0-or-later
// CoolProgressBar: a value between Min and Max shown as a bar that uncovers a fixed colour
// gradient, computed once into a back buffer the size of the control; the wizard shows it while
// the scheme search runs. Colours are colour numbers with red in the lowest byte.
#pragma once

#include <QImage>
#include <QWidget>

namespace corvana::ui {

class CoolProgressBar : public QWidget {
    Q_OBJECT
    // The stored properties in the order in which a holder saves and reads them back.
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 Color2 READ Color2 WRITE setColor2)
    Q_PROPERTY(quint32 Color1 READ Color1 WRITE setColor1)
    Q_PROPERTY(qint16 Min READ Min WRITE setMin)
    Q_PROPERTY(qint16 Max READ Max WRITE setMax)
    Q_PROPERTY(qint16 Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(qint16 Value READ Value WRITE setValue)

public:
    explicit CoolProgressBar(QWidget* parent = nullptr);

    // The members in their order, each readable and writable.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 style);
    void Refresh();
    quint32 Color2() const { return m_color2; }
    void setColor2(quint32 colour);
    quint32 Color1() const { return m_color1; }
    void setColor1(quint32 colour);
    qint16 Orientation() const { return m_orientation; }
    void setOrientation(qint16 orientation);
    qint16 Value() const { return m_value; }
    void setValue(qint16 value);
    qint16 Min() const { return m_min; }
    void setMin(qint16 value);
    qint16 Max() const { return m_max; }
    void setMax(qint16 value);

    // How often the gradient was built: a change of Value must never rebuild it.
    int gradientBuilds() const { return m_builds; }
    // The painted length (horizontal) or the empty top part (vertical), in pixels.
    qint16 barExtent() const { return m_barExtent; }

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float X, float y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void rebuildGradient();
    // Brings barExtent up to date and asks for a repaint; the gradient stays as it is.
    void paintBar();
    qint16 computeBarExtent() const;
    // The area inside the border: the gradient's W × H.
    QRect innerRect() const;

    quint32 m_backColor;
    qint16 m_borderStyle = 0;
    quint32 m_color2 = 16777215;
    quint32 m_color1 = 16711680;
    qint16 m_min = 0;
    qint16 m_max = 100;
    qint16 m_orientation = 0;
    qint16 m_value = 100;
    QImage m_backbuffer;  // picBackbuffer
    bool m_bufferReady = false;
    qint16 m_barExtent = 0;
    int m_builds = 0;
    bool m_releaseEndsDoubleClick = false;
};

}  // namespace corvana::ui
