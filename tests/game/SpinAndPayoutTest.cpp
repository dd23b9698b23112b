// The reel spin's schedule, the evaluation and the payout of a win.

#include "GameTesting.h"

using namespace game_testing;

class SpinAndPayoutTest : public GameTest {};

// Ticks come every 75 ms, the first 375 ms after the pull, so tick n falls at 375 + 75 * (n - 1):
// tick 15 at 1,425 ms and tick 22 at 1,950 ms, where SpinTick is back at 0. The draws show which
// reels still turn: 15 * 4 = 60, then 3, 2 and 1 more at ticks 16, 18 and 20, which makes 66.
TEST_F(SpinAndPayoutTest, reelsStopOneAfterAnotherAndTheSpinIsEvaluatedAt1950ms)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {0, 1, 2, 3});
    // Draws made by each moment after the pull: four a tick while all turn,
    // then fewer as the reels stop at 1,425, 1,500, 1,650 and 1,800 ms.
    struct Moment {
        int ms;
        int draws;
        game::Counter spinTick;
    };
    // Rows one millisecond apart, such as 1,424 and 1,425, pin a step to its exact moment. Ticks
    // 17, 19 and 21 count on but draw nothing. Keep the rows in order of time, as the clock is
    // moved on from one to the next.
    const std::vector<Moment> moments{
        {374, 0, 0},    {375, 4, 1},    {450, 8, 2},    {1424, 56, 14}, {1425, 60, 15}, {1499, 60, 15}, {1500, 63, 16},
        {1575, 63, 17}, {1650, 65, 18}, {1725, 65, 19}, {1800, 66, 20}, {1875, 66, 21}, {1949, 66, 21}, {1950, 66, 0},
    };
    for (const Moment& m : moments) {
        sim.advanceTo(pull + m.ms);
        EXPECT_EQ(sim.random().draws(), m.draws) << m.ms << " ms after the pull";
        EXPECT_EQ(f.SpinTick, m.spinTick) << m.ms << " ms after the pull";
    }
    EXPECT_FALSE(f.Timer1.enabled());
    // The drawn values and the pictures are checked separately because a new game can make them
    // differ, as the mid-spin test below shows.
    EXPECT_EQ((std::array{f.Reel1, f.Reel2, f.Reel3, f.Reel4}), (std::array<game::Counter, 4>{0, 1, 2, 3}));
    EXPECT_TRUE(shows(f.imgNum1, f.imgFruit[0]));
    EXPECT_TRUE(shows(f.imgNum2, f.imgFruit[1]));
    EXPECT_TRUE(shows(f.imgNum3, f.imgFruit[2]));
    EXPECT_TRUE(shows(f.imgNum4, f.imgFruit[3]));
}

TEST_F(SpinAndPayoutTest, aStoppedReelKeepsItsPictureWhileTheOthersTurn)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {4, 3, 2, 1});
    sim.advanceTo(pull + 1425);
    ASSERT_TRUE(shows(f.imgNum1, f.imgFruit[4]));
    // Copies of one picture share a cacheKey and different pictures have different ones, so the
    // key tells whether a reel was given another picture. Tick 16, at 1,500 ms, is the first after
    // reel 1 has stopped: it must leave that reel alone and still turn reel 4.
    const qint64 reel1 = f.imgNum1.picture().cacheKey();
    const qint64 reel4 = f.imgNum4.picture().cacheKey();
    sim.advanceTo(pull + 1500);
    EXPECT_EQ(f.imgNum1.picture().cacheKey(), reel1);
    EXPECT_NE(f.imgNum4.picture().cacheKey(), reel4); // scripted to turn through another symbol
}

