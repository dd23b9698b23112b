#include "Art.h"

namespace art {
QImage beacon(int) { QImage i(104, 48, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }
} // namespace art
