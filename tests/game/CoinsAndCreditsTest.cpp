// Coins into credits, the no-coins box, and the insert-coin lamp's blink.

#include "GameTesting.h"

using namespace game_testing;

// Plays the game in simulated time: each test queues keys, clicks or pulls at set milliseconds,
// advances the clock, and then reads the form's counters, labels and lamp picture. A game starts
// with 15 coins and no credits. The lamp is redrawn only by a tick every 700 ms, so the tests
// place their input between ticks or look just before and just after one. give and direct writes
// to the form set up counts without redrawing the labels.
class CoinsAndCreditsTest : public GameTest {};

TEST_F(CoinsAndCreditsTest, enterAndAClickOnTheLampEachMoveOneCoinToTheCredits)
{
    game::Form1& f = form();
    insertAt(100);
    // Both inputs are queued before the clock moves. advanceTo(100) includes what is due at 100
    // but not the click at 200, so each coin is seen on its own.
    sim.click(200, centreOf(f.imgInsert));
    sim.advanceTo(100);
    EXPECT_EQ(f.Coins, 14);
    EXPECT_EQ(f.Credits, 1);
    sim.advanceTo(200);
    EXPECT_EQ(f.Coins, 13);
    EXPECT_EQ(f.Credits, 2);
    EXPECT_EQ(f.lblShowCoins.text(), "13");
    EXPECT_EQ(f.lblShowCredits.text(), "2");
}

// One check after all six inputs is enough, since a single inserted coin would already change both
// counters.
TEST_F(CoinsAndCreditsTest, otherKeysAndOtherButtonsInsertNothing)
{
    game::Form1& f = form();
    typeAt(100, 'a');
    typeAt(110, '5');
    typeAt(120, '\x1b');
    sim.pressKey(130, Qt::Key_F1);
    sim.click(140, centreOf(f.imgInsert), Qt::RightButton);
    sim.click(150, {600, 344}); // the black strip below the lever
    sim.advanceTo(200);
    EXPECT_EQ(f.Coins, 15);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(CoinsAndCreditsTest, withNoCoinsLeftTheInsertShowsTheBoxAndChangesNothing)
{
    game::Form1& f = form();
    give(0, 3);
    // Set to 1 so that a reset to 0 would show. The insert at 100 comes before the first tick at
    // 700, so the timer cannot change it either.
    f.BlinkFrame = 1;
    insertAt(100);
    sim.advanceTo(100);
    EXPECT_EQ(f.lblShowCoins.text(), "15"); // as they were: nothing redrawn
    EXPECT_EQ(f.lblShowCredits.text(), "0");
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    EXPECT_EQ(f.BlinkFrame, 1);
    // Must hold before the box's text and title are read through the pointer.
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "You do not have enough coins! Start a new game.");
    EXPECT_EQ(box()->title, "Brassola");
    EXPECT_EQ(f.Coins, 0);
    EXPECT_EQ(f.Credits, 3);

    // The box takes the input until it is closed.
    insertAt(200);
    sim.closeMessageBox(300);
    sim.advanceTo(300);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(desktop().inputWindow(), &f);
}

TEST_F(CoinsAndCreditsTest, aCoinMovesAtOnceWhileTheLeverAndReelsMove)
{
    game::Form1& f = form();
    insertAt(100);
    pullAt(200);
    insertAt(220);       // lever moving
    insertAt(200 + 900); // reels spinning
    sim.advanceTo(200 + 900);
    // Three inserts take 15 coins to 12; the pull uses one of the three credits.
    EXPECT_EQ(f.Coins, 12);
    EXPECT_EQ(f.Credits, 2);
    EXPECT_TRUE(f.Timer1.enabled());
}

// The lamp blinks while there are coins and no credit, and carries its phase
// over when blinking stops and starts again.
TEST_F(CoinsAndCreditsTest, lampFirstLightsAtTheSecondTickThenBlinksEvery700ms)
{
    game::Form1& f = form();
    // The tick at 700 shows phase 0, unlit, and moves on to phase 1, so 1400 is the first lit one.
    // The entries at 699 and 1399 show that nothing changes early.
    const std::vector<std::pair<int, bool>> litAt{
        {699, false}, {700, false}, {1399, false}, {1400, true}, {2100, false}, {2800, true}, {3500, false},
    };
    for (const auto& [ms, lit] : litAt) {
        sim.advanceTo(ms);
        EXPECT_EQ(shows(f.imgInsert, f.imgInsertCoin[1]), lit) << "at " << ms << " ms";
        EXPECT_EQ(shows(f.imgInsert, f.imgInsertCoin[0]), !lit) << "at " << ms << " ms";
    }
}

