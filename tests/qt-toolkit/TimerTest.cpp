#include "QtToolkitTesting.h"

#include "toolkit/Timer.h"

#include <optional>

namespace qt_toolkit_testing {

namespace {

constexpr int kIntervalMs = 5;
// Ticks of a clock timer of the same interval: long enough for a timer that
// should have stopped to have ticked had it not.
constexpr int kClockTicks = 10;

} // namespace

class TimerTest : public QtToolkitTest {
protected:
    // Lets time pass, measured in ticks of a timer of its own.
    void letTicksPass()
    {
        int ticks = 0;
        toolkit::Timer clock(desktop(), "tmrClock", kIntervalMs, true, [&] { ++ticks; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= kClockTicks; }, kPatienceMs));
    }
};

TEST_F(TimerTest, TimerTicksWhileOnAndNotAfterItIsSwitchedOff)
{
    int ticks = 0;
    toolkit::Timer timer(desktop(), "tmrTest", kIntervalMs, false, [&] { ++ticks; });
    letTicksPass();
    EXPECT_EQ(ticks, 0) << "off in the design";

    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, kPatienceMs));
    timer.setEnabled(false);
    const int ticked = ticks;
    letTicksPass();
    EXPECT_EQ(ticks, ticked);

    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > ticked; }, kPatienceMs)) << "and ticks again when switched on";
}

TEST_F(TimerTest, TimerSwitchedOffInItsOwnTickTicksOnce)
{
    int ticks = 0;
    std::optional<toolkit::Timer> timer;
    timer.emplace(desktop(), "tmrOnce", kIntervalMs, true, [&] {
        ++ticks;
        timer->setEnabled(false);
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, kPatienceMs));
    letTicksPass();
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TimerDestroyedInItsOwnTickTicksNoMore)
{
    int ticks = 0;
    std::optional<toolkit::Timer> timer;
    timer.emplace(desktop(), "tmrGone", kIntervalMs, true, [&] {
        ++ticks;
        timer.reset();
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, kPatienceMs));
    letTicksPass();
    EXPECT_EQ(ticks, 1);
}

} // namespace qt_toolkit_testing
