#include "resources/pictures/Pictures.h"

#include <QPainterPath>
#include <cmath>

#include "resources/pictures/PictureDrawing.h"

QPixmap BlankCanvas(int width, int height, const QColor& fill) {
  QPixmap pixmap(width, height);
  pixmap.fill(fill);
  return pixmap;
}

QFont PictureFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void CaptionIn(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, bool bold,
               const QColor& color) {
  painter.save();
  painter.setFont(PictureFont(pixelSize, bold));
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
  painter.restore();
}

void Arrowhead(QPainter& painter, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0) return;
  const QPointF u(d.x() / length, d.y() / length);
  const QPointF n(-u.y(), u.x());
  const QPointF head[] = {tip, tip - u * 8 + n * 3, tip - u * 8 - n * 3};
  painter.save();
  painter.setBrush(painter.pen().color());
  painter.drawPolygon(head, 3);
  painter.restore();
}

void InsulatedWalls(QPainter& painter, const QRectF& outer, double wall) {
  painter.save();
  QPainterPath shell;
  shell.addRect(outer);
  QPainterPath cavity;
  cavity.addRect(outer.adjusted(wall, wall, -wall, -wall));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(kInsulation));
  painter.drawPath(shell.subtracted(cavity));
  painter.setBrush(QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
  painter.drawPath(shell.subtracted(cavity));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kLine, 2.2));
  painter.drawRect(outer);
  painter.setPen(QPen(QColor(90, 110, 140), 1.6));
  painter.drawRect(outer.adjusted(wall, wall, -wall, -wall));
  painter.restore();
}

QPixmap DrawPicture(int resourceId) {
  QPixmap picture = DrawPanelPicture(resourceId);
  if (picture.isNull()) picture = DrawCabinetPicture(resourceId);
  if (picture.isNull()) picture = DrawCyclePicture(resourceId);
  return picture;
}

CBitmap PictureBitmap(int resourceId) {
  return CBitmap(resourceId, DrawPicture(resourceId));
}
