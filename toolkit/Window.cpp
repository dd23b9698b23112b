/*
 * Keeps a window's colour, picture, parts and menus, and tells the desktop when it must be
 * repainted, shown or hidden. Parts and menu items get a pointer back to their window when they
 * are listed. The lists hold plain pointers, so the window deletes none of these objects.
 */
#include "Window.h"

#include "Desktop.h"
#include "Menu.h"

#include <utility>

namespace toolkit {

Window::Window(Desktop& desktop, const Design& design)
    : desktop_(desktop)
    , design_(design)
    , backColor_(design.backColor)
{
    desktop_.windowCreated(*this);
}

Window::~Window()
{
    desktop_.windowDestroyed(*this);
}

void Window::setDrawingOrder(std::initializer_list<Part*> topmostFirst)
{
    parts_.assign(topmostFirst);
    for (Part* part : parts_)
        part->owner_ = this;
    partChanged();
}

void Window::setMenuBar(std::initializer_list<MenuItem*> menus)
{
    menuBar_.assign(menus);
    for (MenuItem* menu : menuBar_)
        adoptMenu(*menu);
}

void Window::adoptMenu(MenuItem& item)
{
    // Ownership is set at every level of submenus, not just for the items on the bar.
    item.owner_ = this;
    for (MenuItem* entry : item.entries())
        adoptMenu(*entry);
}

void Window::setBackColor(const QColor& color)
{
    // Setting the colour it already has asks for no repaint.
    if (color == backColor_)
        return;
    backColor_ = color;
    partChanged();
}

void Window::setBackgroundPicture(const QImage& picture)
{
    backgroundPicture_ = picture;
    partChanged();
}

void Window::show()
{
    desktop_.showWindow(*this, false, {});
}

void Window::showModal(std::function<void()> then)
{
    desktop_.showWindow(*this, true, std::move(then));
}

void Window::hide()
{
    desktop_.hideWindow(*this);
}

Part* Window::partAt(QPoint point) const
{
    // Runs from front to back, so the first hit is the topmost. A hidden part, or one that doesn't
    // take the mouse, lets the point through to the part beneath.
    for (Part* part : parts_) {
        if (part->visible() && part->takesMouse() && part->rect().contains(point))
            return part;
    }
    return nullptr;
}

void Window::Form_KeyPress(std::int16_t&)
{
}
void Window::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
}
void Window::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
}
void Window::Form_Unload()
{
}

void Window::partChanged()
{
    desktop_.windowChanged(*this);
}

void Window::menuChanged(MenuItem& item)
{
    desktop_.backend().menuChanged(*this, item);
}

} // namespace toolkit
