/*
 * Paints the sample's pictures in memory, gives them to the parts, builds the menu tree and wires
 * handlers that count or record what reaches them. The handlers capture this, so the window has to
 * stay where it was built.
 */
#include "SampleWindow.h"

#include <QPainter>

namespace qt_toolkit_testing {

QImage picture(QSize size, const QColor& color, const QRect& hole)
{
    // The format needs an alpha channel, or the hole could not be transparent.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    if (!hole.isNull()) {
        QPainter painter(&image);
        // Source mode overwrites the pixels. With the default blending, painting a transparent
        // colour would leave the hole filled.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(hole, Qt::transparent);
    }
    return image;
}

SampleWindow::Design SampleWindow::mainDesign()
{
    return {.name = "frmSample",
            .caption = "Sample",
            .size = {200, 150},
            .backColor = kBackColor,
            .icon = picture({16, 16}, Qt::green)};
}

SampleWindow::Design SampleWindow::thinDesign(toolkit::Placement placement)
{
    return {.name = "frmThin",
            .caption = "Thin",
            .size = {200, 150},
            .backColor = kBackColor,
            .border = toolkit::Border::ThinNoTitle,
            .placement = placement};
}

SampleWindow::SampleWindow(toolkit::Desktop& desktop, const Design& design)
    : Window(desktop, design)
{
    setDrawingOrder({&lblText, &imgTop, &imgUnder, &imgStretch, &imgHidden, &imgBordered, &shpFrame});
    // A background picture with a transparent square that shows the back colour.
    setBackgroundPicture(picture({30, 30}, kBackgroundPictureColor, QRect(15, 15, 10, 10)));
    // The hole lands at 65..74 by 25..34 in the window, inside imgUnder's rectangle, so the
    // picture below can show through there.
    imgTop.setPicture(picture({20, 20}, kTopColor, QRect(5, 5, 10, 10)));
    imgUnder.setPicture(picture({40, 40}, kUnderColor));
    // Two pixels of different colours, so stretching to 40 wide gives two distinguishable halves.
    QImage halves = picture({2, 1}, kStretchLeftColor);
    halves.setPixelColor(1, 0, kStretchRightColor);
    imgStretch.setPicture(halves);
    imgHidden.setPicture(picture({20, 20}, kHiddenColor));
    imgBordered.setPicture(picture({4, 4}, kBorderedColor));
    imgTop.onClick = [this] { ++topClicks; };

    mnuNewGame.onClick = [this] { ++newGames; };
    mnuGame.setEntries({&mnuNewGame, &sep1, &mnuScores});
    mnuRed.onClick = [this] { chooseTheme(mnuRed); };
    mnuBlue.onClick = [this] { chooseTheme(mnuBlue); };
    mnuTheme.setEntries({&mnuRed, &mnuBlue});
    mnuOptions.setEntries({&mnuSounds, &mnuTheme});
    // The thin design sets another border and gets no menu bar. mainDesign() names no border, so
    // it relies on the default being Fixed.
    if (design.border == toolkit::Border::Fixed)
        setMenuBar({&mnuGame, &mnuOptions});
}

void SampleWindow::chooseTheme(toolkit::MenuItem& chosen)
{
    // Compares addresses and sets both marks whichever entry was chosen, so choosing the checked
    // one again leaves it checked.
    mnuRed.setChecked(&chosen == &mnuRed);
    mnuBlue.setChecked(&chosen == &mnuBlue);
}

void SampleWindow::Form_KeyPress(std::int16_t& KeyAscii)
{
    keys.push_back(KeyAscii);
    // The key is already stored when the hook runs, and an unset hook is skipped because calling
    // an empty std::function throws.
    if (onKey)
        onKey();
}

void SampleWindow::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint point)
{
    downs.push_back({button, point});
}

void SampleWindow::Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint point)
{
    ups.push_back({button, point});
}

void SampleWindow::Form_Unload()
{
    ++unloads;
}

} // namespace qt_toolkit_testing
