#include "resources/systeminput/CondenserPictures.h"

#include "resources/pictures/PictureDrawing.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 188;

const QColor kTube(184, 115, 51);
const QColor kWire(110, 110, 120);
const QColor kFin(150, 165, 185);
const QColor kWarmAir(220, 90, 50);

struct Canvas {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter{&pixmap};
  Canvas() { painter.setRenderHint(QPainter::Antialiasing); }
};

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.save();
  p.setPen(QPen(color, 2));
  p.drawLine(from, to);
  Arrowhead(p, to, from);
  p.restore();
}

void Label(QPainter& p, QPointF at, const QString& text) {
  p.save();
  p.setPen(kLine);
  p.setFont(PictureFont(12, true));
  p.drawText(at, text);
  p.restore();
}

// A serpentine tube with wires welded across its legs, with its L, H and W directions.
QPixmap WireAndTube() {
  Canvas c;
  QPainter& p = c.painter;
  const double left = 50, right = 200, top = 24, pitch = 22;
  const int legs = 6;
  p.setPen(QPen(kTube, 5, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < legs; ++k) {
    const double y = top + k * pitch;
    p.drawLine(QPointF(left, y), QPointF(right, y));
    if (k + 1 < legs) {
      const double x = (k % 2) ? left : right;
      p.drawArc(QRectF(x - pitch / 2, y, pitch, pitch), (k % 2) ? 90 * 16 : -90 * 16, 180 * 16);
    }
  }
  p.setPen(QPen(kWire, 1.2));
  for (double x = left + 6; x < right; x += 9) {
    p.drawLine(QPointF(x, top - 6), QPointF(x, top + (legs - 1) * pitch + 6));
  }
  Arrow(p, QPointF(left, 160), QPointF(right, 160), kLine);
  Label(p, QPointF(120, 176), "L");
  Arrow(p, QPointF(228, top), QPointF(228, top + (legs - 1) * pitch), kLine);
  Label(p, QPointF(236, 80), "H");
  Arrow(p, QPointF(20, 150), QPointF(38, 132), kLine);
  Label(p, QPointF(8, 146), "W");
  Label(p, QPointF(10, top + pitch / 2 + 4), "pitch");
  return c.pixmap;
}

// A wire fin seen from above and from the side: tube and wire diameters, wire pitch, wire
// length and the width across the tubes.
QPixmap WireFin() {
  Canvas c;
  QPainter& p = c.painter;
  CaptionIn(p, QRectF(0, 2, 150, 14), "Top view", 11, true);
  p.setPen(QPen(kTube, 7));
  p.drawLine(QPointF(10, 60), QPointF(100, 60));
  p.setPen(QPen(kWire, 1.6));
  for (double x = 16; x < 100; x += 12) p.drawLine(QPointF(x, 24), QPointF(x, 96));
  Arrow(p, QPointF(16, 108), QPointF(28, 108), kLine);
  Label(p, QPointF(32, 114), "wire pitch");
  Arrow(p, QPointF(108, 24), QPointF(108, 96), kLine);
  Label(p, QPointF(114, 64), "length");
  CaptionIn(p, QRectF(170, 2, 100, 14), "Side view", 11, true);
  p.setPen(QPen(kTube.darker(130), 1));
  p.setBrush(kTube);
  p.drawEllipse(QPointF(220, 60), 10, 10);
  p.setBrush(kWire);
  p.drawEllipse(QPointF(220, 46), 3, 3);
  p.drawEllipse(QPointF(220, 74), 3, 3);
  CaptionIn(p, QRectF(170, 88, 100, 30), "tube OD, wire diameter", 11);
  CaptionIn(p, QRectF(0, 140, kWidth, 44), "Wires on one or both sides of the tube layer", 12);
  return c.pixmap;
}

// Flat multiport tubes with louvered fins folded between them.
QPixmap Microchannel() {
  Canvas c;
  QPainter& p = c.painter;
  const double left = 60, right = 220;
  for (int k = 0; k < 5; ++k) {
    const double y = 20 + k * 28;
    p.setPen(QPen(kLine, 1));
    p.setBrush(kTube.lighter(120));
    p.drawRect(QRectF(left, y, right - left, 7));
    if (k == 4) break;
    p.setPen(QPen(kFin.darker(120), 1));
    QPolygonF zig;
    for (int s = 0; s <= 32; ++s) zig << QPointF(left + s * 5, (s % 2) ? y + 9 : y + 26);
    p.drawPolyline(zig);
  }
  p.setPen(QPen(kLine, 1.4));
  p.setBrush(QColor(220, 225, 232));
  p.drawRect(QRectF(left - 16, 14, 16, 126));
  p.drawRect(QRectF(right, 14, 16, 126));
  Arrow(p, QPointF(6, 80), QPointF(38, 80), kCold);
  CaptionIn(p, QRectF(0, 146, kWidth, 40), "Microchannel tubes and louver fins", 12, true);
  return c.pixmap;
}

// A condenser coil of round tubes through plate fins, with its fan drawing the air through.
QPixmap PlateFinCondenser() {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF coil(60, 20, 90, 120);
  p.setPen(QPen(kFin, 1));
  for (double x = coil.left(); x <= coil.right(); x += 3) {
    p.drawLine(QPointF(x, coil.top()), QPointF(x, coil.bottom()));
  }
  p.setPen(QPen(kLine, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(coil);
  p.setPen(QPen(kTube.darker(130), 1));
  p.setBrush(kTube);
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 5; ++k) {
      p.drawEllipse(QPointF(coil.left() + 25 + row * 40, coil.top() + 14 + k * 23 + row * 11), 6,
                    6);
    }
  }
  p.setPen(QPen(kLine, 1.4));
  p.setBrush(QColor(235, 238, 242));
  p.drawEllipse(QPointF(205, 80), 34, 34);
  p.setBrush(QColor(120, 140, 170));
  p.drawEllipse(QPointF(205, 80), 7, 7);
  Arrow(p, QPointF(10, 80), QPointF(50, 80), kCold);
  Arrow(p, QPointF(242, 80), QPointF(266, 80), kWarmAir);
  CaptionIn(p, QRectF(0, 146, kWidth, 40), "Tube and plate fin condenser", 12, true);
  return c.pixmap;
}

// A plate fin with rows of raised slits between the tubes: slit height and width.
QPixmap SlitFin() {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF plate(40, 20, 190, 110);
  p.setPen(QPen(kLine, 1.2));
  p.setBrush(kFin.lighter(140));
  p.drawRect(plate);
  p.setPen(QPen(kTube.darker(130), 1));
  p.setBrush(kTube);
  for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(70 + k * 65, 75), 9, 9);
  p.setPen(QPen(kLine, 1));
  p.setBrush(Qt::white);
  for (int k = 0; k < 2; ++k) {
    for (int s = 0; s < 4; ++s) p.drawRect(QRectF(88 + k * 65, 40 + s * 18, 30, 6));
  }
  Label(p, QPointF(126, 46), "Sh");
  Arrow(p, QPointF(88, 142), QPointF(118, 142), kLine);
  Label(p, QPointF(122, 146), "Sw");
  Arrow(p, QPointF(6, 75), QPointF(34, 75), kCold);
  CaptionIn(p, QRectF(0, 152, kWidth, 34), "Slit Fin", 12, true);
  return c.pixmap;
}

