// The toolkit's desktop on virtual time: timers, modality, input routing and
// what runs after a modal showing.

#include "toolkit/Desktop.h"
#include "toolkit/Menu.h"
#include "toolkit/Timer.h"
#include "toolkit/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::sim::SimPlatform;

// A window that writes down every handler that runs in it.
class LogWindow final : public toolkit::Window {
public:
    LogWindow(toolkit::Desktop& desktop, std::vector<std::string>& log, const char* name)
        : Window(desktop, {.name = name, .size = {200, 100}})
        , button({.name = "button", .rect = {10, 10, 40, 20}})
        , hiddenButton({.name = "hidden", .rect = {60, 10, 40, 20}, .visible = false})
        , frame({.name = "frame", .rect = {100, 10, 40, 20}, .lineColor = Qt::gray})
        , item({.name = "item", .caption = "&Item", .shortcut = QKeySequence(Qt::Key_F5)})
        , greyItem(
              {.name = "grey", .caption = "Grey", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_G), .enabled = false})
        , menu({.name = "menu", .caption = "&Menu"})
        , log_(log)
        , name_(name)
    {
        // The hidden part and the frame are in the drawing order too, so a click on them tests
        // that they are passed over and not just absent.
        setDrawingOrder({&button, &hiddenButton, &frame});
        menu.setEntries({&item, &greyItem});
        setMenuBar({&menu});
        button.onClick = [this] { note("click"); };
        // This handler and the grey entry's are expected not to run. They log all the same, so a
        // wrongly delivered input shows up as an extra line.
        hiddenButton.onClick = [this] { note("hidden click"); };
        item.onClick = [this] { note("item"); };
        greyItem.onClick = [this] { note("grey"); };
    }

    void Form_KeyPress(std::int16_t& KeyAscii) override { note("key " + std::to_string(KeyAscii)); }
    void Form_MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) override
    {
        // Logs the button's Qt number, which is 1 for the left one. Clicks on a part are logged by
        // its onClick instead.
        note("down " + std::to_string(b));
    }
    void Form_MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) override { note("up " + std::to_string(b)); }
    void Form_Unload() override { note("unload"); }

    toolkit::PicturePlace button;
    toolkit::PicturePlace hiddenButton;
    toolkit::FrameShape frame;
    toolkit::MenuItem item;
    toolkit::MenuItem greyItem;
    toolkit::MenuItem menu;

private:
    void note(const std::string& what) { log_.push_back(name_ + ": " + what); }

    // A reference to the fixture's log, shared by both windows, so the lines show the order of
    // events across them.
    std::vector<std::string>& log_;
    std::string name_;
};

class SimDesktopTest : public ::testing::Test {
protected:
    SimDesktopTest()
    {
        sim.desktop().setMainWindow(main);
        main.show();
    }

