// Parts' geometry: labels that follow their text, and picture places.

#include "toolkit/Part.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

toolkit::Label label(Qt::Alignment alignment, QRect rect)
{
    return toolkit::Label({.name = "l", .rect = rect, .text = "1", .font = {.family = "Arial", .points = 12},
                           .alignment = alignment, .autoSize = true});
}

} // namespace

TEST(Parts, anAutoSizedLabelGrowsAwayFromTheEdgeItsAlignmentHolds)
{
    struct Case {
        const char* name;
        Qt::Alignment alignment;
    };
    for (const Case& c : {Case{"left", Qt::AlignLeft}, Case{"centred", Qt::AlignHCenter}, Case{"right", Qt::AlignRight}}) {
        SCOPED_TRACE(c.name);
        toolkit::Label l = label(c.alignment, {100, 50, 40, 20});
        const QRect narrow = l.rect();
        l.setText("1234567890");
        const QRect wide = l.rect();
        EXPECT_GT(wide.width(), narrow.width());
        EXPECT_EQ(wide.top(), 50);
        if (c.alignment == Qt::AlignLeft)
            EXPECT_EQ(wide.left(), 100);
        if (c.alignment == Qt::AlignHCenter)
            EXPECT_NEAR(2 * wide.left() + wide.width(), 2 * 100 + 40, 1);
        if (c.alignment == Qt::AlignRight)
            EXPECT_EQ(wide.left() + wide.width(), 140);
    }
}

TEST(Parts, aWrappingLabelKeepsItsWidthAndGrowsDown)
{
    toolkit::Label l({.name = "l", .rect = {0, 0, 120, 10}, .text = "word", .font = {.family = "Arial", .points = 10},
                      .autoSize = true, .wordWrap = true});
    const int oneLine = l.rect().height();
    l.setText("many words that cannot possibly fit on a single line of this label");
    EXPECT_EQ(l.rect().width(), 120);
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
    EXPECT_EQ(fitting.rect(), QRect(5, 6, 30, 40));
    EXPECT_EQ(stretching.rect(), QRect(5, 6, 10, 10));
    EXPECT_EQ(fitting.picture().cacheKey(), holder.picture().cacheKey());
}
