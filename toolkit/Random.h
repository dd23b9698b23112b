#pragma once

#include <cstdint>
#include <random>

namespace toolkit {

// The program's one source of uniform random numbers in [0, 1). Game code
// draws from it and reseeds it; which generator stands behind it is the
// platform's business.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Puts the sequence at a point fixed by the time of day.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// Where the generator takes its seed from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t microsecondsSinceEpoch() const = 0;
};

// The wall clock, at microsecond resolution so that two reseeds within the
// same millisecond still give different sequences.
class SystemClock final : public Clock {
public:
    std::int64_t microsecondsSinceEpoch() const override;
};

// A 64-bit Mersenne Twister seeded from a clock.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(const Clock& clock);

    void reseed() override;
    double next() override;

private:
    const Clock& clock_;
    std::mt19937_64 generator_;
};

} // namespace toolkit
