// The main window's own pictures: the five reel symbols, the coin tray strip
// and the window icon.

#include "Art.h"
#include "Paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art {
namespace {

constexpr int kSymbolSize = 64;
// Symbols are painted at four times their size and averaged down, which
// antialiases them far better than the painter alone does at 64 px.
constexpr int kSuper = 4;

const QColor kOutline(0x00, 0x00, 0x00);

// ---- Layers -----------------------------------------------------------------

QImage superLayer()
{
    return paint::blankLayer(QSize(kSymbolSize, kSymbolSize) * kSuper);
}

// Averages each kSuper x kSuper block; premultiplied, so edges stay clean.
QImage averagedDown(const QImage& big)
{
    const QImage source = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage small(source.width() / kSuper, source.height() / kSuper, QImage::Format_ARGB32_Premultiplied);
    constexpr int samples = kSuper * kSuper;
    for (int y = 0; y < small.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y * kSuper + sy)) + x * kSuper;
                for (int sx = 0; sx < kSuper; ++sx) {
                    a += qAlpha(in[sx]);
                    r += qRed(in[sx]);
                    g += qGreen(in[sx]);
                    b += qBlue(in[sx]);
                }
            }
            out[x] = qRgba((r + samples / 2) / samples, (g + samples / 2) / samples, (b + samples / 2) / samples,
                           (a + samples / 2) / samples);
        }
    }
    return small;
}

// The reel strip behind every symbol: mid grey at the top and bottom edges,
// white across the middle rows, shaded like a drum turning away from the eye.
QImage reelGround()
{
    QImage ground(kSymbolSize, kSymbolSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSymbolSize; ++y) {
        const double middle = (kSymbolSize - 1) / 2.0;
        const double fromMiddle = std::abs(y - middle) / middle;
        constexpr double plateau = 0.30;
        const double t = std::clamp((fromMiddle - plateau) / (1.0 - plateau), 0.0, 1.0);
        const int v = int(std::lround(255.0 - 127.0 * std::pow(t, 1.6)));
        for (int x = 0; x < kSymbolSize; ++x)
            ground.setPixel(x, y, qRgb(v, v, v));
    }
    return ground;
}

// ---- Painting helpers ---------------------------------------------------------

void beginSymbol(QPainter& p, QImage& layer)
{
    p.begin(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);
}

void strokeOutline(QPainter& p, const QPainterPath& path, double width, const QColor& colour = kOutline)
{
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A soft glossy highlight: white fading out towards the rim of an ellipse.
void gloss(QPainter& p, const QPointF& centre, double rx, double ry, double angle, int alpha)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.45, QColor(255, 255, 255, alpha * 3 / 4));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

QPointF onEllipse(double rx, double ry, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {rx * std::cos(a), ry * std::sin(a)};
}

// A small repeatable scatter for texture (pores, dimples), the same every run.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed)
        : state_(seed)
    {
    }
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    std::uint32_t state_;
};

// ---- 0: orange ------------------------------------------------------------------

