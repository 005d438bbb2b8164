// The nine cabinet types as front elevations in oblique projection: the chooser with all nine
// (each inside the rectangle a click selects it by), and one large picture per type.
#include <array>

#include "core/CabinetTypes.h"
#include "resources/pictures/PictureDrawing.h"

namespace {

struct CabinetArt {
  int resourceId;
  int width;
  int height;
};

// By cabinet type 1 to 9.
constexpr std::array<CabinetArt, 9> kCabinets = {{
    {356, 300, 400},
    {354, 300, 400},
    {357, 340, 410},
    {353, 411, 300},
    {352, 411, 257},
    {349, 380, 300},
    {351, 380, 290},
    {350, 330, 300},
    {348, 300, 410},
}};

// The chooser's rectangles of types 1 to 9 in picture pixels: the view's click zones moved by
// the picture's offset from the work-area centre (271, 262).
constexpr std::array<std::array<int, 4>, 9> kChooserZones = {{
    {28, 10, 161, 150},
    {204, 10, 333, 150},
    {383, 10, 498, 150},
    {7, 180, 175, 305},
    {207, 180, 340, 305},
    {375, 180, 527, 305},
    {12, 335, 165, 470},
    {190, 335, 350, 470},
    {400, 335, 500, 470},
}};

void Door(QPainter& painter, const QRectF& door, bool glass, bool handleLeft) {
  painter.setBrush(kSteel);
  painter.drawRect(door);
  if (glass) {
    const qreal m = std::max<qreal>(3.0, door.width() * 0.09);
    const QRectF pane = door.adjusted(m, m, -m, -m);
    painter.setBrush(kGlass);
    painter.drawRect(pane);
    // Shelves seen through the glass.
    painter.save();
    painter.setPen(QPen(QColor(120, 150, 180), 1));
    for (int i = 1; i < 4; ++i) {
      const qreal y = pane.top() + pane.height() * i / 4.0;
      painter.drawLine(QPointF(pane.left() + 2, y), QPointF(pane.right() - 2, y));
    }
    painter.restore();
  }
  const qreal hx =
      handleLeft ? door.left() + door.width() * 0.06 : door.right() - door.width() * 0.1;
  painter.setBrush(kLine);
  painter.drawRect(QRectF(hx, door.center().y() - door.height() * 0.12, door.width() * 0.04 + 1,
                          door.height() * 0.24));
}

void Louvres(QPainter& painter, const QRectF& grille) {
  painter.setBrush(QColor(200, 204, 212));
  painter.drawRect(grille);
  for (qreal x = grille.left() + 4; x < grille.right() - 2; x += 5) {
    painter.drawLine(QPointF(x, grille.top() + 2), QPointF(x, grille.bottom() - 2));
  }
}

// Body with its top and right side in oblique projection; returns the front face.
QRectF Body(QPainter& painter, const QRectF& box, qreal depthShare) {
  const qreal d = box.width() * depthShare;
  const QRectF front(box.left(), box.top() + d, box.width() - d, box.height() - d);
  const QPointF top[] = {front.topLeft(), front.topLeft() + QPointF(d, -d),
                         front.topRight() + QPointF(d, -d), front.topRight()};
  const QPointF side[] = {front.topRight(), front.topRight() + QPointF(d, -d),
                          front.bottomRight() + QPointF(d, -d), front.bottomRight()};
  painter.setBrush(QColor(214, 218, 226));
  painter.drawPolygon(top, 4);
  painter.setBrush(QColor(190, 196, 206));
  painter.drawPolygon(side, 4);
  painter.setBrush(kSteel);
  painter.drawRect(front);
  return front;
}

void CoilHousing(QPainter& painter, const QRectF& housing) {
  painter.setBrush(QColor(205, 210, 220));
  painter.drawRect(housing);
  painter.save();
  painter.setPen(QPen(kCoil, 1));
  for (qreal x = housing.left() + 4; x < housing.right() - 2; x += 4) {
    painter.drawLine(QPointF(x, housing.top() + 3), QPointF(x, housing.bottom() - 3));
  }
  painter.restore();
}

// Draws a cabinet of a type into a box; the drawing scales with the box.
void DrawCabinet(QPainter& painter, const QRectF& box, int type) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLine, box.width() > 200 ? 1.6 : 1.0));
  const QRectF front = Body(painter, box, type == CabinetType::bottleCooler ? 0.22 : 0.12);
  const qreal w = front.width();
  const qreal h = front.height();
  const qreal base = h * (type == CabinetType::rollInCoilHousing ? 0.0 : 0.1);
  const QRectF grille(front.left() + w * 0.05, front.bottom() - base + h * 0.015, w * 0.9,
                      base - h * 0.03);
  switch (type) {
    case CabinetType::uprightCoilHousing: {
      const QRectF housing(front.left(), front.top(), w, h * 0.14);
      CoilHousing(painter, housing);
      Door(painter, QRectF(front.left() + w * 0.06, housing.bottom() + h * 0.02, w * 0.88, h * 0.7),
           true, false);
      Louvres(painter, grille);
      break;
    }
    case CabinetType::uprightInteriorCoil: {
      Door(painter, QRectF(front.left() + w * 0.06, front.top() + h * 0.04, w * 0.88, h * 0.82),
           false, false);
      painter.save();
      painter.setPen(QPen(kCoil, 1, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(front.left() + w * 0.18, front.top() + h * 0.08, w * 0.64, h * 0.1));
      painter.restore();
      Louvres(painter, grille);
      break;
    }
    case CabinetType::rollInCoilHousing: {
      const QRectF housing(front.left(), front.top(), w, h * 0.12);
      CoilHousing(painter, housing);
      const qreal top = housing.bottom() + h * 0.02;
      Door(painter, QRectF(front.left() + w * 0.04, top, w * 0.45, front.bottom() - top), false,
           false);
      Door(painter, QRectF(front.left() + w * 0.51, top, w * 0.45, front.bottom() - top), false,
           true);
      break;
    }
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: {
      const int columns = type == CabinetType::backBar ? 3 : 2;
      const qreal top = front.top() + h * (type == CabinetType::worktop ? 0.12 : 0.06);
      if (type == CabinetType::worktop) {
        painter.setBrush(QColor(170, 176, 188));
        painter.drawRect(QRectF(front.left() - w * 0.02, front.top(), w * 1.04, h * 0.08));
      }
      const qreal doorHeight = front.bottom() - base - top - h * 0.03;
      for (int c = 0; c < columns; ++c) {
        const qreal left = front.left() + w * 0.04 + c * (w * 0.92 / columns);
        const QRectF cell(left, top, w * 0.92 / columns - w * 0.02, doorHeight);
        if (type == CabinetType::baseModel) {
          for (int r = 0; r < 2; ++r) {
            const QRectF drawer(cell.left(), cell.top() + r * cell.height() / 2, cell.width(),
                                cell.height() / 2 - h * 0.02);
            painter.setBrush(kSteel);
            painter.drawRect(drawer);
            painter.setBrush(kLine);
            painter.drawRect(QRectF(drawer.center().x() - drawer.width() * 0.2, drawer.top() + 4,
                                    drawer.width() * 0.4, 2));
          }
        } else {
          Door(painter, cell, type == CabinetType::backBar, c % 2 == 1);
        }
      }
      Louvres(painter, grille);
      break;
    }
    case CabinetType::bottleCooler: {
      // Sliding lids on the top face, a plain front with the machine grille.
      const qreal d = box.width() * 0.22;
      painter.setBrush(kGlass);
      for (int i = 0; i < 2; ++i) {
        const qreal x0 = front.left() + w * (0.05 + i * 0.47);
        const QPointF lid[] = {{x0 + d * 0.2, front.top() - d * 0.2},
                               {x0 + d * 0.8, front.top() - d * 0.8},
                               {x0 + d * 0.8 + w * 0.42, front.top() - d * 0.8},
                               {x0 + d * 0.2 + w * 0.42, front.top() - d * 0.2}};
        painter.drawPolygon(lid, 4);
      }
      Louvres(painter,
              QRectF(front.left() + w * 0.6, front.bottom() - h * 0.3, w * 0.35, h * 0.22));
      break;
    }
    case CabinetType::milkCooler: {
      const qreal top = front.top() + h * 0.06;
      Door(painter, QRectF(front.left() + w * 0.05, top, w * 0.9, h * 0.72), false, false);
      painter.save();
      painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      for (int i = 0; i < 2; ++i) {
        painter.drawRect(
            QRectF(front.left() + w * (0.15 + 0.38 * i), top + h * 0.4, w * 0.3, h * 0.28));
      }
      painter.restore();
      Louvres(painter, grille);
      break;
    }
    case CabinetType::overUnder: {
      const qreal split = front.top() + h * 0.48;
      Door(painter,
           QRectF(front.left() + w * 0.06, front.top() + h * 0.04, w * 0.88,
                  split - front.top() - h * 0.06),
           true, false);
      painter.setBrush(QColor(170, 176, 188));
      painter.drawRect(QRectF(front.left(), split - h * 0.015, w, h * 0.03));
      Door(painter,
           QRectF(front.left() + w * 0.06, split + h * 0.03, w * 0.88,
                  front.bottom() - base - split - h * 0.05),
           false, false);
      Louvres(painter, grille);
      break;
    }
    default:
      break;
  }
  painter.restore();
}

