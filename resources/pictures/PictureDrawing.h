// Shared means of the picture drawings: a white canvas, captions, and the panel colours.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QString>

inline const QColor kPanelBack(214, 223, 234);
inline const QColor kPanelButton(236, 241, 247);
inline const QColor kPanelText(20, 40, 80);
inline const QColor kLine(25, 35, 60);
inline const QColor kGlass(205, 228, 245);
inline const QColor kSteel(232, 234, 238);
inline const QColor kCoil(70, 120, 190);
inline const QColor kHot(200, 60, 40);
inline const QColor kCold(40, 90, 200);
inline const QColor kInsulation(250, 226, 150);

QPixmap BlankCanvas(int width, int height, const QColor& fill = Qt::white);
QFont PictureFont(int pixelSize, bool bold = false);
// Text centred in a rectangle, wrapped at word breaks.
void CaptionIn(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
               bool bold = false, const QColor& color = kLine);
// An arrowhead at the tip of a line coming from `from`, in the pen's colour.
void Arrowhead(QPainter& painter, QPointF tip, QPointF from);
// A wall of three layers between an outer and an inner rectangle: skin, insulation, liner.
void InsulatedWalls(QPainter& painter, const QRectF& outer, double wall);

// Panel drawings (PanelPictures.cpp).
QPixmap DrawPanelPicture(int resourceId);
// Cabinet drawings (CabinetPictures.cpp).
QPixmap DrawCabinetPicture(int resourceId);
// Cycle diagrams and run figures (CyclePictures.cpp).
QPixmap DrawCyclePicture(int resourceId);
