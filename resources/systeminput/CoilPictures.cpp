#include "resources/systeminput/CoilPictures.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "resources/pictures/PictureDrawing.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 188;

const QColor kFin(150, 165, 185);
const QColor kTube(184, 115, 51);
const QColor kAir(60, 120, 220);
const QColor kDimension(90, 90, 90);

enum class FinShape { Plain, Wavy, Herringbone };

struct Canvas {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter{&pixmap};
  Canvas() { painter.setRenderHint(QPainter::Antialiasing); }
};

void AirArrow(QPainter& painter, QPointF from, QPointF to) {
  painter.save();
  painter.setPen(QPen(kAir, 2));
  painter.drawLine(from, to);
  Arrowhead(painter, to, from);
  painter.restore();
}

// A dimension line with arrowheads at both ends and its name beside it.
void Dimension(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF label) {
  painter.save();
  painter.setPen(QPen(kDimension, 1));
  painter.drawLine(a, b);
  Arrowhead(painter, a, b);
  Arrowhead(painter, b, a);
  painter.setFont(PictureFont(11, true));
  painter.drawText(label, name);
  painter.restore();
}

// The edge of one fin seen from above, across the coil's depth from x0 to x1 at height y: a
// straight line, smooth waves, or the straight zigzag of the herringbone.
QPainterPath FinEdge(FinShape shape, double x0, double x1, double y, double depth, int waves) {
  QPainterPath path(QPointF(x0, y));
  const double halfWave = (x1 - x0) / (2.0 * waves);
  for (int k = 1; k <= 2 * waves; ++k) {
    const double x = x0 + k * halfWave;
    const double yk = (k % 2) ? y - depth : y;
    const double yPrevious = (k % 2) ? y : y - depth;
    switch (shape) {
      case FinShape::Plain:
      case FinShape::Herringbone:
        path.lineTo(x, yk);
        break;
      case FinShape::Wavy:
        path.cubicTo(x - halfWave / 2, yPrevious, x - halfWave / 2, yk, x, yk);
        break;
    }
  }
  return path;
}

void FinEdges(QPainter& painter, FinShape shape, const QRectF& box, double pitch, double depth,
              int waves, double thickness) {
  painter.save();
  painter.setPen(QPen(kFin.darker(130), thickness));
  painter.setBrush(Qt::NoBrush);
  for (double y = box.top() + depth; y <= box.bottom(); y += pitch) {
    painter.drawPath(FinEdge(shape, box.left(), box.right(), y, depth, waves));
  }
  painter.restore();
}

// The coil seen along the tubes: fin plate, staggered tube rows, the pitches; an inset of the
// fin edges seen from above.
QPixmap TubeAndFinCoil(FinShape shape, const QString& caption) {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF plate(40, 16, 110, 132);
  p.setPen(QPen(kLine, 1.4));
  p.setBrush(kFin.lighter(135));
  p.drawRect(plate);
  const double pitchNormal = 28;
  const double pitchDeep = 34;
  p.setPen(QPen(kTube.darker(130), 1));
  p.setBrush(kTube);
  for (int row = 0; row < 3; ++row) {
    const double x = plate.left() + 19 + row * pitchDeep;
    const double shift = (row % 2) ? pitchNormal / 2 : 0;
    for (int k = 0; k < 4; ++k) {
      p.drawEllipse(QPointF(x, plate.top() + 18 + shift + k * pitchNormal), 7, 7);
    }
  }
  Dimension(p, QPointF(plate.left() - 8, plate.top() + 18),
            QPointF(plate.left() - 8, plate.top() + 18 + pitchNormal), "Pn",
            QPointF(plate.left() - 34, plate.top() + 38));
  Dimension(p, QPointF(plate.left() + 19, plate.bottom() + 10),
            QPointF(plate.left() + 19 + pitchDeep, plate.bottom() + 10), "Pd",
            QPointF(plate.left() + 24 + pitchDeep, plate.bottom() + 14));
  for (int k = 0; k < 3; ++k) AirArrow(p, QPointF(4, 64 + k * 34), QPointF(30, 64 + k * 34));
  // Inset: fin edges from above.
  const QRectF inset(166, 24, 96, 80);
  p.setPen(QPen(kLine, 1));
  p.setBrush(Qt::white);
  p.drawRect(inset);
  FinEdges(p, shape, inset.adjusted(6, 6, -6, -6), 12, shape == FinShape::Plain ? 0 : 5, 3, 1.4);
  CaptionIn(p, QRectF(160, 106, 108, 30), "Fins seen from above", 11);
  CaptionIn(p, QRectF(150, 140, 120, 44), caption, 12, true);
  return c.pixmap;
}

