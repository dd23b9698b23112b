// What each operation does when a count stands at 32,767, the top of its
// 16-bit range: it stays there, and no coin is taken without its credit.

#include "GameTesting.h"

using namespace game_testing;

// Sets a counter at or just below 32,767, runs one insert or one rigged round, and checks that the
// result is held at the top instead of wrapping. For a round, playAt returns the moment of the
// pull, and the outcome is read kEvaluationMs later. A win is paid only after a key closes the
// winner window.
class CounterLimitsTest : public GameTest {};

TEST_F(CounterLimitsTest, anInsertWithCreditsFullKeepsTheCoin)
{
    game::Form1& f = form();
    give(10, 32767);
    insertAt(100);
    sim.advanceTo(100);
    EXPECT_EQ(f.Coins, 10);
    EXPECT_EQ(f.Credits, 32767);
    // The refused insert is silent: the box is for missing coins only.
    EXPECT_EQ(box(), nullptr);
}

TEST_F(CounterLimitsTest, aLossWithTheJackpotFullLeavesItFull)
{
    game::Form1& f = form();
    f.Jackpot = 32767;
    const std::int64_t pull = playAt(100, {0, 1, 2, 3});
    sim.advanceTo(pull + kEvaluationMs);
    EXPECT_EQ(f.Jackpot, 32767);
    EXPECT_EQ(f.lblJackpot.text(), "32767");
}

TEST_F(CounterLimitsTest, theLargestWinPaysUpToTheTopAndEmptiesTheJackpot)
{
    game::Form1& f = form();
    f.Jackpot = 32767;
    const std::int64_t pull = playAt(100, {4, 4, 4, 4});
    sim.advanceTo(pull + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    EXPECT_EQ(f.WinAmount, 32767);
    EXPECT_EQ(program.frmWinner().lblMessage.text(), "You Win 32767 coins!");
    // The prize reaches the coins with this key, so the checks come one millisecond later.
    typeAt(sim.now() + 1, 'x');
    sim.advanceBy(1);
    EXPECT_EQ(f.Coins, 32767);
    EXPECT_EQ(f.lblShowCoins.text(), "32767");
    EXPECT_EQ(f.Jackpot, 0);
    EXPECT_EQ(f.imgCoinPop.top(), 348);
}

TEST_F(CounterLimitsTest, coinsPaidAtTheTopAreHeldThere)
{
    game::Form1& f = form();
    const std::int64_t pull = playAt(100, {1, 0, 0, 0});
    sim.advanceTo(pull + kEvaluationMs);
    // Set after the evaluation, so the round's own stake does not shift it; there is room for just
    // one more coin.
    f.Coins = 32766;
    typeAt(sim.now() + 1, 'x');
    sim.advanceBy(1);
    EXPECT_EQ(f.Coins, 32767);
}
