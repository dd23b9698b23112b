#pragma once

#include "SimRandom.h"

#include "toolkit/Desktop.h"

#include <QKeySequence>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace toolkit::sim {

// A desktop on virtual time, for tests. A test schedules inputs at virtual
// milliseconds and advances the clock; timers tick at exact multiples of their
// interval from the moment they were switched on, in deadline order, and each
// input reaches only the window that takes input at its moment, as on a real
// desktop. Events due at the same millisecond run in the order they were queued.
class SimPlatform final : public Backend {
public:
    SimPlatform();
    ~SimPlatform() override;

    Desktop& desktop() { return desktop_; }
    ScriptedRandom& random() { return random_; }
    std::int64_t now() const { return clock_.now(); }

    // Inputs at virtual times (ms), delivered when the clock gets there.
    void at(std::int64_t ms, std::function<void()> input);
    void typeChar(std::int64_t ms, QChar character, Qt::KeyboardModifiers modifiers = {});
    void pressKey(std::int64_t ms, Qt::Key key, Qt::KeyboardModifiers modifiers = {}); // types nothing
    void shortcut(std::int64_t ms, const QKeySequence& keys);
    void chooseMenu(std::int64_t ms, MenuItem& item);
    void mousePress(std::int64_t ms, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void mouseRelease(std::int64_t ms, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void click(std::int64_t ms, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void closeWindow(std::int64_t ms, Window& window); // its close button
    void closeMessageBox(std::int64_t ms);             // the topmost box's OK

    // Runs everything due up to and including the time, then stands there.
    void advanceTo(std::int64_t ms);
    void advanceBy(std::int64_t ms) { advanceTo(now() + ms); }
    // Runs only the next due event, if any is due by the limit; returns whether one ran.
    bool step(std::int64_t limitMs);

    bool ended() const { return desktop_.hasEnded(); }
    // How often the window was drawn: once after every event that changed it.
    int paints(const Window& window) const;
    // Called after every event, once the window drawing for it is done.
    void afterEachEvent(std::function<void()> observer) { observer_ = std::move(observer); }

    void timerSwitched(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;
    void windowShown(Window& window) override;
    void windowHidden(Window& window) override;
    void windowDestroyed(Window& window) override;
    void windowChanged(Window& window) override;
    void menuChanged(Window& window, MenuItem& item) override;
    void messageBoxShown(const MessageBox& box) override;
    void quit() override;

private:
    struct Tick {
        Timer* timer;
        std::uint64_t series;
    };
    struct Event {
        std::function<void()> input; // or, when empty, a timer tick:
        Tick tick{nullptr, 0};
    };
    using Key = std::pair<std::int64_t, std::uint64_t>; // due time, queue order

    void queue(std::int64_t ms, Event event);
    void deliver(const KeyStroke& stroke);
    void paintChanged();

    VirtualClock clock_;
    ScriptedRandom random_{clock_};
    Desktop desktop_{*this, random_};
    std::map<Key, Event> events_;
    std::uint64_t order_ = 0;
    std::unordered_map<const Timer*, std::uint64_t> series_; // the live tick series of each timer
    std::uint64_t nextSeries_ = 1;
    std::unordered_map<const Window*, int> paints_;
    std::unordered_map<Window*, bool> windows_; // every window shown so far: does it need drawing?
    std::function<void()> observer_;
};

} // namespace toolkit::sim
