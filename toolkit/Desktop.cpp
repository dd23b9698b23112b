/*
 * Turns the backend's input reports into handler calls and keeps the stack of modal showings that
 * decides which window may receive them. Handlers go through run(), which counts nesting;
 * continuations of ended showings wait in followUps_ until the outermost handler has returned. The
 * last entry of showings_ alone takes input, and the capture fields on a window tie a mouse
 * release to its press. Once ended_ is set, run() starts nothing more.
 */
#include "Desktop.h"

#include "Menu.h"
#include "Timer.h"

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

// The enabled command whose shortcut the stroke is, searched depth first.
// A disabled entry's shortcut is found too, so that it swallows its key.
MenuItem* findShortcut(const std::vector<MenuItem*>& items, const QKeySequence& pressed)
{
    for (MenuItem* item : items) {
        if (!item->shortcut().isEmpty() && item->shortcut() == pressed)
            return item;
        if (MenuItem* found = findShortcut(item->entries(), pressed))
            return found;
    }
    return nullptr;
}

} // namespace

Desktop::Desktop(Backend& backend, RandomSource& random)
    : backend_(backend)
    , random_(random)
{
}

Desktop::~Desktop() = default;

void Desktop::run(const std::function<void()>& handler)
{
    if (ended_)
        return;
    // A handler may lead to another run(). The inner call takes depth_ from 1 to 2 and back to 1,
    // so it drains nothing, and follow-ups wait for the outer handler to return.
    ++depth_;
    handler();
    --depth_;
    if (depth_ == 0)
        drainFollowUps();
}

void Desktop::drainFollowUps()
{
    // Both conditions are tested again each round, because a follow-up may end another showing,
    // which adds to the queue, or call quit(), which empties it.
    while (!followUps_.empty() && !ended_) {
        // Taken off the queue before it is called, since the call may itself change or clear the
        // queue.
        const std::function<void()> next = std::move(followUps_.front());
        followUps_.pop_front();
        // A showing ended without a continuation leaves an empty function here, and calling that
        // would throw.
        if (next) {
            // The raised depth keeps a run() inside the follow-up from starting a second drain;
            // this loop takes up whatever it queues.
            ++depth_;
            next();
            --depth_;
        }
    }
}

void Desktop::messageBox(const QString& text, const QString& title, std::function<void()> then)
{
    if (ended_)
        return;
    Showing showing;
    // The box lives on the heap so that its address stays the same while showings_ grows;
    // messageBoxClosed() recognises it by that address.
    showing.box = std::make_unique<MessageBox>(MessageBox{text, title});
    showing.then = std::move(then);
    showings_.push_back(std::move(showing));
    dropMouseCaptures();
    backend_.messageBoxShown(*showings_.back().box);
}

void Desktop::quit()
{
    if (ended_)
        return;
    ended_ = true;
    // Waiting continuations are dropped, while the handler that called quit() still runs to its
    // end.
    followUps_.clear();
    backend_.quit();
}

bool Desktop::takesInput(const Window& window) const
{
    if (ended_ || !window.isVisible())
        return false;
    if (showings_.empty())
        return true;
    // A message box's showing has a null window, so with a box on top this is false for every
    // window.
    return showings_.back().window == &window;
}

Window* Desktop::inputWindow() const
{
    if (ended_)
        return nullptr;
    if (!showings_.empty())
        return showings_.back().window;
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_ : nullptr;
}

std::vector<const MessageBox*> Desktop::messageBoxes() const
{
    std::vector<const MessageBox*> boxes;
    for (const Showing& showing : showings_) {
        if (showing.box)
            boxes.push_back(showing.box.get());
    }
    return boxes;
}

const MessageBox* Desktop::topMessageBox() const
{
    if (showings_.empty())
        return nullptr;
    // Null when a modal window is on top, even if message boxes lie beneath it.
    return showings_.back().box.get();
}

void Desktop::keyDown(Window& window, const KeyStroke& stroke)
{
    if (!takesInput(window))
        return;
    const QKeySequence pressed(QKeyCombination(stroke.modifiers, Qt::Key(stroke.key)));
    // Shortcuts come before key presses: a stroke that matches one never reaches Form_KeyPress,
    // even if the item has nothing to run.
    if (MenuItem* item = findShortcut(window.menuBar(), pressed)) {
        if (item->enabled() && item->onClick)
            run(item->onClick);
        return;
    }
    if (stroke.text.isEmpty())
        return;
    // Only the first UTF-16 unit of the text is passed on, so "A" arrives as 65.
    run([&window, code = std::int16_t(stroke.text.at(0).unicode())]() mutable { window.Form_KeyPress(code); });
}

