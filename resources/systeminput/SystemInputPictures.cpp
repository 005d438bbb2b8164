#include "resources/systeminput/SystemInputPictures.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "resources/pictures/PictureDrawing.h"
#include "resources/systeminput/CoilPictures.h"
#include "resources/systeminput/CondenserPictures.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 188;

const QColor kFin(170, 185, 200);
const QColor kTube(184, 115, 51);
const QColor kColdAir(60, 120, 220);

void Arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color) {
  painter.save();
  painter.setPen(QPen(color, 2));
  painter.drawLine(from, to);
  Arrowhead(painter, to, from);
  painter.restore();
}

// A block of plate fins crossed by rows of tubes, seen from the air inlet.
void Coil(QPainter& painter, const QRectF& box, int rows, int columns) {
  painter.save();
  painter.setPen(QPen(kFin, 1));
  for (double x = box.left(); x <= box.right(); x += 3.0) {
    painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
  }
  painter.setPen(QPen(kLine, 1.4));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.setPen(QPen(kTube.darker(130), 1));
  painter.setBrush(kTube);
  const double dx = box.width() / columns;
  const double dy = box.height() / rows;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const double shift = (r % 2) ? dx / 2 : 0;
      const QPointF centre(box.left() + dx / 4 + c * dx + shift, box.top() + dy / 2 + r * dy);
      if (centre.x() < box.right() - 2) painter.drawEllipse(centre, 3.2, 3.2);
    }
  }
  painter.restore();
}

// A fan seen face on: hub and blades in a ring.
void Fan(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.setPen(QPen(kLine, 1.4));
  painter.setBrush(QColor(235, 238, 242));
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(QColor(120, 140, 170));
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2 + 0.4;
    QPainterPath blade;
    blade.moveTo(centre);
    blade.quadTo(centre + QPointF(std::cos(a) * radius, std::sin(a) * radius) * 0.9,
                 centre + QPointF(std::cos(a + 0.7) * radius, std::sin(a + 0.7) * radius) * 0.85);
    blade.closeSubpath();
    painter.drawPath(blade);
  }
  painter.setBrush(kLine);
  painter.drawEllipse(centre, radius * 0.15, radius * 0.15);
  painter.restore();
}

QPixmap EvaporatorCoil() {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF coil(30, 30, 130, 100);
  Coil(painter, coil, 4, 9);
  // Return bends on the coil's side.
  painter.setPen(QPen(kTube, 3));
  for (int r = 0; r < 4; r += 2) {
    painter.drawArc(QRectF(coil.right() - 6, coil.top() + 12 + r * 25, 14, 25), 90 * 16, -180 * 16);
  }
  Fan(painter, QPointF(215, 80), 34);
  for (int k = 0; k < 3; ++k) {
    Arrow(painter, QPointF(4, 50 + k * 30), QPointF(26, 50 + k * 30), kColdAir.lighter(140));
    Arrow(painter, QPointF(164, 50 + k * 30), QPointF(178, 50 + k * 30), kColdAir);
  }
  CaptionIn(painter, QRectF(0, 140, kWidth, 40),
            "Finned-tube evaporator coil and fan: air side by fin type, or specified", 12);
  return pixmap;
}

// An insulated cabinet cut open; gives the inside of its liner.
QRectF CabinetInSection(QPainter& painter, const QRectF& outer) {
  constexpr double kWall = 12;
  InsulatedWalls(painter, outer, kWall);
  return outer.adjusted(kWall, kWall, -kWall, -kWall);
}

// Tube legs bonded to the liner of the side walls, and of the top when asked, seen end on.
void SideWallTubes(QPainter& painter, const QRectF& inside, double pitch, bool top) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTube);
  for (double y = inside.top() + pitch / 2; y < inside.bottom() - 2; y += pitch) {
    painter.drawEllipse(QPointF(inside.left() - 2, y), 3.0, 3.0);
    painter.drawEllipse(QPointF(inside.right() + 2, y), 3.0, 3.0);
  }
  for (double x = inside.left() + pitch / 2; top && x < inside.right() - 2; x += pitch) {
    painter.drawEllipse(QPointF(x, inside.top() - 2), 3.0, 3.0);
  }
  painter.restore();
}

