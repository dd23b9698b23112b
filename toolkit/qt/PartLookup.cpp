/*
 * Both lookups hit-test through Window::partAt and look no deeper, so null means no part there or
 * one with nothing set.
 */
#include "PartLookup.h"

#include "toolkit/Window.h"

namespace toolkit::qt {

const Part* toolTipPartAt(const Window& window, QPoint point)
{
    const Part* part = window.partAt(point);
    return part && !part->toolTip().isEmpty() ? part : nullptr;
}

const PointerPicture* pointerAt(const Window& window, QPoint point)
{
    const Part* part = window.partAt(point);
    return part && part->pointer() ? &*part->pointer() : nullptr;
}

} // namespace toolkit::qt
