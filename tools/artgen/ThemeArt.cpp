#include "Art.h"

namespace art {
QImage vegasBackground() { QImage i(524, 350, QImage::Format_ARGB32); i.fill(QColor(0xAD, 0, 0)); return i; }
} // namespace art
