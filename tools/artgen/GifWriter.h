#pragma once

#include <QImage>
#include <QString>

// Writes image as a single-frame, non-interlaced GIF89a with a palette of at
// most 256 colours. With transparent set, every pixel whose alpha is 0 is
// written in one reserved transparent palette entry; otherwise the picture
// must be opaque. Returns false and fills error when the file can't be written.
bool writeGif(const QImage& image, const QString& path, bool transparent, QString* error);
