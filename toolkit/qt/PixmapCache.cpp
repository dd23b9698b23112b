#include "PixmapCache.h"

#include <QImage>

#include <algorithm>

namespace toolkit::qt {

namespace {

// Far more than all the pictures of all the windows together; it only keeps
// pictures that a program makes afresh from piling up.
constexpr qsizetype kBudgetKiB = 64 * 1024;
constexpr qsizetype kBytesPerPixel = 4;

} // namespace

PixmapCache::PixmapCache()
    : pixmaps_(kBudgetKiB)
{
}

QPixmap PixmapCache::pixmapFor(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const qint64 key = picture.cacheKey();
    if (const QPixmap* cached = pixmaps_.object(key))
        return *cached;
    QPixmap pixmap = QPixmap::fromImage(picture);
    const qsizetype cost =
        std::max<qsizetype>(1, qsizetype(picture.width()) * picture.height() * kBytesPerPixel / 1024);
    pixmaps_.insert(key, new QPixmap(pixmap), cost); // the cache owns its copy
    return pixmap;
}

} // namespace toolkit::qt
