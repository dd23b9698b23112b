#pragma once

#include "WindowPainter.h"

#include <QPoint>
#include <QWidget>

class QHelpEvent;

namespace toolkit {
class Window;
} // namespace toolkit

namespace toolkit::qt {

class PixmapCache;

// A window's drawing area, exactly the design's size: paints the window's
// parts and reports the mouse to the desktop in drawing-area pixels. It takes
// no keyboard focus; the keys go to the window around it.
class DrawingArea final : public QWidget {
    Q_OBJECT

public:
    DrawingArea(Window& window, PixmapCache& pixmaps, QWidget* parent);

    // The window is going away: nothing is drawn or reported for it after this.
    void detach();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void showToolTip(const QHelpEvent& help);
    void showPointerAt(QPoint point);

    Window* window_;
    WindowPainter painter_;
    // The picture pointer on show, by picture and hot spot; a null key is the arrow.
    qint64 pointerKey_ = 0;
    QPoint pointerHotSpot_;
};

} // namespace toolkit::qt
