#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace toolkit::qt {

// The colour of the single lines the desktop draws itself: a bordered
// picture place's border and the thin border of a window without a title.
inline const QColor kBorderLineColor{0x00, 0x00, 0x00};

// A one-pixel line along the inside of the rectangle, exact at any scale.
void drawOutline(QPainter& painter, const QRect& rect, const QColor& color);

} // namespace toolkit::qt
