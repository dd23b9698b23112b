// The main window's own pictures as committed: the five reel symbols, the
// coin tray strip and the window icon.

#include "AssetTesting.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace assets_testing;

struct PictureCase {
    const char* file;
    int width;
    int height;
    // Upper limit for the number of palette entries, not the exact count. The icon is held to 16,
    // the other pictures to the 256 that a GIF palette can hold.
    int maxPalette;
};

// Makes a name that GoogleTest accepts by cutting at the first dot and replacing hyphens:
// icon-dollar-16.gif becomes icon_dollar_16. Two files that differ in their extension alone would
// collide.
std::string caseName(const char* file)
{
    std::string name(file);
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Demands three equal channels, without any tolerance. Alpha is not looked at.
bool isNeutralGrey(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

// The signature as it stands in the file's first six bytes.
QString gifSignature(const QString& file)
{
    QFile gif(assetPath(file));
    // A file that cannot be opened gives an empty text, which matches neither signature, so the
    // caller's check fails without a separate error path.
    if (!gif.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(gif.read(6));
}

// ---- Every picture: the file itself ---------------------------------------------

const PictureCase kAllPictures[] = {
    {"fruit-0.gif", 64, 64, 256},       {"fruit-1.gif", 64, 64, 256}, {"fruit-2.gif", 64, 64, 256},
    {"fruit-3.gif", 64, 64, 256},       {"fruit-4.gif", 64, 64, 256}, {"tray.gif", 457, 69, 256},
    {"icon-dollar-16.gif", 16, 16, 16},
};

class MainWindowPicture : public ::testing::TestWithParam<PictureCase> {};

// The signature is read from the raw bytes, apart from the facts, so a picture in another format
// under a .gif name is caught.
TEST_P(MainWindowPicture, IsASingleFrameGifOfItsDesignedSize)
{
    const PictureCase& c = GetParam();
    const GifFacts facts = readGifFacts(QString::fromLatin1(c.file));
    ASSERT_TRUE(facts.readable) << c.file;
    const QString signature = gifSignature(QString::fromLatin1(c.file));
    EXPECT_TRUE(signature == QStringLiteral("GIF89a") || signature == QStringLiteral("GIF87a"))
        << qPrintable(signature);
    EXPECT_EQ(facts.width, c.width);
    EXPECT_EQ(facts.height, c.height);
    EXPECT_EQ(facts.frames, 1);
}

// Two entries are the least that can show a shape on a ground; the upper limit comes from the
// table row.
TEST_P(MainWindowPicture, KeepsToItsPaletteSize)
{
    const PictureCase& c = GetParam();
    const GifFacts facts = readGifFacts(QString::fromLatin1(c.file));
    ASSERT_TRUE(facts.readable) << c.file;
    EXPECT_GE(facts.paletteSize, 2);
    EXPECT_LE(facts.paletteSize, c.maxPalette);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MainWindowPicture, ::testing::ValuesIn(kAllPictures),
                         [](const auto& info) { return caseName(info.param.file); });

// ---- The opaque pictures: symbols and tray ------------------------------------------

const char* const kOpaquePictures[] = {"fruit-0.gif", "fruit-1.gif", "fruit-2.gif",
                                       "fruit-3.gif", "fruit-4.gif", "tray.gif"};

class OpaquePicture : public ::testing::TestWithParam<const char*> {};

// Checks both sides of the matter: the file declares no transparent colour, and the decoded
// picture has no transparent pixel.
TEST_P(OpaquePicture, HasNoTransparentColourAndNoTransparentPixel)
{
    const QString file = QString::fromLatin1(GetParam());
    const GifFacts facts = readGifFacts(file);
    ASSERT_TRUE(facts.readable);
    EXPECT_FALSE(facts.transparentIndex.has_value());
    const QImage image = loadAsset(file);
    EXPECT_EQ(transparentPixels(image, image.rect()), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OpaquePicture, ::testing::ValuesIn(kOpaquePictures),
                         [](const auto& info) { return caseName(info.param); });

// ---- The symbols ----------------------------------------------------------------------

const char* const kSymbols[] = {"fruit-0.gif", "fruit-1.gif", "fruit-2.gif", "fruit-3.gif", "fruit-4.gif"};

// Takes plain file names as parameters, since all symbols share the same expectations.
class Symbol : public ::testing::TestWithParam<const char*> {};

// The common ground, seen where no symbol reaches: the picture's side columns.
TEST_P(Symbol, StandsOnAReelStripGreyAtTheEdgesAndWhiteAcrossTheMiddle)
{
    const QImage image = loadAsset(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(image.isNull());
    // The first and last column, with four corner pixels for the grey and the eight middle rows,
    // 28 to 35, for the white. A symbol drawn out to the side edge at those rows would break this
    // test.
    for (int x : {0, 63}) {
        for (int y : {0, 63}) {
            const QRgb edge = image.pixel(x, y);
            EXPECT_TRUE(isNeutralGrey(edge)) << "edge pixel " << x << "," << y;
            EXPECT_GE(qGray(edge), 0x60) << "edge pixel " << x << "," << y << " should be mid grey";
            EXPECT_LE(qGray(edge), 0xA0) << "edge pixel " << x << "," << y << " should be mid grey";
        }
        // The lighter of the two corners in this column, so the white below has to stand out
        // against both.
        const int edgeGrey = std::max(qGray(image.pixel(x, 0)), qGray(image.pixel(x, 63)));
        for (int y = 28; y <= 35; ++y) {
            const QRgb middle = image.pixel(x, y);
            EXPECT_GE(qGray(middle), 0xF0) << "middle pixel " << x << "," << y << " should be white";
            // With a corner in its permitted range the bound is at most 0xA0 + 0x40 = 0xE0, less
            // than the 0xF0 above. This check becomes the stricter one when a corner is lighter
            // than 0xB0.
            EXPECT_GE(qGray(middle), edgeGrey + 0x40) << "middle pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbols, Symbol, ::testing::ValuesIn(kSymbols),
                         [](const auto& info) { return caseName(info.param); });

// Compares the whole top and bottom row of each symbol with those of the first one, exactly. The
// first symbol is also compared with itself, which does no harm.
TEST(Symbols, ShareOneGroundAtTheirTopAndBottomEdges)
{
    const QImage first = loadAsset(QString::fromLatin1(kSymbols[0]));
    ASSERT_FALSE(first.isNull());
    for (const char* file : kSymbols) {
        const QImage image = loadAsset(QString::fromLatin1(file));
        ASSERT_FALSE(image.isNull()) << file;
        for (int x = 0; x < 64; ++x)
            for (int y : {0, 63}) {
                EXPECT_EQ(image.pixel(x, y), first.pixel(x, y)) << file << " at " << x << "," << y;
            }
    }
}

// The colours that the design names for each symbol, by rough class; each
// must cover a fair share of the picture.
enum class Tint { Orange, Yellow, Red, Green, DarkBlue, Black };

bool hasTint(QRgb p, Tint tint)
{
    // Hue runs from 0 to 359 and is -1 for greys; saturation and value run from 0 to 255. Alpha
    // plays no part.
    const QColor c = QColor::fromRgb(p).toHsv();
    const int h = c.hsvHue();
    const int s = c.hsvSaturation();
    const int v = c.value();
    switch (tint) {
    case Tint::Orange: return s > 150 && v > 150 && h >= 12 && h <= 40;
    case Tint::Yellow: return s > 120 && v > 150 && h >= 44 && h <= 62;
    // Red lies on both sides of hue 0, hence two ranges. A grey's hue of -1 would pass the first
    // one, but its saturation of 0 rules it out.
    case Tint::Red: return s > 150 && v > 90 && (h <= 8 || h >= 340);
    case Tint::Green: return s > 100 && v > 60 && h >= 75 && h <= 150;
    case Tint::DarkBlue: return s > 150 && v < 180 && h >= 210 && h <= 245;
    // Judged by value alone, whatever the hue. A very dark, saturated blue therefore counts as
    // black and as dark blue at once.
    case Tint::Black: return v < 40;
    }
    // Not reached for any of the named tints, as each case returns. A new tint needs a case here
    // and one in tintName.
    return false;
}

const char* tintName(Tint tint)
{
    switch (tint) {
    case Tint::Orange: return "orange";
    case Tint::Yellow: return "yellow";
    case Tint::Red: return "red";
    case Tint::Green: return "green";
    case Tint::DarkBlue: return "dark blue";
    case Tint::Black: return "black";
    }
    return "?";
}

// One demand on a picture: this tint must cover at least so many pixels. There is no upper limit.
struct Share {
    Tint tint;
    int atLeast; // pixels of the 4096
};

// The symbol's own colour covers about a tenth of the picture at least; the
// colour of a detail (outline, stalks, letters) a sixty-fourth.
constexpr int kMain = 400;
constexpr int kDetail = 64;

struct SymbolColours {
    const char* file;
    std::vector<Share> shares;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct, so it has to stay in the same
// namespace as SymbolColours.
void PrintTo(const SymbolColours& colours, std::ostream* out)
{
    *out << colours.file;
}

const SymbolColours kSymbolColours[] = {
    {"fruit-0.gif", {{Tint::Orange, kMain}, {Tint::Black, kDetail}}},                      // fruit, outline
    {"fruit-1.gif", {{Tint::Yellow, kMain}, {Tint::Black, kDetail}}},                      // fruit, outline
    {"fruit-2.gif", {{Tint::Red, kMain}, {Tint::Green, kDetail}, {Tint::Black, kDetail}}}, // flesh, skin, seeds
    {"fruit-3.gif", {{Tint::Red, kMain}, {Tint::Green, kDetail}}},                         // cherries, stalks
    {"fruit-4.gif", {{Tint::DarkBlue, kMain}, {Tint::Yellow, kDetail}}},                   // band, letters
};

class SymbolColour : public ::testing::TestWithParam<SymbolColours> {};

TEST_P(SymbolColour, ShowsTheColoursItsDesignNames)
{
    const QImage image = loadAsset(QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(image.isNull());
    for (const Share& share : GetParam().shares) {
        // Adds up whole colours: each distinct colour is classified once and brings in its pixel
        // count. Several shades may add to the same tint.
        int pixels = 0;
        for (const auto& [colour, count] : colourCounts(image, image.rect()))
            pixels += hasTint(colour, share.tint) ? count : 0;
        EXPECT_GE(pixels, share.atLeast) << tintName(share.tint);
    }
}

INSTANTIATE_TEST_SUITE_P(Symbols, SymbolColour, ::testing::ValuesIn(kSymbolColours),
                         [](const auto& info) { return caseName(info.param.file); });

// ---- The tray strip -------------------------------------------------------------------

constexpr QRgb kTrayFloor = 0xFF171717;
// The lightest grey the edge tests ask for, 85 against 23 for the floor.
constexpr QRgb kTrayRim = 0xFF555555;

TEST(TrayStrip, IsDrawnInExactlyNineGreys)
{
    const QImage tray = loadAsset(QStringLiteral("tray.gif"));
    ASSERT_FALSE(tray.isNull());
    const auto counts = colourCounts(tray, tray.rect());
    // Floor and rim are among the nine, which leaves seven greys for the steps between them.
    EXPECT_EQ(counts.size(), 9u);
    for (const auto& [colour, count] : counts)
        EXPECT_TRUE(isNeutralGrey(colour)) << std::hex << colour;
}

TEST(TrayStrip, IsANearBlackPanelOpenAtTheTop)
{
    const QImage tray = loadAsset(QStringLiteral("tray.gif"));
    ASSERT_FALSE(tray.isNull());
    EXPECT_EQ(tray.pixel(228, 34), kTrayFloor);
    // The middle of the top row has the floor colour, so no rim runs along that side.
    EXPECT_EQ(tray.pixel(228, 0), kTrayFloor);
}

TEST(TrayStrip, LightensToMidGreyAtItsLeftRightAndBottomEdges)
{
    const QImage tray = loadAsset(QStringLiteral("tray.gif"));
    ASSERT_FALSE(tray.isNull());
    // The middles of three sides. Columns 0 and 456 and row 68 are the outermost ones of a picture
    // of 457 by 69, so a change of size moves these points.
    EXPECT_EQ(tray.pixel(0, 34), kTrayRim);
    EXPECT_EQ(tray.pixel(456, 34), kTrayRim);
    EXPECT_EQ(tray.pixel(228, 68), kTrayRim);
}

// "In steps over about twenty pixels": walking out from the floor to each
// edge the grey never darkens, and the floor begins 15 to 25 pixels in.
TEST(TrayStrip, RisesInStepsOverAboutTwentyPixelsToEachEdge)
{
    const QImage tray = loadAsset(QStringLiteral("tray.gif"));
    ASSERT_FALSE(tray.isNull());
    // A straight path: its name for messages, its start, and the move made at each step.
    struct Walk {
        const char* edge;
        int x, y, dx, dy;
    };
    // Each path starts 40 pixels inside its edge, so step 40 lands on the last pixel: 40 - 40 = 0,
    // 416 + 40 = 456 and 28 + 40 = 68. The loop bound and the width sum below depend on this.
    const Walk walks[] = {{"left", 40, 34, -1, 0}, {"right", 416, 34, 1, 0}, {"bottom", 228, 28, 0, 1}};
    for (const Walk& walk : walks) {
        // The last step that still showed the floor colour. If none did, it stays -1 and the width
        // comes out as 41, which fails the upper limit.
        int floorEnds = -1;
        // Begins at the floor's grey, so even the first pixel may not be darker than the floor.
        int previous = qGray(kTrayFloor);
        for (int step = 0; step <= 40; ++step) {
            const int x = walk.x + step * walk.dx;
            const int y = walk.y + step * walk.dy;
            const int grey = qGray(tray.pixel(x, y));
            EXPECT_GE(grey, previous) << walk.edge << " at " << x << "," << y;
            previous = grey;
            if (tray.pixel(x, y) == kTrayFloor)
                floorEnds = step;
        }
        // Pixels after the last floor pixel: a floor ending at step 20 leaves steps 21 to 40, a
        // rim of 20.
        const int rimWidth = 40 - floorEnds;
        EXPECT_GE(rimWidth, 15) << walk.edge;
        EXPECT_LE(rimWidth, 25) << walk.edge;
    }
}

// ---- The window icon ------------------------------------------------------------------

constexpr QRgb kBrightGreen = 0xFF00FF00;
constexpr QRgb kDarkGreen = 0xFF008000;

// Checks the declared transparent colour, the four corners, and then how much of the icon is
// clear.
TEST(WindowIcon, StandsOnATransparentGround)
{
    const GifFacts facts = readGifFacts(QStringLiteral("icon-dollar-16.gif"));
    ASSERT_TRUE(facts.readable);
    EXPECT_TRUE(facts.transparentIndex.has_value());
    const QImage icon = loadAsset(QStringLiteral("icon-dollar-16.gif"));
    ASSERT_FALSE(icon.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    const int clear = transparentPixels(icon, icon.rect());
    // Of 256 pixels between 64 and 192 must be clear, so the sign covers between a quarter and
    // three quarters of the icon.
    EXPECT_GE(clear, 64);
    EXPECT_LE(clear, 256 - 64) << "the sign should fill a good part of the icon";
}

TEST(WindowIcon, IsABrightGreenSignWithDarkGreenShadingAndNoOtherColour)
{
    const QImage icon = loadAsset(QStringLiteral("icon-dollar-16.gif"));
    ASSERT_FALSE(icon.isNull());
    const auto counts = colourCounts(icon, icon.rect());
    // The lookup compares the full value, so both greens must occur exactly as given, with alpha
    // FF.
    EXPECT_TRUE(counts.count(kBrightGreen));
    EXPECT_TRUE(counts.count(kDarkGreen));
    // Other strengths of pure green are accepted beside the two named ones. Black is not, because
    // green must be above 0.
    for (const auto& [colour, count] : counts)
        EXPECT_TRUE(qRed(colour) == 0 && qBlue(colour) == 0 && qGreen(colour) > 0) << std::hex << colour;
}

} // namespace