QString Name(int type) {
  return QString::fromLatin1(CabinetTypeName(type, CabinetNameStyle::titled));
}

QPixmap Chooser() {
  QPixmap pixmap = BlankCanvas(542, 523);
  QPainter painter(&pixmap);
  for (const int type : kCabinetTypes) {
    const auto& z = kChooserZones[static_cast<std::size_t>(type - 1)];
    const QRectF zone(z[0], z[1], z[2] - z[0], z[3] - z[1]);
    const QRectF label(zone.left(), zone.bottom() - 26, zone.width(), 26);
    const QRectF art(zone.left() + 6, zone.top() + 4, zone.width() - 12, zone.height() - 34);
    // Keep each cabinet's own proportions inside its cell.
    const auto& cabinet = kCabinets[static_cast<std::size_t>(type - 1)];
    const qreal scale = std::min(art.width() / cabinet.width, art.height() / cabinet.height);
    const QSizeF size(cabinet.width * scale, cabinet.height * scale);
    const QRectF fitted(art.center().x() - size.width() / 2, art.bottom() - size.height(),
                        size.width(), size.height());
    DrawCabinet(painter, fitted, type);
    CaptionIn(painter, label, QString::number(type) + "  " + Name(type), 10, true);
  }
  CaptionIn(painter, QRectF(0, 480, 542, 36), "Click on an image to select the cabinet type", 15,
            true, kPanelText);
  return pixmap;
}

QPixmap LargeCabinet(int type) {
  const auto& cabinet = kCabinets[static_cast<std::size_t>(type - 1)];
  QPixmap pixmap = BlankCanvas(cabinet.width, cabinet.height);
  QPainter painter(&pixmap);
  CaptionIn(painter, QRectF(0, 2, cabinet.width, 34),
            "Type " + QString::number(type) + ": " + Name(type), 15, true);
  const QRectF art(cabinet.width * 0.12, 40, cabinet.width * 0.76, cabinet.height - 52);
  DrawCabinet(painter, art, type);
  return pixmap;
}

}  // namespace

QPixmap DrawCabinetPicture(int resourceId) {
  if (resourceId == 358) return Chooser();
  if (resourceId == 427) {
    // The program's icon.
    QPixmap icon = BlankCanvas(32, 32);
    QPainter painter(&icon);
    DrawCabinet(painter, QRectF(4, 1, 24, 30), CabinetType::uprightCoilHousing);
    return icon;
  }
  for (std::size_t i = 0; i < kCabinets.size(); ++i) {
    if (kCabinets[i].resourceId == resourceId) return LargeCabinet(static_cast<int>(i) + 1);
  }
  return {};
}