    // The log and the platform are declared before the windows that refer to them, so they are
    // built first and destroyed last.
    std::vector<std::string> log;
    SimPlatform sim;
    LogWindow main{sim.desktop(), log, "main"};
    LogWindow dialog{sim.desktop(), log, "dialog"};
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(SimDesktopTest, timerTicksAtExactMultiplesOfItsIntervalFromItsSwitchOn)
{
    std::vector<std::int64_t> ticks;
    toolkit::Timer timer(sim.desktop(), "t", 75, false, [&] { ticks.push_back(sim.now()); });
    sim.at(10, [&] { timer.setEnabled(true); });
    sim.advanceTo(400);
    // Switched on at 10, the timer ticks at 10 + 75 = 85 and every 75 ms from there. The sixth
    // tick would be at 460, after the end.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{85, 160, 235, 310, 385}));
}

TEST_F(SimDesktopTest, switchingOnARunningTimerStartsNoSecondSeries)
{
    std::vector<std::int64_t> ticks;
    toolkit::Timer timer(sim.desktop(), "t", 100, true, [&] { ticks.push_back(sim.now()); });
    sim.at(150, [&] { timer.setEnabled(true); });
    sim.advanceTo(350);
    // A restart at 150 would move the next tick to 250, and a second series would add ticks at 250
    // and 350.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(SimDesktopTest, noTickFollowsSwitchingOffEvenWhenItWasDueAtThatMoment)
{
    int ticks = 0;
    toolkit::Timer victim(sim.desktop(), "victim", 100, true, [&] { ++ticks; });
    // Queued first, so it runs first at 200 ms, just before the victim's tick.
    toolkit::Timer killer(sim.desktop(), "killer", 200, false, [&] { victim.setEnabled(false); });
    sim.at(0, [&] { killer.setEnabled(true); });
    // Off and on again at time 0 leaves the tick of the first switch-on outdated. If it still
    // counted, there would be two ticks at 100 ms.
    sim.at(0, [&] {
        victim.setEnabled(false);
        victim.setEnabled(true);
    });
    sim.advanceTo(1000);
    EXPECT_EQ(ticks, 1); // at 100 ms only
}

TEST_F(SimDesktopTest, inputReachesOnlyTheTopmostModalWindowWhileTimersTickOn)
{
    int ticks = 0;
    toolkit::Timer timer(sim.desktop(), "t", 100, true, [&] { ++ticks; });
    // The showing is wrapped in run(), as handlers are in these tests, so it happens the way it
    // would from within one.
    sim.at(50, [&] { sim.desktop().run([&] { dialog.showModal(); }); });
    sim.typeChar(60, 'a');
    // The point is on the button of either window, as both have the same layout, so the log's
    // prefix tells which one got the click.
    sim.click(70, {20, 20});
    sim.shortcut(80, QKeySequence(Qt::Key_F5));
    sim.advanceTo(1000);
    EXPECT_EQ(log, (Log{"dialog: key 97", "dialog: click", "dialog: item"}));
    // Ticks at 100, 200 and so on up to 1000; the one due at the very end is included.
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(sim.desktop().takesInput(main));
    EXPECT_TRUE(sim.desktop().takesInput(dialog));
}

TEST_F(SimDesktopTest, whatFollowsAModalShowingRunsAfterTheHandlerThatHidItHasReturned)
{
    sim.at(10, [&] {
        sim.desktop().run([&] {
            log.push_back("before show");
            // showModal() returns at once, so code that has to wait for the dialog goes into the
            // callback and not after the call.
            dialog.showModal([&] { log.push_back("after the showing"); });
            log.push_back("show returned");
        });
    });
    sim.at(20, [&] {
        sim.desktop().run([&] {
            // Hiding ends the showing in the middle of this handler, yet the callback has to wait
            // until the handler is finished. Otherwise it would run between two of the handler's
            // statements.
            dialog.hide();
            log.push_back("hiding handler ends");
        });
    });
    sim.advanceTo(30);
    EXPECT_EQ(log, (Log{"before show", "show returned", "hiding handler ends", "after the showing"}));
    EXPECT_TRUE(sim.desktop().takesInput(main));
}

TEST_F(SimDesktopTest, aMessageBoxTakesTheInputUntilItIsClosed)
{
    sim.at(10, [&] {
        sim.desktop().run([&] { sim.desktop().messageBox("text", "title", [&] { log.push_back("closed"); }); });
    });
    sim.typeChar(20, ' ');
    sim.click(30, {20, 20});
    // Stops while the box is still open, so that its contents can be inspected. The key and the
    // click before this point leave nothing in the log.
    sim.advanceTo(30);
    ASSERT_NE(sim.desktop().topMessageBox(), nullptr);
    EXPECT_EQ(sim.desktop().topMessageBox()->text, "text");
    EXPECT_EQ(sim.desktop().topMessageBox()->title, "title");
    // Null means that no window takes input while the box is on top.
    EXPECT_EQ(sim.desktop().inputWindow(), nullptr);
    sim.closeMessageBox(40);
    sim.typeChar(50, ' ');
    sim.advanceTo(50);
    EXPECT_EQ(log, (Log{"closed", "main: key 32"}));
}

TEST_F(SimDesktopTest, modalShowingsAndBoxesNest)
{
    sim.at(10, [&] { sim.desktop().run([&] { sim.desktop().messageBox("first", "t"); }); });
    sim.at(20, [&] { sim.desktop().run([&] { dialog.showModal([&] { log.push_back("dialog gone"); }); }); });
    sim.closeMessageBox(30); // the box is under the dialog: nothing to close
    sim.typeChar(40, 'x');
    sim.advanceTo(40);
    // Still one box: the request at 30 had the dialog above it and closed nothing.
    EXPECT_EQ(sim.desktop().messageBoxes().size(), 1u);
    sim.at(50, [&] { sim.desktop().run([&] { dialog.hide(); }); });
    sim.typeChar(60, 'y'); // the box is on top again
    sim.closeMessageBox(70);
    sim.typeChar(80, 'z');
    sim.advanceTo(80);
    // The key x is 120 and goes to the dialog, y at 60 is swallowed by the box, and z is 122 and
    // reaches the main window once the box is closed.
    EXPECT_EQ(log, (Log{"dialog: key 120", "dialog gone", "main: key 122"}));
}

TEST_F(SimDesktopTest, aClickNeedsPressAndReleaseOverTheSamePartWithTheLeftButton)
{
    sim.click(10, {20, 20});                  // on the button
    sim.click(20, {20, 20}, Qt::RightButton); // not a click
    sim.mousePress(30, {20, 20});
    sim.mouseRelease(40, {150, 80}); // released away from it
    sim.click(50, {70, 20});         // hidden button: the background
    sim.click(60, {110, 20});        // frame shape: the background
    sim.advanceTo(60);
    // One line comes from the first click. The right click and the press released elsewhere, both
    // begun on the button, log nothing, and the last two clicks give a down and an up each.
    EXPECT_EQ(log, (Log{"main: click", "main: down 1", "main: up 1", "main: down 1", "main: up 1"}));
}

TEST_F(SimDesktopTest, aReleaseGoesWhereThePressWentWhereverThePointerIs)
{
    sim.mousePress(10, {150, 80});  // background
    sim.mouseRelease(20, {20, 20}); // over the button
    sim.mouseRelease(30, {20, 20}); // no press: nothing
    sim.advanceTo(30);
    // The press decides who gets the release, so the button under the pointer sees neither an up
    // nor a click. The second release has no press to follow.
    EXPECT_EQ(log, (Log{"main: down 1", "main: up 1"}));
}

TEST_F(SimDesktopTest, shortcutsRunEnabledEntriesAndDisabledOnesSwallowTheirKey)
{
    sim.shortcut(10, QKeySequence(Qt::Key_F5));
    sim.shortcut(20, QKeySequence(Qt::CTRL | Qt::Key_G));
    sim.pressKey(30, Qt::Key_F1);
    sim.chooseMenu(40, main.greyItem);
    sim.chooseMenu(50, main.item);
    sim.advanceTo(50);
    // The two lines are from F5 at 10 and the menu choice at 50. The grey entry stays silent by
    // shortcut and by menu, and F1, which belongs to no entry, logs nothing either.
    EXPECT_EQ(log, (Log{"main: item", "main: item"}));
}

TEST_F(SimDesktopTest, aCloseRequestGoesToTheWindowWhichMayRefuseIt)
{
    sim.closeWindow(10, main);
    sim.advanceTo(10);
    EXPECT_EQ(log, (Log{"main: unload"}));
    // The window's Form_Unload only writes to the log and doesn't hide anything, so the window
    // stays open.
    EXPECT_TRUE(main.isVisible());
}

TEST_F(SimDesktopTest, nothingRunsAfterQuit)
{
    int ticks = 0;
    toolkit::Timer timer(sim.desktop(), "t", 10, true, [&] { ++ticks; });
    sim.at(25, [&] { sim.desktop().run([&] { sim.desktop().quit(); }); });
    sim.typeChar(30, 'a');
    sim.advanceTo(1000);
    // Ticks at 10 and 20 come before the quit at 25. The key typed at 30 isn't delivered.
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sim.ended());
}

TEST_F(SimDesktopTest, aWindowIsDrawnOnceAfterEachEventThatChangedIt)
{
    // Lets the first painting happen, so that it isn't counted among those caused by the moves.
    sim.advanceTo(0);
    const int before = sim.paints(main);
    sim.at(10, [&] {
        // A thousand changes within one event must lead to a single painting.
        for (int top = 0; top < 1000; ++top)
            main.button.setTop(top);
    });
    // An event that changes nothing, which must not add a painting.
    sim.at(20, [] {});
    sim.advanceTo(20);
    EXPECT_EQ(sim.paints(main), before + 1);
}
