// The clock-seeded random source and the tests' scripted one.

#include "toolkit/Random.h"
#include "toolkit/sim/SimRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that stands still until the test changes micros, so two reseeds can see the very same
// moment.
class FixedClock final : public toolkit::Clock {
public:
    std::int64_t micros = 0;
    std::int64_t microsecondsSinceEpoch() const override { return micros; }
};

// Draws n numbers and so moves the source on by n; a repeat needs a reseed first.
std::vector<double> firstDraws(toolkit::RandomSource& random, int n)
{
    std::vector<double> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(random.next());
    return draws;
}

} // namespace

TEST(Random, aReseedPutsTheSequenceAtAPointFixedByTheClock)
{
    FixedClock clock;
    toolkit::ClockSeededRandom random(clock);
    clock.micros = 1'700'000'000'000'000;
    random.reseed();
    const std::vector<double> first = firstDraws(random, 8);
    // The clock hasn't moved, so this reseed has to rewind the eight draws just taken.
    random.reseed();
    EXPECT_EQ(firstDraws(random, 8), first);

    // A microsecond later is another sequence: two reseeds within one
    // millisecond don't repeat each other.
    clock.micros += 1;
    random.reseed();
    EXPECT_NE(firstDraws(random, 8), first);
}

TEST(Random, drawsLieInZeroToOne)
{
    toolkit::SystemClock clock;
    toolkit::ClockSeededRandom random(clock);
    // Both start at the opposite end of the range, so the first draw replaces them.
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // With 100000 even draws about 100 fall below 0.001, so missing that strip altogether is
    // practically impossible.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(Random, scriptedNumbersComeFirstWhateverReseedsComeBetween)
{
    toolkit::sim::VirtualClock clock;
    toolkit::sim::ScriptedRandom random(clock);
    random.script({0.25, 0.5});
    // Reseeding between scripted numbers must neither drop nor restart them.
    random.reseed();
    EXPECT_EQ(random.next(), 0.25);
    random.reseed();
    EXPECT_EQ(random.next(), 0.5);
    const double unscripted = random.next();
    EXPECT_GE(unscripted, 0.0);
    EXPECT_LT(unscripted, 1.0);
    EXPECT_EQ(random.reseeds(), 2);
    // Counts scripted and unscripted draws alike: two from the script and one after it.
    EXPECT_EQ(random.draws(), 3);
}
