#include "resources/cabinetinput/CabinetInputPictures.h"

#include "core/CabinetTypes.h"
#include "resources/cabinetinput/CabinetDrawing.h"

#include <QPainterPath>
#include <array>
#include <cmath>

#include "resources/pictures/PictureDrawing.h"
#include "resources/pictures/Pictures.h"

namespace {

struct TypeArt {
  int largePicture;       // the main view's picture of the type
  double widthPerHeight;  // front view proportions
  bool passThru;          // depth taken between the front and back faces
};

// By cabinet type 1 to 9.
constexpr std::array<TypeArt, 9> kTypes = {{
    {356, 0.55, true},
    {354, 0.55, true},
    {357, 0.75, true},
    {353, 2.0, false},
    {352, 1.9, false},
    {349, 1.8, false},
    {351, 1.9, false},
    {350, 1.3, false},
    {348, 0.55, true},
}};

// Picture ids of the dimension dialogs by type 1 to 9, and of the wall dialogs by type 4 to 8.
constexpr std::array<int, 9> kDimensionPictures = {439, 437, 443, 497, 498, 431, 430, 489, 436};
constexpr std::array<int, 5> kWallPictures = {365, 363, 359, 361, 367};

const QColor kCompressor(205, 205, 205);

const TypeArt& ArtOf(int type) {
  return kTypes[static_cast<std::size_t>(type - 1)];
}

// The nine types, each drawn inside its click target, with its number.
QPixmap TypeChooser() {
  QPixmap pixmap = BlankCanvas(250, 211);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const int type : kCabinetTypes) {
    const auto& t = kTypeTargets[static_cast<std::size_t>(type - 1)];
    const QRectF target(t[0] - kTypePictureLeft, t[1] - kTypePictureTop, t[2] - t[0], t[3] - t[1]);
    painter.setPen(QPen(QColor(190, 200, 215), 1));
    painter.setBrush(QColor(246, 249, 253));
    painter.drawRoundedRect(target.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The main view's drawing of the type, without its caption line.
    const QPixmap large = DrawPicture(ArtOf(type).largePicture);
    const QRectF art(large.width() * 0.08, 38, large.width() * 0.84, large.height() - 44);
    const QRectF room = target.adjusted(3, 10, -3, -2);
    const double scale = std::min(room.width() / art.width(), room.height() / art.height());
    const QSizeF size(art.width() * scale, art.height() * scale);
    const QRectF fitted(room.center().x() - size.width() / 2, room.bottom() - size.height(),
                        size.width(), size.height());
    painter.drawPixmap(fitted, large, art);
    painter.setFont(PictureFont(9, true));
    painter.setPen(kPanelText);
    painter.drawText(QRectF(target.left() + 3, target.top() + 1, 12, 10), Qt::AlignLeft,
                     QString::number(type));
  }
  return pixmap;
}

}  // namespace

// A dimension line between two points, set off by extension lines, with its label midway.
void Dimension(QPainter& painter, QPointF a, QPointF b, QPointF offset, const QString& label) {
  painter.save();
  painter.setPen(QPen(kHot, 1));
  const QPointF a2 = a + offset;
  const QPointF b2 = b + offset;
  painter.setPen(QPen(kHot, 1, Qt::DotLine));
  painter.drawLine(a, a2);
  painter.drawLine(b, b2);
  painter.setPen(QPen(kHot, 1.2));
  painter.drawLine(a2, b2);
  Arrowhead(painter, a2, b2);
  Arrowhead(painter, b2, a2);
  if (label.isEmpty()) {
    painter.restore();
    return;
  }
  const QPointF mid = (a2 + b2) / 2;
  const QRectF box(mid.x() - 40, mid.y() - 9, 80, 18);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  const QFontMetricsF metrics(PictureFont(12, true));
  const double w = metrics.horizontalAdvance(label) + 6;
  painter.drawRect(QRectF(mid.x() - w / 2, mid.y() - 8, w, 16));
  painter.restore();
  CaptionIn(painter, box, label, 12, true, kHot);
}

void Hatched(QPainter& painter, const QRectF& box, const QString& label) {
  painter.save();
  painter.setPen(QPen(kLine, 1));
  painter.setBrush(kCompressor);
  painter.drawRect(box);
  painter.setBrush(QBrush(QColor(150, 150, 150), Qt::FDiagPattern));
  painter.drawRect(box);
  painter.restore();
  CaptionIn(painter, box.adjusted(1, 2, -1, -2), label, 8, true);
}

void Label(QPainter& painter, const QRectF& box, const QString& text, int size) {
  CaptionIn(painter, box, text, size, false, kPanelText);
}

