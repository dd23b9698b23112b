/*
 * Draws come from the scripted queue first and from the clock-seeded generator once that is empty.
 */
#include "SimRandom.h"

namespace toolkit::sim {

std::int64_t VirtualClock::microsecondsSinceEpoch() const
{
    // 2026-01-01T09:00:00Z, so reseeds look like a morning's play.
    constexpr std::int64_t kStartOfPlay = 1767258000LL * 1000000LL;
    return kStartOfPlay + nowMs_ * 1000;
}

ScriptedRandom::ScriptedRandom(const Clock& clock)
    : generator_(clock)
{
}

void ScriptedRandom::script(const std::vector<double>& numbers)
{
    script_.insert(script_.end(), numbers.begin(), numbers.end());
}

void ScriptedRandom::reseed()
{
    ++reseeds_;
    generator_.reseed();
}

double ScriptedRandom::next()
{
    ++draws_;
    // A scripted draw leaves the generator untouched, so its own sequence begins only after the
    // last scripted number.
    if (script_.empty())
        return generator_.next();
    const double number = script_.front();
    script_.pop_front();
    return number;
}

} // namespace toolkit::sim
