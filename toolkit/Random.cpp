#include "Random.h"

#include <chrono>

namespace toolkit {

std::int64_t SystemClock::microsecondsSinceEpoch() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

ClockSeededRandom::ClockSeededRandom(const Clock& clock)
    : clock_(clock)
{
    reseed();
}

void ClockSeededRandom::reseed()
{
    generator_.seed(static_cast<std::uint64_t>(clock_.microsecondsSinceEpoch()));
}

double ClockSeededRandom::next()
{
    // The top 53 bits make a double in [0, 1) that can never round up to 1.
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(generator_() >> 11) * kTwoToMinus53;
}

} // namespace toolkit
