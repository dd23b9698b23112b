#pragma once

#include <QImage>
#include <QString>

namespace game {

// A picture built into the program, by its file name under assets/.
QImage builtInPicture(const QString& file);

} // namespace game
