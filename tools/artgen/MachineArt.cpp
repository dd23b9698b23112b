#include "Art.h"

namespace art {
QImage insertCoinLamp(bool) { QImage i(115, 70, QImage::Format_ARGB32); i.fill(QColor(0xEF, 0x6B, 0x18)); return i; }
QImage lever(int) { QImage i(116, 330, QImage::Format_ARGB32); i.fill(Qt::black); return i; }
QImage coin() { QImage i(48, 48, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }
} // namespace art
