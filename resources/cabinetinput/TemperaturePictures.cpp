#include "resources/cabinetinput/TemperaturePictures.h"

#include <array>

#include "core/CabinetTypes.h"
#include "resources/pictures/PictureDrawing.h"
#include "resources/pictures/Pictures.h"

namespace {

struct TemperatureArt {
  int resourceId;
  int type;          // the cabinet drawn
  int largePicture;  // the main view's drawing of that type
};

constexpr std::array<TemperatureArt, 8> kArt = {{
    {394, 1, 356},
    {393, 2, 354},
    {398, 4, 353},
    {401, 5, 352},
    {405, 6, 349},
    {403, 7, 351},
    {407, 8, 350},
    {392, 9, 348},
}};

// A label in a white box with a leader line to the point it names.
void Callout(QPainter& painter, const QRectF& box, const QString& text, QPointF target,
             const QColor& color) {
  painter.save();
  painter.setPen(QPen(color, 1.2));
  const QPointF from(box.center().x(), target.y() < box.top() ? box.top() : box.bottom());
  painter.drawLine(from, target);
  painter.setBrush(color);
  painter.drawEllipse(target, 2.5, 2.5);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(box, 3, 3);
  painter.restore();
  CaptionIn(painter, box, text, 10, true, color);
}

QPixmap TemperaturePicture(const TemperatureArt& art) {
  QPixmap pixmap = BlankCanvas(240, 200);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The main view's drawing without its caption, fitted in the middle.
  const QPixmap large = DrawPicture(art.largePicture);
  const QRectF source(large.width() * 0.08, 38, large.width() * 0.84, large.height() - 44);
  const QRectF room(60, 30, 120, 130);
  const double scale =
      std::min(room.width() / source.width(), room.height() / source.height());
  const QSizeF size(source.width() * scale, source.height() * scale);
  const QRectF cabinet(room.center().x() - size.width() / 2, room.bottom() - size.height(),
                       size.width(), size.height());
  painter.drawPixmap(cabinet, large, source);

  // The room air is taken beside the cabinet, clear of its walls.
  Callout(painter, QRectF(4, 4, 70, 18), "Room air",
          QPointF(cabinet.left() - 14, cabinet.top() + size.height() * 0.4), kHot);
  // Every type drawn keeps its machine below the storage space.
  const QPointF machine(cabinet.right() - size.width() * 0.2, cabinet.bottom() - 6);
  Callout(painter, QRectF(130, 176, 106, 18), "Compressor", machine, QColor(90, 90, 90));
  if (art.type == CabinetType::overUnder) {
    Callout(painter, QRectF(170, 4, 66, 18), "Upper",
            QPointF(cabinet.center().x(), cabinet.top() + size.height() * 0.25), kCold);
    Callout(painter, QRectF(4, 176, 66, 18), "Lower",
            QPointF(cabinet.center().x(), cabinet.top() + size.height() * 0.68), kCold);
  } else {
    Callout(painter, QRectF(170, 4, 66, 18), "Cabinet", cabinet.center(), kCold);
  }
  return pixmap;
}

}  // namespace

QPixmap DrawTemperaturePicture(int resourceId) {
  for (const TemperatureArt& art : kArt) {
    if (art.resourceId == resourceId) return TemperaturePicture(art);
  }
  return {};
}