// Fin edges large, with the thickness, the fin pitch, the pattern depth and, for herringbone,
// the half wave length Xf.
QPixmap FinPattern(FinShape shape, const QString& caption) {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF box(50, 30, 176, 100);
  const double depth = shape == FinShape::Plain ? 0 : 14;
  const double pitch = 26;
  FinEdges(p, shape, box, pitch, depth, 2, 3);
  AirArrow(p, QPointF(8, 80), QPointF(40, 80));
  // Fin pitch between the first two fins, at the left edge.
  Dimension(p, QPointF(box.left() - 6, box.top() + depth),
            QPointF(box.left() - 6, box.top() + depth + pitch), "1/fins",
            QPointF(4, box.top() + depth + 10));
  if (shape != FinShape::Plain) {
    // Peak to valley, beside the last fin's end.
    const double yBase = box.top() + depth + 3 * pitch;
    Dimension(p, QPointF(box.right() + 8, yBase - depth), QPointF(box.right() + 8, yBase), "depth",
              QPointF(box.right() + 2, yBase + 14));
  }
  if (shape == FinShape::Herringbone) {
    const double halfWave = box.width() / 4;
    Dimension(p, QPointF(box.left(), box.top() - 12),
              QPointF(box.left() + halfWave, box.top() - 12), "Xf",
              QPointF(box.left() + halfWave + 4, box.top() - 8));
  }
  CaptionIn(p, QRectF(0, 150, kWidth, 34), caption, 12, true);
  return c.pixmap;
}

// Tubes with spines standing out all round, the air side too irregular for the fin models.
QPixmap SpineFinTubes() {
  Canvas c;
  QPainter& p = c.painter;
  for (int k = 0; k < 3; ++k) {
    const QPointF centre(70 + k * 65, 70 + (k % 2) * 24);
    p.setPen(QPen(kFin.darker(140), 1.2));
    for (int s = 0; s < 24; ++s) {
      const double a = s * std::numbers::pi / 12;
      p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * 9,
                 centre + QPointF(std::cos(a), std::sin(a)) * 28);
    }
    p.setPen(QPen(kTube.darker(130), 1));
    p.setBrush(kTube);
    p.drawEllipse(centre, 9, 9);
  }
  AirArrow(p, QPointF(6, 80), QPointF(34, 80));
  CaptionIn(p, QRectF(0, 140, kWidth, 44), "Spine-fin tubes: give the effective area and the air-side coefficient", 12);
  return c.pixmap;
}

// Air crossing a surface of effective area A with coefficient h.
QPixmap AirSideElement() {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF element(90, 30, 90, 90);
  p.setPen(QPen(kLine, 1.4));
  p.setBrush(kFin.lighter(130));
  p.drawRect(element);
  p.setPen(QPen(kTube, 4));
  p.drawLine(QPointF(element.center().x(), element.top() - 12),
             QPointF(element.center().x(), element.bottom() + 12));
  for (int k = 0; k < 3; ++k) {
    AirArrow(p, QPointF(30, 48 + k * 27), QPointF(82, 48 + k * 27));
    AirArrow(p, QPointF(188, 48 + k * 27), QPointF(240, 48 + k * 27));
  }
  CaptionIn(p, element, "A, h", 16, true);
  CaptionIn(p, QRectF(0, 140, kWidth, 44), "Heat to the refrigerant = h \u00b7 A \u00b7 (air - surface)", 12);
  return c.pixmap;
}

// Tube legs bonded to a wall, seen face on: straight runs joined by return bends.
void Serpentine(QPainter& p, const QRectF& wall, int legs, bool horizontal) {
  p.save();
  p.setPen(QPen(kLine, 1.2));
  p.setBrush(kSteel);
  p.drawRect(wall);
  p.setPen(QPen(kTube, 3));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  const double span = horizontal ? wall.height() : wall.width();
  const double step = span / legs;
  for (int k = 0; k < legs; ++k) {
    const double at = step * (k + 0.5);
    const QPointF a = horizontal ? QPointF(wall.left() + 6, wall.top() + at)
                                 : QPointF(wall.left() + at, wall.top() + 6);
    const QPointF b = horizontal ? QPointF(wall.right() - 6, wall.top() + at)
                                 : QPointF(wall.left() + at, wall.bottom() - 6);
    const bool forward = k % 2 == 0;
    if (k == 0) path.moveTo(forward ? a : b);
    path.lineTo(forward ? b : a);
    if (k + 1 < legs) {
      const QPointF end = forward ? b : a;
      const QPointF next = horizontal ? end + QPointF(0, step) : end + QPointF(step, 0);
      const QPointF bulge = horizontal ? QPointF(forward ? 6 : -6, step / 2)
                                       : QPointF(step / 2, forward ? 6 : -6);
      path.quadTo(end + bulge, next);
    }
  }
  p.drawPath(path);
  p.restore();
}

