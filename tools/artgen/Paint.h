#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

// Painting helpers more than one picture needs: blank layers, colour mixing,
// blurring, lettering, and the hard edges a GIF wants.
namespace art::paint {

// A premultiplied layer, wholly transparent, to paint a part of a picture into.
QImage blankLayer(QSize size);

// A picture in its final ARGB32 format, wholly transparent.
QImage blankPicture(QSize size);

// The colour a fraction t of the way from `from` to `to`, opaque; t is held
// to 0..1.
QColor mixed(const QColor& from, const QColor& to, double t);

// Three passes of a box blur over a premultiplied layer: close to a Gaussian.
QImage blurred(const QImage& layer, int radius);

// Puts a premultiplied layer of the picture's size onto the picture with hard
// edges, because a GIF pixel is either fully there or fully transparent:
// pixels the layer covers at least half become opaque, their antialiasing mixed
// against edge, a dark colour that reads as a smooth edge on a dark ground; the
// rest stay as they were.
void stampHardEdged(QImage& picture, const QImage& layer, const QColor& edge);

// The font lettering asks for, at a large size and unhinted so that scaled
// outlines keep their shape. The generator says so when the machine lacks it,
// since a stand-in would change every picture lettered with it.
QFont letteringFont(const QString& family, QFont::Weight weight, QFont::Style style = QFont::StyleNormal);

// How lettering takes its box: as large as fits, keeping its proportions, or
// stretched to fill it exactly.
enum class Fit { Keep, Fill };

// The outline of text scaled into box and centred in it.
QPainterPath letteringIn(const QString& text, const QFont& font, const QRectF& box, Fit fit);

} // namespace art::paint
