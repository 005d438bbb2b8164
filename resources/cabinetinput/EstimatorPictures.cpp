#include "resources/cabinetinput/EstimatorPictures.h"

#include <QPainterPath>

#include "resources/pictures/PictureDrawing.h"

namespace {

const QColor kFoam(250, 226, 150);
const QColor kBreaker(120, 170, 120);
const QColor kRubber(90, 90, 100);
const QColor kMagnet(150, 110, 170);
const QColor kDimension(60, 60, 160);

void Block(QPainter& p, const QRectF& r, const QColor& fill) {
  p.setPen(QPen(kLine, 1.2));
  p.setBrush(fill);
  p.drawRect(r);
}

void Label(QPainter& p, const QPointF& at, const QString& text, const QColor& color = kLine) {
  p.setPen(color);
  p.setFont(PictureFont(10));
  p.drawText(at, text);
}

// A dimension between two points with arrow heads and its name beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF offset = {4, -3}) {
  p.setPen(QPen(kDimension, 1.0));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length > 0) {
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    for (const auto& [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
      p.drawLine(tip, tip + dir * 5 + n * 2.5);
      p.drawLine(tip, tip + dir * 5 - n * 2.5);
    }
  }
  Label(p, (a + b) / 2 + offset, name, kDimension);
}

void Air(QPainter& p, const QPointF& at, bool room) {
  Label(p, at, room ? "Room" : "Cabinet", room ? kHot : kCold);
}

// The breaker of the bottle cooler's lid opening, its standoff and the support bracket.
QPixmap BottleBreaker() {
  QPixmap pixmap = BlankCanvas(192, 180);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 192, 14), "Thermal breaker and bracket", 11, true);
  Block(p, QRectF(30, 40, 12, 110), kBreaker);    // vertical leg at the opening
  Block(p, QRectF(30, 128, 140, 10), kBreaker);   // ledge
  Block(p, QRectF(110, 138, 10, 14), kBreaker);   // standoff
  Block(p, QRectF(52, 58, 8, 70), QColor(190, 190, 200));   // support bracket
  Block(p, QRectF(52, 118, 110, 8), QColor(190, 190, 200)); // bracket foot
  Dimension(p, {175, 128}, {175, 138}, "t", {3, 4});
  Dimension(p, {30, 164}, {170, 164}, "Ledge depth", {-30, 12});
  Dimension(p, {66, 58}, {66, 118}, "Bracket height", {3, 0});
  Dimension(p, {104, 138}, {104, 152}, "Standoff", {-52, 8});
  Air(p, {140, 30}, false);
  Air(p, {4, 30}, true);
  return pixmap;
}

// A magnetic door gasket in section: its base on the door, two billows and the magnet.
QPixmap GasketSection(bool withDoor) {
  QPixmap pixmap = BlankCanvas(192, 166);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 192, 14), withDoor ? "Gasket and door" : "Gasket details", 11, true);
  if (withDoor) {
    Block(p, QRectF(20, 24, 152, 26), QColor(225, 228, 235));
    Label(p, {80, 41}, "Door");
    Block(p, QRectF(20, 120, 60, 22), kFoam);
    Block(p, QRectF(120, 120, 52, 22), kFoam);
    Label(p, {26, 135}, "Wall");
  }
  p.setPen(QPen(kRubber, 2));
  p.setBrush(Qt::NoBrush);
  const QRectF base(70, 52, 60, 8);
  p.drawRect(base);
  p.drawRoundedRect(QRectF(72, 60, 56, 22), 8, 8);   // first billows
  p.drawRoundedRect(QRectF(72, 82, 56, 18), 8, 8);   // second billows
  Block(p, QRectF(76, 100, 48, 14), kMagnet);
  Label(p, {132, 116}, "Magnet");
  if (!withDoor) {
    Dimension(p, {70, 124}, {130, 124}, "Face width", {-22, 12});
    Dimension(p, {140, 60}, {140, 100}, "Billows", {4, 0});
    Dimension(p, {56, 100}, {56, 114}, "Magnet", {-44, 4});
    Dimension(p, {40, 52}, {40, 60}, "Base", {-30, 0});
  }
  Air(p, {4, 160}, false);
  return pixmap;
}

// The tapered wiper of the bottle cooler's sliding lid.
QPixmap Wiper() {
  QPixmap pixmap = BlankCanvas(192, 156);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 192, 14), "Door wiper details", 11, true);
  Block(p, QRectF(50, 22, 100, 16), QColor(225, 228, 235));
  QPainterPath taper;
  taper.moveTo(84, 38);
  taper.lineTo(116, 38);
  taper.lineTo(112, 120);
  taper.lineTo(96, 120);
  taper.closeSubpath();
  p.setPen(QPen(kRubber, 1.5));
  p.setBrush(QColor(170, 170, 180));
  p.drawPath(taper);
  Block(p, QRectF(90, 120, 24, 12), QColor(170, 170, 180));
  Dimension(p, {160, 38}, {160, 132}, "Total height", {-30, 56});
  Dimension(p, {40, 38}, {40, 120}, "Taper", {-34, 0});
  Dimension(p, {84, 34}, {116, 34}, "Base", {-10, -4});
  Label(p, {58, 110}, "Left angle");
  Label(p, {118, 100}, "Right angle");
  return pixmap;
}

