#include "GifWriter.h"

bool writeGif(const QImage&, const QString&, bool, QString* error)
{
    if (error)
        *error = QStringLiteral("not written yet");
    return false;
}
