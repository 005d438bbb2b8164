#include "resources/cabinetinput/DoorPictures.h"

#include <QPainterPath>
#include <cmath>

#include "resources/pictures/PictureDrawing.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 200;

const QColor kFoam(250, 226, 150);
const QColor kFrame(150, 155, 165);
const QColor kDoorFace(238, 240, 244);
const QColor kGasket(60, 60, 60);

class Canvas {
 public:
  Canvas() : m_pixmap(BlankCanvas(kWidth, kHeight)), m_painter(&m_pixmap) {
    m_painter.setRenderHint(QPainter::Antialiasing);
  }
  QPainter& p() { return m_painter; }
  QPixmap Done() {
    m_painter.end();
    return m_pixmap;
  }

  void Title(const QString& text) {
    CaptionIn(m_painter, QRectF(4, 2, kWidth - 8, 18), text, 12, true, kPanelText);
  }
  void Note(const QRectF& box, const QString& text, int size = 10) {
    CaptionIn(m_painter, box, text, size, false, kLine);
  }
  void Box(const QRectF& r, const QColor& fill, double pen = 1.4) {
    m_painter.setPen(QPen(kLine, pen));
    m_painter.setBrush(fill);
    m_painter.drawRect(r);
  }
  void Foam(const QRectF& r) {
    Box(r, kFoam, 1.0);
    m_painter.setBrush(QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
    m_painter.setPen(Qt::NoPen);
    m_painter.drawRect(r);
  }
  void Glass(const QRectF& r) {
    Box(r, kGlass, 1.0);
    m_painter.setPen(QPen(Qt::white, 2));
    m_painter.drawLine(r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.15),
                       r.topLeft() + QPointF(r.width() * 0.45, r.height() * 0.05));
  }
  void Handle(QPointF at, double length) {
    m_painter.setPen(QPen(kLine, 3, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(at, at + QPointF(0, length));
  }
  // A measured distance: a line with arrowheads and its name beside it.
  void Measure(QPointF a, QPointF b, const QString& name, QPointF labelAt) {
    m_painter.save();
    m_painter.setPen(QPen(kHot, 1.2));
    m_painter.drawLine(a, b);
    for (const auto& [tip, from] : {std::pair{a, b}, std::pair{b, a}}) {
      const QPointF d = tip - from;
      const double length = std::hypot(d.x(), d.y());
      if (length <= 0) continue;
      const QPointF u = d / length;
      const QPointF n(-u.y(), u.x());
      const QPointF head[] = {tip, tip - u * 6 + n * 2.5, tip - u * 6 - n * 2.5};
      m_painter.setBrush(kHot);
      m_painter.drawPolygon(head, 3);
    }
    m_painter.restore();
    m_painter.save();
    m_painter.setFont(PictureFont(10, true));
    m_painter.setPen(kHot);
    m_painter.drawText(labelAt, name);
    m_painter.restore();
  }

 private:
  QPixmap m_pixmap;
  QPainter m_painter;
};

// One hinged door seen from the front, with its side section at the right.
QPixmap HingedDoor(bool glass) {
  Canvas c;
  c.Title(glass ? "Glass door" : "Solid door");
  const QRectF leaf(30, 34, 90, 140);
  c.Box(leaf, glass ? kFrame : kDoorFace, 2);
  if (glass) {
    const QRectF pane = leaf.adjusted(12, 12, -12, -12);
    c.Glass(pane);
    c.Measure(QPointF(leaf.left(), leaf.bottom() - 6), QPointF(pane.left(), leaf.bottom() - 6),
              "", QPointF());
    c.Note(QRectF(14, 176, 120, 22), "frame width", 10);
  }
  c.Handle(QPointF(leaf.right() - 8, leaf.center().y() - 18), 36);
  c.Measure(QPointF(leaf.left() - 10, leaf.top()), QPointF(leaf.left() - 10, leaf.bottom()), "H",
            QPointF(8, leaf.center().y() + 4));
  c.Measure(QPointF(leaf.left(), leaf.top() - 6), QPointF(leaf.right(), leaf.top() - 6), "W",
            QPointF(leaf.center().x() - 4, leaf.top() - 9));

  // Side section through the door.
  const QRectF section(170, 40, 20, 124);
  if (glass) {
    c.Box(section, kFrame);
    c.Glass(QRectF(section.left() + 5, section.top() + 12, 10, section.height() - 24));
    c.Note(QRectF(136, 172, 100, 26), "glass pack U-value, films included", 9);
  } else {
    c.Box(section, kDoorFace);
    c.Foam(section.adjusted(3, 3, -3, -3));
    c.Measure(QPointF(section.left(), section.bottom() + 8),
              QPointF(section.right(), section.bottom() + 8), "t",
              QPointF(section.right() + 6, section.bottom() + 12));
    c.Note(QRectF(136, 184, 100, 14), "insulation R per inch", 9);
  }
  c.Note(QRectF(136, 22, 100, 14), "section", 10);
  return c.Done();
}

// The bottle cooler seen from above: sliding doors on the frame, overlapping by a separation.
QPixmap SlidingDoors() {
  Canvas c;
  c.Title("Sliding doors, top view");
  const QRectF cabinet(20, 40, 200, 120);
  c.Box(cabinet, kSteel, 2);
  const QRectF opening = cabinet.adjusted(14, 14, -14, -50);
  c.Box(opening, QColor(210, 225, 240));
  const double w = opening.width() / 2 + 10;
  c.Box(QRectF(opening.left(), opening.top() + 2, w, opening.height() - 4), kDoorFace, 1.6);
  c.Box(QRectF(opening.right() - w, opening.top() + 6, w, opening.height() - 4), kDoorFace, 1.6);
  c.Handle(QPointF(opening.left() + 12, opening.top() + 14), 24);
  c.Handle(QPointF(opening.right() - 12, opening.top() + 18), 24);
  c.Measure(QPointF(opening.center().x() - 10, opening.bottom() + 8),
            QPointF(opening.center().x() + 10, opening.bottom() + 8), "separation",
            QPointF(opening.center().x() - 26, opening.bottom() + 22));
  c.Note(QRectF(20, 164, 200, 30), "The doors slide on the frame around the cabinet opening.", 10);
  return c.Done();
}

// A section through the front of the bottle cooler: frame, rib, ledge and front lip.
QPixmap FrameAndLip() {
  Canvas c;
  c.Title("Door frame and front lip");
  const QRectF wall(30, 70, 34, 110);
  c.Box(wall, kSteel);
  c.Foam(wall.adjusted(4, 4, -4, 0));
  const QRectF frame(30, 56, 120, 14);
  c.Box(frame, kFrame);
  c.Box(QRectF(80, 44, 110, 10), kDoorFace, 1.6);
  c.Note(QRectF(150, 56, 86, 14), "sliding door", 10);
  c.Box(QRectF(112, 54, 6, 4), kGasket, 1.0);
  c.Note(QRectF(120, 84, 110, 26), "rib under the frame on the breaker ledge", 9);
  c.Measure(QPointF(30, 36), QPointF(150, 36), "frame width", QPointF(56, 32));
  c.Measure(QPointF(30, 190), QPointF(64, 190), "front lip", QPointF(70, 194));
  c.Note(QRectF(76, 140, 160, 28), "lip: from the cabinet front to the inside of the opening", 9);
  return c.Done();
}

// The milk cooler: front view with the lower door, or a side section with both doors.
QPixmap MilkCooler(bool section) {
  Canvas c;
  c.Title(section ? "Milk cooler (side section)" : "Milk cooler (front view)");
  const QRectF body(40, 50, 160, 120);
  if (!section) {
    c.Box(body, kSteel, 2);
    const QRectF door(body.left() + 10, body.top(), body.width() - 20, 50);
    c.Box(door, kDoorFace, 1.8);
    c.Handle(QPointF(door.center().x() - 12, door.bottom() - 10), 0);
    c.Measure(QPointF(door.right() + 14, door.top()), QPointF(door.right() + 14, door.bottom()),
              "door height", QPointF(door.center().x() - 30, door.bottom() + 18));
    c.Note(QRectF(40, 174, 160, 22), "the door lifts to reach the cases", 10);
    return c.Done();
  }
  c.Box(body, kSteel, 2);
  c.Foam(body.adjusted(4, 4, -4, -4));
  c.Box(body.adjusted(12, 12, -12, -12), Qt::white);
  c.Box(QRectF(body.left() - 6, body.top(), 10, 46), kDoorFace, 1.6);
  c.Box(QRectF(body.right() - 4, body.top(), 10, 46), kDoorFace, 1.6);
  c.Note(QRectF(0, 40, 40, 30), "front door", 9);
  c.Note(QRectF(200, 40, 40, 44), "back panel (none for one door)", 8);
  return c.Done();
}

// Two half doors, one over the other, closing on a horizontal mullion.
QPixmap HalfDoorMullion() {
  Canvas c;
  c.Title("Half-door mullion overlap");
  const QRectF upper(60, 34, 90, 70);
  const QRectF lower(60, 110, 90, 70);
  const QRectF mullion(54, 98, 102, 18);
  c.Box(mullion, kFoam);
  c.Box(upper, kDoorFace, 1.8);
  c.Box(lower, kDoorFace, 1.8);
  c.Measure(QPointF(170, mullion.top()), QPointF(170, mullion.bottom()), "height",
            QPointF(176, mullion.center().y() + 4));
  c.Measure(QPointF(40, upper.bottom()), QPointF(40, lower.top()), "",
            QPointF());
  c.Note(QRectF(2, 120, 56, 30), "half-door separation", 9);
  return c.Done();
}

// Top section through two doors side by side and the vertical mullion between them.
QPixmap VerticalMullion() {
  Canvas c;
  c.Title("Vertical mullion (top section)");
  const QRectF mullion(105, 60, 30, 60);
  c.Box(mullion, kSteel);
  c.Foam(mullion.adjusted(3, 3, -3, -3));
  c.Box(QRectF(20, 48, 88, 12), kDoorFace, 1.6);
  c.Box(QRectF(132, 48, 88, 12), kDoorFace, 1.6);
  c.Box(QRectF(100, 58, 6, 4), kGasket, 1.0);
  c.Box(QRectF(134, 58, 6, 4), kGasket, 1.0);
  c.Measure(QPointF(mullion.left(), 134), QPointF(mullion.right(), 134), "width",
            QPointF(mullion.left() - 2, 150));
  c.Measure(QPointF(150, mullion.top()), QPointF(150, mullion.bottom()), "thickness",
            QPointF(156, mullion.center().y() + 4));
  c.Note(QRectF(10, 160, 220, 30), "Dimensions include the metal liner.", 10);
  return c.Done();
}

// The base model from the front: its doors and the door over the compressor compartment.
QPixmap BaseModel(bool details) {
  Canvas c;
  c.Title(details ? "Door over the compressor compartment" : "Base model");
  if (details) {
    const QRectF door(60, 60, 110, 70);
    c.Box(door, kDoorFace, 2);
    c.Handle(QPointF(door.left() + 30, door.top() + 12), 0);
    c.Measure(QPointF(door.left(), door.bottom() + 12), QPointF(door.right(), door.bottom() + 12),
              "width", QPointF(door.center().x() - 14, door.bottom() + 28));
    c.Measure(QPointF(door.left() - 12, door.top()), QPointF(door.left() - 12, door.bottom()),
              "height", QPointF(8, door.center().y() + 4));
    c.Box(QRectF(door.right() + 6, door.top() - 10, 12, door.height() + 20), kSteel);
    c.Note(QRectF(180, 40, 58, 30), "mullion width", 9);
    c.Note(QRectF(20, 166, 200, 30), "A drawer counts as a door.", 10);
    return c.Done();
  }
  const QRectF body(20, 60, 200, 100);
  c.Box(body, kSteel, 2);
  const QRectF compartment(body.left() + 6, body.top() + 30, 60, body.height() - 36);
  c.Box(compartment, QColor(205, 205, 205));
  c.Note(compartment, "compressor", 9);
  c.Box(QRectF(compartment.left(), body.top() + 6, 60, 20), kHot.lighter(180), 1.6);
  for (int i = 0; i < 2; ++i) {
    c.Box(QRectF(body.left() + 74 + i * 64, body.top() + 6, 58, body.height() - 12), kDoorFace);
  }
  c.Note(QRectF(2, 30, 120, 26), "door over the compressor compartment", 9);
  return c.Done();
}

}  // namespace

QPixmap DrawDoorPicture(int resourceId) {
  switch (resourceId) {
    case 410:
      return HingedDoor(false);
    case 411:
      return HingedDoor(true);
    case 522:
      return SlidingDoors();
    case 523:
      return FrameAndLip();
    case 413:
      return MilkCooler(true);
    case 414:
      return MilkCooler(false);
    case 454:
      return HalfDoorMullion();
    case 457:
      return VerticalMullion();
    case 483:
      return BaseModel(false);
    case 484:
      return BaseModel(true);
    default:
      return {};
  }
}