namespace {

// Front view of the type: the insulated body with its doors, housings and compartments.
void FrontView(QPainter& painter, const QRectF& body, int type, bool walls) {
  painter.save();
  painter.setPen(QPen(kLine, 1.5));
  painter.setBrush(kSteel);
  painter.drawRect(body);
  const double w = body.width();
  const double h = body.height();
  QRectF doors = body.adjusted(w * 0.05, h * 0.05, -w * 0.05, -h * 0.05);
  if (type == CabinetType::backBar || type == CabinetType::worktop ||
      type == CabinetType::baseModel) {
    const QRectF compressor(body.right() - w * 0.28, body.top(), w * 0.28, body.height());
    Hatched(painter, compressor, walls ? "Compressor compartment walls" : "Compressor compartment");
    doors.setRight(compressor.left() - w * 0.03);
  }
  if (type == CabinetType::overUnder) {
    const double split = body.top() + h * 0.47;
    painter.setBrush(kCompressor);
    painter.drawRect(QRectF(body.left(), split - 3, w, 6));
    Label(painter, QRectF(body.left(), body.top() + h * 0.15, w, 20), "Upper section");
    Label(painter, QRectF(body.left(), body.top() + h * 0.65, w, 20), "Lower section");
  } else if (type == CabinetType::bottleCooler) {
    // Sliding glass lids seen edge-on along the top.
    painter.setBrush(kGlass);
    painter.drawRect(QRectF(body.left() + w * 0.04, body.top() - 8, w * 0.48, 6));
    painter.drawRect(QRectF(body.left() + w * 0.48, body.top() - 14, w * 0.48, 6));
    Label(painter, QRectF(body.left(), body.top() - 34, w, 18), "Sliding doors (lids)");
  } else {
    const int count = type == CabinetType::backBar
                          ? 2
                          : (type == CabinetType::rollInCoilHousing ||
                                     type == CabinetType::worktop || type == CabinetType::baseModel
                                 ? 2
                                 : 1);
    for (int i = 0; i < count; ++i) {
      const double cw = doors.width() / count;
      const QRectF door(doors.left() + i * cw + 2, doors.top(), cw - 4, doors.height());
      painter.setBrush(type == CabinetType::uprightCoilHousing || type == CabinetType::backBar
                           ? kGlass
                           : kSteel);
      if (type == CabinetType::baseModel) {
        painter.drawRect(QRectF(door.left(), door.top(), door.width(), door.height() / 2 - 2));
        painter.drawRect(
            QRectF(door.left(), door.center().y() + 2, door.width(), door.height() / 2 - 2));
      } else {
        painter.drawRect(door);
      }
    }
  }
  if (type == CabinetType::uprightInteriorCoil) {
    painter.setPen(QPen(kCoil, 1.4, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const QRectF coil(body.left() + w * 0.2, body.top() + h * 0.08, w * 0.6, h * 0.1);
    painter.drawRect(coil);
    Label(painter, coil.translated(0, coil.height() + 2), "Interior coil", 10);
  }
  painter.restore();
  if (type == CabinetType::uprightCoilHousing || type == CabinetType::rollInCoilHousing) {
    // The coil housing sits on top of the insulated cabinet and is not part of its height.
    const QRectF housing(body.left(), body.top() - 34, w, 30);
    painter.save();
    painter.setPen(QPen(kCoil, 1.2));
    painter.setBrush(QColor(222, 230, 242));
    painter.drawRect(housing);
    painter.restore();
    Label(painter, housing, "Coil housing (not in H)", 10);
  }
}

// Side section of the type: walls of skin, insulation and liner around the interior.
void SideSection(QPainter& painter, const QRectF& body, int type, bool walls) {
  InsulatedWalls(painter, body, 9);
  if (type == CabinetType::overUnder) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInsulation);
    const double split = body.top() + body.height() * 0.47;
    painter.drawRect(QRectF(body.left() + 9, split - 4, body.width() - 18, 8));
    painter.restore();
  }
  if (walls) {
    Label(painter, QRectF(body.center().x() - 50, body.top() - 20, 100, 16), "Top wall", 10);
    Label(painter, QRectF(body.center().x() - 50, body.bottom() + 2, 100, 16), "Bottom wall", 10);
    Label(painter, QRectF(body.right() + 2, body.center().y() - 20, 60, 40), "Back wall", 10);
    Label(painter, QRectF(body.left() - 46, body.center().y() - 20, 44, 40),
          type == CabinetType::bottleCooler ? "Front wall" : "Front", 10);
  } else {
    Label(painter, QRectF(body.left() - 50, body.top() + 4, 46, 30), "Front", 10);
    Label(painter, QRectF(body.right() + 4, body.top() + 4, 46, 30), "Back", 10);
  }
  if (!walls && ArtOf(type).passThru) {
    // Doors stand outside the depth.
    painter.save();
    painter.setPen(QPen(kLine, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(body.left() - 7, body.top() + 12, 5, body.height() - 24));
    painter.restore();
  }
}

// The wall layers magnified, with the two material thicknesses.
void WallDetail(QPainter& painter, const QRectF& box) {
  const double skin = 10;
  const QRectF outer(box.left() + 20, box.top() + 30, skin, box.height() - 70);
  const QRectF foam(outer.right(), outer.top(), 46, outer.height());
  const QRectF inner(foam.right(), outer.top(), skin, outer.height());
  painter.save();
  painter.setPen(QPen(kLine, 1.2));
  painter.setBrush(QColor(150, 155, 165));
  painter.drawRect(outer);
  painter.setBrush(kInsulation);
  painter.drawRect(foam);
  painter.setBrush(QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
  painter.drawRect(foam);
  painter.setBrush(QColor(215, 220, 228));
  painter.drawRect(inner);
  painter.restore();
  Label(painter, QRectF(box.left(), box.top() - 30, box.width(), 20), "Wall detail", 12);
  Dimension(painter, outer.topLeft(), outer.topRight(), QPointF(0, -6), "");
  Dimension(painter, inner.bottomLeft(), inner.bottomRight(), QPointF(0, 6), "");
  Label(painter, QRectF(outer.left() - 26, outer.bottom() + 12, 64, 44),
        "Exterior material thickness", 9);
  Label(painter, QRectF(inner.left() - 18, inner.bottom() + 12, 60, 44), "Inner material thickness",
        9);
  Label(painter, QRectF(foam.left(), foam.center().y() - 20, foam.width(), 40), "Insulation", 9);
  Label(painter, QRectF(box.left() - 4, outer.top() + 4, 24, 40), "Room", 9);
  Label(painter, QRectF(inner.right() + 2, outer.top() + 4, box.right() - inner.right(), 40),
        "Cabinet interior", 9);
}

QPixmap CabinetDetails(int type, bool walls) {
  const TypeArt& art = ArtOf(type);
  QPixmap pixmap = BlankCanvas(600, 416);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  CaptionIn(painter, QRectF(0, 4, 600, 26),
            QString("Type %1: %2 - %3")
                .arg(type)
                .arg(QString::fromLatin1(CabinetTypeName(type, CabinetNameStyle::picture)),
                     walls ? "walls" : "insulated cabinet dimensions"),
            15, true);

  // Front view, fitted to the left area by the type's proportions.
  const QRectF frontArea(50, 100, 220, 230);
  double fw = frontArea.width();
  double fh = fw / art.widthPerHeight;
  if (fh > frontArea.height()) {
    fh = frontArea.height();
    fw = fh * art.widthPerHeight;
  }
  const QRectF front(frontArea.center().x() - fw / 2, frontArea.bottom() - fh, fw, fh);
  Label(painter, QRectF(20, 40, 280, 18), "Front view", 12);
  FrontView(painter, front, type, walls);
  Dimension(painter, front.bottomLeft(), front.bottomRight(), QPointF(0, 24),
            type == CabinetType::backBar ? "W *" : "W");
  Dimension(painter, front.topLeft(), front.bottomLeft(), QPointF(-24, 0), "H");

  // Side section at the same height scale.
  const double depthShare =
      type == CabinetType::bottleCooler ? 0.55 : (art.widthPerHeight > 1 ? 0.5 : 0.75);
  const double sd = std::min(120.0, fh * depthShare / (art.widthPerHeight > 1 ? 1 : 1.3));
  const QRectF side(355 - sd / 2, front.top(), sd, fh);
  Label(painter, QRectF(280, 40, 150, 18), "Side section", 12);
  SideSection(painter, side, type, walls);
  Dimension(painter, side.bottomLeft(), side.bottomRight(), QPointF(0, walls ? 36 : 24),
            art.passThru ? "D *" : "D");

  WallDetail(painter, QRectF(470, 70, 125, 270));

  QString note;
  if (walls) {
    note = "Each wall: exterior material, insulation and inner material.";
    if (type == CabinetType::backBar || type == CabinetType::worktop ||
        type == CabinetType::baseModel) {
      note += " The compressor compartment walls separate it from the refrigerated volume.";
    }
  } else if (art.passThru) {
    note =
        "* D is taken from the front face to the back face of the cabinet, not including "
        "front or back doors.";
  } else if (type == CabinetType::backBar) {
    note = "* W includes the compressor compartment, which is not part of the refrigerated volume.";
  } else {
    note = "H, W and D are the outside dimensions of the insulated cabinet.";
  }
  CaptionIn(painter, QRectF(20, 370, 560, 40), note, 12, false, kPanelText);
  return pixmap;
}

}  // namespace

QPixmap DrawCabinetInputPicture(int resourceId) {
  if (resourceId == 325) return TypeChooser();
  for (std::size_t i = 0; i < kDimensionPictures.size(); ++i) {
    if (kDimensionPictures[i] == resourceId) return CabinetDetails(static_cast<int>(i) + 1, false);
  }
  for (std::size_t i = 0; i < kWallPictures.size(); ++i) {
    if (kWallPictures[i] == resourceId) return CabinetDetails(static_cast<int>(i) + 4, true);
  }
  return {};
}
