#include "DrawingArea.h"

#include "PartLookup.h"

#include "toolkit/Desktop.h"
#include "toolkit/Window.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QtMath>

namespace toolkit::qt {

namespace {

// The drawing-area pixel under the mouse: at fractional positions of a scaled
// screen, the pixel that contains the point.
QPoint pixelAt(QPointF position)
{
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

} // namespace

DrawingArea::DrawingArea(Window& window, PixmapCache& pixmaps, QWidget* parent)
    : QWidget(parent)
    , window_(&window)
    , painter_(pixmaps)
{
    setFixedSize(window.design().size);
    setAttribute(Qt::WA_OpaquePaintEvent); // the background colour covers every pixel
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // for the parts' pointers
}

void DrawingArea::detach()
{
    window_ = nullptr;
}

bool DrawingArea::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void DrawingArea::showToolTip(const QHelpEvent& help)
{
    const Part* part = window_ ? toolTipPartAt(*window_, help.pos()) : nullptr;
    if (!part) {
        QToolTip::hideText();
        return;
    }
    // The tip goes once the mouse leaves the part it belongs to.
    QToolTip::showText(help.globalPos(), part->toolTip(), this, part->rect());
}

void DrawingArea::paintEvent(QPaintEvent*)
{
    if (!window_)
        return;
    {
        QPainter painter(this);
        painter_.paint(painter, *window_);
    }
    window_->desktop().painted(*window_);
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    if (window_)
        window_->desktop().mousePress(*window_, event->button(), event->modifiers(), pixelAt(event->position()));
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, wherever the mouse is.
    if (window_)
        window_->desktop().mouseRelease(*window_, event->button(), event->modifiers(), pixelAt(event->position()));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    showPointerAt(pixelAt(event->position()));
}

void DrawingArea::enterEvent(QEnterEvent* event)
{
    showPointerAt(pixelAt(event->position()));
}

void DrawingArea::showPointerAt(QPoint point)
{
    const PointerPicture* pointer = window_ ? pointerAt(*window_, point) : nullptr;
    const qint64 key = pointer ? pointer->image.cacheKey() : 0;
    const QPoint hotSpot = pointer ? pointer->hotSpot : QPoint();
    if (key == pointerKey_ && hotSpot == pointerHotSpot_)
        return;
    pointerKey_ = key;
    pointerHotSpot_ = hotSpot;
    if (pointer)
        setCursor(QCursor(QPixmap::fromImage(pointer->image), hotSpot.x(), hotSpot.y()));
    else
        unsetCursor();
}

} // namespace toolkit::qt
