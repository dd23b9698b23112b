#pragma once

#include "MenuBarActions.h"

#include <QWidget>

namespace toolkit {
class MenuItem;
class Window;
} // namespace toolkit

namespace toolkit::qt {

class DrawingArea;
class PixmapCache;

// The top-level widget of one toolkit window: its title bar or thin border,
// its menu bar and its drawing area. Key presses and close requests go to the
// desktop, which decides what becomes of them.
class WindowWidget final : public QWidget {
    Q_OBJECT

public:
    WindowWidget(Window& window, PixmapCache& pixmaps);

    DrawingArea* drawingArea() const { return area_; }

    // Before the window is shown for the first time: builds its menu bar (the
    // design has it complete by now) and puts it in its first place, over
    // `owner` when the design says so. Later showings keep both.
    void prepareFirstShowing(const QWidget* owner);
    bool hasBeenShown() const { return shownBefore_; }

    void showCheck(const MenuItem& item);

    // The window is going away: nothing is reported for it after this.
    void detach();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenuBar();
    void placeOver(const QWidget* owner);

    Window* window_;
    DrawingArea* area_;
    MenuBarActions menus_;
    bool shownBefore_ = false;
};

} // namespace toolkit::qt