void Desktop::mousePress(Window& window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (!takesInput(window))
        return;
    if (window.captured_) {
        // Further buttons while one is held go where the first press went.
        if (!window.capturedPart_)
            run([&] { window.Form_MouseDown(button, modifiers, point); });
        return;
    }
    // The capture is recorded before the handler runs. If the handler brings up something modal,
    // dropMouseCaptures() clears it again; setting it afterwards would undo that.
    window.captured_ = true;
    window.capturedButton_ = button;
    window.capturedPart_ = window.partAt(point);
    if (!window.capturedPart_)
        run([&] { window.Form_MouseDown(button, modifiers, point); });
}

void Desktop::mouseRelease(Window& window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (!window.captured_)
        return; // a release without a press here does nothing
    Part* const part = window.capturedPart_;
    // Only the button that began the capture ends it: with left held, releasing right leaves the
    // window captured. This comes before the takesInput() test so that the capture ends even if
    // the window is blocked.
    if (button == window.capturedButton_)
        window.captured_ = false;
    if (!takesInput(window))
        return;
    if (!part) {
        run([&] { window.Form_MouseUp(button, modifiers, point); });
        return;
    }
    // The release must still fall inside the part that was pressed, so dragging off it before
    // letting go cancels the click.
    if (button == Qt::LeftButton && part->visible() && part->rect().contains(point) && part->onClick)
        run(part->onClick);
}

void Desktop::menuCommand(Window& window, MenuItem& item)
{
    if (!takesInput(window) || !item.enabled() || !item.onClick)
        return;
    run(item.onClick);
}

void Desktop::closeRequest(Window& window)
{
    if (!takesInput(window))
        return;
    // Only the handler runs; the window's visibility is not changed here.
    run([&] { window.Form_Unload(); });
}

void Desktop::messageBoxClosed(const MessageBox& box)
{
    const auto showing =
        std::find_if(showings_.begin(), showings_.end(), [&](const Showing& s) { return s.box.get() == &box; });
    if (showing == showings_.end())
        return;
    endShowing(showing);
    // The empty handler makes run() drain the queue, so the box's continuation runs now, or after
    // the current handler if one is active.
    run([] {});
}

void Desktop::timerFired(Timer& timer)
{
    // A tick that arrives after the timer was switched off is ignored. Modal showings are not
    // consulted, so timers go on ticking beneath them.
    if (!timer.enabled())
        return;
    run(timer.onTick_);
}

void Desktop::painted(Window& window)
{
    window.needsPaint_ = false;
}

void Desktop::showWindow(Window& window, bool modal, std::function<void()> then)
{
    // A window already shown stays as it is, and this call's continuation is dropped. For a
    // non-modal showing the continuation is not kept either.
    if (ended_ || window.isVisible())
        return;
    window.visible_ = true;
    window.modal_ = modal;
    window.captured_ = false;
    if (modal) {
        Showing showing;
        showing.window = &window;
        showing.then = std::move(then);
        showings_.push_back(std::move(showing));
        dropMouseCaptures();
    }
    backend_.windowShown(window);
}

void Desktop::hideWindow(Window& window)
{
    if (!window.isVisible())
        return;
    window.visible_ = false;
    window.captured_ = false;
    // The showing may lie anywhere in the stack, not just on top. Its continuation is only queued
    // here and runs when an outermost run() finishes.
    const auto showing =
        std::find_if(showings_.begin(), showings_.end(), [&](const Showing& s) { return s.window == &window; });
    if (showing != showings_.end())
        endShowing(showing);
    window.modal_ = false;
    backend_.windowHidden(window);
}

void Desktop::endShowing(std::vector<Showing>::iterator showing)
{
    // Moved out first, because erasing the showing destroys its continuation.
    followUps_.push_back(std::move(showing->then));
    // The box goes with its showing; the backend was told by closing it.
    showings_.erase(showing);
}

void Desktop::windowChanged(Window& window)
{
    // One report is enough until painted() clears the flag; later changes are covered by the same
    // repaint.
    if (window.needsPaint_)
        return;
    window.needsPaint_ = true;
    backend_.windowChanged(window);
}

void Desktop::windowCreated(Window& window)
{
    windows_.push_back(&window);
}

void Desktop::dropMouseCaptures()
{
    for (Window* window : windows_)
        window->captured_ = false;
}

void Desktop::windowDestroyed(Window& window)
{
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
    // Unlike hiding, destruction discards the continuation instead of queueing it.
    const auto showing =
        std::find_if(showings_.begin(), showings_.end(), [&](const Showing& s) { return s.window == &window; });
    if (showing != showings_.end())
        showings_.erase(showing);
    if (mainWindow_ == &window)
        mainWindow_ = nullptr;
    backend_.windowDestroyed(window);
}

void Desktop::timerSwitched(Timer& timer)
{
    if (!ended_)
        backend_.timerSwitched(timer);
}

void Desktop::timerDestroyed(Timer& timer)
{
    backend_.timerDestroyed(timer);
}

} // namespace toolkit
