// The "Vegas Reds (Default)" background and the four beacon frames of the win
// announcement: their GIF form, and the places the window's parts rely on.

#include "AssetTesting.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace assets_testing;

using PixelTest = std::function<bool(QRgb)>;

// The tests load a GIF, sort its pixels with small yes-or-no functions such as this one, and
// expect a region to hold only, or enough of, one kind. The colour functions below all demand full
// alpha first, so a transparent pixel never counts as a colour, whatever RGB value it carries. A
// half-transparent pixel would be neither transparent nor opaque here.
bool transparent(QRgb p)
{
    return qAlpha(p) == 0;
}

bool opaque(QRgb p)
{
    return qAlpha(p) == 255;
}

// The Vegas ground: plain red, from bright to dark, and nothing else.
bool vegasGround(QRgb p)
{
    // The floor of 0x78 (120) matches the darkest mean the shading test accepts at the bottom
    // right, 0x84 - 12 = 120.
    return opaque(p) && qRed(p) >= 0x78 && qGreen(p) <= 0x18 && qBlue(p) <= 0x18;
}

// The glowing lines and the edge band: orange to yellow.
bool orangeToYellow(QRgb p)
{
    // Red stays near full and blue low, so green alone carries the shade: 0x90 is the orange end
    // and 0xDC the yellow end.
    return opaque(p) && qRed(p) >= 0xF0 && qGreen(p) >= 0x90 && qGreen(p) <= 0xDC && qBlue(p) <= 0x30;
}

// The same as orangeToYellow but with green capped at 0xC0, so a yellow such as green 0xD0 passes
// there and fails here.
bool orangeBar(QRgb p)
{
    return opaque(p) && qRed(p) >= 0xF0 && qGreen(p) >= 0x90 && qGreen(p) <= 0xC0 && qBlue(p) <= 0x30;
}

bool letterBlue(QRgb p)
{
    // Blue must lead both other channels by 64, which keeps pale tints out: (200, 200, 255) fails
    // because 255 < 264, while (20, 40, 120) passes. The sums are ints and cannot wrap.
    return opaque(p) && qBlue(p) >= qRed(p) + 0x40 && qBlue(p) >= qGreen(p) + 0x40;
}

// The yellow of the glowing lines can pass this too, for example (0xF0, 0xC0, 0x20), so it tells
// title pixels apart only inside the title's box.
bool outlineYellow(QRgb p)
{
    return opaque(p) && qRed(p) >= 0xE0 && qGreen(p) >= 0xB8 && qBlue(p) <= 0x40;
}

// Bright ground such as (0xF7, 0, 0) passes as well; the test means lettering only where the
// ground is cut away, as in the header rows.
bool scriptRed(QRgb p)
{
    return opaque(p) && qRed(p) >= 0xC0 && qGreen(p) <= 0x50 && qBlue(p) <= 0x50;
}

// Ties count, so pure black and greys pass. The beacon beams need this, since they fade to near
// black.
bool reddish(QRgb p)
{
    return opaque(p) && qRed(p) >= qGreen(p) && qRed(p) >= qBlue(p);
}

bool grey(QRgb p)
{
    // Only the spread between the channels matters, so black and white both pass; brightness has
    // to be checked separately.
    return opaque(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) <= 8;
}

// Scans the part of the region that lies inside the image, row by row, so the points come back
// ordered from top to bottom. A region wholly outside gives an empty list.
std::vector<QPoint> pixelsWhere(const QImage& image, const QRect& region, const PixelTest& test)
{
    std::vector<QPoint> found;
    const QRect r = region.intersected(image.rect());
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The tray
    // opening, top 281 and height 69, ends at row 349, the last of 350.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image.pixel(x, y)))
                found.push_back({x, y});
    return found;
}

// An empty result means that every pixel of the clipped region passes the test, which is how the
// tests below say "wholly". The reference capture holds because the scan ends before this returns.
std::vector<QPoint> pixelsNot(const QImage& image, const QRect& region, const PixelTest& test)
{
    return pixelsWhere(image, region, [&test](QRgb p) { return !test(p); });
}

