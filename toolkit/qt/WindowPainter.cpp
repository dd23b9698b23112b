/*
 * Paints a whole window in layers on each call: background colour, background picture, then the
 * visible parts. The type of a part decides whether it is drawn as a picture, a label or an
 * outline. Pixmaps come from the shared cache, while label fonts are kept here between paints.
 */
#include "WindowPainter.h"

#include "Outline.h"
#include "PixmapCache.h"

#include "toolkit/Part.h"
#include "toolkit/Window.h"

#include <QPainter>

namespace toolkit::qt {

WindowPainter::WindowPainter(PixmapCache& pixmaps)
    : pixmaps_(pixmaps)
{
}

void WindowPainter::paint(QPainter& painter, const Window& window)
{
    // Pictures scaled to a stretched place or to a high-density screen stay smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Must cover the whole area: the widget is marked opaque, so Qt doesn't clear it first.
    painter.fillRect(QRect(QPoint(0, 0), window.design().size), window.backColor());
    if (!window.backgroundPicture().isNull())
        painter.drawPixmap(QPoint(0, 0), pixmaps_.pixmapFor(window.backgroundPicture()));

    const std::vector<Part*>& parts = window.parts();
    // The list is topmost first; going backwards lets upper parts cover lower ones.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        const Part& part = **it;
        if (!part.visible())
            continue;
        if (const auto* place = dynamic_cast<const PicturePlace*>(&part))
            paintPicture(painter, *place);
        else if (const auto* label = dynamic_cast<const Label*>(&part))
            paintLabel(painter, *label);
        else if (const auto* frame = dynamic_cast<const FrameShape*>(&part))
            drawOutline(painter, frame->rect(), frame->lineColor());
    }
}

void WindowPainter::paintPicture(QPainter& painter, const PicturePlace& place)
{
    QRect inside = place.rect();
    if (place.border()) {
        drawOutline(painter, inside, kBorderLineColor);
        // Keeps the picture off the border: a 50x40 place leaves 48x38, and one 2 pixels wide
        // leaves nothing.
        inside.adjust(1, 1, -1, -1);
    }
    if (place.picture().isNull() || inside.isEmpty())
        return;
    const QPixmap pixmap = pixmaps_.pixmapFor(place.picture());
    if (place.stretch()) {
        painter.drawPixmap(inside, pixmap);
        return;
    }
    // At its own size from the top-left corner; whatever the place can't hold is cut off.
    const QSize shown = inside.size().boundedTo(place.picture().size());
    // Source and target sizes match, so nothing is scaled: a 100x80 picture in a 60x90 space shows
    // its left 60x80.
    painter.drawPixmap(QRect(inside.topLeft(), shown), pixmap, QRect(QPoint(0, 0), shown));
}

void WindowPainter::paintLabel(QPainter& painter, const Label& label)
{
    if (label.text().isEmpty())
        return;
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    // Without save and restore, this label's clip would cut off the parts painted after it.
    painter.save();
    painter.setClipRect(label.rect());
    painter.setFont(fontOf(label));
    painter.setPen(label.foreColor());
    painter.drawText(label.rect(), flags, label.text());
    painter.restore();
}

const QFont& WindowPainter::fontOf(const Label& label)
{
    auto found = fonts_.find(&label);
    if (found == fonts_.end())
        found = fonts_.emplace(&label, designFont(label.font())).first;
    return found->second;
}

} // namespace toolkit::qt
