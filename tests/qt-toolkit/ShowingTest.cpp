/*
 * Tests how windows and message boxes are shown, placed, stacked and removed in real Qt widgets.
 * Input is sent to the widgets with QTest, and its effect is read from the sample window's
 * counters. Results expected at once are checked directly, while timer ticks and widget deletion
 * are waited for, since they need the event loop to run. Extra windows are locals of the test, so
 * they are gone before the fixture's platform is.
 */
#include "QtToolkitTesting.h"

#include "toolkit/Timer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace qt_toolkit_testing {

namespace {

// Finds the box among the application's top-level widgets, where it stays listed even with a
// parent. The visibility test skips a box that is closed but not yet deleted. Returns null when
// none is open.
QMessageBox* openMessageBox()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

using ShowingTest = QtToolkitTest;

TEST_F(ShowingTest, ModalWindowTakesTheInputWhileTheWindowBelowWaitsAndTimersTick)
{
    SampleWindow& below = showMain();
    int ticks = 0;
    toolkit::Timer tmrBelow(desktop(), "tmrBelow", 5, true, [&] { ++ticks; });
    SampleWindow modal(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    // Any key that reaches the modal window dismisses it, which is how the Escape below ends the
    // showing.
    modal.onKey = [&] { modal.hide(); };
    bool followedUp = false;

    modal.showModal([&] { followedUp = true; });
    EXPECT_FALSE(followedUp) << "showing modally returns at once";
    EXPECT_EQ(widget(modal)->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), widget(modal));

    // The point lies on imgTop, and the same click counts once the modal window is gone. That
    // rules out a badly aimed click as the reason for the zero here.
    QTest::mouseClick(area(below), Qt::LeftButton, {}, QPoint(62, 22));
    QTest::keyClick(widget(below), Qt::Key_A);
    // F2 is the shortcut of New Game, so this covers the menu's route as well as the plain key's.
    QTest::keyClick(widget(below), Qt::Key_F2);
    EXPECT_EQ(below.topClicks, 0);
    EXPECT_TRUE(below.keys.empty());
    EXPECT_EQ(below.newGames, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, kPatienceMs)) << "timers tick under a modal window";

    QTest::keyClick(widget(modal), Qt::Key_Escape);
    // No waiting here: the follow-up has to have run by the time the key click returns.
    EXPECT_TRUE(followedUp);
    EXPECT_FALSE(widget(modal)->isVisible());
    QTest::mouseClick(area(below), Qt::LeftButton, {}, QPoint(62, 22));
    EXPECT_EQ(below.topClicks, 1);
}

TEST_F(ShowingTest, MessageBoxShowsItsTextTitleAndOneOkAndClosingItRunsTheFollowUp)
{
    SampleWindow& below = showMain();
    bool closed = false;

    desktop().messageBox("You have no credits left.", "Brassola", [&] { closed = true; });
    // A QPointer turns null when the box is deleted, which the last check waits for.
    QPointer<QMessageBox> box = openMessageBox();
    ASSERT_FALSE(box.isNull());

    EXPECT_EQ(box->text(), QStringLiteral("You have no credits left."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Brassola"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_NE(box->button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parentWidget(), widget(below));
    QTest::mouseClick(area(below), Qt::LeftButton, {}, QPoint(62, 22));
    EXPECT_EQ(below.topClicks, 0) << "the box takes the input";
    EXPECT_FALSE(closed);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(closed);
    // The desktop forgets the box at once; the widget itself may go later, from the event loop.
    EXPECT_TRUE(desktop().messageBoxes().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, kPatienceMs)) << "the box is deleted";
}

TEST_F(ShowingTest, MessageBoxGoesOverTheTopmostModalWindow)
{
    showMain();
    SampleWindow modal(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    modal.showModal();

    desktop().messageBox("Could not start the browser", "Error");

    QMessageBox* box = openMessageBox();
    ASSERT_NE(box, nullptr);
    // The parent must be the modal window and not the main one, or the box could open beneath the
    // window that blocks input.
    EXPECT_EQ(box->parentWidget(), widget(modal));
    EXPECT_EQ(QApplication::activeModalWidget(), box);
}

// How far off centre a window may be: a first showing's place is chosen before
// the system has told its frame, so the frame may take up to its own size.
int offCentreAllowance(const QWidget& top)
{
    // The frame's extra width and height are added up because the distance is a Manhattan length.
    // With 8 extra across and 30 down the allowance is 8 + 30 + 1 = 39, the 1 being for rounded
    // centres.
    const QSize frame = top.frameGeometry().size() - top.size();
    return frame.width() + frame.height() + 1;
}

TEST_F(ShowingTest, MainWindowIsCentredOnTheScreenAndAnOwnedWindowOverTheMainWindow)
{
    SampleWindow& window = showMain();
    const QWidget& top = *widget(window);
    const QRect screen = top.screen()->availableGeometry();
    EXPECT_LE((top.frameGeometry().center() - screen.center()).manhattanLength(), offCentreAllowance(top));

    // Moves the main window off centre first, so that being centred over it differs from being
    // centred on the screen.
    widget(window)->move(screen.topLeft() + QPoint(20, 30));
    SampleWindow owned(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    owned.show();
    EXPECT_LE((widget(owned)->frameGeometry().center() - top.frameGeometry().center()).manhattanLength(),
              offCentreAllowance(*widget(owned)));
}

TEST_F(ShowingTest, LaterShowingsKeepThePlace)
{
    showMain();
    SampleWindow owned(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    owned.show();
    // An offset from the place chosen at the first showing, so centring again would be noticed.
    const QPoint moved = widget(owned)->pos() + QPoint(7, 9);
    widget(owned)->move(moved);

    owned.hide();
    EXPECT_FALSE(widget(owned)->isVisible());
    // The second showing is modal on purpose: the place has to survive a change in the way of
    // showing too.
    owned.showModal();

    EXPECT_TRUE(widget(owned)->isVisible());
    EXPECT_EQ(widget(owned)->pos(), moved);
}

TEST_F(ShowingTest, DestroyingAWindowDeletesItsWidget)
{
    showMain();
    auto doomed = std::make_unique<SampleWindow>(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    doomed->show();
    QPointer<QWidget> shown = widget(*doomed);
    ASSERT_FALSE(shown.isNull());

    doomed.reset();

    // Deletion may be immediate or deferred, so either is accepted here, provided nothing stays
    // visible; the next line waits for the deletion itself.
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, kPatienceMs));
}

TEST_F(ShowingTest, QuitHidesEveryWindowAndBox)
{
    SampleWindow& window = showMain();
    SampleWindow other(desktop(), SampleWindow::thinDesign(toolkit::Placement::CenterOwner));
    other.show();
    desktop().messageBox("Bye", "Brassola");
    QMessageBox* box = openMessageBox();
    ASSERT_NE(box, nullptr);

    desktop().quit();

    EXPECT_FALSE(widget(window)->isVisible());
    EXPECT_FALSE(widget(other)->isVisible());
    EXPECT_FALSE(box->isVisible());
}

} // namespace qt_toolkit_testing