// The first few offending pixels with their colours, for the failure message.
std::string described(const QImage& image, const std::vector<QPoint>& points)
{
    std::ostringstream text;
    text << points.size() << " pixel(s)";
    // Five points are enough to find the spot; the full count has already been written in front of
    // them.
    for (std::size_t i = 0; i < std::min<std::size_t>(points.size(), 5); ++i) {
        const QRgb p = image.pixel(points[i]);
        // The hex flag stays set on the stream, so std::dec must restore it before the next
        // coordinates are written. The colour is not padded with zeros: 0x00F700 appears as f700.
        text << (i == 0 ? ": " : ", ") << "(" << points[i].x() << ", " << points[i].y() << ") #" << std::hex
             << (p & 0xFFFFFFu) << std::dec << (qAlpha(p) == 0 ? " transparent" : "");
    }
    return text.str();
}

// Averages one channel, given as qRed, qGreen or qBlue, over the clipped region. Transparent
// pixels count with the RGB value they carry. The region must overlap the image, because the
// clipped area is the divisor.
double meanOf(const QImage& image, const QRect& region, int (*channel)(QRgb))
{
    const QRect r = region.intersected(image.rect());
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += channel(image.pixel(x, y));
    return sum / (r.width() * r.height());
}

// The file's first six bytes, "GIF87a" or "GIF89a".
std::string signature(const QString& file)
{
    QFile gif(assetPath(file));
    // A file that cannot be opened gives an empty string, which then fails the comparison with
    // "GIF89a".
    if (!gif.open(QIODevice::ReadOnly))
        return {};
    return gif.read(6).toStdString();
}

// The palette colour behind the transparent index, read with giflib.
std::optional<QRgb> transparentColour(const QString& file)
{
    int error = 0;
    // giflib's handle must be closed with DGifCloseFile, so the unique_ptr gets this as its
    // deleter and every early return below releases it. The deleter is not called for a null
    // handle.
    const auto close = [](GifFileType* gif) {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    };
    const std::unique_ptr<GifFileType, decltype(close)> gif(
        DGifOpenFileName(assetPath(file).toLocal8Bit().constData(), &error), close);
    // DGifSlurp has to run before anything else is read, since it is what fills SavedImages and
    // their extension blocks.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        return std::nullopt;
    GraphicsControlBlock control;
    // The control block is filled only when the call succeeds, so the result is checked before
    // TransparentColor is read.
    if (DGifSavedExtensionToGCB(gif.get(), 0, &control) != GIF_OK || control.TransparentColor == NO_TRANSPARENT_COLOR)
        return std::nullopt;
    // A frame's own colour table takes precedence over the file's global one, and the transparent
    // index refers to whichever applies.
    const ColorMapObject* map =
        gif->SavedImages[0].ImageDesc.ColorMap ? gif->SavedImages[0].ImageDesc.ColorMap : gif->SColorMap;
    // The index comes from the file and may lie past the end of the table.
    if (!map || control.TransparentColor >= map->ColorCount)
        return std::nullopt;
    const GifColorType c = map->Colors[control.TransparentColor];
    // qRgb sets alpha to 255, so the result is the plain palette entry; callers compare only its
    // low 24 bits.
    return qRgb(c.Red, c.Green, c.Blue);
}

// ---- The GIF form of all five pictures ----------------------------------------------

