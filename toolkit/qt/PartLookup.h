#pragma once

#include <QPoint>

namespace toolkit {
class Part;
class Window;
struct PointerPicture;
} // namespace toolkit

namespace toolkit::qt {

// What the mouse finds at a point of a window's drawing area: the topmost
// visible part that takes the mouse decides, so a part without a tool tip or
// pointer of its own hides those of the parts beneath it.

// The part whose tool tip shows at the point, or null when none shows.
const Part* toolTipPartAt(const Window& window, QPoint point);
// The pointer picture shown at the point, or null for the arrow.
const PointerPicture* pointerAt(const Window& window, QPoint point);

} // namespace toolkit::qt
