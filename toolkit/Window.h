#pragma once

#include "Part.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace toolkit {

class Desktop;
class MenuItem;

enum class Border {
    Fixed,      // title bar with icon, caption, minimise and close; no resizing
    ThinNoTitle // a one-pixel line and no title bar; can't be moved by the user
};

enum class Placement {
    CenterScreen,
    CenterOwner // over the main window
};

// A key going down, as the desktop reports it: the key, the modifiers held,
// and the character it types (empty for keys that type nothing).
struct KeyStroke {
    int key = 0; // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A window built from a design: a drawing area of fixed size with a background
// colour and picture, parts in a drawing order, an optional menu bar. Windows
// subclass it, declare their parts and timers as members and override the
// handlers they have.
class Window {
public:
    struct Design {
        QString name;
        QString caption;
        QSize size; // of the drawing area, without title bar, menu bar and border
        QColor backColor = Qt::black;
        Border border = Border::Fixed;
        Placement placement = Placement::CenterScreen;
        QImage icon;
    };

    Window(Desktop& desktop, const Design& design);
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const Design& design() const { return design_; }
    const QString& name() const { return design_.name; }
    Desktop& desktop() const { return desktop_; }

    // Topmost first.
    const std::vector<Part*>& parts() const { return parts_; }
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    const QImage& backgroundPicture() const { return backgroundPicture_; }
    void setBackgroundPicture(const QImage& picture);

    bool isVisible() const { return visible_; }
    bool isModal() const { return modal_; }
    // Shows the window; a window that is up stays as it is.
    void show();
    // Shows the window modally. Returns at once: `then` runs once the window
    // has been hidden and the handler that hid it has returned. Meanwhile the
    // other windows take no input and every timer keeps ticking.
    void showModal(std::function<void()> then = {});
    void hide();

    // The topmost visible part that takes the mouse at point, or null for the
    // window's own background.
    Part* partAt(QPoint point) const;

    // Handlers of the window itself, for the windows that have them.
    virtual void Form_KeyPress(std::int16_t& KeyAscii);
    virtual void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
    virtual void Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
    // The desktop asks the window to close (its close button, say). Windows
    // that don't override this stay open.
    virtual void Form_Unload();

protected:
    void setDrawingOrder(std::initializer_list<Part*> topmostFirst);
    void setMenuBar(std::initializer_list<MenuItem*> menus);

private:
    friend class Desktop;
    friend class Part;
    friend class MenuItem;

    void partChanged();
    void menuChanged(MenuItem& item);
    void adoptMenu(MenuItem& item);

    Desktop& desktop_;
    Design design_;
    std::vector<Part*> parts_;
    std::vector<MenuItem*> menuBar_;
    QColor backColor_;
    QImage backgroundPicture_;
    bool visible_ = false;
    bool modal_ = false;
    bool needsPaint_ = false;

    // The part (or, when null, the background) that took the last press, and
    // its button: the release goes to the same place.
    bool captured_ = false;
    Part* capturedPart_ = nullptr;
    Qt::MouseButton capturedButton_ = Qt::NoButton;
};

} // namespace toolkit
