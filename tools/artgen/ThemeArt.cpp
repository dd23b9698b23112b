// The theme backgrounds of the main window. All of them share one layout,
// fitted to the parts that lie over them: title art at the top left, a frame
// around each reel, the coin and credit panel, and the opening over the coin
// tray. The layout and the drawing it needs live here once, so that a theme
// only chooses its ground, its lettering and its colours.

#include "Art.h"
#include "Paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {
namespace {

// ---- The layout every theme shares -------------------------------------------

constexpr QSize kBackgroundSize(524, 350);

// Title art stays in the top-left corner, above the reel frames.
constexpr QRect kTitleArea(0, 0, 391, 136);

// The insert-coin lamp lies here; a theme shows only its ground around it.
constexpr QRect kLampPlace(400, 32, 115, 70);

// Reel frames, the panel border and the tray surround, where a theme draws
// them as lines, are lines of this width just outside what they surround.
constexpr int kLineWidth = 5;

constexpr int kReelCount = 4;
constexpr int kReelTop = 145;
constexpr int kReelSide = 64;
constexpr std::array<int, kReelCount> kReelLeft = {25, 110, 194, 279};

// The symbol on the reel covers this square wholly.
constexpr QRect reelPlace(int reel)
{
    return QRect(kReelLeft[std::size_t(reel)], kReelTop, kReelSide, kReelSide);
}

constexpr QRect reelFrame(int reel)
{
    return reelPlace(reel).adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);
}

// The counter panel is a column of four rows, top to bottom; the counters'
// labels lie over the two fields.
enum class PanelRow { CoinsHeader, CoinsField, CreditsHeader, CreditsField };
constexpr std::array<PanelRow, 4> kPanelRows = {PanelRow::CoinsHeader, PanelRow::CoinsField, PanelRow::CreditsHeader,
                                                PanelRow::CreditsField};
constexpr int kPanelLeft = 393;
constexpr int kPanelTop = 139;
constexpr int kPanelWidth = 77;
constexpr int kPanelRowHeight = 21;
constexpr int kPanelBarHeight = 4;
constexpr int kPanelBarCount = 3;
constexpr int kPanelHeight = int(kPanelRows.size()) * kPanelRowHeight + kPanelBarCount * kPanelBarHeight;

constexpr QRect panelRow(PanelRow row)
{
    return QRect(kPanelLeft, kPanelTop + int(row) * (kPanelRowHeight + kPanelBarHeight), kPanelWidth, kPanelRowHeight);
}

// Bar 0 lies under the coins header, bar 2 over the credits field.
constexpr QRect panelBar(int bar)
{
    return QRect(kPanelLeft, kPanelTop + kPanelRowHeight + bar * (kPanelRowHeight + kPanelBarHeight), kPanelWidth,
                 kPanelBarHeight);
}

constexpr QRect kPanelFrame =
    QRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight).adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);

// The tray strip covers the opening; it runs out at the picture's bottom edge,
// so its surround has a top and two sides only.
constexpr QRect kTrayOpening(35, 281, 457, 69);
constexpr QRect kTrayFrame = kTrayOpening.adjusted(-kLineWidth, -kLineWidth, kLineWidth, 0);

// A line of kLineWidth running just inside outer, on all four sides or, open,
// on all but the bottom.
struct Ring {
    QRect outer;
    bool closed = true;
};

std::vector<Ring> layoutRings()
{
    std::vector<Ring> rings;
    for (int reel = 0; reel < kReelCount; ++reel)
        rings.push_back({reelFrame(reel)});
    rings.push_back({kPanelFrame});
    rings.push_back({kTrayFrame, false});
    return rings;
}

// How deep (x, y) lies in the ring's line, 0 at its outer edge up to
// kLineWidth - 1 at its inner edge; -1 off the line.
int depthInLine(const Ring& ring, int x, int y)
{
    if (!ring.outer.contains(x, y))
        return -1;
    const QRect& r = ring.outer;
    int depth = std::min({x - r.left(), r.right() - x, y - r.top()});
    if (ring.closed)
        depth = std::min(depth, r.bottom() - y);
    return depth < kLineWidth ? depth : -1;
}

// Distance of the pixel (x, y) from the ring's outer edge, 0 on or inside it.
double distanceOutside(const Ring& ring, int x, int y)
{
    const QRect& r = ring.outer;
    const int dx = std::max({r.left() - x, 0, x - r.right()});
    const int dy = std::max({r.top() - y, 0, ring.closed ? y - r.bottom() : 0});
    return std::hypot(double(dx), double(dy));
}

// ---- Drawing helpers ------------------------------------------------------------

void cutOut(QImage& picture, const QRect& region)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(region, Qt::transparent);
}

// Blends colour over the opaque pixel (x, y) with the given opacity.
void blendPixel(QImage& picture, int x, int y, const QColor& colour, double opacity)
{
    const QColor under = QColor::fromRgb(picture.pixel(x, y));
    picture.setPixel(x, y, paint::mixed(under, colour, opacity).rgb());
}

QPainterPath outlineOf(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path).united(path);
}

// ---- Vegas Reds ---------------------------------------------------------------------

