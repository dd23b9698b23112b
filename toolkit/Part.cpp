/*
 * Keeps the state of the things drawn in a window and tells the owning window when it changes.
 * Setters return early if the value is the same, so only real changes are passed on through
 * changed(). A label also measures its text again whenever that text changes, which can move and
 * resize it.
 */
#include "Part.h"

#include "Palette.h"
#include "Window.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace toolkit {

Part::Part(QString name, QRect rect, bool visible, QString toolTip)
    : name_(std::move(name))
    , rect_(rect)
    , visible_(visible)
    , toolTip_(std::move(toolTip))
{
}

void Part::setLeft(int left)
{
    if (left == rect_.left())
        return;
    rect_.moveLeft(left);
    changed();
}

void Part::setTop(int top)
{
    if (top == rect_.top())
        return;
    rect_.moveTop(top);
    changed();
}

void Part::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    changed();
}

void Part::setSize(QSize size)
{
    if (size == rect_.size())
        return;
    rect_.setSize(size);
    changed();
}

void Part::changed()
{
    // No owner is set during construction, so a label that fits itself to its text there notifies
    // nobody.
    if (owner_)
        owner_->partChanged();
}

PictureHolder::PictureHolder(QString name, QImage picture)
    : name_(std::move(name))
    , picture_(std::move(picture))
{
}

PicturePlace::PicturePlace(const Design& design)
    : Part(design.name, design.rect, design.visible, design.toolTip)
    , stretch_(design.stretch)
    , border_(design.border)
{
}

void PicturePlace::setPicture(const QImage& picture)
{
    // Assigning a QImage shares its pixels with the holder: nothing is copied.
    picture_ = picture;
    // A null picture leaves the place at its current size, since taking the picture's size would
    // collapse it.
    if (!stretch_ && !picture_.isNull())
        setSize(picture_.size());
    // Needed even when the size stays the same, as the new picture may differ in its pixels.
    changed();
}

Label::Label(const Design& design)
    : Part(design.name, design.rect, design.visible, design.toolTip)
    , text_(design.text)
    , font_(design.font)
    , foreColor_(design.foreColor.value_or(system_colors::buttonText))
    , alignment_(design.alignment)
    , autoSize_(design.autoSize)
    , wordWrap_(design.wordWrap)
    , centre2x_(2 * design.rect.left() + design.rect.width())
    , designHeight_(design.rect.height())
{
    // Comes last because it reads the fields set above, including the design's centre and height.
    fitToText();
}

void Label::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    fitToText();
    changed();
}

void Label::setForeColor(const QColor& color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    changed();
}

void Label::fitToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(designFont(font_));
    QSize size;
    if (wordWrap_) {
        // The width is fixed and the rectangle very tall, so wrapping alone decides the height.
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, rect().width(), 0xFFFF), int(alignment_) | Qt::TextWordWrap, text_);
        size = QSize(rect().width(), bounds.height());
    } else {
        // The design's height is the line height of the font it was drawn
        // with; a smaller stand-in font keeps that height, and so the
        // label's share of the mouse.
        size = QSize(metrics.horizontalAdvance(text_), std::max(metrics.height(), designHeight_));
    }
    // Working from the design's centre keeps rounding from adding up over many texts. A label
    // designed at left 10 and 100 wide has centre2x_ 120; text 40 wide puts it at (120 - 40) / 2 =
    // 40, so it is still centred on 60.
    if (!wordWrap_ && (alignment_ & Qt::AlignHCenter))
        setLeft((centre2x_ - size.width()) / 2);
    setSize(size);
}

FrameShape::FrameShape(const Design& design)
    : Part(design.name, design.rect, design.visible, QString())
    , lineColor_(design.lineColor)
{
}

} // namespace toolkit