TEST_F(CoinsAndCreditsTest, lampPhaseTable)
{
    struct Case {
        const char* name;
        game::Counter coins;
        game::Counter credits;
        game::Counter blinkFrameBefore;
        bool litAfter;
        game::Counter blinkFrameAfter;
    };
    // BlinkFrame is the picture to show next. With coins and no credit, a tick shows it and flips
    // it; in the other cases the lamp goes unlit and the phase stays as it was.
    const std::vector<Case> cases{
        {"coins, no credit, frame 0", 5, 0, 0, false, 1},  {"coins, no credit, frame 1", 5, 0, 1, true, 0},
        {"coins and credits, frame 0", 5, 2, 0, false, 0}, {"coins and credits, frame 1", 5, 2, 1, false, 1},
        {"no coins, no credit", 0, 0, 1, false, 1},        {"no coins, credits", 0, 4, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case starts the clock at zero, so 700 is its first tick and
        // exactly one is seen.
        Session s;
        game::Form1& f = s.form();
        f.imgInsert.setPicture(f.imgInsertCoin[1].picture()); // whatever it showed, every tick sets it
        f.Coins = c.coins;
        f.Credits = c.credits;
        f.BlinkFrame = c.blinkFrameBefore;
        s.sim.advanceTo(700);
        EXPECT_EQ(shows(f.imgInsert, f.imgInsertCoin[1]), c.litAfter);
        EXPECT_EQ(shows(f.imgInsert, f.imgInsertCoin[0]), !c.litAfter);
        EXPECT_EQ(f.BlinkFrame, c.blinkFrameAfter);
    }
}

TEST_F(CoinsAndCreditsTest, lampResumesFromItsStoredPhaseWhenTheLastCreditIsSpent)
{
    game::Form1& f = form();
    sim.advanceTo(1400); // lit; the next blink shows unlit
    ASSERT_TRUE(shows(f.imgInsert, f.imgInsertCoin[1]));
    insertAt(1500);
    sim.advanceTo(2100); // credit: unlit, phase kept
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    // The tick at 1400 showed lit and left phase 0; the tick at 2100 must not flip it. That is why
    // 2800 shows unlit and 3500 lit.
    EXPECT_EQ(f.BlinkFrame, 0);
    pullAt(2200);        // the last credit spent
    sim.advanceTo(2800); // resumes: unlit first, since lit was shown last
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    sim.advanceTo(3500);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[1]));
}

TEST_F(CoinsAndCreditsTest, aLitLampStaysLitAfterAnInsertUntilTheNextTick)
{
    game::Form1& f = form();
    insertAt(1450);
    // The last millisecond before the tick: the insert alone does not redraw the lamp.
    sim.advanceTo(2099);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[1]));
    sim.advanceTo(2100);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
}

TEST_F(CoinsAndCreditsTest, anInsertAndPullBetweenTwoTicksLeaveTheBlinkUndisturbed)
{
    game::Form1& f = form();
    insertAt(1450);
    pullAt(1500);
    // By this tick the credit is gone again, so it sees the same state as without the insert and
    // the pull.
    sim.advanceTo(2100);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    sim.advanceTo(2800);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[1]));
}

TEST_F(CoinsAndCreditsTest, withNeitherCoinsNorCreditsTheLampStaysUnlitUntilNewGame)
{
    game::Form1& f = form();
    give(0, 0);
    f.BlinkFrame = 1;
    // Seven ticks pass, the last at 4900, and none may light the lamp or use up the stored phase
    // 1.
    sim.advanceTo(5000);
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    sim.shortcut(5100, QKeySequence(Qt::Key_F2));
    // Lit on the first tick shows that New Game keeps the phase; starting again from 0 would show
    // unlit here.
    sim.advanceTo(5600); // the first tick after New Game lights it
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[1]));
}
