#pragma once

#include "Font.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace toolkit {

class Window;

// A mouse pointer drawn from a picture, with the pixel that points.
struct PointerPicture {
    QImage image;
    QPoint hotSpot;
};

// Something drawn in a window's drawing area: a picture place, a label or a
// frame shape. Its place and size are pixels of the drawing area.
class Part {
public:
    Part(QString name, QRect rect, bool visible, QString toolTip);
    virtual ~Part() = default;

    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    const QString& name() const { return name_; }
    QRect rect() const { return rect_; }
    int left() const { return rect_.left(); }
    int top() const { return rect_.top(); }
    void setLeft(int left);
    void setTop(int top);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const QString& toolTip() const { return toolTip_; }
    const std::optional<PointerPicture>& pointer() const { return pointer_; }
    void setPointer(PointerPicture pointer) { pointer_ = std::move(pointer); }

    // Frame shapes let presses through to the window beneath them.
    virtual bool takesMouse() const { return true; }

    // Run by a left-button press and release over the part.
    std::function<void()> onClick;

protected:
    void setSize(QSize size);
    void changed();

private:
    friend class Window;

    QString name_;
    QRect rect_;
    bool visible_;
    QString toolTip_;
    std::optional<PointerPicture> pointer_;
    Window* owner_ = nullptr;
};

// Holds a picture that handlers give to picture places or to a window's
// background. Never drawn itself and takes no input.
class PictureHolder {
public:
    PictureHolder(QString name, QImage picture);

    const QString& name() const { return name_; }
    // The holder's own picture: places shown with it share its pixels.
    const QImage& picture() const { return picture_; }

private:
    QString name_;
    QImage picture_;
};

// A place that shows a picture, either stretched to its own size or at the
// picture's size, which the place then takes.
class PicturePlace final : public Part {
public:
    struct Design {
        QString name;
        QRect rect;
        bool visible = true;
        bool stretch = false;
        bool border = false;
        QString toolTip;
    };

    explicit PicturePlace(const Design& design);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }

private:
    QImage picture_;
    bool stretch_;
    bool border_;
};

// A line of text on a transparent background. With autoSize the label takes
// the size of its text (wrapped at its width with wordWrap) and keeps its
// top-left corner; a centred one-line label keeps its centre instead. A
// one-line label is never lower than its design.
class Label final : public Part {
public:
    struct Design {
        QString name;
        QRect rect;
        bool visible = true;
        QString text;
        FontDesign font;
        std::optional<QColor> foreColor; // none: the system's button-text colour
        Qt::Alignment alignment = Qt::AlignLeft;
        bool autoSize = false;
        bool wordWrap = false;
        QString toolTip;
    };

    explicit Label(const Design& design);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    const FontDesign& font() const { return font_; }
    Qt::Alignment alignment() const { return alignment_; }
    bool wordWrap() const { return wordWrap_; }

private:
    void fitToText();

    QString text_;
    FontDesign font_;
    QColor foreColor_;
    Qt::Alignment alignment_;
    bool autoSize_;
    bool wordWrap_;
    int centre2x_; // twice the centre a centred label keeps, so half pixels stay exact
    int designHeight_;
};

// A one-pixel rectangle outline with no fill.
class FrameShape final : public Part {
public:
    struct Design {
        QString name;
        QRect rect;
        bool visible = true;
        QColor lineColor;
    };

    explicit FrameShape(const Design& design);

    QColor lineColor() const { return lineColor_; }
    bool takesMouse() const override { return false; }

private:
    QColor lineColor_;
};

} // namespace toolkit
