/*
 * Maps a colour index to a QColor through a fixed table.
 */
#include "Palette.h"

#include <array>

namespace toolkit {

QColor paletteColor(int index)
{
    static constexpr std::array<QRgb, 16> kColors{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // at() throws std::out_of_range from 16 up, and for negative indexes, which the cast makes
    // huge.
    return QColor::fromRgb(kColors.at(static_cast<std::size_t>(index)));
}

} // namespace toolkit
