#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Every count the machine keeps is a 16-bit signed number.
using Counter = std::int16_t;

inline constexpr Counter kCounterMax = std::numeric_limits<Counter>::max();

// value + delta, held within 0..32,767 so that no count ever wraps round or
// goes below nothing.
constexpr Counter addClamped(Counter value, int delta)
{
    return static_cast<Counter>(std::clamp(static_cast<int>(value) + delta, 0, static_cast<int>(kCounterMax)));
}

// A counter as the player reads it: plain digits, no padding.
inline QString counterText(Counter value)
{
    return QString::number(value);
}

} // namespace game
