// The win announcement: its design, beacon cycle, colours, dismissal, and the
// state it keeps from one showing to the next.

#include "GameTesting.h"

#include "toolkit/Palette.h"

using namespace game_testing;

// Tests count ticks from the return of win(): tick n of the announcement comes n * 100 ms later.
class WinAnnouncementTest : public GameTest {
protected:
    // Wins with four oranges; returns once the announcement is up.
    game::FrmWinner& win()
    {
        winWith({0, 0, 0, 0});
        // An ASSERT can't stand here: it returns without a value, and this function has to return
        // a reference.
        EXPECT_TRUE(winnerShown());
        return program.frmWinner();
    }
    // Queues the key and returns at once; the caller has to advance the clock to ms before the
    // announcement closes.
    void dismissAt(std::int64_t ms) { typeAt(ms, 'x'); }
};

TEST_F(WinAnnouncementTest, isASmallWindowWithoutATitleBarCentredOverTheMachine)
{
    game::FrmWinner& w = win();
    EXPECT_EQ(w.design().size, QSize(261, 116));
    EXPECT_EQ(w.design().border, toolkit::Border::ThinNoTitle);
    EXPECT_EQ(w.design().placement, toolkit::Placement::CenterOwner);
    EXPECT_EQ(w.Label1.text(), "(Press any key or click to continue)");
    EXPECT_EQ(w.Label1.foreColor(), QColor(Qt::white));
    EXPECT_EQ(w.imgWinner.rect().topLeft(), QPoint(80, 8));
    EXPECT_EQ(w.lblMessage.top(), 64);
    EXPECT_EQ(w.lblMessage.rect().height(), 27); // one line, as high as designed
    // Both lines stay centred on x = 131.5, to the nearest pixel.
    EXPECT_NEAR(2 * w.lblMessage.left() + w.lblMessage.rect().width(), 263, 1);
    // Twice the centre is 2 * left + width, so x = 131.5 becomes 263 without fractions. An even
    // width makes the sum even and so at least 1 off, which is why 1 is allowed.
    EXPECT_NEAR(2 * w.Label1.left() + w.Label1.rect().width(), 263, 1);
}

// The opening itself sets neither a beacon picture nor a message colour; both come with a tick.
// That is why a later showing starts with whatever the last tick of the one before left behind.
TEST_F(WinAnnouncementTest, firstShowingIsBlackWithNoBeaconUntilTheFirstTick)
{
    game::FrmWinner& w = win();
    EXPECT_TRUE(w.imgWinner.picture().isNull());
    EXPECT_EQ(w.backColor(), QColor(Qt::black));
    EXPECT_EQ(w.lblMessage.foreColor(), toolkit::system_colors::buttonText);
    EXPECT_EQ(w.BeaconFrame, 0);

    sim.advanceBy(100);
    EXPECT_EQ(w.BeaconFrame, 1);
    EXPECT_TRUE(shows(w.imgWinner, w.imgBeacon[1]));
    EXPECT_EQ(w.backColor(), QColor(Qt::black));
}

TEST_F(WinAnnouncementTest, beaconTurnsOnceEveryFourTicksAndTheWindowIsRedWhileItFacesTheViewer)
{
    game::FrmWinner& w = win();
    struct Tick {
        game::Counter frame;
        QColor background;
    };
    // The frame is the tick number modulo 4, so frame 2, the red one, comes at ticks 2 and 6. The
    // second round shows that the count wraps from 3 to 0 and that black returns after red.
    const std::vector<Tick> ticks{
        {1, Qt::black}, {2, QColor(0xFF, 0, 0)}, {3, Qt::black}, {0, Qt::black},
        {1, Qt::black}, {2, QColor(0xFF, 0, 0)}, {3, Qt::black}, {0, Qt::black},
    };
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        sim.advanceBy(100);
        SCOPED_TRACE(::testing::Message() << "tick " << i + 1);
        EXPECT_EQ(w.BeaconFrame, ticks[i].frame);
        EXPECT_TRUE(shows(w.imgWinner, w.imgBeacon[static_cast<std::size_t>(ticks[i].frame)]));
        EXPECT_EQ(w.backColor(), ticks[i].background);
    }
}

