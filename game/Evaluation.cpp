/*
 * Turns four stopped reels into a payout, testing for four of a kind first because such a line
 * also passes the three-in-a-row test.
 */
#include "Evaluation.h"

namespace game {

std::optional<Counter> winAmount(const std::array<Counter, 4>& reels, Counter jackpot)
{
    const auto [r1, r2, r3, r4] = reels;
    const int value = r2 + 1; // orange 1 .. bar 5
    if (r1 == r2 && r2 == r3 && r3 == r4)
        return addClamped(jackpot, value * 3);
    if ((r1 == r2 && r2 == r3) || (r2 == r3 && r3 == r4))
        return addClamped(jackpot, value);
    return std::nullopt;
}

} // namespace game
