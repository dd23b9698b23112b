#pragma once

#include <QColor>

namespace toolkit {

// The 16 PC text colours, by index 0 (black) to 15 (white).
QColor paletteColor(int index);

// Colours the desktop gives parts that have none of their own.
namespace system_colors {
inline const QColor buttonText{0x00, 0x00, 0x00}; // default label text
inline const QColor window{0xFF, 0xFF, 0xFF};
inline const QColor applicationWorkspace{0xAB, 0xAB, 0xAB};
} // namespace system_colors

} // namespace toolkit