TEST_F(SpinAndPayoutTest, aLossRaisesTheJackpotAndChangesNothingElse)
{
    game::Form1& f = form();
    // Symbol 1 stands on three reels but not on three side by side, so nothing is paid; {1, 1, 1,
    // 0} in the next test does win.
    const std::int64_t pull = playAt(100, {1, 1, 3, 1});
    // The counter is read in the last millisecond before the evaluation, so a change made by the
    // evaluation itself would show.
    sim.advanceTo(pull + kEvaluationMs - 1);
    const int coinPaints = f.lblShowCoins.text().toInt();
    sim.advanceTo(pull + kEvaluationMs);
    EXPECT_EQ(f.Jackpot, 1);
    EXPECT_EQ(f.lblJackpot.text(), "1");
    EXPECT_EQ(f.lblShowCoins.text().toInt(), coinPaints);
    EXPECT_EQ(f.Coins, 14);
    EXPECT_EQ(f.WinAmount, 0);
    EXPECT_FALSE(program.hasFrmWinner());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(desktop().inputWindow(), &f);
}

// The first spin loses and lifts the jackpot to 1. The second spin's coin leaves 13, the win is
// worth 2 + 1 = 3, and the dismissal books it: 13 + 3 = 16 coins and a jackpot of 0.
TEST_F(SpinAndPayoutTest, aWinShowsTheJackpotItIncludesUntilThePayoutEmptiesIt)
{
    game::Form1& f = form();
    std::int64_t pull = playAt(100, {0, 1, 2, 3});
    sim.advanceTo(pull + kEvaluationMs);
    pull = playAt(sim.now() + 100, {1, 1, 1, 0}); // 2 + the jackpot of 1
    sim.advanceTo(pull + kEvaluationMs + 500);
    ASSERT_TRUE(winnerShown());
    EXPECT_EQ(program.frmWinner().lblMessage.text(), "You Win 3 coins!");
    EXPECT_EQ(f.lblJackpot.text(), "1");
    EXPECT_EQ(f.lblShowCoins.text(), "13");
    // The character is queued for its moment and arrives when the clock gets there, hence the
    // advance by the same 1 ms.
    typeAt(sim.now() + 1, 'x');
    sim.advanceBy(1);
    EXPECT_EQ(f.lblJackpot.text(), "0");
    EXPECT_EQ(f.lblShowCoins.text(), "16");
}

TEST_F(SpinAndPayoutTest, fourBarsShowTheAnnouncementThenPayFifteenCoins)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {4, 4, 4, 4});
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    game::FrmWinner& w = program.frmWinner();
    EXPECT_TRUE(w.isModal());
    EXPECT_TRUE(w.Timer1.enabled());
    EXPECT_EQ(w.lblMessage.text(), "You Win 15 coins!");
    // The amount is fixed at the evaluation, while Coins waits for the dismissal: 14 + 15 = 29.
    EXPECT_EQ(f.WinAmount, 15);
    EXPECT_EQ(desktop().inputWindow(), &w);
    // Until the player dismisses it, the counters show their values before the win.
    sim.advanceTo(pull + kEvaluationMs + 3000);
    EXPECT_EQ(f.Coins, 14);
    EXPECT_EQ(f.lblShowCoins.text(), "14");
    EXPECT_FALSE(f.imgCoinPop.visible());

    typeAt(sim.now() + 1, 'k');
    sim.advanceBy(1);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(f.Coins, 29);
    EXPECT_EQ(f.lblShowCoins.text(), "29");
    EXPECT_EQ(f.Jackpot, 0);
    EXPECT_EQ(f.lblJackpot.text(), "0");
    EXPECT_EQ(f.SpinTick, 0);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_TRUE(f.imgCoinPop.visible());
    EXPECT_EQ(f.imgCoinPop.top(), 348);
    // The coin's draw isn't scripted here, so just the range of its left edge is known: r * 401 +
    // 40, cut to a whole number, gives 40 to 440.
    EXPECT_GE(f.imgCoinPop.left(), 40);
    EXPECT_LE(f.imgCoinPop.left(), 440);
    EXPECT_EQ(desktop().inputWindow(), &f);
}