QPixmap MilkCooler(bool coldWall) {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF inside = CabinetInSection(painter, QRectF(40, 14, 190, 130));
  // Milk crates on the floor.
  painter.setPen(QPen(kLine, 1));
  painter.setBrush(QColor(245, 245, 235));
  for (int k = 0; k < 3; ++k) {
    painter.drawRect(QRectF(inside.left() + 12 + k * 52, inside.bottom() - 40, 44, 40));
  }
  if (coldWall) {
    SideWallTubes(painter, inside, 14, false);
    CaptionIn(painter, QRectF(0, 148, kWidth, 36),
              "Cold wall: refrigerant tubing bonded to the cabinet liner", 12);
  } else {
    const QRectF coil(inside.center().x() - 45, inside.top() + 4, 90, 26);
    Coil(painter, coil, 2, 12);
    Fan(painter, QPointF(coil.right() + 20, coil.center().y()), 13);
    Arrow(painter, QPointF(coil.left() - 4, coil.bottom() + 4),
          QPointF(inside.left() + 10, inside.center().y() + 6), kColdAir);
    Arrow(painter, QPointF(inside.right() - 10, inside.center().y() + 6),
          QPointF(coil.right() + 22, coil.bottom() + 8), kColdAir.lighter(140));
    CaptionIn(painter, QRectF(0, 148, kWidth, 36),
              "Fan-forced: finned coil and fan in the cabinet's top", 12);
  }
  return pixmap;
}

QPixmap UprightColdWall() {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF inside = CabinetInSection(painter, QRectF(85, 6, 100, 146));
  // Shelves, and tube legs bonded to the liner of the side walls and the top.
  painter.setPen(QPen(QColor(150, 160, 175), 1.4));
  for (double y = inside.top() + 30; y < inside.bottom() - 10; y += 30) {
    painter.drawLine(QPointF(inside.left() + 4, y), QPointF(inside.right() - 4, y));
  }
  SideWallTubes(painter, inside, 12, true);
  CaptionIn(painter, QRectF(0, 156, kWidth, 30),
            "Cold wall: refrigerant tubing bonded to the liner", 12);
  return pixmap;
}

QPixmap FreezerBox() {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF inside = CabinetInSection(painter, QRectF(50, 10, 170, 140));
  const QRectF box(inside.left() + 10, inside.top() + 8, inside.width() - 20, 42);
  painter.setPen(QPen(kLine, 1.6));
  painter.setBrush(QColor(225, 235, 250));
  painter.drawRect(box);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTube);
  for (double x = box.left() + 8; x < box.right(); x += 14) {
    painter.drawEllipse(QPointF(x, box.bottom() - 2), 2.6, 2.6);
  }
  painter.setPen(QPen(kHot, 1, Qt::DotLine));
  painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(inside.left(), box.center().y()));
  painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), inside.top()));
  CaptionIn(painter, box, "Freezer box", 12, true);
  CaptionIn(painter, QRectF(0, 154, kWidth, 30), "Gaps: box surface to cabinet surface", 12);
  return pixmap;
}

}  // namespace

QPixmap DrawSystemInputPicture(int resourceId) {
  switch (resourceId) {
    case kEvaporatorCoilPicture:
      return EvaporatorCoil();
    case kMilkFanForcedPicture:
      return MilkCooler(false);
    case kMilkColdWallPicture:
      return MilkCooler(true);
    case kUprightColdWallPicture:
      return UprightColdWall();
    case kFreezerBoxPicture:
      return FreezerBox();
    default: {
      QPixmap condenser = DrawCondenserPicture(resourceId);
      return condenser.isNull() ? DrawCoilPicture(resourceId) : condenser;
    }
  }
}
