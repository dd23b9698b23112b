#include "Art.h"

namespace art {
QImage fruit(int) { QImage i(64, 64, QImage::Format_ARGB32); i.fill(Qt::gray); return i; }
QImage trayStrip() { QImage i(457, 69, QImage::Format_ARGB32); i.fill(QColor(0x17, 0x17, 0x17)); return i; }
QImage dollarIcon() { QImage i(16, 16, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }
} // namespace art
