/*
 * Tells the desktop when a timer really changes between on and off and when it is destroyed;
 * ticking is left to the desktop.
 */
#include "Timer.h"

#include "Desktop.h"

#include <utility>

namespace toolkit {

Timer::Timer(Desktop& desktop, QString name, int intervalMs, bool onInDesign, std::function<void()> onTick)
    : desktop_(desktop)
    , name_(std::move(name))
    , interval_(intervalMs)
    , onTick_(std::move(onTick))
{
    // enabled_ starts false, so a timer designed off reports nothing here.
    setEnabled(onInDesign);
}

Timer::~Timer()
{
    desktop_.timerDestroyed(*this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    desktop_.timerSwitched(*this);
}

} // namespace toolkit
