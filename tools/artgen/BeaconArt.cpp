// The four frames of the red rotating beacon in the win announcement: a lamp
// on a grey metal base whose beam turns away from the viewer, to the left, at
// the viewer and to the right. Around the lamp, its beam and its base the
// frames are transparent, so the announcement's black or red ground shows.

#include "Art.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

constexpr QSize kBeaconSize(104, 48);

// The lamp stands on this vertical line, between pixel columns 51 and 52, so
// that frame 3 is frame 1 mirrored about it.
constexpr double kAxis = kBeaconSize.width() / 2.0;

// The metal base along the bottom edge; everything else stands on its top.
constexpr QRect kBase(27, 45, 50, 3);
constexpr double kBaseTop = kBase.top();

enum class Beam { Away, Left, AtViewer, Right };
constexpr std::array<Beam, 4> kBeamByIndex = {Beam::Away, Beam::Left, Beam::AtViewer, Beam::Right};

// The dim dome of the frame facing away, seen whole because nothing dazzles.
constexpr double kDimDomeHalfWidth = 34.0;
const QColor kDimGlassMiddle(0x5A, 0x00, 0x00);
const QColor kDimGlassShade(0x2C, 0x00, 0x00);
const QColor kDimGlassEdge(0x14, 0x00, 0x00);
const QColor kDimOutline(0x0A, 0x00, 0x00);

// The reflector's back, lit through the dome from the lamp in front of it.
constexpr double kDiscRadius = 10.0;
constexpr double kDiscCentreY = 21.0;
const QColor kDiscBright(0xF7, 0x42, 0x42);
const QColor kDiscMid(0xC6, 0x21, 0x21);
const QColor kDiscRim(0x6B, 0x08, 0x08);

// The lit glass dome of the frames with the beam to a side.
constexpr double kLitDomeHalfWidth = 22.0;
constexpr double kLitDomeTop = 3.0;
const QColor kGlassLit(0xF7, 0x39, 0x39);
const QColor kGlassMiddle(0xEF, 0x39, 0x39);
const QColor kGlassShade(0xD6, 0x31, 0x31);
const QColor kGlassOutline(0x52, 0x00, 0x00);
const QColor kGlassHighlight(0xFF, 0xB0, 0xB0, 0x90);

// The half-dome reflector inside, open towards the beam.
constexpr double kReflectorCentreY = 21.0;
constexpr double kReflectorRadius = 11.0;
constexpr double kReflectorDepth = 10.0;
constexpr double kMouthX = kAxis - 6.0;
const QColor kReflectorBack(0x6B, 0x00, 0x00);
const QColor kReflectorSheen(0xB5, 0x18, 0x18);
const QColor kReflectorGleam(0xFF, 0xCE, 0xCE);
const QColor kReflectorInside(0xFF, 0xC6, 0xC6);
const QColor kReflectorRim(0xFF, 0x73, 0x73);
const QColor kBulb(0xFF, 0xF4, 0xF0);

// The beam leaves the dome's side and fans out to the picture's edge, where it
// fills the whole height.
constexpr double kBeamCentreY = kReflectorCentreY;
constexpr double kBeamHalfHeightAtDome = 9.0;
constexpr double kBeamHalfHeightAtEdge = 32.0;
const QColor kBeamBright(0xE7, 0x00, 0x00);
// Where the beam ends at the edge it is all but black.
constexpr double kBeamFloor = 0.09;

// The dome facing the viewer is one glow.
constexpr double kGlowHalfWidth = 25.0;
const QColor kGlowMiddle(0xFF, 0x6B, 0x6B);
const QColor kGlowEdge(0xFF, 0x31, 0x31);

const QColor kStem(0x8C, 0x18, 0x18);
const QColor kStemDim(0x38, 0x0C, 0x0C);

// GIF pixels are either there or not: antialiased edges are mixed against a
// dark colour instead, which the eye takes for smoothing on the black ground.
const QColor kDarkEdge(0x18, 0x00, 0x00);
const QColor kGlowEdgeMix(0x7A, 0x00, 0x00);