TEST_F(SpinAndPayoutTest, winTextsCarryTheJackpot)
{
    struct Case {
        const char* name;
        std::array<int, 4> reels;
        game::Counter jackpot;
        const char* text;
    };
    // The text gives the win plus the jackpot: 1 + 7 = 8 for three of symbol 0, and 12 + 100 = 112
    // for four of symbol 3. A win of one coin keeps the plural.
    const std::vector<Case> cases{
        {"three oranges on reels 2 to 4", {2, 0, 0, 0}, 7, "You Win 8 coins!"},
        {"a win of one coin", {0, 0, 0, 3}, 0, "You Win 1 coins!"},
        {"four cherries", {3, 3, 3, 3}, 100, "You Win 112 coins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays in a session of its own, so no coins, jackpot or open announcement carry
        // over. The jackpot is set before the spin, so that the evaluation finds it.
        Session s;
        s.form().Jackpot = c.jackpot;
        s.winWith(c.reels);
        ASSERT_TRUE(s.winnerShown());
        EXPECT_EQ(s.program.frmWinner().lblMessage.text(), c.text);
    }
}

TEST_F(SpinAndPayoutTest, payoutRunsWithinTheDismissalSoTheCoinIsNeverSeenFalling)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {1, 0, 0, 0}); // 1 coin
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    // Coin places come from the numbers after the spin's: the colour draws of
    // the announcement's ticks are scripted too.
    std::vector<int> coinTopsSeen;
    // The hook looks after each event and not during one, so whatever the payout does to the coin
    // within the dismissal's own event stays unseen.
    sim.afterEachEvent([&] {
        if (f.imgCoinPop.visible())
            coinTopsSeen.push_back(f.imgCoinPop.top());
    });
    // Scripted only now, so that no colour draw can take the number first: the dismissal follows 1
    // ms later, while the announcement's first tick is due 100 ms after it opens.
    sim.random().script({0.0}); // the one coin: left edge 40
    typeAt(sim.now() + 1, ' ');
    sim.advanceBy(1);
    EXPECT_EQ(f.imgCoinPop.left(), 40);
    EXPECT_EQ(f.Coins, 15);
    // Two more seconds give a fall driven by a timer the time to show itself.
    sim.advanceBy(2000);
    for (const int top : coinTopsSeen)
        EXPECT_EQ(top, 348); // never seen in the tray or falling
    // On an empty list the loop above would pass without checking anything.
    EXPECT_FALSE(coinTopsSeen.empty());
}

TEST_F(SpinAndPayoutTest, eachCoinPaidTakesOneDrawForItsPlaceUpTo440)
{
    game::Form1& f = form();
    f.Jackpot = 2;
    const std::int64_t pull = playAt(100, {3, 1, 1, 1}); // 2 + 2 coins
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    sim.random().script({0.0, 0.5, 0.999999, 0.999999});
    sim.mousePress(sim.now() + 1, {5, 5});
    // The release dismisses the announcement, not the press, so the four coins are paid at the
    // second of the two moments.
    sim.mouseRelease(sim.now() + 2, {5, 5});
    sim.advanceBy(2);
    EXPECT_EQ(sim.random().scriptLeft(), 0u); // one draw for each of the four coins
    EXPECT_EQ(f.imgCoinPop.left(), 440);      // the last: 0.999999 * 401 + 40
    EXPECT_EQ(f.Coins, 18);
    EXPECT_EQ(f.Jackpot, 0);
}

// The second spin is a loss and neither hides the coin nor moves it, so visible() alone doesn't
// tell that a win has just been paid.
TEST_F(SpinAndPayoutTest, theCoinStaysVisibleBelowTheWindowAfterItsFirstWin)
{
    game::Form1& f = form();
    std::int64_t pull = playAt(100, {0, 0, 0, 1});
    sim.advanceTo(pull + kEvaluationMs);
    typeAt(sim.now() + 1, 'x');
    sim.advanceBy(1);
    pull = playAt(sim.now() + 100, {0, 1, 2, 3});
    sim.advanceTo(pull + kEvaluationMs + 100);
    EXPECT_TRUE(f.imgCoinPop.visible());
    EXPECT_EQ(f.imgCoinPop.top(), 348);
}

