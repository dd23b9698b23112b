#pragma once

// A fixture that runs the whole program on the simulated desktop, and the
// small vocabulary the game's scenario tests are written in.

#include "game/Form1.h"
#include "game/FrmWinner.h"
#include "game/Program.h"
#include "toolkit/Desktop.h"
#include "toolkit/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game_testing {

// Whether a place shows the holder's own picture (shared, not a copy).
inline bool shows(const toolkit::PicturePlace& place, const toolkit::PictureHolder& holder)
{
    return !place.picture().isNull() && place.picture().cacheKey() == holder.picture().cacheKey();
}

inline QPoint centreOf(const toolkit::Part& part)
{
    return part.rect().center();
}

// A number that the game turns into the given symbol index (0..4).
constexpr double drawFor(int symbol)
{
    return (symbol + 0.5) / 5.0;
}

// The 66 draws of one spin, made so that the reels stop on the given symbols.
// The reels turn through other symbols before they stop.
inline std::vector<double> spinStoppingAt(const std::array<int, 4>& reels)
{
    std::vector<double> draws;
    for (int tick = 1; tick <= 15; ++tick)
        for (int reel = 0; reel < 4; ++reel)
            draws.push_back(tick == 15 && reel == 0 ? drawFor(reels[0]) : drawFor((tick + reel) % 5));
    draws.push_back(drawFor(reels[1])); // tick 16: reels 2, 3, 4
    draws.push_back(drawFor(0));
    draws.push_back(drawFor(1));
    draws.push_back(drawFor(reels[2])); // tick 18: reels 3, 4
    draws.push_back(drawFor(2));
    draws.push_back(drawFor(reels[3])); // tick 20: reel 4
    return draws;
}

// Times of one play, counted from the accepted pull.
inline constexpr int kLeverDoneMs = 300;
inline constexpr int kEvaluationMs = 1950;

// One run of the program on a simulated desktop of its own.
struct Session {
    Session() { program.start(); }

    game::Form1& form() { return program.form1(); }
    toolkit::Desktop& desktop() { return sim.desktop(); }
    const toolkit::MessageBox* box() { return desktop().topMessageBox(); }
    bool winnerShown() { return program.hasFrmWinner() && program.frmWinner().isVisible(); }

    // Puts the machine in a state directly, as a long play would have.
    void give(game::Counter coins, game::Counter credits)
    {
        form().Coins = coins;
        form().Credits = credits;
    }

    // Inserts a coin at ms and pulls 10 ms later, the spin scripted to stop
    // on the given symbols. Returns the time of the pull.
    std::int64_t playAt(std::int64_t ms, const std::array<int, 4>& reels)
    {
        sim.random().script(spinStoppingAt(reels));
        insertAt(ms);
        pullAt(ms + 10);
        return ms + 10;
    }

    // Plays until the announcement of a win on the given symbols is up.
    void winWith(const std::array<int, 4>& reels)
    {
        const std::int64_t pull = playAt(sim.now() + 100, reels);
        sim.advanceTo(pull + kEvaluationMs);
    }

    void typeAt(std::int64_t ms, QChar c) { sim.typeChar(ms, c); }
    void insertAt(std::int64_t ms) { sim.typeChar(ms, QChar('\r')); }
    void pullAt(std::int64_t ms) { sim.typeChar(ms, QChar(' ')); }

    toolkit::sim::SimPlatform sim;
    game::Program program{sim.desktop()};
};

inline void expectStartSymbols(const game::Form1& f)
{
    EXPECT_TRUE(shows(f.imgNum1, f.imgFruit[0]));
    EXPECT_TRUE(shows(f.imgNum2, f.imgFruit[1]));
    EXPECT_TRUE(shows(f.imgNum3, f.imgFruit[2]));
    EXPECT_TRUE(shows(f.imgNum4, f.imgFruit[3]));
}

// What the start and New Game give: 15 coins, no credits, an empty jackpot
// and the start symbols, on the counters and in the state alike.
inline void expectFreshGame(const game::Form1& f)
{
    EXPECT_EQ(f.Coins, 15);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_EQ(f.Jackpot, 0);
    EXPECT_EQ(f.lblShowCoins.text(), "15");
    EXPECT_EQ(f.lblShowCredits.text(), "0");
    EXPECT_EQ(f.lblJackpot.text(), "0");
    expectStartSymbols(f);
}

class GameTest : public ::testing::Test, public Session {};

} // namespace game_testing
