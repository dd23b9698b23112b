#pragma once

#include "toolkit/Desktop.h"
#include "toolkit/Random.h"

#include <memory>

class QWidget;

namespace toolkit::qt {

// The toolkit on a real Qt Widgets desktop. Construct it after the
// QApplication; it owns the desktop model and puts every window of it on
// screen, drives its timers with precise QTimers and shows its message boxes.
class QtPlatform final : public Backend {
public:
    QtPlatform();
    ~QtPlatform() override;

    Desktop& desktop() { return desktop_; }

    // The top-level widget that shows a window, or null before it was first shown.
    QWidget* widgetFor(const Window& window) const;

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
    struct Impl;

    SystemClock clock_;
    ClockSeededRandom random_{clock_};
    Desktop desktop_{*this, random_};
    std::unique_ptr<Impl> impl_;
};

} // namespace toolkit::qt
