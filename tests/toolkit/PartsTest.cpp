// Parts' geometry: labels that follow their text, and picture places.

#include "toolkit/Part.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Builds a label that sizes itself around a single digit. Its rectangle may therefore differ from
// the one passed in as soon as it exists, so the test reads it back before changing the text.
toolkit::Label label(Qt::Alignment alignment, QRect rect)
{
    return toolkit::Label({.name = "l",
                           .rect = rect,
                           .text = "1",
                           .font = {.family = "Arial", .points = 12},
                           .alignment = alignment,
                           .autoSize = true});
}

} // namespace

TEST(Parts, anAutoSizedLabelKeepsItsLeftEdgeUnlessItIsCentred)
{
    // What stays put, doubled: the left edge, or the centre of the box at 100..140.
    struct Case {
        const char* name;
        Qt::Alignment alignment;
        // Doubling keeps the centre a whole number when the width is odd. For a box at 100 that is
        // 40 wide, the centre gives 2 * 100 + 40 = 240 and the left edge gives 200.
        int heldX2;
        std::function<int(const QRect&)> heldX2Of;
    };
    // Right alignment expects the same 200 as left: only centring moves the left edge.
    const std::vector<Case> cases{
        {"left", Qt::AlignLeft, 200, [](const QRect& r) { return 2 * r.left(); }},
        {"centred", Qt::AlignHCenter, 240, [](const QRect& r) { return 2 * r.left() + r.width(); }},
        {"right", Qt::AlignRight, 200, [](const QRect& r) { return 2 * r.left(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::Label l = label(c.alignment, {100, 50, 40, 20});
        const QRect narrow = l.rect();
        l.setText("1234567890");
        const QRect wide = l.rect();
        EXPECT_GT(wide.width(), narrow.width());
        EXPECT_EQ(wide.top(), 50);
        // One unit is half a pixel. A width of 41 around 120 can only give 239 or 241, never 240.
        EXPECT_NEAR(c.heldX2Of(wide), c.heldX2, 1);
    }
}

TEST(Parts, aWrappingLabelKeepsItsWidthAndGrowsDown)
{
    toolkit::Label l({.name = "l",
                      .rect = {0, 0, 120, 10},
                      .text = "word",
                      .font = {.family = "Arial", .points = 10},
                      .autoSize = true,
                      .wordWrap = true});
    // Measured from the label and not taken from the designed height of 10, which autosizing may
    // replace.
    const int oneLine = l.rect().height();
    l.setText("many words that cannot possibly fit on a single line of this label");
    EXPECT_EQ(l.rect().width(), 120);
    // More than twice one line's height, so the text has to wrap more than once.
    EXPECT_GT(l.rect().height(), 2 * oneLine);
}

TEST(Parts, aPlaceThatDoesNotStretchTakesThePicturesSizeAndSharesItsPixels)
{
    QImage picture(30, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    toolkit::PictureHolder holder("holder", picture);
    toolkit::PicturePlace fitting({.name = "a", .rect = {5, 6, 10, 10}});
    toolkit::PicturePlace stretching({.name = "b", .rect = {5, 6, 10, 10}, .stretch = true});
    fitting.setPicture(holder.picture());
    stretching.setPicture(holder.picture());
    // The position stays at (5, 6) and only the size follows the picture, 30 by 40.
    EXPECT_EQ(fitting.rect(), QRect(5, 6, 30, 40));
    EXPECT_EQ(stretching.rect(), QRect(5, 6, 10, 10));
    // Equal cache keys mean that both QImages refer to the same pixel data, so no deep copy was
    // made.
    EXPECT_EQ(fitting.picture().cacheKey(), holder.picture().cacheKey());
}
