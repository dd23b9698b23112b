#pragma once

#include "toolkit/Random.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace toolkit::sim {

// The clock of the simulated desktop: virtual milliseconds from the start,
// read by the random source's reseeds as microseconds of a fixed day.
class VirtualClock final : public Clock {
public:
    std::int64_t now() const { return nowMs_; }
    void set(std::int64_t ms) { nowMs_ = ms; }
    std::int64_t microsecondsSinceEpoch() const override;

private:
    std::int64_t nowMs_ = 0;
};

// The real generator, seeded from the virtual clock, with a script in front
// of it: scripted numbers are drawn first, in order, whatever reseeds come
// between. Counts reseeds and draws so tests can see them.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(const Clock& clock);

    void script(const std::vector<double>& numbers);
    std::size_t scriptLeft() const { return script_.size(); }
    int reseeds() const { return reseeds_; }
    int draws() const { return draws_; }

    void reseed() override;
    double next() override;

private:
    ClockSeededRandom generator_;
    std::deque<double> script_;
    int reseeds_ = 0;
    int draws_ = 0;
};

} // namespace toolkit::sim