// A louver fin folded between two flat tubes, with its louvers cut at an angle: fin pitch Fp,
// louver pitch Lp and louver length L1.
QPixmap LouverFin() {
  Canvas c;
  QPainter& p = c.painter;
  p.setPen(QPen(kLine, 1));
  p.setBrush(kTube.lighter(120));
  p.drawRect(QRectF(20, 20, 230, 10));
  p.drawRect(QRectF(20, 120, 230, 10));
  p.setPen(QPen(kFin.darker(130), 1.4));
  QPolygonF zig;
  for (int s = 0; s <= 10; ++s) zig << QPointF(25 + s * 22, (s % 2) ? 30 : 120);
  p.drawPolyline(zig);
  p.setPen(QPen(kLine, 1));
  for (int s = 0; s < 10; ++s) {
    const double x0 = 25 + s * 22, x1 = x0 + 22;
    for (int k = 1; k <= 4; ++k) {
      const double t = k / 5.0;
      const QPointF m(x0 + (x1 - x0) * t, (s % 2) ? 120 - 90 * t : 30 + 90 * t);
      p.drawLine(m + QPointF(-4, -2), m + QPointF(4, 2));
    }
  }
  Arrow(p, QPointF(25, 140), QPointF(69, 140), kLine);
  Label(p, QPointF(74, 146), "Fp");
  Label(p, QPointF(170, 146), "louvers: Lp, L1");
  Arrow(p, QPointF(4, 75), QPointF(18, 75), kCold);
  CaptionIn(p, QRectF(0, 152, kWidth, 34), "Louver Fin", 12, true);
  return c.pixmap;
}

}  // namespace

QPixmap DrawCondenserPicture(int resourceId) {
  switch (resourceId) {
    case kWireTubeCondenserPicture:
      return WireAndTube();
    case kWireFinPicture:
      return WireFin();
    case kMicrochannelCondenserPicture:
      return Microchannel();
    case kPlateFinCondenserPicture:
      return PlateFinCondenser();
    case kSlitFinPicture:
      return SlitFin();
    case kLouverFinPicture:
      return LouverFin();
    case kHotWallPicture:
      return DrawHotWallPicture();
    default:
      return {};
  }
}
