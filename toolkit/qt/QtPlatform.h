#pragma once

#include "toolkit/Desktop.h"
#include "toolkit/Random.h"

#include <functional>
#include <memory>

class QWidget;

namespace toolkit::qt {

// The toolkit on a real Qt Widgets desktop. Construct it after the
// QApplication; it owns the desktop model and puts every window of it on
// screen, drives its timers with precise QTimers and shows its message boxes.
class QtPlatform final : public Backend {
public:
    QtPlatform();
    // With a random source of the caller's, which must outlive the platform.
    explicit QtPlatform(RandomSource& random);
    ~QtPlatform() override;

    Desktop& desktop() { return desktop_; }

    // The top-level widget that shows a window, or null before it was first shown.
    QWidget* widgetFor(const Window& window) const;
    // The widget of the window's drawing area, for tests: its pixels are the window's.
    QWidget* drawingAreaFor(const Window& window) const;
    // Called at every timer tick just before its handler, for measuring.
    void setTickObserver(std::function<void(const Timer&)> observer);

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
    std::unique_ptr<RandomSource> ownRandom_;
    Desktop desktop_;
    std::unique_ptr<Impl> impl_;
};

} // namespace toolkit::qt