// The new game comes 100 ms after the pull, before the first reel tick at 375 ms. It sets the
// coins to 15 and the jackpot to 0, but the lever goes on. Had the old jackpot of 9 survived, the
// text would say 18; the payout makes 15 + 9 = 24.
TEST_F(SpinAndPayoutTest, newGameDuringTheLeverKeepsTheSpentCreditAndPlaysFromAZeroJackpot)
{
    game::Form1& f = form();
    f.Jackpot = 9;
    const std::int64_t pull = playAt(100, {2, 2, 2, 2}); // 9 coins
    sim.shortcut(pull + 100, QKeySequence(Qt::Key_F2));
    sim.advanceTo(pull + 100);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    EXPECT_EQ(program.frmWinner().lblMessage.text(), "You Win 9 coins!");
    typeAt(sim.now() + 1, '\r');
    sim.advanceBy(1);
    EXPECT_EQ(f.Coins, 24);
    EXPECT_EQ(f.Jackpot, 0);
}

// The loss adds 1 to the new game's 0; added to the old 9 it would give 10. Coins are 15 and not
// 14 because the new game sets them after this spin's coin was taken.
TEST_F(SpinAndPayoutTest, newGameDuringTheLeverThenALossLeavesAJackpotOfOne)
{
    game::Form1& f = form();
    f.Jackpot = 9;
    const std::int64_t pull = playAt(100, {0, 1, 0, 1});
    sim.shortcut(pull + 100, QKeySequence(Qt::Key_F2));
    sim.advanceTo(pull + kEvaluationMs);
    EXPECT_EQ(f.Jackpot, 1);
    EXPECT_EQ(f.Coins, 15);
}

// The new game changes the pictures but not the values drawn for reels 1 and 2. Those two get no
// further tick, so they keep the start symbols 0 and 1, while later ticks paint reels 3 and 4
// again. The four drawn 4s still win 15.
TEST_F(SpinAndPayoutTest, newGameMidSpinShowsStartSymbolsOnStoppedReelsButEvaluatesTheDrawnOnes)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {4, 4, 4, 4});
    sim.shortcut(pull + 1550, QKeySequence(Qt::Key_F2)); // reels 1 and 2 stand, 3 and 4 turn
    sim.advanceTo(pull + 1550);
    expectStartSymbols(f);
    sim.advanceTo(pull + kEvaluationMs);
    EXPECT_TRUE(shows(f.imgNum1, f.imgFruit[0]));
    EXPECT_TRUE(shows(f.imgNum2, f.imgFruit[1]));
    EXPECT_TRUE(shows(f.imgNum3, f.imgFruit[4]));
    EXPECT_TRUE(shows(f.imgNum4, f.imgFruit[4]));
    ASSERT_TRUE(winnerShown());
    EXPECT_EQ(program.frmWinner().lblMessage.text(), "You Win 15 coins!");
}

TEST_F(SpinAndPayoutTest, aWinDuringTheNoCreditsBoxShowsItsAnnouncementOverTheBox)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {1, 1, 1, 1}); // 6 coins
    // With the one credit spent on the running spin, this pull brings up the message box. The spin
    // goes on behind it, so the evaluation comes on time.
    pullAt(pull + 800);
    sim.advanceTo(pull + 800);
    ASSERT_NE(box(), nullptr);
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    EXPECT_EQ(desktop().messageBoxes().size(), 1u);
    EXPECT_EQ(desktop().inputWindow(), &program.frmWinner());

    sim.closeMessageBox(sim.now() + 10); // the box is not on top: nothing to close
    typeAt(sim.now() + 20, ' ');
    sim.advanceBy(20);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(f.Coins, 20);
    ASSERT_NE(box(), nullptr); // still up, under where the announcement was
    // With the box on top, none of the program's own windows takes input, so the result is null
    // until the box closes.
    EXPECT_EQ(desktop().inputWindow(), nullptr);
    sim.closeMessageBox(sim.now() + 10);
    sim.advanceBy(10);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(desktop().inputWindow(), &f);
}