struct PictureForm {
    const char* file;
    int width;
    int height;
    // A lower bound for the palette size, not an exact count: 32 for the background, 2 for each
    // beacon.
    int fewestColours;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureForm. Failures then name the picture instead of dumping the struct's bytes.
void PrintTo(const PictureForm& form, std::ostream* out)
{
    *out << form.file;
}

class ThemeAndBeaconPicture : public ::testing::TestWithParam<PictureForm> {};

TEST_P(ThemeAndBeaconPicture, IsASingleFrameGifOfItsSizeWithATransparentColour)
{
    const PictureForm& form = GetParam();
    const GifFacts facts = readGifFacts(QString::fromLatin1(form.file));
    // Stops here when the file could not be read, as the remaining facts would then say nothing
    // about the picture.
    ASSERT_TRUE(facts.readable);
    // Only GIF89a knows a transparent colour.
    EXPECT_EQ(signature(QString::fromLatin1(form.file)), "GIF89a");
    EXPECT_EQ(facts.width, form.width);
    EXPECT_EQ(facts.height, form.height);
    EXPECT_EQ(facts.frames, 1);
    EXPECT_FALSE(facts.interlaced);
    EXPECT_GE(facts.paletteSize, form.fewestColours);
    // A GIF colour table holds at most 256 entries.
    EXPECT_LE(facts.paletteSize, 256);
    EXPECT_TRUE(facts.transparentIndex.has_value());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ThemeAndBeaconPicture,
                         ::testing::Values(PictureForm{"theme-vegas.gif", 524, 350, 32},
                                           PictureForm{"beacon-0.gif", 104, 48, 2},
                                           PictureForm{"beacon-1.gif", 104, 48, 2},
                                           PictureForm{"beacon-2.gif", 104, 48, 2},
                                           PictureForm{"beacon-3.gif", 104, 48, 2}),
                         [](const ::testing::TestParamInfo<PictureForm>& info) {
                             // Test names may contain only letters, digits and underscores, so the
                             // extension is cut off and the dash replaced: "theme-vegas.gif"
                             // becomes "theme_vegas".
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// ---- "Vegas Reds (Default)" ------------------------------------------------------------

const QString kVegas = QStringLiteral("theme-vegas.gif");

// Left edges of the four 64-pixel reel places. The steps are 85, 84 and 85, so the places cannot
// be computed from one fixed distance.
constexpr std::array<int, 4> kReelLeft = {25, 110, 194, 279};
constexpr int kReelTop = 145;

// Covers x 35 to 491 and y 281 to 349, so it is open at the picture's bottom edge.
constexpr QRect kTrayOpening(35, 281, 457, 69);
// The four panel rows are 21 high and follow each other every 25 pixels, which leaves 4 for the
// bar between them: this row ends at y 159, the bar takes 160 to 163, and the next row starts at
// 164.
constexpr QRect kCoinsHeader(393, 139, 77, 21);
constexpr QRect kCoinsField(393, 164, 77, 21);
constexpr QRect kCreditsHeader(393, 189, 77, 21);
constexpr QRect kCreditsField(393, 214, 77, 21);

// Ties a rectangle to the name that a failure message shows for it.
struct Region {
    const char* name;
    QRect rect;
};

// Once decoded, a transparent pixel need not show which colour the palette holds for it, so the
// entry is read from the file itself.
TEST(VegasBackground, TransparentColourIsBlack)
{
    const std::optional<QRgb> colour = transparentColour(kVegas);
    ASSERT_TRUE(colour.has_value());
    // Masks off the alpha of 255 that qRgb adds: 0xFF000000 becomes 0.
    EXPECT_EQ(*colour & 0xFFFFFFu, 0x000000u);
}

// The two header rows are left out, because their lettering is opaque; they have a test of their
// own.
TEST(VegasBackground, LeavesTheTrayOpeningAndBothCounterFieldsWhollyTransparent)
{
    const QImage image = loadAsset(kVegas);
    const Region regions[] = {
        {"tray opening, down to the bottom edge", kTrayOpening},
        {"coins field", kCoinsField},
        {"credits field", kCreditsField},
    };
    for (const Region& region : regions)
        EXPECT_TRUE(pixelsNot(image, region.rect, transparent).empty())
            << region.name << ": " << described(image, pixelsNot(image, region.rect, transparent));
}

TEST(VegasBackground, IsTransparentOnlyInThePanelRowsAndTheTrayOpeningAboutAFifthOfIt)
{
    const QImage image = loadAsset(kVegas);
    const std::vector<QPoint> clear = pixelsWhere(image, image.rect(), transparent);
    std::vector<QPoint> stray;
    // The header rows are allowed here, since they are transparent around their letters.
    for (const QPoint& p : clear)
        if (!kTrayOpening.contains(p) && !kCoinsHeader.contains(p) && !kCoinsField.contains(p)
            && !kCreditsHeader.contains(p) && !kCreditsField.contains(p))
            stray.push_back(p);
    EXPECT_TRUE(stray.empty()) << described(image, stray);
    // The tray opening has 31,533 pixels and the two fields 3,234, together 0.19 of the picture's
    // 183,400. Even with both header rows wholly clear the share would be only 0.207, so the
    // bounds leave room for the lettering.
    const double share = double(clear.size()) / (image.width() * image.height());
    EXPECT_GT(share, 0.18);
    EXPECT_LT(share, 0.23);
}

// The lines lie exactly on their 5-px places: outside the reel places, around
// the panel column, over the tray opening's top and sides.
TEST(VegasBackground, DrawsTheGlowingLinesOnTheirFivePixelPlaces)
{
    const QImage image = loadAsset(kVegas);
    std::vector<Region> lines;
    // Each frame lies around its 64-pixel place. For reel 1 at x 25 the outer edge runs from x 20
    // to 93 and from y 140 to 213; the corners belong to two lines and are checked twice.
    for (const int x : kReelLeft) {
        lines.push_back({"reel frame, top", QRect(x - 5, kReelTop - 5, 74, 5)});
        lines.push_back({"reel frame, bottom", QRect(x - 5, kReelTop + 64, 74, 5)});
        lines.push_back({"reel frame, left", QRect(x - 5, kReelTop - 5, 5, 74)});
        lines.push_back({"reel frame, right", QRect(x + 64, kReelTop - 5, 5, 74)});
    }
    // The border encloses x 393 to 469 and y 139 to 234, exactly the four rows and their three
    // bars.
    lines.push_back({"panel border, left", QRect(388, 134, 5, 106)});
    lines.push_back({"panel border, right", QRect(470, 134, 5, 106)});
    lines.push_back({"panel border, top", QRect(388, 134, 87, 5)});
    lines.push_back({"panel border, bottom", QRect(388, 235, 87, 5)});
    // There is no bottom line, because the opening runs out of the picture; the side lines go down
    // to row 349 with it.
    lines.push_back({"tray line, top", QRect(30, 276, 467, 5)});
    lines.push_back({"tray line, left", QRect(30, 276, 5, 74)});
    lines.push_back({"tray line, right", QRect(492, 276, 5, 74)});
    for (const Region& line : lines)
        EXPECT_TRUE(pixelsNot(image, line.rect, orangeToYellow).empty())
            << line.name << " at (" << line.rect.x() << ", " << line.rect.y()
            << "): " << described(image, pixelsNot(image, line.rect, orangeToYellow));
}

TEST(VegasBackground, GlowingLinesAreYellowInTheMiddleOrangeAtTheEdgesAndGlowOutwards)
{
    const QImage image = loadAsset(kVegas);
    // The left side of reel 1's frame, column by column from the outside in.
    const auto column = [&](int x) { return meanOf(image, QRect(x, 150, 1, 54), qGreen); };
    // The line covers columns 20 to 24, so outer + 2 is its middle and outer + 4 its inner edge.
    // Green serves as the measure because it is what rises from orange to yellow. Rows 150 to 203
    // stay clear of the frame's corners.
    const int outer = kReelLeft[0] - 5;
    EXPECT_GT(column(outer + 2), column(outer) + 0x18);
    EXPECT_GT(column(outer + 2), column(outer + 4) + 0x18);
    // A soft glow just outside the line, gone a few pixels further out.
    EXPECT_GT(column(outer - 1), 0x30);
    // Columns 12 to 14 must be plain ground again, whose green is at most 0x18, while the glow at
    // column 19 exceeds 0x30.
    EXPECT_TRUE(pixelsNot(image, QRect(outer - 8, 150, 3, 54), vegasGround).empty());
}

TEST(VegasBackground, PutsOrangeBarsBetweenThePanelRows)
{
    const QImage image = loadAsset(kVegas);
    // Each bar fills the whole gap between two rows and the full 77 pixels between the side
    // borders.
    for (const int y : {160, 185, 210})
        EXPECT_TRUE(pixelsNot(image, QRect(393, y, 77, 4), orangeBar).empty())
            << "bar at y " << y << ": " << described(image, pixelsNot(image, QRect(393, y, 77, 4), orangeBar));
}

TEST(VegasBackground, LettersTheHeaderRowsInRedScriptOnBlack)
{
    const QImage image = loadAsset(kVegas);
    const Region headers[] = {{"Coins", kCoinsHeader}, {"Credits", kCreditsHeader}};
    for (const Region& header : headers) {
        SCOPED_TRACE(header.name);
        const int area = header.rect.width() * header.rect.height();
        // A row has 1,617 pixels, so more than 808 of them must be see-through.
        EXPECT_GT(pixelsWhere(image, header.rect, transparent).size(), std::size_t(area / 2));
        EXPECT_GT(pixelsWhere(image, header.rect, scriptRed).size(), std::size_t(40));
        const std::vector<QPoint> lettering = pixelsWhere(image, header.rect, opaque);
        // The letters' darker edge pixels need not pass scriptRed but must still lean to red.
        // pixelsNot with reddish would not do here: it would also report the transparent pixels,
        // which reddish rejects.
        EXPECT_TRUE(pixelsWhere(image, header.rect, [](QRgb p) { return opaque(p) && !reddish(p); }).empty())
            << described(image, pixelsWhere(image, header.rect, [](QRgb p) { return opaque(p) && !reddish(p); }));
        EXPECT_FALSE(lettering.empty());
    }
}

TEST(VegasBackground, ShowsOnlyTheGroundAroundTheLamp)
{
    const QImage image = loadAsset(kVegas);
    // Right of the title area, above the panel's glow, left of the edge band.
    const QRect aroundLamp(391, 0, 126, 131);
    EXPECT_TRUE(pixelsNot(image, aroundLamp, vegasGround).empty())
        << described(image, pixelsNot(image, aroundLamp, vegasGround));
}

TEST(VegasBackground, KeepsTheBlueAndYellowTitleInItsBoxAtTheTopLeft)
{
    const QImage image = loadAsset(kVegas);
    const QRect titleBox(11, 4, 371, 116);
    // The two counts are floors that show the lettering is there; they do not fix its shape.
    EXPECT_GT(pixelsWhere(image, titleBox, letterBlue).size(), std::size_t(4000));
    EXPECT_GT(pixelsWhere(image, titleBox, outlineYellow).size(), std::size_t(1500));
    std::vector<QPoint> strayBlue;
    // Only blue is searched for outside the box. Yellow would also turn up in the glowing lines,
    // where it belongs.
    for (const QPoint& p : pixelsWhere(image, image.rect(), letterBlue))
        if (!titleBox.contains(p))
            strayBlue.push_back(p);
    EXPECT_TRUE(strayBlue.empty()) << described(image, strayBlue);
    // Below the title, above the reel frames' glow and left of the panel's, lies only ground.
    const QRect belowTitle(0, 130, 384, 6);
    EXPECT_TRUE(pixelsNot(image, belowTitle, vegasGround).empty())
        << described(image, pixelsNot(image, belowTitle, vegasGround));
}

TEST(VegasBackground, ShadesItsGroundDarkerToTheRightAndDownwards)
{
    const QImage image = loadAsset(kVegas);
    struct Corner {
        const char* name;
        QRect patch;
        int red;
    };
    // The top left patch is small because the title box begins at x 11, y 4; the right-hand
    // patches end at x 514, before the edge band.
    const Corner corners[] = {
        {"top left", QRect(0, 0, 4, 3), 0xF7},
        {"top right", QRect(505, 0, 10, 10), 0xAD},
        {"bottom right", QRect(505, 338, 10, 10), 0x84},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.name);
        // With a tolerance of 12 the accepted reds are 235 and up, 161 to 185, and 120 to 144. The
        // ranges do not overlap, so passing all three also proves the order from bright to dark.
        EXPECT_NEAR(meanOf(image, corner.patch, qRed), corner.red, 12);
        EXPECT_LT(meanOf(image, corner.patch, qGreen), 8);
        EXPECT_LT(meanOf(image, corner.patch, qBlue), 8);
    }
}

TEST(VegasBackground, EdgeBandShadesFromOrangeToYellowOverTheWholeHeight)
{
    const QImage image = loadAsset(kVegas);
    // Columns 517 to 523, the last seven of the 524.
    const QRect band(517, 0, 7, 350);
    EXPECT_TRUE(pixelsNot(image, band, orangeToYellow).empty())
        << described(image, pixelsNot(image, band, orangeToYellow));
    // Compares the band's last column with its first; the mean over the full height evens out
    // single pixels.
    EXPECT_GT(meanOf(image, QRect(523, 0, 1, 350), qGreen), meanOf(image, QRect(517, 0, 1, 350), qGreen) + 0x18);
    // Seven pixels wide and no more: the ground runs up to it.
    EXPECT_TRUE(pixelsNot(image, QRect(516, 0, 1, 350), vegasGround).empty());
}

// ---- The beacon frames --------------------------------------------------------------------

QString beaconFile(int index)
{
    return QStringLiteral("beacon-%1.gif").arg(index);
}

constexpr int kBeaconWidth = 104;
constexpr int kBeaconHeight = 48;
// The bottom three rows, x 27 to 76, with 27 clear columns on either side of the 104.
constexpr QRect kBase(27, 45, 50, 3);

TEST(BeaconFrames, StandOnAGreyMetalBaseLitWhiteInTheMiddle)
{
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(beaconFile(index).toStdString());
        const QImage image = loadAsset(beaconFile(index));
        // Opacity is required across the whole base in every frame; only the grey check below
        // makes an exception.
        EXPECT_TRUE(pixelsNot(image, kBase, opaque).empty()) << described(image, pixelsNot(image, kBase, opaque));
        // Facing the viewer, the glow spills over the base's middle.
        const std::vector<QRect> metal =
            index == 2 ? std::vector<QRect>{QRect(27, 45, 8, 3), QRect(69, 45, 8, 3)} : std::vector<QRect>{kBase};
        for (const QRect& part : metal)
            EXPECT_TRUE(pixelsNot(image, part, grey).empty()) << described(image, pixelsNot(image, part, grey));
        // Columns 27 and 76 are the two ends of the base, which must be dark. They are checked as
        // grey above, so green alone stands for brightness.
        EXPECT_LT(meanOf(image, QRect(27, 45, 1, 3), qGreen), 0x70);
        EXPECT_LT(meanOf(image, QRect(76, 45, 1, 3), qGreen), 0x70);
        // In frame 2 the glow covers this spot, so the white highlight is looked for only in the
        // others.
        if (index != 2) {
            EXPECT_GT(qGreen(image.pixel(51, 46)), 0xE8);
        }
    }
}

TEST(BeaconFrames, AreTransparentInTheCornersTheBeamDoesNotReach)
{
    struct Corner {
        int index;
        const char* name;
        QRect rect;
        // True wants the whole corner opaque, false wants it wholly transparent; a mixed corner
        // fails either way.
        bool lit;
    };
    // The bottom corners cover rows 43 to 47 and lie beside the base, which spans only x 27 to 76.
    const QRect topLeft(0, 0, 5, 5), topRight(99, 0, 5, 5), bottomLeft(0, 43, 5, 5), bottomRight(99, 43, 5, 5);
    const Corner corners[] = {
        {0, "top left", topLeft, false},       {0, "top right", topRight, false},
        {0, "bottom left", bottomLeft, false}, {0, "bottom right", bottomRight, false},
        {1, "top left", topLeft, true},        {1, "top right", topRight, false},
        {1, "bottom left", bottomLeft, true},  {1, "bottom right", bottomRight, false},
        {2, "top left", topLeft, false},       {2, "top right", topRight, false},
        {2, "bottom left", bottomLeft, false}, {2, "bottom right", bottomRight, false},
        {3, "top left", topLeft, false},       {3, "top right", topRight, true},
        {3, "bottom left", bottomLeft, false}, {3, "bottom right", bottomRight, true},
    };
    for (const Corner& corner : corners) {
        const QImage image = loadAsset(beaconFile(corner.index));
        const std::vector<QPoint> wrong = pixelsNot(image, corner.rect, corner.lit ? opaque : transparent);
        EXPECT_TRUE(wrong.empty()) << beaconFile(corner.index).toStdString() << ", " << corner.name << ": "
                                   << described(image, wrong);
    }
}

TEST(BeaconFrames, BeamToASideFillsThatEdgeFadingToNearBlack)
{
    struct Side {
        int index;
        int edge;
        int besideDome;
    };
    // The second entry mirrors the first: column 0 becomes 103 and column 28 becomes 75.
    const Side sides[] = {{1, 0, 28}, {3, kBeaconWidth - 1, kBeaconWidth - 1 - 28}};
    for (const Side& side : sides) {
        SCOPED_TRACE(beaconFile(side.index).toStdString());
        const QImage image = loadAsset(beaconFile(side.index));
        const QRect edge(side.edge, 0, 1, kBeaconHeight);
        // reddish also demands opacity, so this proves that the beam fills the edge from top to
        // bottom.
        EXPECT_TRUE(pixelsNot(image, edge, reddish).empty()) << described(image, pixelsNot(image, edge, reddish));
        EXPECT_LT(meanOf(image, edge, qRed), 0x40);
        // Close to the dome the beam must still be bright, which together with the dark edge shows
        // that it fades on the way out.
        EXPECT_GE(qRed(image.pixel(side.besideDome, 21)), 0xC0);
    }
}

TEST(BeaconFrames, BeamToTheRightIsTheMirrorOfTheBeamToTheLeft)
{
    const QImage left = loadAsset(beaconFile(1));
    const QImage right = loadAsset(beaconFile(3));
    // Equal sizes are required before the loop, which uses the left picture's bounds to read from
    // both.
    ASSERT_EQ(left.size(), right.size());
    std::vector<QPoint> shapeDiffers;
    double colourDifference = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            // Column 0 is paired with column 103, column 1 with 102, and so on.
            const QRgb b = right.pixel(left.width() - 1 - x, y);
            if (transparent(a) != transparent(b))
                shapeDiffers.push_back({x, y});
            colourDifference +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_TRUE(shapeDiffers.empty()) << described(left, shapeDiffers);
    // The two are quantized apart, so their colours may differ by a shade.
    EXPECT_LT(colourDifference / (left.width() * left.height()), 6.0);
}

TEST(BeaconFrames, LampStandsOnTheCentreLine)
{
    // Frames 1 and 3 throw their beams to one side and cannot be symmetrical. Only the outline is
    // compared here, columns 0 to 51 against 103 to 52.
    for (const int index : {0, 2}) {
        SCOPED_TRACE(beaconFile(index).toStdString());
        const QImage image = loadAsset(beaconFile(index));
        std::vector<QPoint> lopsided;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (transparent(image.pixel(x, y)) != transparent(image.pixel(image.width() - 1 - x, y)))
                    lopsided.push_back({x, y});
        EXPECT_TRUE(lopsided.empty()) << described(image, lopsided);
    }
}

TEST(BeaconFrames, DomesHaveTheirWidthsAndHeights)
{
    struct Dome {
        int index;
        QRect inside;     // wholly opaque
        QRect leftClear;  // wholly transparent
        QRect rightClear; // wholly transparent
    };
    // Some frames have two entries, because one rectangle cannot follow a dome that narrows
    // upwards: frame 0 is checked over its wide lower part and along a narrow strip up to the top.
    // For frame 1, leftClear is the two rows above the dome, since the beam fills the left side.
    const Dome domes[] = {
        // Away: the dim dome is the widest and stands the full height.
        {0, QRect(20, 26, 64, 19), QRect(0, 0, 15, 45), QRect(89, 0, 15, 45)},
        {0, QRect(46, 0, 12, 45), QRect(0, 0, 15, 45), QRect(89, 0, 15, 45)},
        // To the left: upright sides, not quite up to the top edge; nothing on the far side.
        {1, QRect(31, 20, 42, 25), QRect(31, 0, 42, 2), QRect(76, 0, 28, 45)},
        // At the viewer: the glow from the top edge down, x 27 to 75.
        {2, QRect(28, 25, 48, 20), QRect(0, 0, 26, 45), QRect(78, 0, 26, 45)},
        {2, QRect(48, 0, 8, 48), QRect(0, 0, 26, 45), QRect(78, 0, 26, 45)},
    };
    for (const Dome& dome : domes) {
        const QImage image = loadAsset(beaconFile(dome.index));
        SCOPED_TRACE(beaconFile(dome.index).toStdString());
        EXPECT_TRUE(pixelsNot(image, dome.inside, opaque).empty())
            << described(image, pixelsNot(image, dome.inside, opaque));
        EXPECT_TRUE(pixelsNot(image, dome.leftClear, transparent).empty())
            << described(image, pixelsNot(image, dome.leftClear, transparent));
        EXPECT_TRUE(pixelsNot(image, dome.rightClear, transparent).empty())
            << described(image, pixelsNot(image, dome.rightClear, transparent));
    }
}

// The glow facing the viewer is bright; facing away, the dome is very dark
// but for the reflector's lit back in its middle.
TEST(BeaconFrames, GlowAtTheViewerOutshinesTheDimDomeFacingAway)
{
    const QImage away = loadAsset(beaconFile(0));
    const QImage atViewer = loadAsset(beaconFile(2));
    // The area above the base, so the metal, present in both frames, does not even out the
    // comparison.
    const QRect lamp(27, 0, 50, 45);
    EXPECT_GT(meanOf(atViewer, lamp, qRed), 2.0 * meanOf(away, lamp, qRed));
    // The middle of the glow must be a strong red with some green in it: below 0x28 it would be
    // plain red, above 0x78 too near orange.
    EXPECT_TRUE(pixelsNot(atViewer, QRect(32, 10, 40, 30), [](QRgb p) {
                    return opaque(p) && qRed(p) >= 0xF0 && qGreen(p) >= 0x28 && qGreen(p) <= 0x78;
                }).empty());

    const QRect disc(40, 9, 24, 24);
    const std::vector<QPoint> brightOutsideDisc =
        pixelsWhere(away, QRect(0, 0, kBeaconWidth, 45), [](QRgb p) { return opaque(p) && qRed(p) > 0x60; });
    std::vector<QPoint> stray;
    // Bright red may appear inside the disc or in the four middle columns, x 50 to 53, at any
    // height.
    for (const QPoint& p : brightOutsideDisc)
        if (!disc.contains(p) && !(p.x() >= 50 && p.x() <= 53))
            stray.push_back(p);
    EXPECT_TRUE(stray.empty()) << described(away, stray);
    // The patch lies well inside the disc and must be bright, so a frame that is dark all over
    // does not pass.
    EXPECT_GE(meanOf(away, QRect(48, 17, 6, 6), qRed), 0xC0);
}

} // namespace
