// Brassola: a four-reel fruit machine for the desktop.

#include "game/Program.h"
#include "toolkit/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brassola"));
    QApplication::setApplicationVersion(QStringLiteral(BRASSOLA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.korvane.Brassola"));

    toolkit::qt::QtPlatform platform;
    // Declared after the platform: the windows go before the desktop they live on.
    game::Program program(platform.desktop());
    program.start();
    return QApplication::exec();
}
