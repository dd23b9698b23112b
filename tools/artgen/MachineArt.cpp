// The machine's own hardware: the insert-coin lamp, the lever in its five
// poses and the coin that drops into the tray.

#include "Art.h"
#include "Paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace paint = art::paint;

QFont boldSans(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// ---------------------------------------------------------------- the lamp

constexpr QSize kLampSize(115, 70);
constexpr QRect kFace(6, 8, 92, 55);
constexpr QRect kFrame(3, 4, 98, 63); // a band 3 px wide at the sides, 4 px at top and bottom
constexpr QRect kSlotSurround(104, 4, 7, 62);
constexpr QRect kSlit(107, 6, 2, 59);
constexpr QRectF kInsertBox(12, 15, 83, 18);
constexpr QRectF kCoinBox(21, 41, 64, 18);

constexpr QColor kCharcoalLight(0x52, 0x52, 0x52);
constexpr QColor kCharcoalDark(0x0C, 0x0C, 0x0C);
constexpr QColor kMidGrey(0x6B, 0x6B, 0x6B);

constexpr QColor kUnlitFace(0xEF, 0x6B, 0x18);
constexpr QColor kUnlitFaceDark(0xE7, 0x63, 0x08);
constexpr QColor kUnlitFaceLight(0xFF, 0x6B, 0x21);
constexpr QColor kBevelLight(0xF7, 0xEF, 0x63);
constexpr QColor kBevelDark(0xAD, 0x6B, 0x10);

constexpr QColor kLitFaceCentre(0xFF, 0xA5, 0x39);
constexpr QColor kLitFaceEdge(0xFF, 0x9C, 0x21);
constexpr QColor kRimLight(0xE7, 0x7B, 0x08);
constexpr QColor kRimDark(0xA5, 0x31, 0x00);
constexpr QColor kWarmBandInner(0xAD, 0x8C, 0x7B);
constexpr QColor kWarmBandOuter(0x8C, 0x7B, 0x73);

// How far a face pixel lies from its top left (0) toward its bottom right (1).
double diagonal(const QRect& area, int x, int y)
{
    return 0.5 * (double(x - area.left()) / (area.width() - 1) + double(y - area.top()) / (area.height() - 1));
}

// The unlit glass is three oranges in an ordered dither, a little lighter
// toward the top, so it reads as a panel catching the room light.
void paintUnlitFace(QImage& image)
{
    static constexpr std::array<std::array<int, 4>, 4> kBayer = {
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    constexpr double kLightAtTop = 0.35;
    for (int y = kFace.top(); y <= kFace.bottom(); ++y) {
        const double light = kLightAtTop * (1.0 - 2.0 * (y - kFace.top()) / (kFace.height() - 1));
        for (int x = kFace.left(); x <= kFace.right(); ++x) {
            const double threshold = (kBayer[std::size_t(y % 4)][std::size_t(x % 4)] + 0.5) / 16.0;
            QColor colour = kUnlitFace;
            if (light > threshold)
                colour = kUnlitFaceLight;
            else if (-light > threshold)
                colour = kUnlitFaceDark;
            image.setPixelColor(x, y, colour);
        }
    }
    const auto bevel = [&image](int x, int y) {
        image.setPixelColor(x, y, paint::mixed(kBevelLight, kBevelDark, diagonal(kFace, x, y)));
    };
    for (int x = kFace.left(); x <= kFace.right(); ++x) {
        bevel(x, kFace.top());
        bevel(x, kFace.bottom());
    }
    for (int y = kFace.top(); y <= kFace.bottom(); ++y)
        bevel(kFace.left(), y);
}

// The lit glass glows brightest in the middle, and the glow warms the band.
void paintLitFace(QImage& image)
{
    const QPointF centre = QRectF(kFace).center();
    const double reach = std::hypot(kFace.width() / 2.0, kFace.height() / 2.0);
    for (int y = kFace.top(); y <= kFace.bottom(); ++y)
        for (int x = kFace.left(); x <= kFace.right(); ++x) {
            const bool rim = x == kFace.left() || x == kFace.right() || y == kFace.top() || y == kFace.bottom();
            const double fromCentre = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) / reach;
            image.setPixelColor(x, y,
                                rim ? paint::mixed(kRimLight, kRimDark, diagonal(kFace, x, y))
                                    : paint::mixed(kLitFaceCentre, kLitFaceEdge, fromCentre));
        }
    const int bandWidth = kFace.top() - kFrame.top();
    for (int y = kFrame.top(); y <= kFrame.bottom(); ++y)
        for (int x = kFrame.left(); x <= kFrame.right(); ++x) {
            if (kFace.contains(x, y))
                continue;
            const int out = std::max({kFace.left() - x, x - kFace.right(), kFace.top() - y, y - kFace.bottom()});
            image.setPixelColor(x, y, paint::mixed(kWarmBandInner, kWarmBandOuter, double(out - 1) / (bandWidth - 1)));
        }
}

// ---------------------------------------------------------------- the lever

constexpr QSize kLeverSize(116, 330);
constexpr QPointF kPivot(90, 311);
constexpr double kAxleTop = 304;
constexpr double kAxleBottom = 318;
constexpr double kRodWidthAtPivot = 14;
constexpr QRectF kElbow(80, 300, 20, 22); // the pivot's boss: out to x 99 and y 321

struct KnobPose {
    QPointF centre;
    double diameter;
};

constexpr std::array<KnobPose, 5> kKnobPoses = {{
    {{90, 29}, 43},  // at rest, upright
    {{74, 33}, 47},  // pull begun
    {{57, 70}, 52},  // half down
    {{41, 144}, 55}, // nearly down
    {{29, 249}, 59}, // fully pulled
}};

// Across a polished rod lit from the upper left: a dark edge, the grey body
// with one bright streak on the lit side, and a shadowed far side.
QGradientStops metalAcross()
{
    return {
        {0.00, QColor(0x1C, 0x1C, 0x1C)}, {0.10, QColor(0x4A, 0x4A, 0x4A)}, {0.20, QColor(0x6B, 0x6B, 0x6B)},
        {0.27, QColor(0xE7, 0xE7, 0xE7)}, {0.36, QColor(0x7B, 0x7B, 0x7B)}, {0.50, QColor(0x6B, 0x6B, 0x6B)},
        {0.72, QColor(0x5A, 0x5A, 0x5A)}, {0.84, QColor(0x4A, 0x4A, 0x4A)}, {0.90, QColor(0x63, 0x63, 0x63)},
        {0.95, QColor(0x2A, 0x2A, 0x2A)}, {1.00, QColor(0x0A, 0x0A, 0x0A)},
    };
}

void paintAxle(QPainter& painter)
{
    QLinearGradient across(0, kAxleTop, 0, kAxleBottom);
    across.setStops(metalAcross());
    painter.fillRect(QRectF(QPointF(-1, kAxleTop), QPointF(kPivot.x(), kAxleBottom)), across);
}

// The rod is a flat cylinder in its own frame (across -1..1, along 0..1)
// projected onto a trapezoid, so its shading widens with it toward the knob.
void paintRod(QPainter& painter, const KnobPose& knob)
{
    const QPointF along = knob.centre - kPivot;
    const double length = std::hypot(along.x(), along.y());
    const QPointF normal(-along.y() / length, along.x() / length); // points to the rod's left
    const double widthAtKnob = kRodWidthAtPivot + (knob.diameter - kKnobPoses[0].diameter) / 4.0;
    const QPolygonF unit({QPointF(-1, 0), QPointF(1, 0), QPointF(1, 1), QPointF(-1, 1)});
    const QPolygonF onScreen({kPivot + normal * (kRodWidthAtPivot / 2), kPivot - normal * (kRodWidthAtPivot / 2),
                              knob.centre - normal * (widthAtKnob / 2), knob.centre + normal * (widthAtKnob / 2)});
    QTransform projection;
    if (!QTransform::quadToQuad(unit, onScreen, projection))
        return;
    painter.save();
    painter.setTransform(projection);
    QLinearGradient across(-1, 0, 1, 0);
    across.setStops(metalAcross());
    painter.fillRect(QRectF(-1, 0, 2, 1), across);
    painter.restore();
}

// The boss where rod and axle meet, with the bolt the lever turns on.
void paintElbow(QPainter& painter)
{
    QRadialGradient body(kElbow.center() + QPointF(-3.5, -4), kElbow.width() * 0.78);
    body.setStops({{0.00, QColor(0xD6, 0xD6, 0xD6)},
                   {0.22, QColor(0x7B, 0x7B, 0x7B)},
                   {0.45, QColor(0x6B, 0x6B, 0x6B)},
                   {0.70, QColor(0x4A, 0x4A, 0x4A)},
                   {0.88, QColor(0x26, 0x26, 0x26)},
                   {1.00, QColor(0x10, 0x10, 0x10)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(kElbow);

    const QPointF bolt = kElbow.center();
    painter.setBrush(QColor(0x1C, 0x1C, 0x1C));
    painter.drawEllipse(bolt, 4.2, 4.2);
    QRadialGradient head(bolt + QPointF(-1.2, -1.2), 3.6);
    head.setStops({{0.0, QColor(0xE7, 0xE7, 0xE7)}, {0.45, QColor(0x7B, 0x7B, 0x7B)}, {1.0, QColor(0x3A, 0x3A, 0x3A)}});
    painter.setBrush(head);
    painter.drawEllipse(bolt, 3.2, 3.2);
}

// A glossy ball: bright red over most of it, falling to dark red at the lower
// right, a pink window of light at the upper left and a faint reflection
// along the lower rim.
void paintKnob(QPainter& painter, const KnobPose& knob)
{
    const double r = knob.diameter / 2.0;
    const QPointF c = knob.centre;
    painter.setPen(Qt::NoPen);

    QRadialGradient body(c + QPointF(-0.3 * r, -0.32 * r), 1.45 * r);
    body.setStops({{0.00, QColor(0xFF, 0x7B, 0x7B)},
                   {0.16, QColor(0xFF, 0x42, 0x42)},
                   {0.46, QColor(0xFF, 0x42, 0x42)},
                   {0.66, QColor(0xCE, 0x1E, 0x1E)},
                   {0.84, QColor(0x7B, 0x04, 0x04)},
                   {0.94, QColor(0x6B, 0x00, 0x00)},
                   {1.00, QColor(0x6B, 0x00, 0x00)}});
    painter.setBrush(body);
    painter.drawEllipse(c, r, r);

    // Light thrown back from below: a thin crescent just inside the lower right rim.
    QPainterPath crescent;
    crescent.addEllipse(c, r - 1.2, r - 1.2);
    QPainterPath cut;
    cut.addEllipse(c + QPointF(-0.09 * r, -0.09 * r), r - 1.0, r - 1.0);
    QLinearGradient glow(c, c + QPointF(0.7 * r, 0.7 * r));
    glow.setStops({{0.0, QColor(0xA5, 0x18, 0x18, 0)}, {1.0, QColor(0xB5, 0x21, 0x21, 140)}});
    painter.setBrush(glow);
    painter.drawPath(crescent.subtracted(cut));

    painter.save();
    painter.translate(c + QPointF(-0.34 * r, -0.42 * r));
    painter.rotate(-32);
    QRadialGradient shine(QPointF(0, 0), 0.36 * r);
    shine.setStops(
        {{0.0, QColor(0xFF, 0x7B, 0x7B)}, {0.7, QColor(0xFF, 0x7B, 0x7B)}, {1.0, QColor(0xFF, 0x7B, 0x7B, 0)}});
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(0, 0), 0.36 * r, 0.2 * r);
    painter.restore();
}

// ---------------------------------------------------------------- the coin

constexpr QSize kCoinSize(48, 48);
constexpr QPointF kCoinCentre(24, 24);
constexpr double kCoinRadius = 24;       // the disc's hard edge
constexpr double kCoinGoldRadius = 23;   // inside it, the outline ring
constexpr double kCoinFaceRadius = 18.5; // inside the raised rim

constexpr QColor kCoinOutline(0x5A, 0x3C, 0x08);
constexpr QColor kCoinFace(0xF7, 0xD6, 0x7B);
constexpr QColor kCoinRim(0xEF, 0xC6, 0x42);
constexpr QColor kCoinLight(0xFF, 0xF3, 0xB5);
constexpr QColor kCoinShade(0xB5, 0x84, 0x21);

void paintCoinRelief(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    QLinearGradient rim(kCoinCentre - QPointF(kCoinGoldRadius, kCoinGoldRadius) * 0.72,
                        kCoinCentre + QPointF(kCoinGoldRadius, kCoinGoldRadius) * 0.72);
    rim.setStops({{0.00, kCoinLight}, {0.15, kCoinRim}, {0.74, kCoinRim}, {1.00, kCoinShade}});
    painter.setBrush(rim);
    painter.drawEllipse(kCoinCentre, kCoinGoldRadius, kCoinGoldRadius);

    // The rim stands above the face: its inner wall is in shadow at the upper
    // left and catches the light at the lower right.
    QLinearGradient wall(kCoinCentre - QPointF(kCoinFaceRadius, kCoinFaceRadius) * 0.7,
                         kCoinCentre + QPointF(kCoinFaceRadius, kCoinFaceRadius) * 0.7);
    wall.setStops({{0.0, kCoinShade}, {0.45, kCoinRim}, {1.0, kCoinLight}});
    painter.setBrush(wall);
    painter.drawEllipse(kCoinCentre, kCoinFaceRadius + 1.2, kCoinFaceRadius + 1.2);
    painter.setBrush(kCoinFace);
    painter.drawEllipse(kCoinCentre, kCoinFaceRadius, kCoinFaceRadius);

    const QPainterPath dollar =
        paint::letteringIn(QStringLiteral("$"), boldSans(40), QRectF(16.5, 10, 15, 28), paint::Fit::Fill);
    painter.setBrush(kCoinLight);
    painter.drawPath(dollar.translated(-0.8, -0.8));
    painter.setBrush(kCoinShade);
    painter.drawPath(dollar.translated(0.9, 0.9));
    painter.setBrush(kCoinRim);
    painter.drawPath(dollar);
}

} // namespace

namespace art {

QImage insertCoinLamp(bool lit)
{
    QImage image(kLampSize, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        QLinearGradient charcoal(0, 0, kLampSize.width(), kLampSize.height());
        charcoal.setColorAt(0, kCharcoalLight);
        charcoal.setColorAt(1, kCharcoalDark);
        painter.fillRect(image.rect(), charcoal);
        // Frame and slot stand off the panel and throw a soft shadow down to the right.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QRect& raised : {kFrame, kSlotSurround})
            painter.fillRect(QRectF(raised).translated(1.5, 1.5), QColor(0, 0, 0, 90));
        painter.fillRect(kFrame, kMidGrey);
        painter.fillRect(kSlotSurround, kMidGrey);
        painter.fillRect(kSlit, Qt::black);
    }
    if (lit)
        paintLitFace(image);
    else
        paintUnlitFace(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QFont font = boldSans(26);
    // Each line of the caption fills its box exactly, so it sits on the rows and
    // columns the layout gives it, whatever the font's metrics.
    painter.drawPath(paint::letteringIn(QStringLiteral("Insert"), font, kInsertBox, paint::Fit::Fill));
    painter.drawPath(paint::letteringIn(QStringLiteral("Coin"), font, kCoinBox, paint::Fit::Fill));
    return image;
}

QImage lever(int frame)
{
    const KnobPose& knob = kKnobPoses[std::size_t(std::clamp(frame, 1, int(kKnobPoses.size())) - 1)];
    QImage image(kLeverSize, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxle(painter);
    paintRod(painter, knob);
    paintElbow(painter);
    paintKnob(painter, knob);
    return image;
}

QImage coin()
{
    // Painted opaque on the outline colour, so the gold's soft edge blends into
    // the outline; then cut out hard, as a GIF keeps no partial transparency.
    QImage image(kCoinSize, QImage::Format_ARGB32);
    image.fill(kCoinOutline);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintCoinRelief(painter);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - kCoinCentre.x(), y + 0.5 - kCoinCentre.y()) > kCoinRadius)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

} // namespace art
