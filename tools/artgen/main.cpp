// brassola-artgen: paints every picture of the game and writes it as a GIF.
//
//   brassola-artgen OUTDIR              write the GIFs into OUTDIR (normally assets/)
//   brassola-artgen OUTDIR --png DIR    also write an enlarged PNG of each into DIR, for looking at
//
// The previews go to a folder of their own so that none ever lands in assets/.

#include "Art.h"
#include "GifWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Picture {
    QString file;
    std::function<QImage()> paint;
    bool transparent;
};

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    for (int i = 0; i < 5; ++i)
        pictures.push_back({QStringLiteral("fruit-%1.gif").arg(i), [i] { return art::fruit(i); }, false});
    pictures.push_back({QStringLiteral("tray.gif"), art::trayStrip, false});
    pictures.push_back({QStringLiteral("icon-dollar-16.gif"), art::dollarIcon, true});
    pictures.push_back({QStringLiteral("insert-coin-0.gif"), [] { return art::insertCoinLamp(false); }, false});
    pictures.push_back({QStringLiteral("insert-coin-1.gif"), [] { return art::insertCoinLamp(true); }, false});
    for (int frame = 1; frame <= 5; ++frame)
        pictures.push_back({QStringLiteral("lever-%1.gif").arg(frame), [frame] { return art::lever(frame); }, false});
    pictures.push_back({QStringLiteral("coin.gif"), art::coin, true});
    pictures.push_back({QStringLiteral("theme-vegas.gif"), art::vegasBackground, true});
    for (int i = 0; i < 4; ++i)
        pictures.push_back({QStringLiteral("beacon-%1.gif").arg(i), [i] { return art::beacon(i); }, true});
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints every picture of the game and writes it as a GIF."));
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("where the GIFs go, normally assets/"));
    const QCommandLineOption pngOption(QStringLiteral("png"),
                                       QStringLiteral("also write an enlarged PNG of each picture into <DIR>"),
                                       QStringLiteral("DIR"));
    parser.addOption(pngOption);
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir out(parser.positionalArguments().constFirst());
    const bool png = parser.isSet(pngOption);
    const QDir preview(parser.value(pngOption));
    if (png) {
        if (!QDir().mkpath(preview.absolutePath())) {
            std::fprintf(stderr, "brassola-artgen: cannot create %s\n", qPrintable(preview.path()));
            return 1;
        }
        if (preview.canonicalPath() == out.canonicalPath()) {
            std::fprintf(stderr, "brassola-artgen: the previews need a folder other than OUTDIR\n");
            return 2;
        }
    }
    int failures = 0;
    for (const Picture& picture : allPictures()) {
        const QImage image = picture.paint();
        QString error;
        if (!writeGif(image, out.filePath(picture.file), picture.transparent, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(picture.file), qPrintable(error));
            ++failures;
            continue;
        }
        if (png) {
            // The preview shows the GIF as written, palette and all, as the game will.
            const QImage written(out.filePath(picture.file));
            const QString name = picture.file.chopped(4) + QStringLiteral(".png");
            written.scaled(written.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .save(preview.filePath(name));
        }
    }
    return failures == 0 ? 0 : 1;
}
