#pragma once

// Helpers for the tests that check the committed pictures under assets/.

#include <QColor>
#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <map>
#include <optional>
#include <vector>

namespace assets_testing {

// What the GIF file itself says, read with giflib rather than through Qt,
// so that the palette and the transparent index are seen as written.
struct GifFacts {
    bool readable = false;
    QString version; // "GIF87a" or "GIF89a"
    int width = 0;
    int height = 0;
    int frames = 0;
    bool interlaced = false;
    int paletteSize = 0; // entries in the colour table used by the frame
    std::optional<int> transparentIndex;
};

inline QString assetPath(const QString& file)
{
    return QStringLiteral(BRASSOLA_ASSET_DIR "/") + file;
}

inline GifFacts readGifFacts(const QString& file)
{
    GifFacts facts;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(assetPath(file).toLocal8Bit().constData(), &error);
    if (!gif)
        return facts;
    if (DGifSlurp(gif) == GIF_OK) {
        facts.readable = true;
        facts.version = QString::fromLatin1(DGifGetGifVersion(gif)) == QLatin1String(GIF89_STAMP)
                            ? QStringLiteral("GIF89a")
                            : QStringLiteral("GIF87a");
        facts.width = gif->SWidth;
        facts.height = gif->SHeight;
        facts.frames = gif->ImageCount;
        if (gif->ImageCount > 0) {
            const SavedImage& frame = gif->SavedImages[0];
            facts.interlaced = frame.ImageDesc.Interlace;
            const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
            facts.paletteSize = map ? map->ColorCount : 0;
            GraphicsControlBlock gcb;
            if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK && gcb.TransparentColor != NO_TRANSPARENT_COLOR)
                facts.transparentIndex = gcb.TransparentColor;
        }
    }
    DGifCloseFile(gif, &error);
    return facts;
}

// The picture as the game sees it: decoded by Qt, transparent pixels with alpha 0.
inline QImage loadAsset(const QString& file)
{
    return QImage(assetPath(file)).convertToFormat(QImage::Format_ARGB32);
}

// Opaque colours of a region (alpha-0 pixels left out), with pixel counts.
inline std::map<QRgb, int> colourCounts(const QImage& image, const QRect& region)
{
    std::map<QRgb, int> counts;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) != 0)
                ++counts[p | 0xFF000000u];
        }
    return counts;
}

inline int transparentPixels(const QImage& image, const QRect& region)
{
    int n = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
    return n;
}

} // namespace assets_testing
