#pragma once

#include "Counters.h"

#include <array>
#include <optional>

namespace game {

// The symbols on the reels, by index into the symbol pictures.
enum class Symbol : Counter { Orange = 0, Lemon = 1, Watermelon = 2, Cherries = 3, Bar = 4 };

inline constexpr int kSymbolCount = 5;

// The coins that four stopped reels win with the jackpot as it stands, or
// nothing for a loss. Four of a kind pay three times the symbol's value, three
// in a row (reels 1 to 3 or 2 to 4) its value; the jackpot comes on top.
// Reel 2 is in every winning line, so its symbol sets the pay.
std::optional<Counter> winAmount(const std::array<Counter, 4>& reels, Counter jackpot);

} // namespace game
