/*
 * Shows sample windows through the Qt side of the toolkit and checks what the user would see:
 * window size and frame, pixels, repaints, tool tips and the mouse pointer. The parts of a window
 * are plain objects painted into one widget, area(window), so the tests grab that widget and
 * compare single pixels with the colours the sample's pictures were made of. A change to a part
 * reaches the screen as a repaint, which is waited for with a time limit. Tool tips and pointers
 * depend on the part found under a point, so those tests reuse the points of the drawing test.
 */
#include "QtToolkitTesting.h"

#include "toolkit/qt/PartLookup.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>

namespace qt_toolkit_testing {

namespace {

QRgb rgbAt(const QImage& image, QPoint point)
{
    // The mask drops the alpha byte, which may differ between image formats for the same visible
    // colour. The point must lie inside the image.
    return image.pixel(point) & RGB_MASK;
}

QRgb rgbOf(const QColor& color)
{
    return color.rgb() & RGB_MASK;
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    // Returning false passes the event on to the widget; true would swallow the paint, and nothing
    // would be drawn.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

using DrawingTest = QtToolkitTest;

TEST_F(DrawingTest, DrawingAreaHasTheDesignSizeAndTheMenuBarLiesOutsideIt)
{
    SampleWindow& window = showMain();
    QWidget* top = widget(window);
    // Both pointers are used right below, so a null has to end the test here.
    ASSERT_NE(top, nullptr);
    const auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);

    EXPECT_EQ(area(window)->size(), QSize(200, 150));
    // The drawing area starts right under the bar, and the bar's height is added to the window, so
    // the 150 rows of the design stay whole whatever height the style gives the bar.
    EXPECT_EQ(area(window)->mapTo(top, QPoint(0, 0)), QPoint(0, bar->height()));
    EXPECT_EQ(top->size(), QSize(200, 150 + bar->height()));
    EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "the window can't be resized";
}

TEST_F(DrawingTest, FixedWindowHasCaptionIconMinimiseAndCloseButNoMaximise)
{
    SampleWindow& window = showMain();
    const Qt::WindowFlags flags = widget(window)->windowFlags();

    EXPECT_EQ(widget(window)->windowTitle(), QStringLiteral("Sample"));
    EXPECT_FALSE(widget(window)->windowIcon().isNull());
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(DrawingTest, ThinWindowHasNoTitleAndAOnePixelLineAroundTheDrawingArea)
{
    SampleWindow thin(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterScreen));
    thin.show();
    QWidget* top = widget(thin);

    EXPECT_TRUE(top->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(top->findChild<QMenuBar*>(), nullptr);
    // One pixel of line on each side makes 200 + 2 by 150 + 2, so the far corner is (201, 151) and
    // the area starts at (1, 1).
    EXPECT_EQ(top->size(), QSize(202, 152));
    EXPECT_EQ(area(thin)->mapTo(top, QPoint(0, 0)), QPoint(1, 1));
    const QImage shot = top->grab().toImage();
    for (const QPoint edge : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 75), QPoint(201, 151), QPoint(201, 75)})
        EXPECT_EQ(rgbAt(shot, edge), rgbOf(Qt::black)) << edge.x() << "," << edge.y();
    EXPECT_EQ(rgbAt(shot, QPoint(3, 3)), rgbOf(kBackgroundPictureColor)) << "the drawing area starts inside the line";
}

TEST_F(DrawingTest, DrawingShowsEachPartInItsPlaceInDrawingOrder)
{
    struct Case {
        const char* what;
        QPoint point;
        QColor color;
    };
    // Each point is picked to tell two outcomes apart. The bordered picture, for example, has its
    // border at 100 and 119, so (101, 101) and (118, 118) are the first and last pixels the
    // stretched picture has to fill.
    const Case cases[] = {
        {"the back colour where nothing lies", {180, 130}, kBackColor},
        {"the background picture at the top left", {2, 2}, kBackgroundPictureColor},
        {"the background picture at its own size only", {31, 2}, kBackColor},
        {"the back colour through the background picture's transparent pixels", {20, 20}, kBackColor},
        {"a picture at its place", {55, 15}, kUnderColor},
        {"the upper of two overlapping pictures", {62, 22}, kTopColor},
        {"the lower picture through the upper one's transparent pixels", {70, 30}, kUnderColor},
        {"a stretched picture's left end", {11, 110}, kStretchLeftColor},
        {"a stretched picture's right end", {48, 118}, kStretchRightColor},
        {"no hidden part", {160, 20}, kBackColor},
        {"a frame shape's line", {5, 50}, kFrameColor},
        {"a frame shape's far corner", {194, 144}, kFrameColor},
        {"no fill inside a frame shape", {6, 50}, kBackColor},
        {"a bordered picture's border", {100, 110}, Qt::black},
        {"a bordered picture's far border", {119, 119}, Qt::black},
        {"a bordered picture inside its border", {101, 101}, kBorderedColor},
        {"a bordered picture stretched to its border", {118, 118}, kBorderedColor},
    };
    SampleWindow& window = showMain();
    const QImage shot = grab(window);
    // At exactly 200 by 150 a design coordinate is also a pixel coordinate; with another size the
    // points below would mean nothing.
    ASSERT_EQ(shot.size(), QSize(200, 150));

    for (const Case& c : cases)
        EXPECT_EQ(rgbAt(shot, c.point), rgbOf(c.color)) << c.what;
}

// The two grabs differ just in the label, so a pixel that changed belongs to its text. Counting
// them inside and outside the label's rectangle finds clipping errors without knowing the font.
TEST_F(DrawingTest, LabelTextLiesOnATransparentBackgroundAndIsClippedToItsRect)
{
    SampleWindow& window = showMain();
    const QImage withText = grab(window);
    window.lblText.setVisible(false);
    const QImage withoutText = grab(window);

    int inside = 0;
    int outside = 0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) == withoutText.pixel(x, y))
                continue;
            (window.lblText.rect().contains(x, y) ? inside : outside) += 1;
        }
    }
    // Without this a label that draws nothing would pass the check for text outside.
    EXPECT_GT(inside, 0) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "text too long for the label stays inside it";
    EXPECT_EQ(rgbAt(withText, window.lblText.rect().bottomRight()), rgbOf(kBackColor)) << "below the line of text";
}

