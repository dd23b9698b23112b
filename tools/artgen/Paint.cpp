/*
 * Helpers for raster layers and lettering. Layers are blurred and stamped in premultiplied form,
 * so clear pixels add no colour of their own, and stamping turns soft coverage into opaque pixels.
 * Text becomes an outline scaled into a box, ready to be painted as a path. No state is kept
 * between calls.
 */
#include "Paint.h"

#include <QFontInfo>
#include <QTransform>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art::paint {
namespace {

QImage transparentImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    // A QImage made from a size starts with uninitialised pixels, so it must be cleared before
    // anything is painted over it.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage blankLayer(QSize size)
{
    return transparentImage(size, QImage::Format_ARGB32_Premultiplied);
}

QImage blankPicture(QSize size)
{
    return transparentImage(size, QImage::Format_ARGB32);
}

// Clamps t to 0..1, so callers may overshoot either end. Alpha is dropped: the result is opaque.
QColor mixed(const QColor& from, const QColor& to, double t)
{
    const double u = std::clamp(t, 0.0, 1.0);
    const auto channel = [u](int a, int b) { return int(std::lround(a + (b - a) * u)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// Three rounds of a box average, along rows and then columns, come close to a Gaussian. The size
// stays the same, so a shape needs clear margin around it or its blur is cut off.
QImage blurred(const QImage& layer, int radius)
{
    QImage image = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const int span = 2 * radius + 1;
    std::vector<std::array<int, 4>> line;
    const auto pass = [&](bool horizontal) {
        const int length = horizontal ? width : height;
        const int lines = horizontal ? height : width;
        line.assign(std::size_t(length), {});
        for (int l = 0; l < lines; ++l) {
            const auto at = [&](int i) -> QRgb& {
                return reinterpret_cast<QRgb*>(image.scanLine(horizontal ? l : i))[horizontal ? i : l];
            };
            // The line is copied first because the results overwrite pixels that later sums still
            // have to subtract.
            for (int i = 0; i < length; ++i) {
                const QRgb p = at(i);
                line[std::size_t(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
            }
            // A running sum over the span around i; beyond the ends counts as clear.
            std::array<int, 4> sum{};
            const auto take = [&](int i, int sign) {
                if (i >= 0 && i < length)
                    for (std::size_t c = 0; c < 4; ++c)
                        sum[c] += sign * line[std::size_t(i)][c];
            };
            // Primes all but the leading pixel of the first window. With radius 2, pixel 0 then
            // sums pixels 0 to 2 and still divides by 5, so it fades toward the border.
            for (int i = -radius; i < radius; ++i)
                take(i, 1);
            for (int i = 0; i < length; ++i) {
                take(i + radius, 1);
                at(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                take(i - radius, -1);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    return image;
}

void stampHardEdged(QImage& picture, const QImage& layer, const QColor& edge)
{
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128)
                continue;
            // Lays the pixel over the edge colour. At alpha 128, a premultiplied 100 over an edge
            // of 200 gives 100 + 127 * 200 / 255 = 199.
            const auto channel = [a](int premultiplied, int under) {
                return std::clamp(premultiplied + (255 - a) * under / 255, 0, 255);
            };
            picture.setPixel(
                x, y,
                qRgb(channel(qRed(p), edge.red()), channel(qGreen(p), edge.green()), channel(qBlue(p), edge.blue())));
        }
}

QFont letteringFont(const QString& family, QFont::Weight weight, QFont::Style style)
{
    QFont font(family);
    font.setWeight(weight);
    font.setStyle(style);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A family that several foundries supply comes back as "Family [Foundry]".
    const QString found = QFontInfo(font).family();
    if (found.section(QStringLiteral(" ["), 0, 0) != family)
        qWarning("brassola-artgen: the font \"%s\" is missing; lettering falls back to \"%s\"", qPrintable(family),
                 qPrintable(found));
    return font;
}

QPainterPath letteringIn(const QString& text, const QFont& font, const QRectF& box, Fit fit)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Overlapping contours stay solid; the default odd-even rule would leave holes where they
    // cross.
    path.setFillRule(Qt::WindingFill);
    const QRectF bounds = path.boundingRect();
    double scaleX = box.width() / bounds.width();
    double scaleY = box.height() / bounds.height();
    if (fit == Fit::Keep)
        scaleX = scaleY = std::min(scaleX, scaleY);
    // Points pass through these steps last to first: centred on the origin, scaled, then moved to
    // the box's centre.
    QTransform placing;
    placing.translate(box.center().x(), box.center().y());
    placing.scale(scaleX, scaleY);
    placing.translate(-bounds.center().x(), -bounds.center().y());
    return placing.map(path);
}

} // namespace art::paint