// The lowest draw gives 0 * 15 + 1 = 1 and the highest one tried 0.9999 * 15 + 1 = 15.9985, cut to
// 15, so index 0 doesn't come up.
TEST_F(WinAnnouncementTest, messageTakesAPaletteColourOneToFifteenAtEveryTickWithoutReseeding)
{
    game::FrmWinner& w = win();
    // r * 15 + 1, whole part: the index into the 16 PC text colours.
    const std::vector<std::pair<double, QRgb>> draws{
        {0.0 / 15, 0x000080},  {1.0 / 15, 0x008000},  {2.0 / 15, 0x008080},  {3.0 / 15, 0x800000},
        {4.0 / 15, 0x800080},  {5.0 / 15, 0x808000},  {6.0 / 15, 0xC0C0C0},  {7.0 / 15, 0x808080},
        {8.0 / 15, 0x0000FF},  {9.0 / 15, 0x00FF00},  {10.0 / 15, 0x00FFFF}, {11.0 / 15, 0xFF0000},
        {12.0 / 15, 0xFF00FF}, {13.0 / 15, 0xFFFF00}, {0.9999, 0xFFFFFF},
    };
    const int reseeds = sim.random().reseeds();
    for (const auto& [number, rgb] : draws) {
        // One number is enough because a tick makes one draw. The 1e-9 lifts k / 15 just over its
        // step: rounding could otherwise leave (k / 15) * 15 a hair below k and pick the colour
        // before.
        sim.random().script({number + 1e-9});
        sim.advanceBy(100);
        EXPECT_EQ(w.lblMessage.foreColor(), QColor::fromRgb(rgb)) << number * 15;
    }
    EXPECT_EQ(sim.random().reseeds(), reseeds);
}

TEST_F(WinAnnouncementTest, charactersTypedAfterTheDismissalGoToTheMachine)
{
    game::Form1& f = form();
    win();
    typeAt(sim.now() + 10, ' '); // dismisses, and goes no further
    // All three characters are queued before the clock moves, so they arrive 10 ms apart with no
    // other step between them.
    insertAt(sim.now() + 20);
    pullAt(sim.now() + 30);
    sim.advanceBy(30);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(f.Credits, 0);
    // Credits would be 0 without any coin inserted too; the running lever proves that both the
    // coin and the pull arrived.
    EXPECT_TRUE(f.tmrPull.enabled());
}

