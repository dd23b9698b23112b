/*
 * Declares a window whose parts sit at fixed places and have known colours, so tests can aim
 * clicks and compare pixels by number. Parts and menu entries are public members, which lets a
 * test change the model directly and then look at the widgets. Input arrives through the Form_
 * overrides or the onClick handlers and ends up in the public counters and vectors, which start
 * empty or at zero for a new window.
 */
#pragma once

// A small window with every kind of part and a menu bar, built like the
// game's windows, and a record of what reached its handlers.

#include "toolkit/Menu.h"
#include "toolkit/Part.h"
#include "toolkit/Window.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

namespace qt_toolkit_testing {

// Colours the sample's pictures are painted in, so a pixel tells which part it shows.
inline const QColor kBackColor{0x20, 0x30, 0x40};
inline const QColor kBackgroundPictureColor{0x80, 0x80, 0x00};
inline const QColor kTopColor{0xFF, 0x00, 0x00};
inline const QColor kUnderColor{0x00, 0x00, 0xFF};
inline const QColor kStretchLeftColor{0x00, 0xFF, 0x00};
inline const QColor kStretchRightColor{0x00, 0x80, 0x80};
// Belongs to a part that starts invisible, so finding this colour in a grab means a hidden part
// was drawn.
inline const QColor kHiddenColor{0xFF, 0xFF, 0x00};
inline const QColor kFrameColor{0xFF, 0x00, 0xFF};
inline const QColor kBorderedColor{0xC0, 0xC0, 0xC0};
inline const QColor kLabelColor{0xFF, 0xFF, 0xFF};

// A picture of one colour, or transparent where `hole` lies.
QImage picture(QSize size, const QColor& color, const QRect& hole = {});

struct MouseReport {
    Qt::MouseButton button;
    QPoint point;
    // Lets a test compare whole vectors of reports, button and point together.
    bool operator==(const MouseReport&) const = default;
};

// The parts are held by value and their addresses are handed to the base class in the constructor,
// so they live exactly as long as the window.
class SampleWindow : public toolkit::Window {
public:
    explicit SampleWindow(toolkit::Desktop& desktop, const Design& design = mainDesign());

    static Design mainDesign();
    static Design thinDesign(toolkit::Placement placement);

    // Lies wholly inside imgUnder, which spans 50..89 by 10..49. A click at (62, 22) is two pixels
    // in from the corner, before the hole that begins at (65, 25).
    toolkit::PicturePlace imgTop{{.name = "imgTop", .rect = {60, 20, 20, 20}}};
    toolkit::PicturePlace imgUnder{{.name = "imgUnder", .rect = {50, 10, 40, 40}, .toolTip = "Under"}};
    // Its picture is 2 by 1 pixels, so filling 40 by 20 depends on the stretch flag.
    toolkit::PicturePlace imgStretch{{.name = "imgStretch", .rect = {10, 100, 40, 20}, .stretch = true}};
    toolkit::PicturePlace imgHidden{
        {.name = "imgHidden", .rect = {150, 10, 20, 20}, .visible = false, .toolTip = "Hidden"}};
    toolkit::PicturePlace imgBordered{
        {.name = "imgBordered", .rect = {100, 100, 20, 20}, .stretch = true, .border = true}};
    // Twenty wide letters in 60 pixels leave three pixels each, so the text is too long for the
    // box at ordinary font sizes.
    toolkit::Label lblText{{.name = "lblText",
                            .rect = {100, 60, 60, 20},
                            .text = "MMMMMMMMMMMMMMMMMMMM",
                            .foreColor = kLabelColor,
                            .toolTip = "Text"}};
    // Encloses the rectangles of all the other parts, yet a click on imgTop still has to reach
    // imgTop.
    toolkit::FrameShape shpFrame{{.name = "shpFrame", .rect = {5, 5, 190, 140}, .lineColor = kFrameColor}};

    toolkit::MenuItem mnuNewGame{{.name = "mnuNewGame", .caption = "&New Game", .shortcut = QKeySequence(Qt::Key_F2)}};
    // The caption "-" is what makes this entry appear as a separator.
    toolkit::MenuItem sep1{{.name = "sep1", .caption = "-"}};
    toolkit::MenuItem mnuScores{{.name = "mnuScores", .caption = "&View High Scores...", .enabled = false}};
    toolkit::MenuItem mnuGame{{.name = "mnuGame", .caption = "&Game"}};
    // Disabled and checked at once, so both states are seen together on one entry.
    toolkit::MenuItem mnuSounds{{.name = "mnuSounds",
                                 .caption = "Sounds",
                                 .shortcut = QKeySequence(Qt::CTRL | Qt::Key_S),
                                 .enabled = false,
                                 .checked = true}};
    // Starts as the checked one of the pair with mnuBlue; chooseTheme() keeps exactly one of them
    // checked.
    toolkit::MenuItem mnuRed{
        {.name = "mnuRed", .caption = "&Red", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F1), .checked = true}};
    toolkit::MenuItem mnuBlue{{.name = "mnuBlue", .caption = "&Blue", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F2)}};
    toolkit::MenuItem mnuTheme{{.name = "mnuTheme", .caption = "&Theme"}};
    toolkit::MenuItem mnuOptions{{.name = "mnuOptions", .caption = "&Options"}};

    // What reached the handlers.
    int topClicks = 0;
    int newGames = 0;
    int unloads = 0;
    std::vector<std::int16_t> keys;
    std::vector<MouseReport> downs;
    std::vector<MouseReport> ups;
    // May stay empty. A test can hide the window from here, as a handler of its own would.
    std::function<void()> onKey; // runs after a key press is recorded

    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
    void Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
    void Form_Unload() override;

private:
    void chooseTheme(toolkit::MenuItem& chosen);
};

} // namespace qt_toolkit_testing
