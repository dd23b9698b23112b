#pragma once

#include <QImage>

// The painters of every picture the game shows. Each returns an ARGB32 image
// at the picture's final size; pixels with alpha 0 become the GIF's
// transparent colour when the picture is written with one.
namespace art {

QImage fruit(int index);         // 64 x 64, opaque: 0 orange .. 4 bar
QImage trayStrip();              // 457 x 69, opaque
QImage dollarIcon();             // 16 x 16, transparent ground
QImage insertCoinLamp(bool lit); // 115 x 70, opaque
QImage lever(int frame);         // 116 x 330, opaque: frame 1 at rest .. 5 fully pulled
QImage coin();                   // 48 x 48, transparent outside the disc
QImage vegasBackground();        // 524 x 350, transparent black
QImage beacon(int index);        // 104 x 48, transparent around the lamp

} // namespace art