// A dome with upright sides and a rounded top, from top down to the base.
QPainterPath domeShape(double halfWidth, double top, double shoulder)
{
    const double left = kAxis - halfWidth;
    const double right = kAxis + halfWidth;
    QPainterPath dome;
    dome.moveTo(left, kBaseTop);
    dome.lineTo(left, top + shoulder);
    dome.arcTo(QRectF(left, top, right - left, 2 * shoulder), 180, -180);
    dome.lineTo(right, kBaseTop);
    dome.closeSubpath();
    return dome;
}

// The base band shades from dark grey at its ends to a white highlight in its
// middle, its middle row the brightest.
void paintBase(QImage& layer)
{
    constexpr std::array<double, 3> rowLight = {0.88, 1.0, 0.68};
    constexpr int darkEnd = 0x4A;
    const double halfLength = kBase.width() / 2.0;
    for (int y = kBase.top(); y <= kBase.bottom(); ++y)
        for (int x = kBase.left(); x <= kBase.right(); ++x) {
            const double t = std::abs(x + 0.5 - kAxis) / halfLength;
            const double light = darkEnd + (255 - darkEnd) * (1.0 - std::pow(t, 1.4));
            const int v = int(std::lround(light * rowLight[std::size_t(y - kBase.top())]));
            layer.setPixel(x, y, qRgb(v, v, v));
        }
}

void paintStem(QPainter& painter, double top, const QColor& colour)
{
    painter.fillRect(QRectF(kAxis - 1.5, top, 3.0, kBaseTop - top), colour);
}

// The beam to the left; the frame with the beam to the right is its mirror.
void paintBeamToTheLeft(QImage& layer)
{
    const double fromX = kAxis - kLitDomeHalfWidth + 1.0;
    for (int x = 0; x < int(fromX); ++x) {
        const double along = (fromX - (x + 0.5)) / fromX;
        const double halfHeight = kBeamHalfHeightAtDome + (kBeamHalfHeightAtEdge - kBeamHalfHeightAtDome) * along;
        const double fade = kBeamFloor + (1.0 - kBeamFloor) * std::pow(1.0 - along, 1.3);
        for (int y = 0; y < layer.height(); ++y) {
            const double across = std::abs(y + 0.5 - kBeamCentreY) / halfHeight;
            if (across >= 1.0)
                continue;
            // Dark at the beam's rims, so that its hard edge does not show.
            const double light = std::max(kBeamFloor, fade * (1.0 - std::pow(across, 3.0)));
            layer.setPixel(x, y, qRgb(int(std::lround(kBeamBright.red() * light)), 0, 0));
        }
    }
}

// The lamp stands on the base and never paints over it.
void keepOffTheBase(QPainter& painter)
{
    painter.setClipRect(QRectF(0, 0, kBeaconSize.width(), kBaseTop));
}

void paintAway(QImage& layer)
{
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    keepOffTheBase(painter);
    const QPainterPath dome = domeShape(kDimDomeHalfWidth, 0.0, 26.0);
    QRadialGradient glass(QPointF(kAxis, kDiscCentreY), kDimDomeHalfWidth + 4);
    glass.setColorAt(0.0, kDimGlassMiddle);
    glass.setColorAt(0.55, kDimGlassShade);
    glass.setColorAt(1.0, kDimGlassEdge);
    painter.fillPath(dome, glass);
    painter.setPen(QPen(kDimOutline, 1.5));
    painter.drawPath(dome);
    painter.setPen(Qt::NoPen);

    paintStem(painter, kDiscCentreY + kDiscRadius - 1, kStemDim);
    const QPointF centre(kAxis, kDiscCentreY);
    QRadialGradient disc(centre + QPointF(-2.5, -3), kDiscRadius * 1.2);
    disc.setColorAt(0.0, kDiscBright);
    disc.setColorAt(0.6, kDiscMid);
    disc.setColorAt(1.0, kDiscRim);
    painter.setBrush(disc);
    painter.setPen(QPen(kDimOutline, 1.0));
    painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
}

