#pragma once

#include "Window.h"

#include <QPoint>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class MenuItem;
class RandomSource;
class Timer;

// A modal box with the exclamation icon, a text, a title and one OK button.
struct MessageBox {
    QString text;
    QString title;
};

// What puts the desktop on a screen, or simulates one. The desktop tells its
// backend what changed; the backend calls the desktop's input functions.
class Backend {
public:
    virtual ~Backend() = default;

    virtual void timerSwitched(Timer& timer) = 0; // on or off: see Timer::enabled()
    virtual void timerDestroyed(Timer& timer) = 0;
    virtual void windowShown(Window& window) = 0; // modal or not: see Window::isModal()
    virtual void windowHidden(Window& window) = 0;
    virtual void windowDestroyed(Window& window) = 0;
    // Something drawn in the window changed. Called once until the backend
    // calls Desktop::painted() for the window, so it costs nothing to repeat.
    virtual void windowChanged(Window& window) = 0;
    virtual void menuChanged(Window& window, MenuItem& item) = 0;
    virtual void messageBoxShown(const MessageBox& box) = 0;
    virtual void quit() = 0;
};

// The toolkit's model of a desktop session: the windows, which of them takes
// input, the modal showings and message boxes, and the order in which
// handlers and what follows a modal showing run. Everything happens on one
// thread, one handler at a time.
class Desktop {
public:
    Desktop(Backend& backend, RandomSource& random);
    ~Desktop();

    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    RandomSource& random() const { return random_; }
    Backend& backend() const { return backend_; }

    // The window that takes input when nothing modal is up.
    void setMainWindow(Window& window) { mainWindow_ = &window; }
    Window* mainWindow() const { return mainWindow_; }

    // Shows a modal box. Returns at once: `then` runs once the box has been
    // closed and the input that closed it has been handled.
    void messageBox(const QString& text, const QString& title, std::function<void()> then = {});

    // Ends the program: no handler runs after the one that calls this.
    void quit();
    bool hasEnded() const { return ended_; }

    // Runs a handler, then whatever the modal showings it ended had waiting.
    void run(const std::function<void()>& handler);

    // Whether input for the window reaches it: only the topmost modal window
    // or box takes input, and any shown window when nothing modal is up.
    bool takesInput(const Window& window) const;
    // The window that input goes to, or null while a message box is on top.
    Window* inputWindow() const;
    // The open message boxes, bottom first.
    std::vector<const MessageBox*> messageBoxes() const;
    const MessageBox* topMessageBox() const;

    // Input, as the backend reports it.
    void keyDown(Window& window, const KeyStroke& stroke);
    void mousePress(Window& window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void mouseRelease(Window& window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void menuCommand(Window& window, MenuItem& item);
    void closeRequest(Window& window);
    void messageBoxClosed(const MessageBox& box);
    void timerFired(Timer& timer);
    // The backend has drawn the window as it is now.
    void painted(Window& window);

private:
    friend class Window;
    friend class Timer;

    struct Showing {
        Window* window = nullptr;        // a modal window, or
        std::unique_ptr<MessageBox> box; // a message box
        std::function<void()> then;
    };

    void showWindow(Window& window, bool modal, std::function<void()> then);
    void hideWindow(Window& window);
    void windowChanged(Window& window);
    void windowCreated(Window& window);
    void windowDestroyed(Window& window);
    // A press held when something modal comes up gets no release: the
    // blocked window hears no more of the mouse until a new press.
    void dropMouseCaptures();
    void timerSwitched(Timer& timer);
    void timerDestroyed(Timer& timer);
    void endShowing(std::vector<Showing>::iterator showing);
    void drainFollowUps();

    Backend& backend_;
    RandomSource& random_;
    Window* mainWindow_ = nullptr;
    std::vector<Window*> windows_;
    std::vector<Showing> showings_;               // bottom first
    std::deque<std::function<void()>> followUps_; // `then`s of ended showings
    int depth_ = 0;
    bool ended_ = false;
};

} // namespace toolkit
