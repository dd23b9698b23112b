#pragma once

#include <QFont>

#include <unordered_map>

class QPainter;

namespace toolkit {
class Label;
class PicturePlace;
class Window;
} // namespace toolkit

namespace toolkit::qt {

class PixmapCache;

// Draws one window's drawing area as its model stands: the background colour,
// the background picture at its own size, then the visible parts from the
// bottom of the drawing order up, so transparent pixels show what lies beneath.
class WindowPainter {
public:
    explicit WindowPainter(PixmapCache& pixmaps);

    void paint(QPainter& painter, const Window& window);

private:
    void paintPicture(QPainter& painter, const PicturePlace& place);
    void paintLabel(QPainter& painter, const Label& label);
    const QFont& fontOf(const Label& label);

    PixmapCache& pixmaps_;
    std::unordered_map<const Label*, QFont> fonts_; // a label's font never changes
};

} // namespace toolkit::qt