// The milk cooler seen from above, its tubed walls marked.
QPixmap MilkCoolerPlan(bool singleService) {
  Canvas c;
  QPainter& p = c.painter;
  const QRectF outer(45, 18, 180, 120);
  InsulatedWalls(p, outer, 12);
  const QRectF inside = outer.adjusted(12, 12, -12, -12);
  p.setPen(Qt::NoPen);
  p.setBrush(kTube);
  const auto legsAlong = [&p](QPointF from, QPointF to, int legs) {
    for (int k = 0; k < legs; ++k) {
      p.drawEllipse(from + (to - from) * ((k + 0.5) / legs), 3.2, 3.2);
    }
  };
  // Rear wall at the top, front wall at the bottom of the plan.
  legsAlong(inside.topLeft() + QPointF(-2, 0), inside.bottomLeft() + QPointF(-2, 0), 7);
  legsAlong(inside.topRight() + QPointF(2, 0), inside.bottomRight() + QPointF(2, 0), 7);
  legsAlong(inside.bottomLeft() + QPointF(0, 2), inside.bottomRight() + QPointF(0, 2), 3);
  legsAlong(inside.topLeft() + QPointF(0, -2), inside.topRight() + QPointF(0, -2), singleService ? 7 : 3);
  p.setFont(PictureFont(11));
  p.setPen(kLine);
  CaptionIn(p, QRectF(outer.left(), 0, outer.width(), 16), singleService ? "Rear wall" : "Rear door", 11);
  CaptionIn(p, QRectF(outer.left(), outer.bottom() + 2, outer.width(), 14), "Front door", 11);
  CaptionIn(p, inside, singleService ? "Plan view: tube legs on the side and rear walls and on the front wall"
                                     : "Plan view: tube legs on the side walls and on the front and rear walls",
            11);
  CaptionIn(p, QRectF(0, 158, kWidth, 28),
            singleService ? "Single service: one door" : "Double service: doors front and rear", 12, true);
  return c.pixmap;
}

QPixmap PanelTubing(bool topPanel) {
  Canvas c;
  QPainter& p = c.painter;
  if (topPanel) {
    Serpentine(p, QRectF(30, 30, 210, 100), 6, false);
    CaptionIn(p, QRectF(0, 140, kWidth, 44),
              "Top panel below the condensing unit: tube legs across its depth", 12);
  } else {
    Serpentine(p, QRectF(60, 10, 150, 130), 8, true);
    CaptionIn(p, QRectF(0, 146, kWidth, 40), "Back panel: horizontal tube legs up its height",
              12);
  }
  return c.pixmap;
}

}  // namespace

QPixmap DrawCoilPicture(int resourceId) {
  switch (resourceId) {
    case kPlateFinCoilPicture:
      return TubeAndFinCoil(FinShape::Plain, "Plate-fin coil");
    case kWavyFinCoilPicture:
      return TubeAndFinCoil(FinShape::Wavy, "Smooth wavy fins");
    case kHerringboneCoilPicture:
      return TubeAndFinCoil(FinShape::Herringbone, "Herringbone fins");
    case kPlainFinPicture:
      return FinPattern(FinShape::Plain, "Plain fins, seen from above");
    case kWavyFinPicture:
      return FinPattern(FinShape::Wavy, "Smooth wavy fins, seen from above");
    case kHerringboneFinPicture:
      return FinPattern(FinShape::Herringbone, "Herringbone wavy fins, seen from above");
    case kSpineFinPicture:
      return SpineFinTubes();
    case kAirSideElementPicture:
      return AirSideElement();
    case kMilkSingleServicePicture:
      return MilkCoolerPlan(true);
    case kMilkDoubleServicePicture:
      return MilkCoolerPlan(false);
    case kTopPanelTubingPicture:
      return PanelTubing(true);
    case kBackPanelTubingPicture:
      return PanelTubing(false);
    default:
      return {};
  }
}
