#pragma once

#include <QCache>
#include <QPixmap>

class QImage;

namespace toolkit::qt {

// Screen copies of the pictures, made once per picture and shared by every
// window, so a paint converts nothing that it has drawn before. Keyed by the
// picture's cache key, which every place sharing a holder's picture has too.
class PixmapCache {
public:
    PixmapCache();

    PixmapCache(const PixmapCache&) = delete;
    PixmapCache& operator=(const PixmapCache&) = delete;

    // A null pixmap for a null picture.
    QPixmap pixmapFor(const QImage& picture);

private:
    QCache<qint64, QPixmap> pixmaps_; // cost in KiB
};

} // namespace toolkit::qt
