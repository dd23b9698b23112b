// Long random sessions of a player's inputs at random moments. After every
// event the machine's state must hold together.

#include "GameTesting.h"

#include "toolkit/Menu.h"

#include <random>

using namespace game_testing;

namespace {

std::uint64_t chooseSeed()
{
    if (const char* given = std::getenv("BRASSOLA_TEST_SEED"))
        return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

// Follows a session from outside and checks it after each event.
class Referee {
public:
    Referee(toolkit::sim::SimPlatform& sim, game::Program& program)
        : sim_(sim)
        , program_(program)
    {
    }

    // New Game reaches the game only while the main window takes input.
    void newGame()
    {
        game::Form1& f = program_.form1();
        if (sim_.desktop().takesInput(f)) {
            pullsSinceNewGame_ = 0;
            paidSinceNewGame_ = 0;
            lossesSinceEmptied_ = 0;
        }
        sim_.desktop().keyDown(f, toolkit::KeyStroke{Qt::Key_F2, {}, {}});
    }

    int payouts() const { return payouts_; }

    void check()
    {
        const game::Form1& f = program_.form1();
        const bool winnerUp = program_.hasFrmWinner() && program_.frmWinner().isVisible();
        if (!leverWasOn_ && f.tmrPull.enabled())
            ++pullsSinceNewGame_;
        if (winnerWasUp_ && !winnerUp) {
            paidSinceNewGame_ += f.WinAmount;
            lossesSinceEmptied_ = 0;
            ++payouts_;
        }
        if (spinTickBefore_ == 21 && f.SpinTick == 0 && !winnerUp)
            ++lossesSinceEmptied_;
        leverWasOn_ = f.tmrPull.enabled();
        winnerWasUp_ = winnerUp;
        spinTickBefore_ = f.SpinTick;

        for (const game::Counter count : {f.Coins, f.Credits, f.Jackpot, f.WinAmount}) {
            ASSERT_GE(count, 0);
            ASSERT_LE(count, 32767);
        }
        ASSERT_GE(f.SpinTick, 0);
        ASSERT_LE(f.SpinTick, 21);
        ASSERT_GE(f.LeverFrame, 0);
        ASSERT_LE(f.LeverFrame, 5);
        ASSERT_TRUE(f.BlinkFrame == 0 || f.BlinkFrame == 1);
        if (program_.hasFrmWinner()) {
            ASSERT_GE(program_.frmWinner().BeaconFrame, 0);
            ASSERT_LE(program_.frmWinner().BeaconFrame, 3);
        }
        int checked = 0;
        for (const toolkit::MenuItem* entry : f.mnuTheme.entries())
            checked += entry->checked() ? 1 : 0;
        ASSERT_EQ(checked, 1);
        ASSERT_EQ(f.lblShowCoins.text(), game::counterText(f.Coins));
        ASSERT_EQ(f.lblJackpot.text(), game::counterText(f.Jackpot));

        // Every coin is held, turned into a credit or spent on a pull; every
        // pay comes on top of the 15 coins that New Game (or the start) gives.
        ASSERT_EQ(f.Coins + f.Credits + pullsSinceNewGame_, 15 + paidSinceNewGame_);
        // The jackpot counts the losses since it was last emptied.
        ASSERT_EQ(f.Jackpot, lossesSinceEmptied_);
    }

private:
    toolkit::sim::SimPlatform& sim_;
    game::Program& program_;
    int pullsSinceNewGame_ = 0;
    int paidSinceNewGame_ = 0;
    int lossesSinceEmptied_ = 0;
    int payouts_ = 0;
    bool leverWasOn_ = false;
    bool winnerWasUp_ = false;
    game::Counter spinTickBefore_ = 0;
};

} // namespace

TEST(RandomizedPlay, stateHoldsTogetherAfterEveryEvent)
{
    const std::uint64_t seed = chooseSeed();
    SCOPED_TRACE(::testing::Message() << "replay with BRASSOLA_TEST_SEED=" << seed);
    std::mt19937_64 dice(seed);
    auto roll = [&](int n) { return static_cast<int>(dice() % static_cast<std::uint64_t>(n)); };

    int payouts = 0;
    constexpr int kSessions = 20;
    constexpr int kInputsPerSession = 400;
    for (int session = 0; session < kSessions; ++session) {
        toolkit::sim::SimPlatform sim;
        game::Program program(sim.desktop());
        program.start();
        game::Form1& f = program.form1();
        Referee referee(sim, program);
        sim.afterEachEvent([&] { referee.check(); });

        // Wins are rare on fair reels; a script of near-wins now and then makes
        // announcements and payouts common enough to be checked often.
        std::int64_t t = 0;
        for (int i = 0; i < kInputsPerSession && !::testing::Test::HasFatalFailure(); ++i) {
            t += 1 + roll(400);
            switch (roll(12)) {
            case 0:
            case 1:
            case 2: sim.typeChar(t, '\r'); break;
            case 3:
            case 4: sim.typeChar(t, ' '); break;
            case 5: sim.click(t, centreOf(f.imgInsert)); break;
            case 6: sim.click(t, centreOf(f.imgPull)); break;
            case 7: sim.at(t, [&] { referee.newGame(); }); break;
            case 8: sim.typeChar(t, QChar('a' + roll(26))); break;
            case 9: sim.closeMessageBox(t); break;
            case 10: sim.click(t, {5, 5}, roll(2) ? Qt::LeftButton : Qt::RightButton); break;
            case 11: {
                const int symbol = roll(5);
                sim.at(t, [&sim, symbol] { sim.random().script(spinStoppingAt({symbol, symbol, symbol, symbol})); });
                break;
            }
            }
            sim.advanceTo(t);
        }
        sim.advanceBy(5000);
        if (::testing::Test::HasFatalFailure())
            return;
        payouts += referee.payouts();
    }
    // The sessions were long enough to see the whole game, wins included.
    EXPECT_GE(payouts, 5);
}