// Half an orange with its cut face tilted towards the viewer. The bowl under
// the face is the lower half of the fruit's outline circle.
void paintOrange(QPainter& p)
{
    p.translate(32, 25.5);
    p.rotate(-9);
    const double r = 27.2;
    const double faceRy = 13.2;
    const QRectF face(-r, -faceRy, 2 * r, 2 * faceRy);

    QPainterPath silhouette;
    silhouette.moveTo(-r, 0);
    silhouette.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, 180);
    silhouette.arcTo(face, 0, 180);
    silhouette.closeSubpath();

    // Peel: lit from the upper left, darkening into the bowl.
    QRadialGradient peel(QPointF(-8, 6), 36, QPointF(-12, 4));
    peel.setColorAt(0.0, QColor(0xFFC45A));
    peel.setColorAt(0.35, QColor(0xFF9A1C));
    peel.setColorAt(0.72, QColor(0xEC6C04));
    peel.setColorAt(1.0, QColor(0xA44000));
    p.setPen(Qt::NoPen);
    p.setBrush(peel);
    p.drawPath(silhouette);

    // Dimpled skin, faintly.
    p.save();
    p.setClipPath(silhouette);
    Scatter dimples(7);
    for (int i = 0; i < 70; ++i) {
        const double a = 200 + 140 * dimples.next();
        const double d = 0.55 + 0.42 * dimples.next();
        const QPointF at = onEllipse(r * d, r * d, a);
        p.setBrush(QColor(150, 60, 0, 60));
        p.drawEllipse(at, 0.45, 0.45);
    }
    p.restore();
    gloss(p, QPointF(-16, 13.5), 10, 3.6, 46, 185);
    gloss(p, QPointF(-15, 14.5), 3.6, 1.3, 46, 240);

    // Cut face: zest ring, white pith, then the segments.
    p.setBrush(QColor(0xFFA62A));
    p.drawEllipse(face);
    p.setBrush(QColor(0xFFF6E4));
    p.drawEllipse(QPointF(0, 0), r * 0.90, faceRy * 0.88);

    p.save();
    const double fleshR = r * 0.83;
    p.scale(1.0, faceRy * 0.80 / fleshR);
    QRadialGradient flesh(QPointF(0, 0), fleshR);
    flesh.setColorAt(0.0, QColor(0xFFB050));
    flesh.setColorAt(0.3, QColor(0xFF8A20));
    flesh.setColorAt(0.75, QColor(0xF65A16));
    flesh.setColorAt(1.0, QColor(0xE23C10));
    constexpr int segments = 10;
    for (int k = 0; k < segments; ++k) {
        const double a0 = k * 360.0 / segments + 8;
        const double a1 = a0 + 360.0 / segments;
        const double mid = (a0 + a1) / 2;
        QPainterPath wedge;
        wedge.moveTo(onEllipse(fleshR * 0.16, fleshR * 0.16, mid));
        for (int s = 0; s <= 8; ++s)
            wedge.lineTo(onEllipse(fleshR, fleshR, a0 + 4.5 + (a1 - a0 - 9.0) * s / 8));
        wedge.closeSubpath();
        p.setBrush(flesh);
        p.drawPath(wedge);
        // A juicy sparkle in each segment.
        p.setBrush(QColor(255, 236, 200, 150));
        p.drawEllipse(onEllipse(fleshR * 0.62, fleshR * 0.62, mid - 4), 1.1, 1.1);
    }
    p.setBrush(QColor(0xFFF6E4));
    p.drawEllipse(QPointF(0, 0), fleshR * 0.11, fleshR * 0.11);
    p.restore();

    gloss(p, QPointF(-9, -5.5), 12, 4, -6, 130);
    strokeOutline(
        p,
        [&] {
            QPainterPath rim;
            rim.addEllipse(face);
            return rim;
        }(),
        1.1);
    strokeOutline(p, silhouette, 1.9);
}

// ---- 1: lemon -------------------------------------------------------------------

QPainterPath lemonShape()
{
    // An ellipse drawn out into a small nub at each end, the blossom end larger.
    QPainterPath path;
    constexpr int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        const double c = std::cos(t);
        const double s = std::sin(t);
        const double nub = (c > 0 ? 5.0 : 3.4) * std::pow(std::abs(c), 44);
        const double x = 22.5 * c + (c > 0 ? nub : -nub);
        const double y = 17.0 * s * (1.0 - 0.10 * std::pow(std::abs(c), 4));
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    path.closeSubpath();
    return path;
}

void paintLemon(QPainter& p)
{
    p.translate(32, 32.5);
    p.rotate(-24);
    const QPainterPath lemon = lemonShape();

    QRadialGradient body(QPointF(-5, -5), 30, QPointF(-8, -8));
    body.setColorAt(0.0, QColor(0xFFFBC8));
    body.setColorAt(0.22, QColor(0xFFF060));
    body.setColorAt(0.55, QColor(0xFFDA14));
    body.setColorAt(0.82, QColor(0xEDB406));
    body.setColorAt(1.0, QColor(0xB47E00));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(lemon);

    // Ochre shading along the lower side and pores in the rind.
    p.save();
    p.setClipPath(lemon);
    QLinearGradient shade(QPointF(0, 4), QPointF(0, 18));
    shade.setColorAt(0.0, QColor(190, 130, 0, 0));
    shade.setColorAt(1.0, QColor(170, 110, 0, 190));
    p.setBrush(shade);
    p.drawRect(QRectF(-30, 0, 60, 20));
    Scatter pores(11);
    for (int i = 0; i < 90; ++i) {
        const double x = -22 + 44 * pores.next();
        const double y = -16 + 32 * pores.next();
        p.setBrush(QColor(170, 120, 0, 55));
        p.drawEllipse(QPointF(x, y), 0.4, 0.4);
    }
    p.restore();

    gloss(p, QPointF(-6, -8.5), 13, 4.6, -6, 200);
    // The shine of the waxy rind: a crisp white streak along the upper side.
    QPainterPath streak;
    streak.moveTo(-15, -5.5);
    streak.cubicTo(QPointF(-12, -11.5), QPointF(-4, -13), QPointF(3, -12.5));
    p.strokePath(streak, QPen(QColor(255, 255, 255, 235), 2.0, Qt::SolidLine, Qt::RoundCap));
    gloss(p, QPointF(-10.5, -10), 2.2, 1.6, -30, 255);
    gloss(p, QPointF(12, 9), 4, 1.4, -20, 70);
    strokeOutline(p, lemon, 1.9);
}

