// Drawing means of the cabinet input pictures, shared by the drawings of each section.
#pragma once

#include <QPainter>
#include <QString>

#include "resources/pictures/PictureDrawing.h"

// A dimension line between two points, set off by extension lines, with its label midway (no
// label: the line alone).
void Dimension(QPainter& painter, QPointF a, QPointF b, QPointF offset, const QString& label);
// A grey hatched box with its caption, as the compressor compartment is drawn.
void Hatched(QPainter& painter, const QRectF& box, const QString& label);
// Text in the panel colour, centred and wrapped in the box.
void Label(QPainter& painter, const QRectF& box, const QString& text, int size = 11);
