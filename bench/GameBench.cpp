// brassola-bench: the game on the real Qt backend (offscreen), measured.
//
// 1. The largest payout the counters allow (32,767 coins): how long the main
//    window stands still after the announcement is dismissed.
// 2. The spin timer's accuracy: when each of the 22 ticks of a spin comes,
//    against its nominal time counted from the accepted pull.

#include "game/Form1.h"
#include "game/FrmWinner.h"
#include "game/Program.h"
#include "toolkit/Timer.h"
#include "toolkit/qt/QtPlatform.h"
#include "toolkit/sim/SimRandom.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPayoutRuns = 7;
constexpr int kSpinRuns = 12;
constexpr int kTicksPerSpin = 22;
// Six lever frames at 50 ms each pass before the spin timer starts, so tick 1 is due at 375 ms and
// tick 22 at 1,950 ms.
constexpr double kLeverMs = 300;
constexpr double kSpinIntervalMs = 75;

// A spin takes 66 draws: 15 ticks of four reels, then three, two and one. The half step lands in
// mid-range: symbol 4 gives 0.9, and 0.9 * 5 floors back to 4, clear of rounding.
std::vector<double> spinStoppingAt(int symbol)
{
    return std::vector<double>(66, (symbol + 0.5) / 5.0);
}

double msSince(Clock::time_point start, Clock::time_point then)
{
    return std::chrono::duration<double, std::milli>(then - start).count();
}

// Takes a copy because sorting reorders it. Needs at least one value; an even count, such as 12
// spins, gives the mean of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Has no time limit, so done must come true through some event that this loop delivers.
void runEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

const toolkit::KeyStroke kSpace{Qt::Key_Space, {}, QStringLiteral(" ")};
const toolkit::KeyStroke kAnyKey{Qt::Key_X, {}, QStringLiteral("x")};

void measureLargestPayout(toolkit::qt::QtPlatform& platform, toolkit::sim::ScriptedRandom& random,
                          game::Program& program)
{
    game::Form1& f = program.form1();
    std::vector<double> times;
    for (int run = 0; run < kPayoutRuns; ++run) {
        f.Coins = 0;
        f.Credits = 1;
        // Four bars add 15 to this, and the sum is held at 32,767, the most that one win can pay.
        f.Jackpot = 32767;
        random.script(spinStoppingAt(4));
        platform.desktop().keyDown(f, kSpace);
        // Asks hasFrmWinner() first, since frmWinner() would itself create the window.
        runEventsUntil([&] { return program.hasFrmWinner() && program.frmWinner().isVisible(); });
        const Clock::time_point start = Clock::now();
        platform.desktop().keyDown(program.frmWinner(), kAnyKey); // pays out before it returns
        times.push_back(msSince(start, Clock::now()));
        if (f.Coins != 32767 || f.Jackpot != 0)
            std::fprintf(stderr, "payout ended with %d coins and a jackpot of %d\n", f.Coins, f.Jackpot);
    }
    std::printf("largest payout (32767 coins, 52 moves each): median %.2f ms, worst %.2f ms over %d runs\n",
                median(times), *std::max_element(times.begin(), times.end()), kPayoutRuns);
}

void measureSpinTicks(toolkit::qt::QtPlatform& platform, toolkit::sim::ScriptedRandom& random, game::Program& program)
{
    game::Form1& f = program.form1();
    std::vector<Clock::time_point> ticks;
    platform.setTickObserver([&](const toolkit::Timer& timer) {
        // The winner window has a Timer1 as well, so the spin timer is told apart by its address.
        if (&timer == &f.Timer1)
            ticks.push_back(Clock::now());
    });
    std::array<std::vector<double>, kTicksPerSpin> errors;
    std::vector<double> all;
    for (int run = 0; run < kSpinRuns; ++run) {
        // Pays for exactly one pull. Counted from 0, the draws that decide reels 1 to 4 are 56,
        // 60, 63 and 65; modulo 4 they pick 0.1, 0.1, 0.7 and 0.3, which become symbols 0, 0, 3
        // and 1.
        f.Credits = 1;
        // Reels that stop on orange, orange, cherries, lemon: a loss, so no announcement.
        for (int draw = 0; draw < 66; ++draw)
            random.script({std::array{0.1, 0.3, 0.5, 0.7}[static_cast<std::size_t>(draw % 4)]});
        ticks.clear();
        const Clock::time_point pull = Clock::now();
        platform.desktop().keyDown(f, kSpace);
        // The handler stops the timer at tick 22, so the count can't run past the number awaited.
        runEventsUntil([&] { return ticks.size() == kTicksPerSpin; });
        for (int k = 0; k < kTicksPerSpin; ++k) {
            const double nominal = kLeverMs + kSpinIntervalMs * (k + 1);
            const double error = msSince(pull, ticks[static_cast<std::size_t>(k)]) - nominal;
            errors[static_cast<std::size_t>(k)].push_back(error);
            all.push_back(std::abs(error));
        }
    }
    // The observer refers to ticks, a local, so it must be gone before this function returns.
    platform.setTickObserver({});
    std::printf("spin ticks against their nominal times from the pull, over %d spins (ms, + is late):\n", kSpinRuns);
    for (int k = 0; k < kTicksPerSpin; ++k) {
        const std::vector<double>& e = errors[static_cast<std::size_t>(k)];
        std::printf("  tick %2d at %5.0f ms: median %+6.2f  min %+6.2f  max %+6.2f\n", k + 1,
                    kLeverMs + kSpinIntervalMs * (k + 1), median(e), *std::min_element(e.begin(), e.end()),
                    *std::max_element(e.begin(), e.end()));
    }
    std::printf("  all ticks: median |error| %.2f ms, worst %.2f ms\n", median(all),
                *std::max_element(all.begin(), all.end()));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is built, which is when Qt picks its platform plugin. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Locals are destroyed in reverse order, so the clock and the random source outlive the
    // platform and the program that use them.
    toolkit::sim::VirtualClock clock;
    toolkit::sim::ScriptedRandom random(clock);
    toolkit::qt::QtPlatform platform(random);
    game::Program program(platform.desktop());
    program.start();
    runEventsUntil([&] { return program.form1().isVisible(); });

    measureLargestPayout(platform, random, program);
    measureSpinTicks(platform, random, program);
    return 0;
}
