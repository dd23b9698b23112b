/*
 * Loads from the Qt resources under :/assets/; an unknown name gives a null image.
 */
#include "Pictures.h"

namespace game {

QImage builtInPicture(const QString& file)
{
    return QImage(QStringLiteral(":/assets/") + file);
}

} // namespace game
