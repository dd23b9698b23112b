// The pay table over every combination of four reels.

#include "game/Evaluation.h"

#include <gtest/gtest.h>

using game::Counter;

// Calls game::winAmount and game::addClamped directly, with no window or timer. The first test
// tries all 625 combinations of four reels and works out the expected pay from which neighbouring
// reels agree. The other two compare written-out cases, among them sums that must stop at 0 or
// 32767. Symbols are numbered 0 to 4 and are worth one more than their number.
TEST(Evaluation, ofAllSixHundredTwentyFiveCombinationsFortyFiveWin)
{
    int fourOfAKind = 0;
    int threeOnReelsOneToThree = 0;
    int threeOnReelsTwoToFour = 0;
    int losses = 0;
    // Not zero, so that a pay which left the jackpot out or tripled it would fail: four of symbol
    // 4 give 3 * 5 + 7 = 22.
    const Counter jackpot = 7;
    for (Counter r1 = 0; r1 < 5; ++r1)
        for (Counter r2 = 0; r2 < 5; ++r2)
            for (Counter r3 = 0; r3 < 5; ++r3)
                for (Counter r4 = 0; r4 < 5; ++r4) {
                    const std::optional<Counter> win = game::winAmount({r1, r2, r3, r4}, jackpot);
                    // Reel 2 belongs to both possible runs of three, so its symbol is the paying
                    // one in every winning branch.
                    const int value = r2 + 1;
                    SCOPED_TRACE(::testing::Message() << r1 << r2 << r3 << r4);
                    // Four of a kind also meets both conditions below, so it has to be tested
                    // first.
                    if (r1 == r2 && r2 == r3 && r3 == r4) {
                        ++fourOfAKind;
                        EXPECT_EQ(win, 3 * value + jackpot);
                    } else if (r1 == r2 && r2 == r3) {
                        ++threeOnReelsOneToThree;
                        EXPECT_EQ(win, value + jackpot);
                    } else if (r2 == r3 && r3 == r4) {
                        ++threeOnReelsTwoToFour;
                        EXPECT_EQ(win, value + jackpot);
                    } else {
                        ++losses;
                        EXPECT_EQ(win, std::nullopt);
                    }
                }
    EXPECT_EQ(fourOfAKind, 5);
    // Five symbols times four different ones on the odd reel.
    EXPECT_EQ(threeOnReelsOneToThree, 20);
    EXPECT_EQ(threeOnReelsTwoToFour, 20);
    EXPECT_EQ(losses, 580);
}

TEST(Evaluation, payTable)
{
    struct Case {
        std::array<Counter, 4> reels;
        Counter jackpot;
        std::optional<Counter> win;
    };
    const std::vector<Case> cases{
        {{4, 4, 4, 4}, 0, 15},           // four bars
        {{0, 0, 0, 0}, 0, 3},            // four oranges
        {{3, 3, 3, 3}, 2, 14},           // four cherries and a jackpot of 2
        {{1, 0, 0, 0}, 7, 8},            // three oranges on reels 2 to 4
        {{2, 2, 2, 0}, 0, 3},            // three watermelons on reels 1 to 3
        {{0, 0, 0, 1}, 0, 1},            // the smallest win
        {{1, 1, 1, 1}, 0, 6},            // four lemons: once, as four of a kind
        {{4, 3, 4, 4}, 5, std::nullopt}, // reels 1, 3 and 4 alike
        {{2, 2, 1, 2}, 5, std::nullopt}, // reels 1, 2 and 4 alike
        {{1, 1, 3, 3}, 5, std::nullopt}, // two pairs
        {{4, 4, 4, 4}, 32767, 32767},    // a win held at the counter's top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.reels[0] << c.reels[1] << c.reels[2] << c.reels[3] << " jackpot " << c.jackpot);
        EXPECT_EQ(game::winAmount(c.reels, c.jackpot), c.win);
    }
}

TEST(Evaluation, countersAreHeldWithinZeroAndTheirTop)
{
    struct Case {
        Counter value;
        int delta;
        Counter result;
    };
    // 32000 + 5000 would be 37000, which an addition in 16 bits could not hold.
    const std::vector<Case> cases{
        {0, 1, 1}, {32766, 1, 32767}, {32767, 1, 32767}, {32000, 5000, 32767}, {0, -1, 0}, {5, -3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::addClamped(c.value, c.delta), c.result) << c.value << " + " << c.delta;
}
