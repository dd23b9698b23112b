/*
 * Flashes the win text and turns the beacon on a 100 ms timer until a key or click dismisses the
 * window. The timer is built switched off, so whoever shows the window must start it. Dismissing
 * stops it before hiding, so no tick repaints a hidden window.
 */
#include "FrmWinner.h"

#include "Pictures.h"

#include "toolkit/Desktop.h"
#include "toolkit/Palette.h"
#include "toolkit/Random.h"

#include <cmath>

namespace game {

namespace {

const toolkit::Window::Design kDesign{
    .name = "frmWinner",
    .caption = "",
    .size = {261, 116},
    .backColor = Qt::black,
    .border = toolkit::Border::ThinNoTitle,
    .placement = toolkit::Placement::CenterOwner,
    .icon = {},
};

// Both labels are centred on x = 131.5: a box from 0 to 263 has that centre.
constexpr int kCentredBoxWidth = 263;

const QColor kBeaconRed{0xFF, 0x00, 0x00};

} // namespace

FrmWinner::FrmWinner(toolkit::Desktop& desktop)
    : Window(desktop, kDesign)
    , lblMessage({
          .name = "lblMessage",
          .rect = {0, 64, kCentredBoxWidth, 27},
          .font = {.family = "Arial Black", .points = 14.25},
          .alignment = Qt::AlignHCenter,
          .autoSize = true,
      })
    , Label1({
          .name = "Label1",
          .rect = {48, 104, 167, 13},
          .text = "(Press any key or click to continue)",
          .font = {.family = "MS Sans Serif", .points = 8.25},
          .foreColor = Qt::white,
          .alignment = Qt::AlignHCenter,
          .autoSize = true,
      })
    , imgWinner({.name = "imgWinner", .rect = {80, 8, 104, 48}})
    , imgBeacon{{
          {"imgBeacon(0)", builtInPicture("beacon-0.gif")},
          {"imgBeacon(1)", builtInPicture("beacon-1.gif")},
          {"imgBeacon(2)", builtInPicture("beacon-2.gif")},
          {"imgBeacon(3)", builtInPicture("beacon-3.gif")},
      }}
    , Timer1(desktop, "Timer1", 100, false, [this] { Timer1_Timer(); })
{
    setDrawingOrder({&lblMessage, &Label1, &imgWinner});
}

void FrmWinner::Form_KeyPress(std::int16_t&)
{
    dismiss();
}

void FrmWinner::Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    // Any other button, such as a side button, leaves the announcement open.
    if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)
        dismiss();
}

void FrmWinner::dismiss()
{
    Timer1.setEnabled(false);
    hide();
}

void FrmWinner::Timer1_Timer()
{
    // A palette colour from 1 to 15: never black.
    const double r = desktop().random().next();
    // With r below 1 the index stays at 15 or less: 0.5 gives floor(8.5) = 8.
    lblMessage.setForeColor(toolkit::paletteColor(static_cast<int>(std::floor(r * 15 + 1))));

    // The frames run 1, 2, 3, 0 and round again. A count of 4 becomes 0 before it indexes the four
    // pictures. The background turns red at frame 2 and black at frame 3, so it is red for one
    // tick in four.
    BeaconFrame += 1;
    if (BeaconFrame == 2)
        setBackColor(kBeaconRed);
    else if (BeaconFrame == 3)
        setBackColor(Qt::black);
    else if (BeaconFrame == 4)
        BeaconFrame = 0;
    imgWinner.setPicture(imgBeacon[static_cast<std::size_t>(BeaconFrame)].picture());
}

} // namespace game
