#include "Outline.h"

#include <QPainter>
#include <QRect>

namespace toolkit::qt {

void drawOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    // Filled strips rather than a stroked rectangle: no pen width or
    // antialiasing can make them spill outside the rectangle.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

} // namespace toolkit::qt