namespace vegas {

const QColor kGroundTopLeft(0xF7, 0x00, 0x00);
const QColor kGroundTopRight(0xAD, 0x00, 0x00);
const QColor kGroundBottomRight(0x84, 0x00, 0x00);

const QColor kLineOrange(0xFF, 0x9C, 0x00);
const QColor kLineAmber(0xFF, 0xB5, 0x00);
const QColor kLineYellow(0xFF, 0xCE, 0x00);
const QColor kGlow(0xFF, 0x8C, 0x00);
// The glow fades out over this many pixels beyond a line.
constexpr double kGlowReach = 4.0;
constexpr double kGlowStrength = 0.8;

const QColor kLetterBlue(0x00, 0x10, 0xC6);
const QColor kLetterNavy(0x00, 0x21, 0x94);
const QColor kLetterRim(0x00, 0x08, 0x50);
const QColor kOutlineYellow(0xF7, 0xD6, 0x00);
const QColor kOutlineOrange(0xFF, 0x84, 0x00);
const QColor kTitleHalo(0xFF, 0x9C, 0x00);
const QColor kLetterGloss(0x60, 0x80, 0xFF, 0x70);
const QColor kTitleShadow(0x30, 0x00, 0x00, 0xB0);
constexpr QPointF kTitleShadowOffset(3, 4);
const QRectF kTitleBox(11, 4, 371, 116);
// Half of the outline lies outside the letters; the box holds it too.
constexpr double kTitleOutline = 14.0;
// Glints on the sign's rim, as fractions of the title's box.
constexpr std::array<QPointF, 3> kSparkles = {QPointF(0.20, 0.07), QPointF(0.50, 0.10), QPointF(0.965, 0.16)};
constexpr double kSparkleReach = 7.0;
constexpr double kSparkleWaist = 1.2;
const QColor kSparkle(0xFF, 0xFF, 0xF0);
const QColor kSparkleGlow(0xFF, 0xF6, 0xB0, 0xC0);

const QColor kWordRed(0xFF, 0x29, 0x29);
const QColor kWordDeepRed(0xC6, 0x00, 0x00);
const QColor kWordOutline(0x31, 0x00, 0x00);
constexpr double kWordOutlineWidth = 3.0;
constexpr double kWordHeight = 16.0;

const QString kScript = QStringLiteral("Lobster Two");

// Bright at the top left, darkening to the right and downwards.
QColor groundAt(int x, int y)
{
    const double across = double(x) / (kBackgroundSize.width() - 1);
    const double down = double(y) / (kBackgroundSize.height() - 1);
    const int red = int(std::lround(kGroundTopLeft.red() + (kGroundTopRight.red() - kGroundTopLeft.red()) * across
                                    + (kGroundBottomRight.red() - kGroundTopRight.red()) * down));
    return QColor(red, 0, 0);
}

// Orange at both edges of a line, yellow along its middle.
QColor lineColour(int depth)
{
    static constexpr int kMiddle = kLineWidth / 2;
    const int fromEdge = std::min(depth, kLineWidth - 1 - depth);
    const std::array<QColor, kMiddle + 1> profile = {kLineOrange, kLineAmber, kLineYellow};
    return profile[std::size_t(std::min(fromEdge, kMiddle))];
}

void paintGround(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, groundAt(x, y).rgb());
}

void paintGlowingLines(QImage& picture)
{
    const std::vector<Ring> rings = layoutRings();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (const Ring& ring : rings) {
                const int depth = depthInLine(ring, x, y);
                if (depth >= 0) {
                    picture.setPixel(x, y, lineColour(depth).rgb());
                    break;
                }
                const double distance = distanceOutside(ring, x, y);
                if (distance > 0 && distance < kGlowReach)
                    blendPixel(picture, x, y, kGlow, kGlowStrength * std::pow(1.0 - distance / kGlowReach, 1.5));
            }
}

// A four-pointed glint, the twinkle of a lit sign.
void paintSparkle(QPainter& painter, const QPointF& centre)
{
    QRadialGradient glow(centre, kSparkleReach * 0.6);
    glow.setColorAt(0.0, kSparkleGlow);
    glow.setColorAt(1.0, Qt::transparent);
    painter.fillRect(QRectF(centre, centre).adjusted(-kSparkleReach, -kSparkleReach, kSparkleReach, kSparkleReach),
                     glow);
    QPainterPath star;
    const double arm = kSparkleReach;
    const double waist = kSparkleWaist;
    star.moveTo(centre + QPointF(0, -arm));
    star.lineTo(centre + QPointF(waist, -waist));
    star.lineTo(centre + QPointF(arm, 0));
    star.lineTo(centre + QPointF(waist, waist));
    star.lineTo(centre + QPointF(0, arm));
    star.lineTo(centre + QPointF(-waist, waist));
    star.lineTo(centre + QPointF(-arm, 0));
    star.lineTo(centre + QPointF(-waist, -waist));
    star.closeSubpath();
    painter.fillPath(star, kSparkle);
}