void paintToTheLeft(QImage& layer)
{
    paintBeamToTheLeft(layer);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    keepOffTheBase(painter);
    const QPainterPath dome = domeShape(kLitDomeHalfWidth, kLitDomeTop, 16.0);
    QLinearGradient glass(kAxis - kLitDomeHalfWidth, 0, kAxis + kLitDomeHalfWidth, 0);
    glass.setColorAt(0.0, kGlassLit);
    glass.setColorAt(0.45, kGlassMiddle);
    glass.setColorAt(1.0, kGlassShade);
    painter.fillPath(dome, glass);

    paintStem(painter, kReflectorCentreY + kReflectorRadius - 2, kStem);

    // The bowl's back, curving away from the beam, then its mouth seen a
    // little from the side, lit from within.
    QPainterPath bowl;
    const QRectF bowlBox(kMouthX - kReflectorDepth, kReflectorCentreY - kReflectorRadius, 2 * kReflectorDepth,
                         2 * kReflectorRadius);
    bowl.moveTo(kMouthX, bowlBox.top());
    bowl.arcTo(bowlBox, 90, -180);
    bowl.closeSubpath();
    QRadialGradient back(QPointF(kMouthX + 4, kReflectorCentreY - 5), kReflectorRadius * 1.4);
    back.setColorAt(0.0, kReflectorGleam);
    back.setColorAt(0.4, kReflectorSheen);
    back.setColorAt(1.0, kReflectorBack);
    painter.fillPath(bowl, back);
    painter.setPen(Qt::NoPen);
    QRadialGradient inside(QPointF(kMouthX, kReflectorCentreY), kReflectorRadius);
    inside.setColorAt(0.0, kBulb);
    inside.setColorAt(0.35, kReflectorInside);
    inside.setColorAt(1.0, kReflectorRim);
    painter.setBrush(inside);
    painter.drawEllipse(QPointF(kMouthX, kReflectorCentreY), 3.0, kReflectorRadius);

    // A streak of light on the glass, then the dome's rim.
    QPainterPath streak;
    streak.addRoundedRect(QRectF(kAxis + 12, kLitDomeTop + 9, 3.0, 25.0), 1.5, 1.5);
    painter.fillPath(streak, kGlassHighlight);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGlassOutline, 1.2));
    painter.drawPath(dome);
}

void paintAtViewer(QImage& layer)
{
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow spills down over the middle of the base.
    QPainterPath spill;
    spill.addEllipse(QPointF(kAxis, kBaseTop), 14.0, 3.5);
    const QPainterPath glow = domeShape(kGlowHalfWidth, 0.0, 24.0).united(spill);
    QRadialGradient light(QPointF(kAxis, 24.0), 27.0);
    light.setColorAt(0.0, kGlowMiddle);
    light.setColorAt(0.35, kGlowMiddle);
    light.setColorAt(1.0, kGlowEdge);
    painter.fillPath(glow, light);
}

QImage paintedFrame(Beam beam)
{
    if (beam == Beam::Right)
        return paintedFrame(Beam::Left).mirrored(true, false);
    QImage layer = paint::blankLayer(kBeaconSize);
    paintBase(layer);
    switch (beam) {
    case Beam::Away: paintAway(layer); break;
    case Beam::Left: paintToTheLeft(layer); break;
    case Beam::AtViewer: paintAtViewer(layer); break;
    case Beam::Right: break;
    }
    // Pixels the frame covers at least half become opaque; the rest are transparent.
    QImage frame = paint::blankPicture(kBeaconSize);
    paint::stampHardEdged(frame, layer, beam == Beam::AtViewer ? kGlowEdgeMix : kDarkEdge);
    return frame;
}

} // namespace

QImage beacon(int index)
{
    return paintedFrame(kBeamByIndex.at(std::size_t(index)));
}

} // namespace art
