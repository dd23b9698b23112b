#include "QtPlatform.h"

#include "DrawingArea.h"
#include "PixmapCache.h"
#include "WindowWidget.h"

#include "toolkit/Timer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace toolkit::qt {

struct QtPlatform::Impl {
    explicit Impl(Desktop& desktop)
        : desktop(desktop)
    {
    }
    ~Impl();

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    WindowWidget* find(const Window& window) const;
    WindowWidget& widgetFor(Window& window);
    QTimer& timerFor(Timer& timer);
    // Deletes the object once control is back in the event loop: the model may
    // let go of a window or timer inside one of that object's own events.
    void retire(QObject* object);
    // Where a new message box goes: over the topmost modal showing, else over the main window.
    QWidget* topmostWidget() const;

    Desktop& desktop;
    std::function<void(const Timer&)> tickObserver;
    PixmapCache pixmaps;
    std::unordered_map<const Window*, std::unique_ptr<WindowWidget>> widgets;
    std::unordered_map<const Timer*, std::unique_ptr<QTimer>> timers;
    std::vector<QPointer<QMessageBox>> boxes;
    std::vector<QPointer<QObject>> retired;
};

QtPlatform::Impl::~Impl()
{
    // Boxes first: some are children of the window widgets.
    for (const QPointer<QMessageBox>& box : boxes)
        delete box.data();
    for (const QPointer<QObject>& object : retired)
        delete object.data();
}

WindowWidget* QtPlatform::Impl::find(const Window& window) const
{
    const auto found = widgets.find(&window);
    return found == widgets.end() ? nullptr : found->second.get();
}

WindowWidget& QtPlatform::Impl::widgetFor(Window& window)
{
    std::unique_ptr<WindowWidget>& widget = widgets[&window];
    if (!widget)
        widget = std::make_unique<WindowWidget>(window, pixmaps);
    return *widget;
}

QTimer& QtPlatform::Impl::timerFor(Timer& timer)
{
    std::unique_ptr<QTimer>& qtimer = timers[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(), [this, &timer] {
            if (tickObserver)
                tickObserver(timer);
            desktop.timerFired(timer);
        });
    }
    return *qtimer;
}

void QtPlatform::Impl::retire(QObject* object)
{
    retired.erase(std::remove_if(retired.begin(), retired.end(), [](const QPointer<QObject>& p) { return p.isNull(); }),
                  retired.end());
    retired.emplace_back(object);
    object->deleteLater();
}

QWidget* QtPlatform::Impl::topmostWidget() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const Window* main = desktop.mainWindow();
    WindowWidget* widget = main ? find(*main) : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

QtPlatform::QtPlatform()
    : ownRandom_(std::make_unique<ClockSeededRandom>(clock_))
    , desktop_(*this, *ownRandom_)
    , impl_(std::make_unique<Impl>(desktop_))
{
}

QtPlatform::QtPlatform(RandomSource& random)
    : desktop_(*this, random)
    , impl_(std::make_unique<Impl>(desktop_))
{
}

void QtPlatform::setTickObserver(std::function<void(const Timer&)> observer)
{
    impl_->tickObserver = std::move(observer);
}

QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::widgetFor(const Window& window) const
{
    return impl_->find(window);
}

QWidget* QtPlatform::drawingAreaFor(const Window& window) const
{
    WindowWidget* widget = impl_->find(window);
    return widget ? widget->drawingArea() : nullptr;
}

void QtPlatform::timerSwitched(Timer& timer)
{
    QTimer& qtimer = impl_->timerFor(timer);
    // The model switches on only a timer that is off, so a start never restarts a series.
    if (timer.enabled())
        qtimer.start(timer.interval());
    else
        qtimer.stop();
}

void QtPlatform::timerDestroyed(Timer& timer)
{
    const auto found = impl_->timers.find(&timer);
    if (found == impl_->timers.end())
        return;
    QTimer* qtimer = found->second.release();
    impl_->timers.erase(found);
    qtimer->stop();
    qtimer->disconnect();
    impl_->retire(qtimer);
}

void QtPlatform::windowShown(Window& window)
{
    WindowWidget& widget = impl_->widgetFor(window);
    const Window* main = desktop_.mainWindow();
    WindowWidget* mainWidget = main && main != &window ? impl_->find(*main) : nullptr;
    widget.prepareFirstShowing(mainWidget);
    // Modality can only change while the widget is hidden, which it is now.
    widget.setWindowModality(window.isModal() ? Qt::ApplicationModal : Qt::NonModal);
    if (mainWidget && mainWidget->windowHandle()) {
        // Keeps the other windows stacked over the main window.
        widget.winId();
        widget.windowHandle()->setTransientParent(mainWidget->windowHandle());
    }
    widget.show();
    widget.raise();
    widget.activateWindow();
}

void QtPlatform::windowHidden(Window& window)
{
    if (WindowWidget* widget = impl_->find(window))
        widget->hide();
}

void QtPlatform::windowDestroyed(Window& window)
{
    const auto found = impl_->widgets.find(&window);
    if (found == impl_->widgets.end())
        return;
    WindowWidget* widget = found->second.release();
    impl_->widgets.erase(found);
    widget->detach();
    widget->hide();
    impl_->retire(widget);
}

void QtPlatform::windowChanged(Window& window)
{
    // One update per paint, however many parts changed: Qt paints once when
    // control is back in the event loop, and a hidden widget paints when shown.
    impl_->widgetFor(window).drawingArea()->update();
}

void QtPlatform::menuChanged(Window& window, MenuItem& item)
{
    if (WindowWidget* widget = impl_->find(window))
        widget->showCheck(item);
}

void QtPlatform::messageBoxShown(const MessageBox& box)
{
    // Parented for its place over the window; deleted once it is closed.
    auto* dialog = new QMessageBox(QMessageBox::Warning, box.title, box.text, QMessageBox::Ok, impl_->topmostWidget());
    // show(), not open(): open() would make the box modal to its parent only.
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, &box] {
        // The model destroys `box` in messageBoxClosed: nothing may reach it again.
        QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
        dialog->deleteLater();
        desktop_.messageBoxClosed(box);
    });
    impl_->boxes.erase(std::remove_if(impl_->boxes.begin(), impl_->boxes.end(),
                                      [](const QPointer<QMessageBox>& p) { return p.isNull(); }),
                       impl_->boxes.end());
    impl_->boxes.emplace_back(dialog);
    dialog->show();
}

void QtPlatform::quit()
{
    // Qt's quit closes the visible windows first, and a window that refuses
    // (all of ours do) would keep the program running: hide them all.
    for (const QPointer<QMessageBox>& box : impl_->boxes) {
        if (box) {
            QObject::disconnect(box, &QDialog::finished, nullptr, nullptr);
            box->hide();
        }
    }
    for (const auto& [window, widget] : impl_->widgets)
        widget->hide();
    for (const auto& [timer, qtimer] : impl_->timers)
        qtimer->stop();
    QCoreApplication::quit();
}

} // namespace toolkit::qt
