#pragma once

#include "Counters.h"

#include "toolkit/Part.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

#include <array>

namespace game {

// The win announcement: a small window without a title bar that turns a red
// beacon and flashes the win text until the player types a character or
// clicks its background. It is created at the first win and only hidden
// afterwards; its beacon, colours and pictures carry over to the next win.
class FrmWinner final : public toolkit::Window {
public:
    explicit FrmWinner(toolkit::Desktop& desktop);

    // The beacon frame that shows: 0 to 3 between ticks.
    Counter BeaconFrame = 0;

    toolkit::Label lblMessage;
    toolkit::Label Label1;
    toolkit::PicturePlace imgWinner;
    std::array<toolkit::PictureHolder, 4> imgBeacon;
    toolkit::Timer Timer1;

    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;

private:
    void Timer1_Timer();
    void dismiss();
};

} // namespace game
