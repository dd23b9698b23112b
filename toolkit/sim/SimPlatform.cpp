/*
 * Runs a Desktop on virtual time from one ordered map of events, each either a test's input or a
 * timer tick. The scheduling methods only queue closures; step() takes out the earliest event,
 * moves the clock to its time, runs it, draws the windows marked dirty and then calls the
 * observer, and advanceTo() repeats that up to a limit. The Backend callbacks feed the same state
 * from the desktop's side: switching a timer on queues its first tick, and showing or changing a
 * window marks it for drawing.
 */
#include "SimPlatform.h"

#include "toolkit/Menu.h"
#include "toolkit/Timer.h"

namespace toolkit::sim {

namespace {

// The key that types a character, as a keyboard reports it.
int keyTyping(QChar character)
{
    switch (character.unicode()) {
    case '\r': return Qt::Key_Return;
    case '\x1b': return Qt::Key_Escape;
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    default: break;
    }
    // The switch must come first: 0x08 would otherwise become Key_H here. Character 0x03 gives
    // Key_A + 2, which is Key_C.
    if (character.unicode() < 0x20) // Ctrl with a letter
        return Qt::Key_A + (character.unicode() - 1);
    // Qt numbers Latin letter keys by their capitals, so 'a' gives 0x41, Key_A.
    return character.toUpper().unicode();
}

} // namespace

SimPlatform::SimPlatform() = default;
SimPlatform::~SimPlatform() = default;

void SimPlatform::queue(std::int64_t ms, Event event)
{
    // The running number keeps keys unique, so a second event at the same millisecond is neither
    // dropped nor run early.
    events_.emplace(Key{ms, order_++}, std::move(event));
}

void SimPlatform::at(std::int64_t ms, std::function<void()> input)
{
    queue(ms, Event{std::move(input)});
}

void SimPlatform::deliver(const KeyStroke& stroke)
{
    // While a message box is on top it takes the keys; its OK is closeMessageBox().
    if (Window* window = desktop_.inputWindow())
        desktop_.keyDown(*window, stroke);
}

void SimPlatform::typeChar(std::int64_t ms, QChar character, Qt::KeyboardModifiers modifiers)
{
    at(ms, [this, character, modifiers] { deliver(KeyStroke{keyTyping(character), modifiers, QString(character)}); });
}

void SimPlatform::pressKey(std::int64_t ms, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    at(ms, [this, key, modifiers] { deliver(KeyStroke{key, modifiers, QString()}); });
}

void SimPlatform::shortcut(std::int64_t ms, const QKeySequence& keys)
{
    // Only the first combination of a sequence is pressed.
    const QKeyCombination combination = keys[0];
    pressKey(ms, combination.key(), combination.keyboardModifiers());
}

void SimPlatform::chooseMenu(std::int64_t ms, MenuItem& item)
{
    // The window is looked up when the event runs, but the item is held by reference and must live
    // until then.
    at(ms, [this, &item] {
        if (Window* window = desktop_.inputWindow())
            desktop_.menuCommand(*window, item);
    });
}

void SimPlatform::mousePress(std::int64_t ms, QPoint point, Qt::MouseButton button)
{
    at(ms, [this, point, button] {
        if (Window* window = desktop_.inputWindow())
            desktop_.mousePress(*window, button, {}, point);
    });
}

void SimPlatform::mouseRelease(std::int64_t ms, QPoint point, Qt::MouseButton button)
{
    // As on a real desktop, a window blocked by something modal hears nothing
    // of the mouse; the one that takes input gets the release wherever it is.
    at(ms, [this, point, button] {
        if (Window* window = desktop_.inputWindow())
            desktop_.mouseRelease(*window, button, {}, point);
    });
}

void SimPlatform::click(std::int64_t ms, QPoint point, Qt::MouseButton button)
{
    // Each half finds its own window, so if the press opens a window that takes input, the release
    // goes there.
    mousePress(ms, point, button);
    mouseRelease(ms, point, button);
}

void SimPlatform::closeWindow(std::int64_t ms, Window& window)
{
    at(ms, [this, &window] { desktop_.closeRequest(window); });
}

void SimPlatform::closeMessageBox(std::int64_t ms)
{
    at(ms, [this] {
        if (const MessageBox* box = desktop_.topMessageBox())
            desktop_.messageBoxClosed(*box);
    });
}

bool SimPlatform::step(std::int64_t limitMs)
{
    if (events_.empty() || ended() || events_.begin()->first.first > limitMs)
        return false;
    // Taken out before it runs, because a handler may queue events or clear the map through
    // quit(); the node keeps this one alive.
    auto node = events_.extract(events_.begin());
    clock_.set(node.key().first);
    Event& event = node.mapped();
    if (event.input) {
        event.input();
    } else {
        Timer* const timer = event.tick.timer;
        const auto live = series_.find(timer);
        // Switching a timer off and on changes its series, say from 1 to 2, so the old tick no
        // longer matches. The pointer is only a lookup key until then, so a tick left by a
        // destroyed timer is dropped without touching it.
        if (live != series_.end() && live->second == event.tick.series) {
            // The next tick is queued before this one runs, so that switching
            // the timer off in its own handler cancels it.
            queue(node.key().first + timer->interval(), Event{{}, event.tick});
            desktop_.timerFired(*timer);
        }
    }
    paintChanged();
    if (observer_)
        observer_();
    return true;
}

void SimPlatform::advanceTo(std::int64_t ms)
{
    while (step(ms)) {
    }
    // After the end the clock stays at the last event, and a time already past does not turn it
    // back.
    if (!ended() && ms > now())
        clock_.set(ms);
}

void SimPlatform::paintChanged()
{
    for (auto& [window, dirty] : windows_) {
        if (dirty) {
            // Cleared before the call, so a change reported while painting marks the window again.
            dirty = false;
            ++paints_[window];
            desktop_.painted(*window);
        }
    }
}

int SimPlatform::paints(const Window& window) const
{
    const auto found = paints_.find(&window);
    return found == paints_.end() ? 0 : found->second;
}

void SimPlatform::timerSwitched(Timer& timer)
{
    if (timer.enabled()) {
        const std::uint64_t series = nextSeries_++;
        series_[&timer] = series;
        queue(now() + timer.interval(), Event{{}, Tick{&timer, series}});
    } else {
        series_.erase(&timer);
    }
}

void SimPlatform::timerDestroyed(Timer& timer)
{
    series_.erase(&timer);
}

void SimPlatform::windowShown(Window& window)
{
    windows_[&window] = true;
}

void SimPlatform::windowHidden(Window&)
{
}

void SimPlatform::windowDestroyed(Window& window)
{
    windows_.erase(&window);
    paints_.erase(&window);
}

void SimPlatform::windowChanged(Window& window)
{
    windows_[&window] = true;
}

void SimPlatform::menuChanged(Window&, MenuItem&)
{
}
void SimPlatform::messageBoxShown(const MessageBox&)
{
}

void SimPlatform::quit()
{
    events_.clear();
    series_.clear();
}

} // namespace toolkit::sim
