#include "WindowWidget.h"

#include "DrawingArea.h"
#include "Outline.h"

#include "toolkit/Desktop.h"
#include "toolkit/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace toolkit::qt {

namespace {

// Title bar with icon, caption, minimise and close; no maximise button.
constexpr Qt::WindowFlags kFixedFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                        | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kThinNoTitleFlags = Qt::Window | Qt::FramelessWindowHint;
constexpr int kThinBorderWidth = 1;

// Keypad keys are the same keys to the desktop: Enter on the keypad inserts a
// coin as the main Enter does, and shortcuts match either.
constexpr Qt::KeyboardModifiers kNotHeld = Qt::KeypadModifier | Qt::GroupSwitchModifier;

} // namespace

WindowWidget::WindowWidget(Window& window, PixmapCache& pixmaps)
    : QWidget(nullptr, window.design().border == Border::Fixed ? kFixedFlags : kThinNoTitleFlags)
    , window_(&window)
    , area_(new DrawingArea(window, pixmaps, this))
{
    const Window::Design& design = window.design();
    setWindowTitle(design.caption);
    if (!design.icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(design.icon)));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const int margin = design.border == Border::ThinNoTitle ? kThinBorderWidth : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSizeConstraint(QLayout::SetFixedSize); // no resizing, no maximising
    layout->addWidget(area_);
}

void WindowWidget::prepareFirstShowing(const QWidget* owner)
{
    if (shownBefore_)
        return;
    shownBefore_ = true;
    buildMenuBar();
    placeOver(owner);
}

void WindowWidget::buildMenuBar()
{
    if (!window_ || window_->menuBar().empty())
        return;
    auto* bar = new QMenuBar(this);
    menus_.build(*bar, window_->menuBar(), [this](MenuItem& item) {
        window_->desktop().menuCommand(*window_, item);
        // Qt flips a checkable entry when it is chosen; the model has the say.
        if (window_)
            menus_.showCheck(item);
    });
    layout()->setMenuBar(bar);
}

void WindowWidget::placeOver(const QWidget* owner)
{
    adjustSize(); // the layout's fixed size: drawing area, menu bar and border
    QRect over;
    if (window_ && window_->design().placement == Placement::CenterOwner && owner && owner != this)
        over = owner->frameGeometry();
    else if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isEmpty())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(over.center());
    move(frame.topLeft());
}

void WindowWidget::showCheck(const MenuItem& item)
{
    menus_.showCheck(item);
}

void WindowWidget::detach()
{
    window_ = nullptr;
    area_->detach();
}

bool WindowWidget::event(QEvent* event)
{
    // Every key press, Tab and Esc among them and auto-repeats too, goes to
    // the desktop before Qt's focus chain or dialog keys could take it.
    if (event->type() == QEvent::KeyPress && window_) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Delete is an editing key, though X11 gives it the DEL character.
        const QString text = key->key() == Qt::Key_Delete ? QString() : key->text();
        window_->desktop().keyDown(*window_, KeyStroke{key->key(), key->modifiers() & ~kNotHeld, text});
        return true;
    }
    return QWidget::event(event);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The window goes only if a handler hides it or ends the program.
    event->ignore();
    if (window_)
        window_->desktop().closeRequest(*window_);
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    if (window_ && window_->design().border == Border::ThinNoTitle) {
        QPainter painter(this);
        drawOutline(painter, rect(), kBorderLineColor);
    }
}

} // namespace toolkit::qt