void paintTitle(QImage& picture)
{
    const double inset = kTitleOutline / 2;
    const QPainterPath letters =
        paint::letteringIn(QStringLiteral("Jackpot"), paint::letteringFont(kScript, QFont::Bold, QFont::StyleItalic),
                           kTitleBox.adjusted(inset, inset, -inset, -inset), paint::Fit::Fill);
    const QPainterPath outline = outlineOf(letters, kTitleOutline);
    const QRectF bounds = outline.boundingRect();

    // A warm halo behind the sign, as if its tubes lit the wall, and a shadow
    // that lifts the sign off it.
    QImage halo = paint::blankLayer(picture.size());
    QImage shadow = paint::blankLayer(picture.size());
    {
        QPainter painter(&halo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outlineOf(letters, kTitleOutline + 6), kTitleHalo);
        QPainter shadowPainter(&shadow);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        shadowPainter.fillPath(outline.translated(kTitleShadowOffset), kTitleShadow);
    }
    halo = paint::blurred(halo, 3);
    shadow = paint::blurred(shadow, 1);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(kTitleArea);
    painter.drawImage(0, 0, halo);
    painter.drawImage(0, 0, shadow);

    QLinearGradient outlineShade(bounds.topLeft(), bounds.bottomLeft());
    outlineShade.setColorAt(0.0, kOutlineYellow);
    outlineShade.setColorAt(0.5, kOutlineYellow);
    outlineShade.setColorAt(1.0, kOutlineOrange);
    painter.fillPath(outline, kOutlineOrange);
    painter.fillPath(outlineOf(letters, kTitleOutline * 0.6), outlineShade);

    painter.fillPath(outlineOf(letters, 2.5), kLetterRim);
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, kLetterBlue);
    fill.setColorAt(1.0, kLetterNavy);
    painter.fillPath(letters, fill);

    // A gloss over the upper half of the letters, like light on enamel.
    painter.setClipPath(letters, Qt::IntersectClip);
    QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    gloss.setColorAt(0.0, kLetterGloss);
    gloss.setColorAt(1.0, Qt::transparent);
    painter.fillRect(bounds, gloss);
    painter.setClipRect(kTitleArea);
    for (const QPointF& at : kSparkles)
        paintSparkle(painter, QPointF(kTitleBox.left() + at.x() * kTitleBox.width(),
                                      kTitleBox.top() + at.y() * kTitleBox.height()));
}

// Red script on a black header row; its dark outline carries the antialiasing,
// because the row around it is transparent.
void paintPanelWord(QImage& picture, PanelRow row, const QString& word)
{
    const QRectF place = panelRow(row);
    const double inset = kWordOutlineWidth / 2;
    const QPainterPath letters = paint::letteringIn(
        word, paint::letteringFont(kScript, QFont::Bold, QFont::StyleItalic),
        QRectF(place.left() + inset, place.center().y() - kWordHeight / 2, place.width() - 2 * inset, kWordHeight),
        paint::Fit::Keep);
    QImage layer = paint::blankLayer(picture.size());
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outlineOf(letters, kWordOutlineWidth), kWordOutline);
        QLinearGradient fill(place.topLeft(), place.bottomLeft());
        fill.setColorAt(0.2, kWordRed);
        fill.setColorAt(0.9, kWordDeepRed);
        painter.fillPath(letters, fill);
    }
    paint::stampHardEdged(picture, layer, kWordOutline);
}

void paintPanelBars(QImage& picture)
{
    const std::array<QColor, kPanelBarHeight> shade = {kLineOrange, kLineAmber, kLineAmber, kLineOrange};
    for (int bar = 0; bar < kPanelBarCount; ++bar) {
        const QRect place = panelBar(bar);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                picture.setPixel(x, y, shade[std::size_t(y - place.top())].rgb());
    }
}

// Along the right edge, beside the black lever strip.
constexpr int kEdgeBandWidth = 7;

void paintEdgeBand(QImage& picture)
{
    const int left = picture.width() - kEdgeBandWidth;
    for (int x = left; x < picture.width(); ++x) {
        const QRgb colour = paint::mixed(kLineOrange, kLineYellow, double(x - left) / (kEdgeBandWidth - 1)).rgb();
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, colour);
    }
}

// Only the ground shows around the lamp: no frame, band or title comes near it.
static_assert(kLampPlace.bottom() < kPanelFrame.top() && kLampPlace.left() > kTitleArea.right());
static_assert(kLampPlace.right() < kBackgroundSize.width() - kEdgeBandWidth);

} // namespace vegas

} // namespace

QImage vegasBackground()
{
    QImage picture = paint::blankPicture(kBackgroundSize);
    vegas::paintGround(picture);
    vegas::paintTitle(picture);
    vegas::paintGlowingLines(picture);
    for (const PanelRow row : kPanelRows)
        cutOut(picture, panelRow(row));
    cutOut(picture, kTrayOpening);
    vegas::paintPanelBars(picture);
    vegas::paintEdgeBand(picture);
    vegas::paintPanelWord(picture, PanelRow::CoinsHeader, QStringLiteral("Coins"));
    vegas::paintPanelWord(picture, PanelRow::CreditsHeader, QStringLiteral("Credits"));
    return picture;
}

} // namespace art