// The door frame in section: shell, foam and liner end at the opening, where the breaker and
// its cap close the gap between the liners; the door covers part of the face.
QPixmap FrameSection(const char* title) {
  QPixmap pixmap = BlankCanvas(198, 170);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 198, 14), title, 11, true);
  Block(p, QRectF(60, 30, 120, 110), kFoam);
  p.setPen(QPen(kLine, 3));
  p.drawLine(QPointF(60, 30), QPointF(180, 30));      // shell, room side
  p.setPen(QPen(QColor(150, 170, 200), 3));
  p.drawLine(QPointF(60, 140), QPointF(180, 140));    // liner, cabinet side
  Block(p, QRectF(56, 96, 8, 44), kBreaker);          // breaker strip at the face
  Block(p, QRectF(50, 136, 70, 8), kBreaker);         // cap
  Block(p, QRectF(10, 24, 30, 72), QColor(225, 228, 235));
  Label(p, {14, 62}, "Door");
  Dimension(p, {50, 156}, {120, 156}, "Cap width", {-26, 12});
  Dimension(p, {130, 132}, {150, 132}, "Gap", {-6, -4});
  Label(p, {130, 90}, "Insulation");
  Air(p, {140, 24}, true);
  Air(p, {140, 154}, false);
  return pixmap;
}

// A door panel whose inner face rests on the flange over the overlap b.
QPixmap DoorWedge() {
  QPixmap pixmap = BlankCanvas(474, 120);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 474, 14), "Door edge over the cabinet flange", 11, true);
  Block(p, QRectF(60, 30, 340, 40), kFoam);
  Block(p, QRectF(340, 70, 120, 22), QColor(200, 205, 215));
  Label(p, {372, 86}, "Flange");
  Dimension(p, {60, 22}, {400, 22}, "a", {-4, -3});
  Dimension(p, {340, 100}, {400, 100}, "b", {-3, 13});
  Dimension(p, {40, 30}, {40, 70}, "dX", {-22, 4});
  Label(p, {150, 54}, "Door panel, k");
  Label(p, {66, 112}, "Cabinet air, hi", kCold);
  Label(p, {404, 50}, "Room air, ho", kHot);
  return pixmap;
}

// Two rectangles, parallel and opposed or meeting at a common edge.
QPixmap ViewGeometry(bool parallel) {
  QPixmap pixmap = BlankCanvas(214, 162);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 214, 14), parallel ? "Parallel opposed surfaces" : "Adjacent orthogonal surfaces", 11, true);
  const auto face = [&p](std::initializer_list<QPointF> corners, const QColor& fill) {
    QPolygonF polygon(corners);
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(fill);
    p.drawPolygon(polygon);
  };
  if (parallel) {
    face({{40, 120}, {140, 120}, {180, 95}, {80, 95}}, kGlass);
    face({{40, 50}, {140, 50}, {180, 25}, {80, 25}}, QColor(250, 215, 205));
    Dimension(p, {40, 132}, {140, 132}, "a", {-3, 12});
    Dimension(p, {148, 124}, {188, 99}, "b", {6, 6});
    Dimension(p, {30, 50}, {30, 120}, "c", {-14, 4});
    Label(p, {86, 112}, "A1");
    Label(p, {86, 42}, "A2");
  } else {
    face({{40, 130}, {140, 130}, {180, 105}, {80, 105}}, kGlass);
    face({{80, 105}, {180, 105}, {180, 30}, {80, 30}}, QColor(250, 215, 205));
    Dimension(p, {40, 142}, {140, 142}, "w", {-3, 12});
    Dimension(p, {188, 105}, {188, 30}, "h", {6, 4});
    Dimension(p, {76, 100}, {44, 124}, "l", {-18, 0});
    Label(p, {90, 124}, "A1");
    Label(p, {120, 70}, "A2");
  }
  return pixmap;
}

// A side wall in section with a vacuum panel inside the foam.
QPixmap VacuumPanel() {
  QPixmap pixmap = BlankCanvas(250, 158);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  CaptionIn(p, QRectF(0, 2, 250, 14), "Vacuum panel in the side wall", 11, true);
  Block(p, QRectF(20, 40, 210, 70), kFoam);
  Block(p, QRectF(50, 44, 150, 30), QColor(170, 200, 230));
  Label(p, {92, 63}, "Vacuum panel");
  p.setPen(QPen(kLine, 3));
  p.drawLine(QPointF(20, 40), QPointF(230, 40));
  p.setPen(QPen(QColor(150, 170, 200), 3));
  p.drawLine(QPointF(20, 110), QPointF(230, 110));
  Label(p, {22, 34}, "Shell", kHot);
  Label(p, {22, 126}, "Liner", kCold);
  Dimension(p, {50, 140}, {200, 140}, "Panel", {-12, 12});
  Dimension(p, {238, 40}, {238, 110}, "t", {-10, 4});
  return pixmap;
}

}  // namespace

QPixmap DrawEstimatorPicture(int resourceId) {
  switch (resourceId) {
    case 527:
      return BottleBreaker();
    case 468:
    case 481:
      return GasketSection(false);
    case 482:
      return GasketSection(true);
    case 519:
      return Wiper();
    case 459:
      return FrameSection("Door frame and thermal break");
    case 469:
      return FrameSection("Milk cooler lid frame");
    case 470:
      return FrameSection("Bottle cooler lid frame");
    case 487:
      return DoorWedge();
    case 266:
      return ViewGeometry(true);
    case 267:
      return ViewGeometry(false);
    case 288:
      return VacuumPanel();
    default:
      return {};
  }
}
