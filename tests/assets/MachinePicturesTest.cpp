// The machine's hardware pictures: the insert-coin lamp unlit and lit, the
// five lever frames and the coin that drops into the tray.

#include "AssetTesting.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace assets_testing;

namespace {

// Both shades carry alpha FF, so an exact comparison with a pixel also requires that pixel to be
// opaque.
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kMidGrey = 0xFF6B6B6Bu;

// The weights add up to 1, so a grey keeps its own value: 6B6B6B gives about 107. The tests
// compare brightness through this figure and not through a single channel.
double luma(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// Each channel must lie within the tolerance by itself, limits included; the differences are not
// added up. Alpha is not compared.
bool near(QRgb p, QRgb want, int tolerance)
{
    return std::abs(qRed(p) - qRed(want)) <= tolerance && std::abs(qGreen(p) - qGreen(want)) <= tolerance
           && std::abs(qBlue(p) - qBlue(want)) <= tolerance;
}

// Allows for slight palette rounding. The two differences are checked separately, so red and blue
// may lie up to 8 apart: 18,14,10 in hex still passes. Pure black passes too, so a test that wants
// metal needs a brightness floor as well.
bool neutralGrey(QRgb p)
{
    return std::abs(qRed(p) - qGreen(p)) <= 4 && std::abs(qGreen(p) - qBlue(p)) <= 4;
}

// Red must lead the stronger of the other two channels by at least 96. The highlight #FF7B7B leads
// by 132 and the dark shade #6B0000 by 107, so both count, while a grey has a lead of about 0 and
// does not.
bool red(QRgb p)
{
    return qRed(p) - std::max(qGreen(p), qBlue(p)) >= 0x60;
}

// The map must not be empty, because the result of max_element is dereferenced without a check. On
// a tie the numerically lowest colour wins, since the map is walked in key order and the first
// maximum is kept.
QRgb mostCommon(const std::map<QRgb, int>& counts)
{
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

std::string hex(QRgb p)
{
    // Exactly room for the hash sign, six digits and the terminating zero. The mask drops alpha,
    // which would otherwise need eight digits; colours that differ in alpha alone therefore give
    // the same text.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", p & 0xFFFFFFu);
    return text;
}

// ------------------------------------------------------------- every file

struct PictureFile {
    const char* file;
    int width;
    int height;
    // Whether the file must declare a transparent colour. It is compared in both directions, so an
    // opaque picture that gains a transparent index fails as well.
    bool transparent;
};

const PictureFile kMachinePictures[] = {
    {"insert-coin-0.gif", 115, 70, false}, {"insert-coin-1.gif", 115, 70, false},
    {"lever-1.gif", 116, 330, false},      {"lever-2.gif", 116, 330, false},
    {"lever-3.gif", 116, 330, false},      {"lever-4.gif", 116, 330, false},
    {"lever-5.gif", 116, 330, false},      {"coin.gif", 48, 48, true},
};

// Runs each test below once per row of kMachinePictures, so a new picture gets these checks by
// adding a row.
class MachinePictureFile : public ::testing::TestWithParam<PictureFile> {};

// Looks at the facts read from the file, not at decoded pixels. The readable check has to come
// first, as the other facts mean nothing for a file that could not be read.
TEST_P(MachinePictureFile, IsOneFrameOfItsSizeWithAPaletteThatFitsAGif)
{
    const PictureFile& picture = GetParam();
    const GifFacts facts = readGifFacts(QString::fromLatin1(picture.file));
    ASSERT_TRUE(facts.readable);
    EXPECT_EQ(facts.width, picture.width);
    EXPECT_EQ(facts.height, picture.height);
    EXPECT_EQ(facts.frames, 1);
    EXPECT_GT(facts.paletteSize, 0);
    EXPECT_LE(facts.paletteSize, 256);
    EXPECT_EQ(facts.transparentIndex.has_value(), picture.transparent);
}

// Checks the decoded picture against the same table row. Pixels are counted for the opaque
// pictures alone; where the coin is transparent is settled by the CoinPicture tests.
TEST_P(MachinePictureFile, IsOpaqueUnlessItHasATransparentColour)
{
    const PictureFile& picture = GetParam();
    const QImage image = loadAsset(QString::fromLatin1(picture.file));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    if (!picture.transparent) {
        EXPECT_EQ(transparentPixels(image, image.rect()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Machine, MachinePictureFile, ::testing::ValuesIn(kMachinePictures),
                         [](const ::testing::TestParamInfo<PictureFile>& info) {
                             std::string name = info.param.file;
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and they must differ within the suite: insert-coin-0.gif becomes
                             // insert_coin_0_gif. The cast matters because isalnum is undefined
                             // for a negative char.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// ---------------------------------------------------------------- the lamp

constexpr QRect kFace(6, 8, 92, 55);
// The face less its outermost pixel on each side: columns 7 to 96 and rows 9 to 61. Searches for
// glass or letters stay in here, so the bevel or rim cannot be mistaken for either.
constexpr QRect kFaceInside(7, 9, 90, 53);
// The grey band together with the face it surrounds, columns 3 to 100 and rows 4 to 66. Tests of
// the band skip the pixels in kFace, which leaves 6174 - 5060 = 1114.
constexpr QRect kFrame(3, 4, 98, 63);
constexpr QRect kSlotSurround(104, 4, 7, 62);
// Two columns, 107 and 108, within a surround that runs from 104 to 110, so three grey columns
// stand to the left of the slit and two to the right.
constexpr QRect kSlit(107, 6, 2, 59);

struct Lamp {
    const char* file;
    bool lit;
};

const Lamp kLamps[] = {{"insert-coin-0.gif", false}, {"insert-coin-1.gif", true}};

// Letters are black; the face, its edge and the band are never this dark.
bool lettering(QRgb p)
{
    // The mid grey of the band has a luma of 107, so this limit sits just below it.
    return luma(p) < 100;
}

// The glass clear of the letters: above, between and below the two lines,
// and the margins left and right of them.
std::vector<QRgb> faceGlass(const QImage& lamp)
{
    // These strips keep clear of the caption even when a line is one pixel off, as the caption
    // test allows: letters in rows 15 to 32 may reach 14 or 33, and the strips stop at 13 and
    // resume at 34. Moving the caption means moving these strips too.
    const QRect clear[] = {QRect(QPoint(7, 9), QPoint(96, 13)), QRect(QPoint(7, 34), QPoint(96, 39)),
                           QRect(QPoint(7, 60), QPoint(96, 61)), QRect(QPoint(7, 9), QPoint(10, 61)),
                           QRect(QPoint(96, 9), QPoint(96, 61))};
    // The strips overlap, for example at 7,9, but walking the face and asking whether a strip
    // holds the pixel takes each one once. That gives 1370 pixels, the total behind the shares
    // tested below.
    std::vector<QRgb> glass;
    for (int y = kFaceInside.top(); y <= kFaceInside.bottom(); ++y)
        for (int x = kFaceInside.left(); x <= kFaceInside.right(); ++x)
            if (std::any_of(std::begin(clear), std::end(clear), [x, y](const QRect& r) { return r.contains(x, y); }))
                glass.push_back(lamp.pixel(x, y));
    return glass;
}

double meanLuma(const std::vector<QRgb>& pixels)
{
    double sum = 0;
    for (const QRgb p : pixels)
        sum += luma(p);
    // An empty list gives 0, not the undefined quotient 0/0.
    return pixels.empty() ? 0 : sum / double(pixels.size());
}

// The slot is the same on both lamps, so one loop holds both files to it, pixel for pixel and
// without tolerance.
TEST(InsertCoinLamp, BothLampsHaveTheBlackSlitInItsMidGreySurround)
{
    for (const Lamp& lamp : kLamps) {
        // Names the file in each failure message raised in this pass of the loop; without it the
        // two lamps could not be told apart.
        SCOPED_TRACE(lamp.file);
        const QImage image = loadAsset(QString::fromLatin1(lamp.file));
        ASSERT_FALSE(image.isNull());
        // Mismatches are counted and checked once, so a shifted slot gives one failure and not
        // hundreds.
        int wrong = 0;
        for (int y = kSlotSurround.top(); y <= kSlotSurround.bottom(); ++y)
            for (int x = kSlotSurround.left(); x <= kSlotSurround.right(); ++x)
                wrong += image.pixel(x, y) != (kSlit.contains(x, y) ? kBlack : kMidGrey) ? 1 : 0;
        EXPECT_EQ(wrong, 0);
        // The slot stands on the charcoal panel, which is darker than its surround.
        for (int y = kSlotSurround.top(); y <= kSlotSurround.bottom(); y += 10) {
            // Columns 103 and 111, the first ones outside the surround on either side. This pins
            // the width of the slot, since a surround one column wider would put mid grey here.
            EXPECT_LT(luma(image.pixel(kSlotSurround.left() - 1, y)), luma(kMidGrey));
            EXPECT_LT(luma(image.pixel(kSlotSurround.right() + 1, y)), luma(kMidGrey));
        }
    }
}

// Samples three corners. The end corners have absolute limits and the third one is placed between
// them.
TEST(InsertCoinLamp, CharcoalPanelDarkensFromTopLeftToBottomRight)
{
    for (const Lamp& lamp : kLamps) {
        SCOPED_TRACE(lamp.file);
        const QImage image = loadAsset(QString::fromLatin1(lamp.file));
        ASSERT_FALSE(image.isNull());
        const QRgb topLeft = image.pixel(0, 0);
        const QRgb bottomRight = image.pixel(image.width() - 1, image.height() - 1);
        EXPECT_TRUE(neutralGrey(topLeft)) << hex(topLeft);
        EXPECT_TRUE(neutralGrey(bottomRight)) << hex(bottomRight);
        // Once the corner is known to be a neutral grey, its red channel can stand for its
        // brightness.
        EXPECT_GE(qRed(topLeft), 0x38) << hex(topLeft);
        EXPECT_LE(qRed(topLeft), 0x70) << hex(topLeft);
        EXPECT_LE(qRed(bottomRight), 0x1C) << hex(bottomRight);
        // The bottom left corner must lie strictly between the other two, so the shading has to
        // run along the diagonal. A panel shaded from left to right alone would have this corner
        // as light as the top left one.
        EXPECT_LT(luma(image.pixel(0, 69)), luma(topLeft));
        EXPECT_GT(luma(image.pixel(0, 69)), luma(bottomRight));
    }
}

// Finds the bounding box of the dark pixels for each caption line and compares its four sides with
// the expected box, within one pixel. The shapes of the letters are not checked.
TEST(InsertCoinLamp, CaptionLinesFillTheirRowsAndColumnsOnBothLamps)
{
    struct Line {
        const char* text;
        int fromRow; // the part of the face the line is looked for in
        int toRow;
        QRect letters;
    };
    // The face is split between rows 36 and 37, in the clear gap between the lines, so that no
    // letter of one line can stretch the box of the other.
    const Line lines[] = {
        {"Insert", kFaceInside.top(), 36, QRect(QPoint(12, 15), QPoint(94, 32))},
        {"Coin", 37, kFaceInside.bottom(), QRect(QPoint(21, 41), QPoint(84, 58))},
    };
    for (const Lamp& lamp : kLamps) {
        const QImage image = loadAsset(QString::fromLatin1(lamp.file));
        ASSERT_FALSE(image.isNull());
        for (const Line& line : lines) {
            SCOPED_TRACE(std::string(lamp.file) + " " + line.text);
            // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the
            // box and later ones widen it. If no pixel is dark it stays null with left 0 and right
            // -1, and the comparisons below fail.
            QRect found;
            for (int y = line.fromRow; y <= line.toRow; ++y)
                for (int x = kFaceInside.left(); x <= kFaceInside.right(); ++x)
                    if (lettering(image.pixel(x, y)))
                        found |= QRect(x, y, 1, 1);
            EXPECT_NEAR(found.left(), line.letters.left(), 1);
            EXPECT_NEAR(found.right(), line.letters.right(), 1);
            EXPECT_NEAR(found.top(), line.letters.top(), 1);
            EXPECT_NEAR(found.bottom(), line.letters.bottom(), 1);
        }
    }
}

// Counts each exact shade of the clear glass. One orange must dominate, and a slightly darker and
// a slightly lighter one must both be present.
TEST(InsertCoinLamp, UnlitFaceIsDeepOrangeDitheredBetweenTwoNeighbours)
{
    const QImage image = loadAsset(QStringLiteral("insert-coin-0.gif"));
    ASSERT_FALSE(image.isNull());
    std::map<QRgb, int> glass;
    const std::vector<QRgb> pixels = faceGlass(image);
    for (const QRgb p : pixels)
        ++glass[p];
    const int total = int(pixels.size());
    EXPECT_EQ(hex(mostCommon(glass)), "#EF6B18");
    // Doubling the count avoids rounding in integer division: of 1370 pixels at least 686 must
    // have the main shade.
    EXPECT_GT(2 * glass[0xFFEF6B18u], total);
    // 1370 / 30 is 45 in integers, so each neighbour needs at least 46 pixels. A flat face without
    // dithering fails here.
    EXPECT_GT(glass[0xFFE76308u], total / 30);
    EXPECT_GT(glass[0xFFFF6B21u], total / 30);
    // Leaves room for a few stray shades: 1370 * 95 / 100 is 1301, so at most 68 pixels may have
    // another colour.
    EXPECT_GT(glass[0xFFEF6B18u] + glass[0xFFE76308u] + glass[0xFFFF6B21u], total * 95 / 100);
}

TEST(InsertCoinLamp, UnlitFaceHasAGoldBevelOnThreeSidesAndAPlainGreyBand)
{
    const QImage image = loadAsset(QStringLiteral("insert-coin-0.gif"));
    ASSERT_FALSE(image.isNull());
    constexpr QRgb kGold = 0xFFF7EF63u;
    constexpr QRgb kOchre = 0xFFAD6B10u;
    EXPECT_TRUE(near(image.pixel(kFace.topLeft()), kGold, 12)) << hex(image.pixel(kFace.topLeft()));
    EXPECT_TRUE(near(image.pixel(kFace.bottomRight()), kOchre, 12)) << hex(image.pixel(kFace.bottomRight()));
    // Top, bottom and left edge, without the right one, which is tested separately. The two left
    // corners are entered twice, which merely checks them again.
    std::vector<QPoint> bevel;
    for (int x = kFace.left(); x <= kFace.right(); ++x)
        bevel.insert(bevel.end(), {QPoint(x, kFace.top()), QPoint(x, kFace.bottom())});
    for (int y = kFace.top(); y <= kFace.bottom(); ++y)
        bevel.push_back(QPoint(kFace.left(), y));
    // Orders the two ends itself, so the caller need not know which is darker, and widens the
    // range by 8 on both sides for palette rounding.
    const auto between = [](int v, int a, int b) { return v >= std::min(a, b) - 8 && v <= std::max(a, b) + 8; };
    for (const QPoint& at : bevel) {
        const QRgb p = image.pixel(at);
        // The extra limit on green keeps out the darker glass shade #E76308. That shade passes all
        // three ranges, as its green of 99 is exactly 0x6B - 8, but it is below 0x68, which is
        // 104. Without the limit, glass in place of the bevel could pass.
        EXPECT_TRUE(between(qRed(p), qRed(kGold), qRed(kOchre)) && between(qGreen(p), qGreen(kGold), qGreen(kOchre))
                    && between(qBlue(p), qBlue(kGold), qBlue(kOchre)) && qGreen(p) > 0x68)
            << at.x() << "," << at.y() << " " << hex(p);
    }
    // Light falls from the top left: the bevel darkens along the top and down the left.
    EXPECT_GT(luma(image.pixel(kFace.left() + 10, kFace.top())), luma(image.pixel(kFace.right() - 10, kFace.top())));
    // The samples lie ten pixels in from the corners, so the slope is tested along the edge itself
    // and not at the corner pixels checked above.
    EXPECT_GT(luma(image.pixel(kFace.left(), kFace.top() + 10)), luma(image.pixel(kFace.left(), kFace.bottom() - 10)));
    // No bevel down the right edge: the glass runs to the band there.
    EXPECT_TRUE(near(image.pixel(kFace.right(), kFace.center().y()), 0xFFEF6B18u, 0x18));

    int notGrey = 0;
    for (int y = kFrame.top(); y <= kFrame.bottom(); ++y)
        for (int x = kFrame.left(); x <= kFrame.right(); ++x)
            if (!kFace.contains(x, y))
                notGrey += image.pixel(x, y) != kMidGrey ? 1 : 0;
    EXPECT_EQ(notGrey, 0);
}

// Tests the lit glass by itself with colour ranges, then against the unlit glass taken from the
// same pixel positions.
TEST(InsertCoinLamp, LitFaceIsLightAmberAndClearlyBrighterThanTheUnlitOne)
{
    const QImage unlit = loadAsset(QStringLiteral("insert-coin-0.gif"));
    const QImage lit = loadAsset(QStringLiteral("insert-coin-1.gif"));
    ASSERT_FALSE(unlit.isNull());
    ASSERT_FALSE(lit.isNull());
    const std::vector<QRgb> glass = faceGlass(lit);
    int amber = 0;
    // The unlit shades cannot slip in, since their green of 0x63 or 0x6B is far below the 0x98
    // asked for here.
    for (const QRgb p : glass)
        amber +=
            qRed(p) >= 0xF8 && qGreen(p) >= 0x98 && qGreen(p) <= 0xA9 && qBlue(p) >= 0x1C && qBlue(p) <= 0x3E ? 1 : 0;
    EXPECT_GT(amber, int(glass.size()) * 95 / 100);
    // The main unlit shade has a luma of about 137, so an unlit mean near that asks for about 167
    // on the lit face.
    EXPECT_GT(meanLuma(glass), meanLuma(faceGlass(unlit)) + 30);
}

// Where the unlit face has a bevel on three sides, the lit one must have a rim that is darker than
// the glass at the middle of all four sides.
TEST(InsertCoinLamp, LitFaceHasADarkerOrangeRimAndAWarmedBand)
{
    const QImage image = loadAsset(QStringLiteral("insert-coin-1.gif"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(near(image.pixel(kFace.topLeft()), 0xFFE77B08u, 16)) << hex(image.pixel(kFace.topLeft()));
    EXPECT_TRUE(near(image.pixel(kFace.bottomRight()), 0xFFA53100u, 16)) << hex(image.pixel(kFace.bottomRight()));
    for (const QPoint& onRim : {QPoint(kFace.center().x(), kFace.top()), QPoint(kFace.right(), kFace.center().y()),
                                QPoint(kFace.center().x(), kFace.bottom()), QPoint(kFace.left(), kFace.center().y())}) {
        const QRgb rim = image.pixel(onRim);
        // Steps an eighth of the way to the centre, rounded: from the top, 51,8 moves to 51,11,
        // and from the right, 97,35 moves to 91,35. The four points miss the caption; on a black
        // letter the comparison would fail for the wrong reason.
        const QRgb inside = image.pixel(onRim + (kFace.center() - onRim) / 8);
        EXPECT_LT(luma(rim), luma(inside) - 20) << onRim.x() << "," << onRim.y() << " " << hex(rim);
    }

    // Counts the band as well as the matching pixels, so the final comparison asks for all of them
    // without a fixed number.
    int warm = 0;
    int band = 0;
    for (int y = kFrame.top(); y <= kFrame.bottom(); ++y)
        for (int x = kFrame.left(); x <= kFrame.right(); ++x)
            if (!kFace.contains(x, y)) {
                const QRgb p = image.pixel(x, y);
                ++band;
                // The channel ranges overlap, red and green between 0x8A and 0x8E for instance, so
                // the order red over green over blue is tested separately. The plain grey band of
                // the unlit lamp fails at the first limit.
                warm += qRed(p) >= 0x8A && qRed(p) <= 0xAF && qGreen(p) >= 0x79 && qGreen(p) <= 0x8E && qBlue(p) >= 0x71
                        && qBlue(p) <= 0x7D && qRed(p) > qGreen(p) && qGreen(p) > qBlue(p);
            }
    EXPECT_EQ(warm, band);
}

// ---------------------------------------------------------------- the lever

struct LeverFrame {
    const char* file;
    // Centre of the knob in picture coordinates. The tests read pixels at and around it, so it
    // must lie inside the picture.
    QPoint knob;
    int diameter;
};

// In order of the pull: the knob moves left and down while its diameter grows from 43 to 59. The
// growth test relies on this order.
const LeverFrame kLeverFrames[] = {
    {"lever-1.gif", {90, 29}, 43},  {"lever-2.gif", {74, 33}, 47},  {"lever-3.gif", {57, 70}, 52},
    {"lever-4.gif", {41, 144}, 55}, {"lever-5.gif", {29, 249}, 59},
};

// The width of the red run through the knob's centre, along its row.
int knobWidth(const QImage& image, const QPoint& centre)
{
    // The centre itself is counted without a look at its colour, so the result is at least 1;
    // callers check that pixel separately. The border test stands before the pixel read, because
    // the last knob reaches the left edge of the picture.
    int left = centre.x();
    while (left > 0 && red(image.pixel(left - 1, centre.y())))
        --left;
    int right = centre.x();
    while (right < image.width() - 1 && red(image.pixel(right + 1, centre.y())))
        ++right;
    return right - left + 1;
}

// The box around the red pixels near where the knob should be.
QRect knobBounds(const QImage& image, const LeverFrame& frame)
{
    // Six pixels beyond the radius, so a knob that is too large or off its centre shows up in the
    // box and is not cut to the expected size. For lever-5 the reach is 35 and the square would
    // start at column -6, hence the clipping to the picture.
    const int reach = frame.diameter / 2 + 6;
    const QRect around =
        QRect(frame.knob - QPoint(reach, reach), frame.knob + QPoint(reach, reach)).intersected(image.rect());
    QRect found;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (red(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
    return found;
}

// A single colour in a box means it is all black, because both boxes below include the corner
// 115,329, which has just been compared with black.
TEST(LeverFrames, StandOnPureBlackToTheCorners)
{
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        for (const QPoint& corner : {QPoint(0, 0), QPoint(115, 0), QPoint(0, 329), QPoint(115, 329)})
            EXPECT_EQ(image.pixel(corner), kBlack) << corner.x() << "," << corner.y();
        // Above the axle and right of the pivot, nothing but black.
        EXPECT_EQ(colourCounts(image, QRect(QPoint(101, 200), QPoint(115, 329))).size(), 1u);
        // The five rows under the axle and elbow, across the full width.
        EXPECT_EQ(colourCounts(image, QRect(QPoint(0, 323), QPoint(115, 329))).size(), 1u);
    }
}

// Checks the colour at the centre and on a ring, the width through the centre, and then the
// shading from highlight to shadow.
TEST(LeverFrames, KnobIsGlossyRedAroundItsCentreAtItsDiameter)
{
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        const double r = frame.diameter / 2.0;
        EXPECT_TRUE(red(image.pixel(frame.knob))) << hex(image.pixel(frame.knob));
        // Eight points 45 degrees apart at three quarters of the radius. For lever-1 the radius is
        // 21.5, so the points lie 16 pixels out along the axes and 11 by 11 on the diagonals.
        for (int step = 0; step < 8; ++step) {
            const double angle = step * std::numbers::pi / 4;
            const QPoint at =
                frame.knob
                + QPoint(int(std::lround(0.75 * r * std::cos(angle))), int(std::lround(0.75 * r * std::sin(angle))));
            // Keeps a point outside the picture from being read. With the present table all eight
            // points lie inside in every frame.
            if (image.rect().contains(at)) {
                EXPECT_TRUE(red(image.pixel(at))) << at.x() << "," << at.y() << " " << hex(image.pixel(at));
            }
        }
        EXPECT_NEAR(knobWidth(image, frame.knob), frame.diameter, 2);

        // A square of 0.6 radius has its corners at about 0.85 of the radius, so it stays within
        // the disc and the count holds no black background.
        const int half = int(0.6 * r);
        const auto knob = colourCounts(image, QRect(frame.knob - QPoint(half, half), frame.knob + QPoint(half, half)));
        EXPECT_EQ(hex(mostCommon(knob)), "#FF4242");
        // The highlight is measured in green, because red is already at 255 in the main shade
        // #FF4242 and cannot rise further. The shadow is measured in red. If no red pixel is found
        // the start values remain and both checks fail.
        int brightest = 0;
        int darkest = 255;
        // This square encloses the disc, so background and rod fall into it and are skipped by the
        // red test. Truncating the radius keeps it in the picture: for lever-5, 29 - 29 is column
        // 0.
        for (const auto& [colour, count] :
             colourCounts(image, QRect(frame.knob - QPoint(int(r), int(r)), frame.knob + QPoint(int(r), int(r))))) {
            if (!red(colour))
                continue;
            brightest = std::max(brightest, qGreen(colour));
            darkest = std::min(darkest, qRed(colour));
        }
        EXPECT_NEAR(brightest, 0x7B, 8); // pink highlight, #FF7B7B at most
        EXPECT_NEAR(darkest, 0x6B, 12);  // dark red #6B0000 at the lower right
        const QPoint lowerRight = frame.knob + QPoint(int(0.6 * r), int(0.6 * r));
        const QPoint upperLeft = frame.knob - QPoint(int(0.6 * r), int(0.6 * r));
        // Gives the shading its direction; the two extremes above would also be met by a knob lit
        // from the wrong side.
        EXPECT_LT(qRed(image.pixel(lowerRight)), qRed(image.pixel(upperLeft)) - 0x40);
    }
}

TEST(LeverFrames, KnobSitsOnItsGivenCentreAndGrowsFrameByFrame)
{
    int lastWidth = 0;
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        const QRect knob = knobBounds(image, frame);
        // The added 1 turns pixel indices into the middle of the area they cover. Columns 69 to
        // 111 give 90.5 for a given centre of 90, which the tolerance of 1.5 accepts.
        EXPECT_NEAR((knob.left() + knob.right() + 1) / 2.0, frame.knob.x(), 1.5);
        EXPECT_NEAR((knob.top() + knob.bottom() + 1) / 2.0, frame.knob.y(), 1.5);
        EXPECT_NEAR(knob.height(), frame.diameter, 2);
        const int width = knobWidth(image, frame.knob);
        // Needed besides the diameter check, whose tolerance of 2 would let lever-3 be 54 wide and
        // lever-4 only 53. The first frame is compared with 0.
        EXPECT_GT(width, lastWidth);
        lastWidth = width;
    }
}

TEST(LeverFrames, AxleBarIsShadedGreyMetalAlongTheBottomFromTheLeftEdge)
{
    // 61 columns by 14 rows, 854 pixels, the same in all frames because the axle does not move
    // with the lever.
    const QRect bar(QPoint(0, 304), QPoint(60, 317));
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        int body = 0;
        int brightest = 0;
        int darkest = 255;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                // An assertion in place of an expectation: the first wrong pixel ends the test,
                // instead of hundreds of messages for a bar that is out of place.
                ASSERT_TRUE(neutralGrey(p)) << x << "," << y << " " << hex(p);
                ASSERT_GT(qRed(p), 0x10) << x << "," << y;
                body += qRed(p) >= 0x4A && qRed(p) <= 0x6B ? 1 : 0;
                brightest = std::max(brightest, qRed(p));
                darkest = std::min(darkest, qRed(p));
            }
        // More than half of the bar, at least 428 pixels, must have the body grey; streak and
        // shadow share the rest.
        EXPECT_GT(2 * body, bar.width() * bar.height());
        EXPECT_GE(brightest, 0xB0); // a light streak ...
        EXPECT_LE(brightest, 0xE7);
        EXPECT_LE(darkest, 0x30); // ... and a near-black shadow
        for (int x = bar.left(); x <= bar.right(); ++x) {
            // Black directly above and below fixes the bar to rows 304 to 317 exactly. The lowest
            // knob ends near row 278 and does not reach row 303.
            EXPECT_EQ(image.pixel(x, bar.top() - 1), kBlack) << x;
            EXPECT_EQ(image.pixel(x, bar.bottom() + 1), kBlack) << x;
        }
    }
}

TEST(LeverFrames, ElbowAtThePivotReachesColumn99AndRow321)
{
    // Black is a neutral grey as well, so the floor of 0x0C is what separates metal from
    // background.
    const auto metal = [](QRgb p) { return neutralGrey(p) && qRed(p) >= 0x0C; };
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(metal(image.pixel(90, 311)));
        EXPECT_TRUE(metal(image.pixel(99, 311))) << hex(image.pixel(99, 311));
        // The pair of neighbouring pixels, metal at 99 and black at 100, fixes the right end to
        // the pixel. Rows 321 and 322 do the same for the lower end.
        EXPECT_EQ(image.pixel(100, 311), kBlack);
        EXPECT_TRUE(metal(image.pixel(90, 321))) << hex(image.pixel(90, 321));
        EXPECT_EQ(image.pixel(90, 322), kBlack);
    }
}

TEST(LeverFrames, RestingRodStandsUprightInColumns83To96)
{
    const QImage image = loadAsset(QStringLiteral("lever-1.gif"));
    ASSERT_FALSE(image.isNull());
    // Starts below the knob, which ends near row 50, and stops above the axle at row 304, so the
    // rod alone is crossed.
    for (int y = 60; y <= 290; y += 10) {
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixel(82, y), kBlack);
        EXPECT_EQ(image.pixel(97, y), kBlack);
        for (int x = 83; x <= 96; ++x)
            EXPECT_TRUE(neutralGrey(image.pixel(x, y)) && image.pixel(x, y) != kBlack)
                << x << " " << hex(image.pixel(x, y));
    }
}

TEST(LeverFrames, RodRunsFromThePivotToTheKnobInEveryFrame)
{
    // Halfway from the pivot to the knob the rod is metal; the knob hides its end.
    const QPoint pivot(90, 311);
    for (const LeverFrame& frame : kLeverFrames) {
        SCOPED_TRACE(frame.file);
        const QImage image = loadAsset(QString::fromLatin1(frame.file));
        ASSERT_FALSE(image.isNull());
        // The division rounds to whole pixels: for lever-5 the point is 60,280, about 44 from the
        // knob's centre and so outside its radius of 29.5. That is the tightest of the five
        // frames.
        const QPoint halfway = (pivot + frame.knob) / 2;
        EXPECT_TRUE(neutralGrey(image.pixel(halfway)) && qRed(image.pixel(halfway)) > 0x20)
            << hex(image.pixel(halfway));
    }
    // Fully pulled, the short rod points left from the pivot: nothing stands above it on the right.
    const QImage pulled = loadAsset(QStringLiteral("lever-5.gif"));
    ASSERT_FALSE(pulled.isNull());
    // The knob's right edge lies near column 58, just left of this box. One colour here means
    // black, since the box holds the corner 115,0 that the corner test requires to be black.
    EXPECT_EQ(colourCounts(pulled, QRect(QPoint(60, 0), QPoint(115, 250))).size(), 1u);
}

// ---------------------------------------------------------------- the coin

constexpr double kCoinCentre = 24.0;

// Measures from the middle of the pixel, hence the half. The picture is 48 wide, so its centre
// falls between pixels 23 and 24, and opposite pixels such as 0,0 and 47,47 get the same distance.
double fromCoinCentre(int x, int y)
{
    return std::hypot(x + 0.5 - kCoinCentre, y + 0.5 - kCoinCentre);
}

TEST(CoinPicture, IsAHardEdgedDiscWithTransparentCorners)
{
    const QImage image = loadAsset(QStringLiteral("coin.gif"));
    ASSERT_FALSE(image.isNull());
    for (const QPoint& corner :
         {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47), QPoint(4, 4), QPoint(43, 43)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(image.pixel(24, 24)), 255);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double d = fromCoinCentre(x, y);
            // Distances from 23.0 to 24.5 are left untested, which gives the stepped edge of the
            // circle some freedom. The edge points checked at the end, such as 24,0 at 23.5, lie
            // in that gap and need their own check.
            if (d < 23.0)
                inside += qAlpha(image.pixel(x, y)) == 255 ? 0 : 1;
            else if (d > 24.5)
                outside += qAlpha(image.pixel(x, y)) == 0 ? 0 : 1;
        }
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(outside, 0);
    // Face-on and filling the square: the disc touches all four sides.
    for (const QPoint& edge : {QPoint(24, 0), QPoint(0, 24), QPoint(47, 24), QPoint(24, 47)})
        EXPECT_EQ(qAlpha(image.pixel(edge)), 255) << edge.x() << "," << edge.y();
}

TEST(CoinPicture, IsLightGoldWithAThinDarkOutline)
{
    const QImage image = loadAsset(QStringLiteral("coin.gif"));
    ASSERT_FALSE(image.isNull());
    const auto counts = colourCounts(image, image.rect());
    // The count comes first in the pair so that sorting orders by it; the reversed iterators put
    // the largest first.
    std::vector<std::pair<int, QRgb>> byCount;
    int disc = 0;
    for (const auto& [colour, count] : counts) {
        byCount.push_back({count, colour});
        disc += count;
    }
    std::sort(byCount.rbegin(), byCount.rend());
    // Must hold before the first two entries are read.
    ASSERT_GE(byCount.size(), 2u);
    const std::vector<std::string> topTwo = {hex(byCount[0].second), hex(byCount[1].second)};
    // Either order passes, because the two golds may cover areas of similar size.
    EXPECT_TRUE((topTwo == std::vector<std::string>{"#F7D67B", "#EFC642"}
                 || topTwo == std::vector<std::string>{"#EFC642", "#F7D67B"}))
        << topTwo[0] << " " << topTwo[1];
    EXPECT_GT(2 * (byCount[0].first + byCount[1].first), disc);

    const double face = luma(0xFFF7D67Bu);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && fromCoinCentre(x, y) > 23.6) {
                // The face colour has a luma of about 213, so the limit is about 128. The second
                // gold, at about 195, fails too, which means neither gold may touch the rim.
                EXPECT_LT(luma(image.pixel(x, y)), 0.6 * face) << x << "," << y << " " << hex(image.pixel(x, y));
            }
}

TEST(CoinPicture, IsShadedDarkerAlongItsLowerRightEdge)
{
    const QImage image = loadAsset(QStringLiteral("coin.gif"));
    ASSERT_FALSE(image.isNull());
    double upperLeft = 0;
    double lowerRight = 0;
    int n = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The ring from 20 to 22.5 lies within the dark outline, which would otherwise flatten
            // the difference.
            const double d = fromCoinCentre(x, y);
            if (d < 20 || d > 22.5)
                continue;
            upperLeft += luma(image.pixel(x, y));
            // The pixel opposite through the centre: 8,8 is paired with 39,39. Both are equally
            // far out, so one count serves both sums.
            lowerRight += luma(image.pixel(47 - x, 47 - y));
            ++n;
        }
    ASSERT_GT(n, 0);
    EXPECT_LT(lowerRight / n, upperLeft / n - 15);
}

// Looks for enough raised, lit and shaded pixels in a box of 14 by 24 around the centre; the shape
// of the sign itself is not compared.
TEST(CoinPicture, CarriesAnEmbossedDollarSignAtItsCentre)
{
    const QImage image = loadAsset(QStringLiteral("coin.gif"));
    ASSERT_FALSE(image.isNull());
    const double face = luma(0xFFF7D67Bu);
    int raised = 0;
    int lit = 0;
    int shaded = 0;
    for (int y = 12; y <= 35; ++y)
        for (int x = 17; x <= 30; ++x) {
            const QRgb p = image.pixel(x, y);
            raised += p != 0xFFF7D67Bu ? 1 : 0;
            // Lit and shaded are measured against the face with unequal margins. The second gold
            // lies about 18 below the face and counts as neither, so the relief needs shades of
            // its own.
            lit += luma(p) > face + 8 ? 1 : 0;
            shaded += luma(p) < face - 25 ? 1 : 0;
        }
    EXPECT_GT(raised, 100);
    EXPECT_GT(lit, 10);
    EXPECT_GT(shaded, 10);
    // Either side of the sign the face is plain.
    for (const QRect& plain : {QRect(7, 20, 6, 8), QRect(35, 20, 6, 8)}) {
        const auto counts = colourCounts(image, plain);
        // One colour is asserted first, so the first entry read below exists and stands for the
        // whole patch.
        ASSERT_EQ(counts.size(), 1u) << plain.x();
        EXPECT_EQ(hex(counts.begin()->first), "#F7D67B");
    }
}

} // namespace