// ---- 2: watermelon --------------------------------------------------------------

void paintWatermelon(QPainter& p)
{
    p.translate(32, 28.5);
    p.rotate(-7);
    // The slice is the fruit's disc less a larger disc above it: a crescent.
    const QPointF centre(0, -8);
    const double r = 28.6;
    const auto disc = [](const QPointF& c, double radius) {
        QPainterPath d;
        d.addEllipse(c, radius, radius);
        return d;
    };
    QPainterPath cut;
    cut.addEllipse(QPointF(0, -70), 66, 66);
    const QPainterPath slice = disc(centre, r).subtracted(cut);
    const QPainterPath rind = slice.intersected(disc(centre, r - 3.6));
    const QPainterPath whiteLine = slice.intersected(disc(centre, r - 5.4));
    const QPainterPath flesh = slice.intersected(disc(centre, r - 6.8));

    // Green skin with darker stripes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E8B2A));
    p.drawPath(slice);
    p.save();
    p.setClipPath(slice);
    for (int k = 0; k < 14; ++k) {
        const double a = 180 + k * 13.0 - 2;
        QPainterPath stripe;
        stripe.moveTo(centre);
        stripe.lineTo(centre + onEllipse(r + 2, r + 2, a));
        stripe.lineTo(centre + onEllipse(r + 2, r + 2, a + 6));
        stripe.closeSubpath();
        p.setBrush(QColor(0x13581A));
        p.drawPath(stripe);
    }
    p.restore();
    p.setBrush(QColor(0xC4EC8C));
    p.drawPath(rind);
    p.setBrush(QColor(0xFFFFFF));
    p.drawPath(whiteLine);

    QRadialGradient red(centre, r - 6.8, centre + QPointF(-6, 4));
    red.setColorAt(0.0, QColor(0xFF8088));
    red.setColorAt(0.55, QColor(0xFF3848));
    red.setColorAt(0.85, QColor(0xEE1430));
    red.setColorAt(1.0, QColor(0xC40822));
    p.setBrush(red);
    p.drawPath(flesh);

    // Black seeds in an arc, each pointing at the heart of the fruit.
    struct Seed {
        double angle;
        double depth;
    };
    constexpr std::array<Seed, 11> seeds = {{{52, 20},
                                             {68, 21.5},
                                             {84, 22},
                                             {100, 22},
                                             {116, 21.5},
                                             {132, 20},
                                             {62, 13.5},
                                             {80, 15},
                                             {98, 15},
                                             {116, 13.5},
                                             {134, 12.5}}};
    for (const Seed& s : seeds) {
        p.save();
        p.translate(centre + onEllipse(s.depth, s.depth, s.angle));
        p.rotate(s.angle - 90);
        QPainterPath seed;
        seed.moveTo(0, -2.4);
        seed.cubicTo(1.6, -1.0, 1.7, 1.8, 0, 2.2);
        seed.cubicTo(-1.7, 1.8, -1.6, -1.0, 0, -2.4);
        p.setBrush(QColor(0x120808));
        p.drawPath(seed);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(-0.5, 0.6), 0.45, 0.65);
        p.restore();
    }

    p.save();
    p.setClipPath(flesh);
    gloss(p, QPointF(-8, -5), 12, 3.2, 6, 150);
    p.restore();
    strokeOutline(p, slice, 1.9);
}

// ---- 3: cherries ----------------------------------------------------------------

