#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// A font as a window design names it. The designs were drawn with fonts of
// another desktop; designFont() maps them to free fonts that the set-up
// installs, and sizes them for 96 dpi, so the windows look alike everywhere.
struct FontDesign {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

QFont designFont(const FontDesign& design);

} // namespace toolkit
