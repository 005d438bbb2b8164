#include "resources/cabinetinput/HeatLeakPictures.h"

#include <array>

#include "resources/pictures/PictureDrawing.h"

namespace {

struct EdgeArt {
  int resourceId;
  const char* title;
  const char* closure;  // what closes the opening
  const char* seal;     // what seals it
  bool breakerMarked;   // else the seal is marked
};

constexpr std::array<EdgeArt, 5> kArt = {{
    {475, "Thermal break", "Door", "Gasket", true},
    {476, "Gasket", "Door", "Gasket", false},
    {478, "Milk cooler thermal break", "Door", "Gasket", true},
    {524, "Bottle cooler wiper", "Sliding lid", "Wiper", false},
    {525, "Bottle cooler thermal break", "Sliding lid", "Wiper", true},
}};

const QColor kInsulation(250, 226, 150);
const QColor kMuted(120, 125, 135);

// A section through the end of a cabinet wall and the door or lid that closes on it: shell on
// the room side, foam, liner on the cabinet side; the breaker strip bridges shell and liner at
// the opening, the seal sits between breaker and door.
QPixmap EdgeSection(const EdgeArt& art) {
  QPixmap pixmap = BlankCanvas(255, 210);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  CaptionIn(painter, QRectF(0, 2, 255, 18), art.title, 12, true);

  const double shell = 70;
  const double liner = 140;
  const double face = 128;  // the wall's end, where the opening is
  const QColor breakerColor = art.breakerMarked ? kHot : kMuted;
  const QColor sealColor = art.breakerMarked ? kMuted : kHot;

  painter.setPen(Qt::NoPen);
  painter.setBrush(kInsulation);
  painter.drawRect(QRectF(shell, 26, liner - shell, face - 26));
  painter.setBrush(QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
  painter.drawRect(QRectF(shell, 26, liner - shell, face - 26));
  painter.setPen(QPen(kLine, 2.5));
  painter.drawLine(QPointF(shell, 26), QPointF(shell, face - 4));
  painter.setPen(QPen(QColor(150, 170, 200), 2.5));
  painter.drawLine(QPointF(liner, 26), QPointF(liner, face - 4));
  // The breaker strip across the end of the wall.
  painter.setPen(QPen(breakerColor, art.breakerMarked ? 3.5 : 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(shell, face - 4), QPointF(shell + 6, face));
  painter.drawLine(QPointF(shell + 6, face), QPointF(liner - 6, face));
  painter.drawLine(QPointF(liner - 6, face), QPointF(liner, face - 4));
  // The seal between the wall's face and the door.
  painter.setPen(QPen(sealColor, art.breakerMarked ? 1.5 : 2.5));
  painter.setBrush(art.breakerMarked ? QColor(225, 225, 230) : QColor(250, 215, 205));
  painter.drawRoundedRect(QRectF(shell + 14, face + 1, 34, 11), 5, 5);
  // The door or lid across the opening, reaching into the room.
  painter.setPen(QPen(kLine, 1.5));
  painter.setBrush(kSteel);
  painter.drawRect(QRectF(shell - 30, face + 12, liner + 60 - shell, 26));

  // The heat path that the marked part carries.
  painter.setPen(QPen(kHot, 1.5, Qt::DashLine));
  if (art.breakerMarked) {
    painter.drawLine(QPointF(shell - 24, face - 14), QPointF(shell + 4, face - 2));
    painter.drawLine(QPointF(liner - 4, face - 2), QPointF(liner + 26, face - 14));
  } else {
    painter.drawLine(QPointF(shell - 24, face + 6), QPointF(shell + 60, face + 6));
    painter.drawLine(QPointF(shell + 60, face + 6), QPointF(liner + 26, face - 14));
  }

  CaptionIn(painter, QRectF(4, 40, 60, 30), "Room", 10, true, kHot);
  CaptionIn(painter, QRectF(liner + 8, 40, 100, 30), "Cabinet interior", 10, true, kCold);
  CaptionIn(painter, QRectF(shell, 50, liner - shell, 30), "Insulation", 9);
  CaptionIn(painter, QRectF(4, 86, 64, 24), "Outer shell", 9);
  CaptionIn(painter, QRectF(liner + 8, 86, 80, 24), "Inner liner", 9);
  CaptionIn(painter, QRectF(liner + 4, face - 6, 108, 16), art.seal, 10, !art.breakerMarked,
            sealColor);
  CaptionIn(painter, QRectF(60, face + 42, 140, 16), art.closure, 10, false);
  CaptionIn(painter, QRectF(4, face + 58, 247, 18), "Thermal break at the cabinet opening", 10,
            art.breakerMarked, breakerColor);
  return pixmap;
}

}  // namespace

QPixmap DrawHeatLeakPicture(int resourceId) {
  for (const EdgeArt& art : kArt) {
    if (art.resourceId == resourceId) return EdgeSection(art);
  }
  return {};
}