// What counts is a typed character, not a key: pressKey and shortcut stand for keys without one,
// typeChar for those with one, control characters included.
TEST_F(WinAnnouncementTest, anyTypedCharacterDismissesItButKeysThatTypeNothingDoNot)
{
    struct Case {
        const char* name;
        std::function<void(toolkit::sim::SimPlatform&, std::int64_t)> key;
        bool dismisses;
    };
    const std::vector<Case> cases{
        {"F1", [](auto& s, auto ms) { s.pressKey(ms, Qt::Key_F1); }, false},
        {"an arrow", [](auto& s, auto ms) { s.pressKey(ms, Qt::Key_Left); }, false},
        {"Shift alone", [](auto& s, auto ms) { s.pressKey(ms, Qt::Key_Shift, Qt::ShiftModifier); }, false},
        {"Ctrl+F2", [](auto& s, auto ms) { s.shortcut(ms, QKeySequence(Qt::CTRL | Qt::Key_F2)); }, false},
        {"F2, New Game's key", [](auto& s, auto ms) { s.pressKey(ms, Qt::Key_F2); }, false},
        {"Esc", [](auto& s, auto ms) { s.typeChar(ms, '\x1b'); }, true},
        {"Enter", [](auto& s, auto ms) { s.typeChar(ms, '\r'); }, true},
        {"Space", [](auto& s, auto ms) { s.typeChar(ms, ' '); }, true},
        {"a letter", [](auto& s, auto ms) { s.typeChar(ms, 'q'); }, true},
        {"Backspace", [](auto& s, auto ms) { s.typeChar(ms, '\b'); }, true},
        {"Ctrl+A", [](auto& s, auto ms) { s.typeChar(ms, QChar(1), Qt::ControlModifier); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.winWith({0, 0, 0, 0});
        s.sim.advanceBy(50);
        c.key(s.sim, s.sim.now());
        // Advancing by 0 runs what is due at this very moment and lets no further tick in.
        s.sim.advanceBy(0);
        EXPECT_EQ(s.winnerShown(), !c.dismisses);
        EXPECT_EQ(s.program.frmWinner().Timer1.enabled(), !c.dismisses);
        // The dismissing key goes no further: Space and Enter don't play.
        EXPECT_EQ(s.form().Credits, 0);
        // Four of symbol 0 pay 3 coins, so a dismissal makes 14 + 3 = 17; without one the payout
        // is still to come.
        EXPECT_EQ(s.form().Coins, c.dismisses ? 17 : 14);
        EXPECT_EQ(s.box(), nullptr);
    }
}

// The place of the press decides and the place of the release doesn't: outside the window still
// dismisses, while a press on the beacon or on either text doesn't, even if the button comes up
// over the background.
TEST_F(WinAnnouncementTest, releasingAButtonPressedOnTheBackgroundDismissesItWhereverItIsReleased)
{
    struct Case {
        const char* name;
        QPoint press;
        QPoint release;
        Qt::MouseButton button;
        bool dismisses;
    };
    // The win text is 27 high from y = 64, so it covers rows 64 to 90, and the press at y = 89
    // tests that its whole height takes the mouse.
    const std::vector<Case> cases{
        {"left", {10, 10}, {10, 10}, Qt::LeftButton, true},
        {"right", {250, 100}, {250, 100}, Qt::RightButton, true},
        {"middle", {10, 60}, {10, 60}, Qt::MiddleButton, true},
        {"released outside the window", {10, 10}, {900, -40}, Qt::LeftButton, true},
        {"a back button", {10, 10}, {10, 10}, Qt::BackButton, false},
        {"on the beacon", {130, 30}, {10, 10}, Qt::LeftButton, false},
        {"on the hint line", {131, 108}, {131, 108}, Qt::LeftButton, false},
        {"low on the win text", {131, 89}, {131, 89}, Qt::LeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.winWith({0, 0, 0, 0});
        s.sim.advanceBy(150); // a tick has placed the beacon
        s.sim.mousePress(s.sim.now(), c.press, c.button);
        // Half a second with the button held shows that the dismissal waits for the release.
        s.sim.advanceBy(500);
        EXPECT_TRUE(s.winnerShown()) << "a press alone does nothing";
        s.sim.mouseRelease(s.sim.now(), c.release, c.button);
        s.sim.advanceBy(0);
        EXPECT_EQ(s.winnerShown(), !c.dismisses);
    }
}

TEST_F(WinAnnouncementTest, dismissedWhileRedItOpensRedNextTimeAndCarriesItsFrameAndColour)
{
    game::FrmWinner& w = win();
    sim.advanceBy(200); // two ticks: frame 2, red
    const QColor colour = w.lblMessage.foreColor();
    dismissAt(sim.now() + 10);
    sim.advanceBy(500);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Timer1.enabled());
    EXPECT_EQ(w.BeaconFrame, 2);
    EXPECT_EQ(w.backColor(), QColor(0xFF, 0, 0));
    EXPECT_TRUE(shows(w.imgWinner, w.imgBeacon[2]));

    // Set after the first payout, which empties the jackpot; the second win is then worth 3 + 5 =
    // 8.
    form().Jackpot = 5;
    game::FrmWinner& again = win();
    // The program keeps one announcement window and shows it again, which is how frame, colour and
    // background carry over.
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.lblMessage.text(), "You Win 8 coins!");
    EXPECT_EQ(w.lblMessage.foreColor(), colour);
    EXPECT_EQ(w.backColor(), QColor(0xFF, 0, 0));
    // The count goes on from 2 to 3, so the window turns black at the first tick instead of
    // starting again at frame 1.
    sim.advanceBy(100);
    EXPECT_EQ(w.BeaconFrame, 3);
    EXPECT_EQ(w.backColor(), QColor(Qt::black));
    EXPECT_TRUE(shows(w.imgWinner, w.imgBeacon[3]));
}

// Five ticks run through frames 1, 2, 3, 0, 1. The next showing goes on from 1, so its first tick
// gives frame 2, the red one, where a very first showing would still be black.
TEST_F(WinAnnouncementTest, fiveTicksFromFrameZeroLeaveOneSoTheNextFirstTickFlashesRed)
{
    game::FrmWinner& w = win();
    sim.advanceBy(500);
    dismissAt(sim.now() + 10);
    sim.advanceBy(10);
    EXPECT_EQ(w.BeaconFrame, 1);
    win();
    sim.advanceBy(100);
    EXPECT_EQ(w.backColor(), QColor(0xFF, 0, 0));
}

TEST_F(WinAnnouncementTest, noTickRunsAfterTheDismissalUntilTheNextWin)
{
    game::FrmWinner& w = win();
    sim.advanceBy(150);
    dismissAt(sim.now() + 10);
    sim.advanceBy(10);
    // Read after the dismissal because the payout draws too, once for each coin. In the 5,000 ms
    // that follow, a timer left running would tick 50 times and draw a colour each time.
    const int draws = sim.random().draws();
    const game::Counter frame = w.BeaconFrame;
    sim.advanceBy(5000);
    EXPECT_EQ(w.BeaconFrame, frame);
    EXPECT_EQ(sim.random().draws(), draws);
}

TEST_F(WinAnnouncementTest, aWideWinTextStaysCentredAndTheWindowNeverGrows)
{
    game::FrmWinner& w = win();
    w.lblMessage.setText("You Win 32767 coins! You Win 32767 coins!");
    // A left edge below 0 with the centre at x = 131.5 means the text is wider than 263, more than
    // the window's 261, so it runs over both sides.
    EXPECT_LT(w.lblMessage.left(), 0);
    EXPECT_NEAR(2 * w.lblMessage.left() + w.lblMessage.rect().width(), 263, 1);
    EXPECT_EQ(w.design().size, QSize(261, 116));
}

// The announcement is modal for input only: the machine's own timers go on. The lamp's picture is
// compared across 700 ms, and a stopped lamp would keep the same cacheKey.
TEST_F(WinAnnouncementTest, lampBlinksOnBehindTheAnnouncement)
{
    game::Form1& f = form();
    win(); // with coins and no credit left
    sim.advanceBy(700);
    const qint64 afterOneTick = f.imgInsert.picture().cacheKey();
    sim.advanceBy(700);
    EXPECT_NE(f.imgInsert.picture().cacheKey(), afterOneTick);
    EXPECT_TRUE(winnerShown());
}
