// Drawing means of the cabinet input pictures, shared by the drawings of each section.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QString>

inline const QColor kInsulation(250, 226, 150);

// A dimension line between two points, set off by extension lines, with its label midway.
void Dimension(QPainter& painter, QPointF a, QPointF b, QPointF offset, const QString& label);
// The insulation between the outline of a cabinet and the outline of its cavity, with both lines.
void InsulatedShell(QPainter& painter, const QPainterPath& shell, const QPainterPath& cavity);
// A wall of three layers between an outer and an inner rectangle: skin, insulation, liner.
void InsulatedWalls(QPainter& painter, const QRectF& outer, double wall);
// A grey hatched box with its caption, as the compressor compartment is drawn.
void Hatched(QPainter& painter, const QRectF& box, const QString& label);
// Text in the panel colour, centred and wrapped in the box.
void Label(QPainter& painter, const QRectF& box, const QString& text, int size = 11);