TEST_F(DrawingTest, EveryChangeAfterAPaintBringsOneMoreRepaint)
{
    SampleWindow& window = showMain();
    // Qt takes a destroyed filter object off the widgets it watched, so the counter may live on
    // the stack.
    PaintCounter counter;
    area(window)->installEventFilter(&counter);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget(window), kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kPatienceMs)) << "the first showing paints";

    // Each paint tells the desktop, so the next change is reported again.
    for (const QColor& color : {kHiddenColor, kTopColor}) {
        // Read afresh in each round: the second change has to bring a paint of its own, not be
        // satisfied by the first one's.
        const int before = counter.paints;
        window.imgUnder.setPicture(picture({40, 40}, color));
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }, kPatienceMs));
    }

    // A thousand changes in one handler paint once.
    const int before = counter.paints;
    // All the changes happen inside one run of the desktop, which gathers them. Step 999 is odd,
    // so the picture ends at 10, having moved at every step on the way.
    desktop().run([&] {
        for (int step = 0; step < 1000; ++step)
            window.imgStretch.setLeft(step % 2 == 0 ? 12 : 10);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }, kPatienceMs));
    // Delivers any paint still queued, so that a second one would be counted before the exact
    // comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, before + 1);
}

// The topmost part alone decides: if it has no tip the result is null, even when a part below it
// has one. At (62, 22) the upper picture hides the tip "Under" that (55, 15) gives.
TEST_F(DrawingTest, ToolTipIsThatOfTheTopmostPartUnderThePointer)
{
    struct Case {
        const char* what;
        QPoint point;
        const char* tip; // null: no tip shows
    };
    const Case cases[] = {
        {"a picture with a tip", {55, 15}, "Under"},
        {"a label with a tip", {110, 65}, "Text"},
        {"a part without a tip over one with a tip", {62, 22}, nullptr},
        {"a hidden part with a tip", {160, 20}, nullptr},
        {"a frame shape's line over the background", {5, 50}, nullptr},
        {"the background", {180, 130}, nullptr},
    };
    SampleWindow& window = showMain();

    for (const Case& c : cases) {
        const toolkit::Part* part = toolkit::qt::toolTipPartAt(window, c.point);
        if (c.tip)
            EXPECT_TRUE(part && part->toolTip() == QLatin1String(c.tip)) << c.what;
        else
            EXPECT_EQ(part, nullptr) << c.what;
    }

    QWidget* drawing = area(window);
    // The lookup above is called directly; this event goes through the widget as Qt would send it
    // and shows that the tip really appears.
    QHelpEvent help(QEvent::ToolTip, QPoint(55, 15), drawing->mapToGlobal(QPoint(55, 15)));
    QCoreApplication::sendEvent(drawing, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Under"));
}

TEST_F(DrawingTest, PartWithAPointerShowsItsPictureWhileTheMouseIsOverIt)
{
    SampleWindow& window = showMain();
    window.imgUnder.setPointer({picture({16, 16}, Qt::white), QPoint(5, 0)});
    QWidget* drawing = area(window);
    const auto moveTo = [&](QPoint point) {
        // The move is sent as an event, so the test doesn't depend on where the real mouse is.
        QMouseEvent move(QEvent::MouseMove, point, drawing->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(drawing, &move);
    };

    moveTo({55, 15});
    EXPECT_EQ(drawing->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(drawing->cursor().hotSpot(), QPoint(5, 0));
    moveTo({62, 22}); // a part over it that has no pointer
    EXPECT_EQ(drawing->cursor().shape(), Qt::ArrowCursor);
    // Going back onto the picture first makes the last check see a change; the arrow could
    // otherwise be left over from the move before.
    moveTo({55, 15});
    moveTo({180, 130});
    EXPECT_EQ(drawing->cursor().shape(), Qt::ArrowCursor);
}

} // namespace qt_toolkit_testing
