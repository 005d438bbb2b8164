#include "resources/systeminput/InterchangerPicture.h"

#include <QPainter>

#include "resources/pictures/PictureDrawing.h"

QPixmap DrawInterchangerPicture() {
  constexpr int kWidth = 152;
  constexpr int kHeight = 250;
  QPixmap picture = BlankCanvas(kWidth, kHeight);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  // Compressor at the top, evaporator at the bottom, the interchanger between them.
  const QRectF compressor(38, 10, 76, 40);
  painter.setPen(QPen(kLine, 1.4));
  painter.setBrush(kSteel);
  painter.drawRoundedRect(compressor, 8, 8);
  CaptionIn(painter, compressor, "Compressor", 10);
  const QRectF evaporator(36, 200, 80, 36);
  painter.setBrush(kCoil.lighter(160));
  painter.drawRect(evaporator);
  CaptionIn(painter, evaporator, "Evaporator", 10);

  // Suction line (cold) up the middle, liquid line (warm) coiled round it.
  painter.setPen(QPen(kCold, 4));
  painter.drawLine(QPointF(76, 200), QPointF(76, 50));
  painter.setPen(QPen(kHot, 2));
  for (double y = 70; y < 180; y += 10) {
    painter.drawArc(QRectF(64, y, 24, 10), 0, 180 * 16);
  }
  painter.drawLine(QPointF(88, 75), QPointF(130, 75));
  painter.drawLine(QPointF(64, 175), QPointF(64, 195));
  Arrowhead(painter, QPointF(64, 198), QPointF(64, 180));
  painter.setPen(QPen(kCold, 2));
  Arrowhead(painter, QPointF(76, 52), QPointF(76, 70));

  painter.setPen(kLine);
  painter.setFont(PictureFont(9));
  painter.drawText(QRectF(92, 60, 60, 12), Qt::AlignLeft, "liquid");
  painter.drawText(QRectF(4, 120, 58, 24), Qt::AlignRight, "suction\nline");
  return picture;
}