void paintCherry(QPainter& p, const QPointF& c, double radius)
{
    QRadialGradient body(c + QPointF(-3.5, -4), radius * 1.25, c + QPointF(-5, -5.5));
    body.setColorAt(0.0, QColor(0xFF8090));
    body.setColorAt(0.18, QColor(0xF42A40));
    body.setColorAt(0.6, QColor(0xCC0A22));
    body.setColorAt(0.9, QColor(0x7C0414));
    body.setColorAt(1.0, QColor(0x5A000C));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);

    // Light thrown back from below, then the dimple the stalk grows from.
    p.save();
    QPainterPath ball;
    ball.addEllipse(c, radius, radius);
    p.setClipPath(ball);
    p.setPen(QPen(QColor(255, 110, 120, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - radius + 1.6, c.y() - radius + 1.6, 2 * radius - 3.2, 2 * radius - 3.2), -10 * 16,
              -70 * 16);
    p.setPen(QPen(QColor(60, 0, 8, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 2.4, c.y() - radius - 1.2, 4.8, 3.6), 200 * 16, 140 * 16);
    p.restore();

    gloss(p, c + QPointF(-4.5, -5), 4.2, 2.6, -35, 230);
    gloss(p, c + QPointF(-4.8, -5.2), 1.6, 1.0, -35, 255);
    strokeOutline(p, ball, 1.7);
}

void paintCherries(QPainter& p)
{
    const QPointF left(18.5, 45.0);
    const QPointF right(43.5, 46.0);
    const double radius = 12.3;
    const QPointF joint(35.5, 8.5);

    QPainterPath leftStalk;
    leftStalk.moveTo(left + QPointF(0.5, -radius + 1.5));
    leftStalk.cubicTo(QPointF(20, 24), QPointF(27, 12), joint);
    QPainterPath rightStalk;
    rightStalk.moveTo(right + QPointF(-0.5, -radius + 1.5));
    rightStalk.cubicTo(QPointF(43, 24), QPointF(39, 14), joint);
    for (const QPainterPath& stalk : {leftStalk, rightStalk}) {
        p.strokePath(stalk, QPen(QColor(0x1A3C0C), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(stalk, QPen(QColor(0x62A832), 1.5, Qt::SolidLine, Qt::RoundCap));
    }

    // One leaf where the stalks meet.
    QPainterPath leaf;
    leaf.moveTo(joint);
    leaf.cubicTo(QPointF(41, 0.5), QPointF(53, 0.5), QPointF(60, 6.5));
    leaf.cubicTo(QPointF(53, 15.5), QPointF(42, 15.5), joint);
    leaf.closeSubpath();
    QLinearGradient green(QPointF(44, 2), QPointF(48, 15));
    green.setColorAt(0.0, QColor(0x9EDC4A));
    green.setColorAt(0.5, QColor(0x5EAE2A));
    green.setColorAt(1.0, QColor(0x2C7416));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(leaf);
    QPainterPath rib;
    rib.moveTo(joint + QPointF(1, 0));
    rib.quadTo(QPointF(48, 6.5), QPointF(58.5, 6.5));
    p.strokePath(rib, QPen(QColor(0xD4F29A), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const double x = 41 + k * 4.2;
        QPainterPath vein;
        vein.moveTo(x, 7.0);
        vein.lineTo(x + 2.6, 3.6 + k * 0.3);
        vein.moveTo(x, 7.2);
        vein.lineTo(x + 2.4, 10.8 - k * 0.4);
        p.strokePath(vein, QPen(QColor(180, 230, 120, 150), 0.5, Qt::SolidLine, Qt::RoundCap));
    }
    gloss(p, QPointF(47, 4.2), 5, 1.4, 4, 110);
    strokeOutline(p, leaf, 1.2, QColor(0x0E2A06));
    p.setBrush(QColor(0x2A5A14));
    p.setPen(QPen(QColor(0x0E2A06), 0.8));
    p.drawEllipse(joint, 1.6, 1.6);

    paintCherry(p, left, radius);
    paintCherry(p, right, radius);
}

// ---- 4: bar ---------------------------------------------------------------------

void paintBar(QPainter& p)
{
    const QRectF band(4, 16.5, 56, 31);
    QPainterPath plate;
    plate.addRoundedRect(band, 4, 4);

    QLinearGradient blue(band.topLeft(), band.bottomLeft());
    blue.setColorAt(0.0, QColor(0x2A4CC8));
    blue.setColorAt(0.45, QColor(0x102C96));
    blue.setColorAt(0.55, QColor(0x0A2080));
    blue.setColorAt(1.0, QColor(0x040E4C));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(plate);

    // White lines along the top and the bottom of the band.
    const QPen white(QColor(0xFFFFFF), 1.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(white);
    p.drawLine(QPointF(band.left() + 3, band.top() + 2.6), QPointF(band.right() - 3, band.top() + 2.6));
    p.drawLine(QPointF(band.left() + 3, band.bottom() - 2.6), QPointF(band.right() - 3, band.bottom() - 2.6));
    p.setPen(Qt::NoPen);

    // The word, built large and scaled down so no hinting bends it, as large as
    // fits in the middle of the band and a little below its centre line.
    QRectF wordBox(0, 0, 48, 21.5);
    wordBox.moveCenter(band.center() + QPointF(0, 0.3));
    const QPainterPath word = paint::letteringIn(
        QStringLiteral("Bar"), paint::letteringFont(QStringLiteral("C059"), QFont::Bold), wordBox, paint::Fit::Keep);

    strokeOutline(p, word, 2.6, QColor(0x1A0E00));
    const QRectF wb = word.boundingRect();
    QLinearGradient gold(wb.topLeft(), wb.bottomLeft());
    gold.setColorAt(0.0, QColor(0xFFFAB0));
    gold.setColorAt(0.35, QColor(0xFFE830));
    gold.setColorAt(0.7, QColor(0xFFC400));
    gold.setColorAt(1.0, QColor(0xE09000));
    p.setBrush(gold);
    p.drawPath(word);

    // The band is glossy like enamel.
    p.save();
    p.setClipPath(plate);
    QLinearGradient shine(band.topLeft(), QPointF(band.left(), band.center().y()));
    shine.setColorAt(0.0, QColor(255, 255, 255, 70));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRect(QRectF(band.left(), band.top(), band.width(), band.height() / 2));
    p.restore();
    strokeOutline(p, plate, 1.5, QColor(0x000818));
}

using SymbolPainter = void (*)(QPainter&);
constexpr std::array<SymbolPainter, 5> kSymbolPainters = {paintOrange, paintLemon, paintWatermelon, paintCherries,
                                                          paintBar};

// ---- Tray strip -------------------------------------------------------------------

constexpr int kTrayWidth = 457;
constexpr int kTrayHeight = 69;
// From the dark floor of the tray out to the rim; each step a couple of
// pixels wide, about twenty pixels in all.
constexpr std::array<int, 9> kTrayGreys = {0x17, 0x1F, 0x27, 0x2E, 0x36, 0x3E, 0x46, 0x4D, 0x55};
constexpr std::array<int, 8> kTrayStepWidths = {3, 2, 3, 2, 3, 2, 3, 2}; // from the rim inwards

} // namespace

QImage fruit(int index)
{
    QImage layer = superLayer();
    QPainter p;
    beginSymbol(p, layer);
    kSymbolPainters.at(std::size_t(index))(p);
    p.end();
    const QImage symbol = averagedDown(layer);

    // A soft shadow down and to the right lifts the symbol off the strip.
    QImage shadow = superLayer();
    {
        QPainter s(&shadow);
        s.drawImage(QPointF(0.8 * kSuper, 1.8 * kSuper), layer);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(40, 40, 40, 120));
    }
    const QImage softShadow = averagedDown(paint::blurred(shadow, 3));

    QImage picture = reelGround();
    QPainter out(&picture);
    out.drawImage(0, 0, softShadow);
    out.drawImage(0, 0, symbol);
    out.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage trayStrip()
{
    QImage tray(kTrayWidth, kTrayHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kTrayHeight; ++y)
        for (int x = 0; x < kTrayWidth; ++x) {
            // Left, right and bottom walls slope up to the rim; the top is open.
            const int fromRim = std::min({x, kTrayWidth - 1 - x, kTrayHeight - 1 - y});
            int step = 8;
            int inner = 0;
            for (int width : kTrayStepWidths) {
                inner += width;
                if (fromRim < inner)
                    break;
                --step;
            }
            const int v = kTrayGreys[std::size_t(std::max(step, 0))];
            tray.setPixel(x, y, qRgb(v, v, v));
        }
    return tray;
}

QImage dollarIcon()
{
    // Drawn pixel by pixel: at 16 px a font would blur into mush. '#' is the
    // bright green sign; a dark-green rim one pixel wide all round it makes it
    // read on light and dark title bars alike.
    static constexpr std::array<const char*, 16> sign = {
        "................", ".......##.......", ".....######.....", "....#########...",
        "...###.##..##...", "...##..##.......", "...###.##.......", "....#######.....",
        ".....#######....", ".......##.###...", ".......##..##...", "...##..##.###...",
        "...#########....", ".....######.....", ".......##.......", "................",
    };
    const QRgb bright = qRgb(0x00, 0xFF, 0x00);
    const QRgb dark = qRgb(0x00, 0x80, 0x00);
    const auto inSign = [](int x, int y) {
        return x >= 0 && x < 16 && y >= 0 && y < 16 && sign[std::size_t(y)][x] == '#';
    };
    QImage icon = paint::blankPicture(QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || inSign(x + dx, y + dy);
            if (inSign(x, y))
                icon.setPixel(x, y, bright);
            else if (rim)
                icon.setPixel(x, y, dark);
        }
    return icon;
}

} // namespace art
