#include "resources/vemomap/MapPictures.h"

#include <QPainterPath>

#include "resources/pictures/PictureDrawing.h"

namespace {

// A hermetic compressor: the welded dome on its feet, suction stub low, discharge stub high.
QPixmap DrawCompressor() {
  QPixmap picture = BlankCanvas(156, 143);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  const QRectF dome(38, 18, 80, 96);
  painter.setPen(QPen(kLine, 1.6));
  painter.setBrush(kSteel);
  painter.drawRoundedRect(dome, 34, 26);
  painter.drawLine(QPointF(dome.left(), 62), QPointF(dome.right(), 62));
  // Feet.
  painter.setBrush(kLine);
  painter.drawRect(QRectF(30, 112, 96, 5));

  // Suction stub (cold) into the lower shell, discharge (hot) out of the top.
  painter.setPen(QPen(kCold, 4));
  painter.drawLine(QPointF(8, 88), QPointF(38, 88));
  painter.setPen(QPen(kCold, 1.6));
  Arrowhead(painter, QPointF(36, 88), QPointF(20, 88));
  painter.setPen(QPen(kHot, 4));
  painter.drawLine(QPointF(78, 18), QPointF(78, 6));
  painter.drawLine(QPointF(78, 6), QPointF(140, 6));
  painter.setPen(QPen(kHot, 1.6));
  Arrowhead(painter, QPointF(146, 6), QPointF(130, 6));

  // Terminal box.
  painter.setPen(QPen(kLine, 1.2));
  painter.setBrush(kPanelButton);
  painter.drawRect(QRectF(118, 70, 14, 18));

  CaptionIn(painter, QRectF(40, 36, 76, 20), "Compressor", 10, true);
  painter.setFont(PictureFont(9));
  painter.setPen(kLine);
  painter.drawText(QRectF(2, 92, 40, 12), Qt::AlignLeft, "suction");
  painter.drawText(QRectF(96, 9, 58, 12), Qt::AlignRight, "discharge");
  CaptionIn(painter, QRectF(0, 120, 156, 20), "Maker's map", 9);
  return picture;
}

// The cycle on a pressure-enthalpy sketch: the rating condition sets the superheat of the
// suction gas and the subcooling of the liquid.
QPixmap DrawRatingCondition() {
  QPixmap picture = BlankCanvas(156, 107);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF origin(16, 96);
  painter.setPen(QPen(kLine, 1.2));
  painter.drawLine(origin, QPointF(16, 6));
  painter.drawLine(origin, QPointF(150, 96));
  painter.setFont(PictureFont(9));
  painter.drawText(QRectF(2, 4, 14, 12), Qt::AlignLeft, "p");
  painter.drawText(QRectF(136, 82, 18, 12), Qt::AlignRight, "h");

  // Saturation dome.
  QPainterPath dome;
  dome.moveTo(30, 94);
  dome.cubicTo(44, 4, 104, 4, 124, 94);
  painter.setPen(QPen(kLine.lighter(220), 1.2));
  painter.drawPath(dome);

  // Condensing line with subcooling to the left of the dome, evaporating line with superheat
  // to the right of it.
  const double high = 30, low = 78;
  painter.setPen(QPen(kHot, 2));
  painter.drawLine(QPointF(140, 16), QPointF(118, high));
  painter.drawLine(QPointF(118, high), QPointF(38, high));
  painter.setPen(QPen(kCold, 2));
  painter.drawLine(QPointF(38, low), QPointF(126, low));
  painter.setPen(QPen(kLine, 1.2, Qt::DashLine));
  painter.drawLine(QPointF(38, high), QPointF(38, low));
  painter.drawLine(QPointF(126, low), QPointF(140, 16));

  painter.setPen(kLine);
  painter.drawText(QRectF(20, high - 14, 60, 12), Qt::AlignLeft, "subcooling");
  painter.drawText(QRectF(70, low + 3, 64, 12), Qt::AlignRight, "superheat");
  painter.drawText(QRectF(52, high + 2, 60, 12), Qt::AlignCenter, "condenser");
  painter.drawText(QRectF(48, low - 14, 64, 12), Qt::AlignCenter, "evaporator");
  return picture;
}

// The band across the top of the analysis page: a small plot of curves beside the page's title.
QPixmap DrawAnalysisBanner() {
  QPixmap picture = BlankCanvas(720, 60, kPanelBack);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  const QRectF plot(18, 8, 58, 44);
  painter.setPen(QPen(kLine, 1.2));
  painter.setBrush(Qt::white);
  painter.drawRect(plot);
  const QColor curves[] = {kCold, kHot, kCoil};
  for (int i = 0; i < 3; ++i) {
    QPainterPath curve;
    curve.moveTo(plot.left() + 4, plot.bottom() - 8 - 10 * i);
    curve.quadTo(plot.center().x(), plot.bottom() - 20 - 10 * i, plot.right() - 4,
                 plot.top() + 6 + 4 * i);
    painter.setPen(QPen(curves[i], 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
  }

  painter.setPen(kPanelText);
  painter.setFont(PictureFont(18, true));
  painter.drawText(QRectF(96, 6, 600, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   "Compressor Map Analysis");
  painter.setFont(PictureFont(12));
  painter.drawText(QRectF(96, 32, 600, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   "Capacity, power and efficiencies of the map, and its smoothing");
  return picture;
}

}  // namespace

QPixmap DrawMapPicture(int resourceId) {
  switch (resourceId) {
    case kCompressorPicture:
      return DrawCompressor();
    case kRatingConditionPicture:
      return DrawRatingCondition();
    case kAnalysisBanner:
      return DrawAnalysisBanner();
    default:
      return {};
  }
}
