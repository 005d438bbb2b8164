#include "resources/pictures/Pictures.h"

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

QPixmap DrawPicture(int resourceId) {
  QPixmap picture = DrawPanelPicture(resourceId);
  if (picture.isNull()) picture = DrawCabinetPicture(resourceId);
  if (picture.isNull()) picture = DrawCyclePicture(resourceId);
  return picture;
}
