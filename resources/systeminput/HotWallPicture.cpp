#include <QPainter>

#include "resources/pictures/PictureDrawing.h"
#include "resources/systeminput/CondenserPictures.h"

// A cut through a cabinet wall: outer skin, the serpentine tube taped to its inside, then foam
// and the liner; the tube's legs run up the wall and the heat leaves through the skin.
QPixmap DrawHotWallPicture() {
  constexpr int kWidth = 270, kHeight = 188;
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF skin(40, 12, 150, 140);
  p.setPen(QPen(kLine, 1.5));
  p.setBrush(kSteel);
  p.drawRect(skin);
  const QColor tube(184, 115, 51);
  constexpr int kLegs = 6;
  const double pitch = skin.width() / (kLegs + 1);
  p.setPen(QPen(tube, 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < kLegs; ++k) {
    const double x = skin.left() + pitch * (k + 1);
    p.drawLine(QPointF(x, skin.top() + 18), QPointF(x, skin.bottom() - 18));
    if (k + 1 < kLegs) {
      const double y = (k % 2) ? skin.bottom() - 18 : skin.top() + 18;
      p.drawArc(QRectF(x, y - pitch / 2, pitch, pitch), (k % 2) ? 180 * 16 : 0, 180 * 16);
    }
  }
  // The wall's section beside it: skin, tube, foam, liner.
  const double x0 = 210;
  p.setPen(QPen(kLine, 1));
  p.setBrush(kSteel);
  p.drawRect(QRectF(x0, 12, 4, 140));
  p.setBrush(kInsulation);
  p.drawRect(QRectF(x0 + 4, 12, 32, 140));
  p.setBrush(kSteel);
  p.drawRect(QRectF(x0 + 36, 12, 3, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(tube);
  for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(x0 + 8, 30 + k * 34), 4, 4);
  p.setPen(QPen(kHot, 2));
  for (int k = 0; k < 3; ++k) {
    const QPointF from(x0 - 2, 47 + k * 34), to(x0 - 16, 47 + k * 34);
    p.drawLine(from, to);
    Arrowhead(p, to, from);
  }
  CaptionIn(p, QRectF(0, 156, kWidth, 30), "Tubing inside a cabinet wall", 12, true);
  return pixmap;
}
