// The refrigeration cycle with a liquid-suction interchanger, each component inside the
// rectangle a click selects it by, and the figure shown while a run calculates or writes.
#include <QPainterPath>

#include "resources/pictures/PictureDrawing.h"

namespace {

// Component rectangles in picture pixels: the view's click zones moved by the picture's offset
// from the work-area centre (250, 275).
const QRectF kCondenser(202, 168, 105, 33);
const QRectF kEvaporator(202, 351, 105, 35);
const QRectF kCompressor(357, 199, 34, 53);
const QRectF kInterchanger(137, 254, 34, 63);

void Coil(QPainter& painter, const QRectF& box, const QColor& color, const QString& name,
          bool captionAbove) {
  painter.setBrush(QColor(245, 247, 250));
  painter.drawRect(box);
  painter.save();
  painter.setPen(QPen(color, 1.4));
  QPainterPath path(QPointF(box.right() - 4, box.top() + 6));
  const int passes = 6;
  for (int i = 0; i < passes; ++i) {
    const qreal x = box.right() - 4 - (box.width() - 8) * (i + 1) / passes;
    const qreal y = i % 2 == 0 ? box.bottom() - 6 : box.top() + 6;
    path.lineTo(x, y);
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
  const qreal captionTop = captionAbove ? box.top() - 17 : box.bottom() + 1;
  CaptionIn(painter, QRectF(box.left() - 20, captionTop, box.width() + 40, 16), name, 12, true);
}

void Fan(QPainter& painter, const QPointF& centre) {
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, 13, 13);
  for (int i = 0; i < 3; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(120.0 * i);
    painter.setBrush(QColor(180, 190, 205));
    painter.drawEllipse(QPointF(0, -6), 3.5, 6);
    painter.restore();
  }
}

void StatePoint(QPainter& painter, const QPointF& at, int number) {
  painter.save();
  painter.setBrush(QColor(255, 250, 210));
  painter.setPen(QPen(kLine, 1));
  painter.drawEllipse(at, 8, 8);
  painter.setFont(PictureFont(9, true));
  painter.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter,
                   QString::number(number));
  painter.restore();
}

void Pipe(QPainter& painter, std::initializer_list<QPointF> points, const QColor& color) {
  painter.save();
  painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(std::data(points), static_cast<int>(points.size()));
  painter.restore();
}

QPixmap CycleDiagram(int evaporators) {
  QPixmap pixmap = BlankCanvas(500, 550);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLine, 1.4));
  CaptionIn(painter, QRectF(0, 10, 500, 28),
            evaporators == 1 ? "Refrigeration Cycle" : "Refrigeration Cycle, Two Evaporators", 17,
            true);

  // Discharge: compressor top to the condenser's right end.
  Pipe(painter, {{374, 199}, {374, 150}, {322, 150}, {322, 184}, {307, 184}}, kHot);
  // Liquid: condenser's left end down through the interchanger's liquid side to the valve.
  Pipe(painter, {{202, 184}, {148, 184}, {148, 254}}, kHot);
  Pipe(painter, {{148, 317}, {148, 410}}, kHot);
  // Valve outlet under the evaporator into its right end.
  Pipe(painter, {{148, 420}, {148, 430}, {330, 430}, {330, 369}, {307, 369}}, kCold);
  // Suction: evaporator's left end into the interchanger's suction side, then to the compressor.
  Pipe(painter, {{202, 369}, {162, 369}, {162, 317}}, kCold);
  Pipe(painter, {{162, 254}, {162, 226}, {357, 226}}, kCold);
  if (evaporators == 2) {
    // A second evaporator in series before the first.
    const QRectF second(202, 455, 105, 30);
    Pipe(painter, {{330, 430}, {330, 470}, {307, 470}}, kCold);
    Pipe(painter, {{202, 470}, {185, 470}, {185, 440}}, kCold);
    Coil(painter, second, kCold, "Second Evaporator", false);
  }

  Coil(painter, kCondenser, kHot, "Condenser", true);
  Coil(painter, kEvaporator, kCold, "Evaporator", false);
  Fan(painter, {254, 126});
  if (evaporators == 1) Fan(painter, {254, 458});

  // Compressor: a vertical shell.
  painter.setBrush(QColor(220, 224, 232));
  painter.drawRoundedRect(kCompressor, 12, 12);
  painter.drawText(QRectF(395, 212, 100, 20), Qt::AlignLeft | Qt::AlignVCenter, "Compressor");

  // Interchanger: two passages side by side in counterflow.
  painter.setBrush(QColor(240, 242, 246));
  painter.drawRect(kInterchanger);
  painter.drawLine(QPointF(155, 256), QPointF(155, 315));
  painter.drawText(QRectF(40, 276, 94, 20), Qt::AlignRight | Qt::AlignVCenter, "Interchanger");

  // Expansion device: a bow-tie valve.
  const QPointF valve[] = {{140, 410}, {156, 420}, {156, 410}, {140, 420}};
  painter.setBrush(Qt::white);
  painter.drawPolygon(valve, 4);
  painter.drawText(QRectF(40, 406, 94, 20), Qt::AlignRight | Qt::AlignVCenter, "Expansion");

  const QPointF points[] = {{374, 262}, {374, 165}, {322, 170}, {318, 196}, {190, 175},
                            {140, 230}, {140, 340}, {140, 395}, {200, 438}, {340, 400},
                            {190, 360}, {172, 340}, {172, 240}, {260, 216}, {348, 238}};
  for (int i = 0; i < 15; ++i) StatePoint(painter, points[i], i + 1);

  CaptionIn(painter, QRectF(0, 505, 500, 36), "Click on a component to enter its data", 15, true,
            kPanelText);
  return pixmap;
}

QPixmap RunFigure(const QString& caption, const QString& note) {
  QPixmap pixmap = BlankCanvas(313, 420);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLine, 1.6));
  // A cabinet beside a compressor, joined by the cycle's lines.
  painter.setBrush(kSteel);
  painter.drawRect(QRectF(60, 90, 110, 210));
  painter.setBrush(kGlass);
  painter.drawRect(QRectF(70, 100, 90, 160));
  painter.setBrush(QColor(220, 224, 232));
  painter.drawRoundedRect(QRectF(210, 220, 44, 70), 14, 14);
  Pipe(painter, {{170, 130}, {232, 130}, {232, 220}}, kCold);
  Pipe(painter, {{254, 255}, {280, 255}, {280, 320}, {115, 320}, {115, 300}}, kHot);
  CaptionIn(painter, QRectF(0, 20, 313, 50), caption, 26, true);
  if (!note.isEmpty()) CaptionIn(painter, QRectF(10, 340, 293, 60), note, 14, true, kHot);
  return pixmap;
}

}  // namespace

QPixmap DrawCyclePicture(int resourceId) {
  switch (resourceId) {
    case 278:
      return CycleDiagram(1);
    case 279:
    case 280:
      return CycleDiagram(2);
    case 494:
      return RunFigure("Calculating", QString());
    case 493:
      return RunFigure("Writing", QString());
    case 304:
      return RunFigure("Calculating", "Press Escape to stop the calculation");
    default:
      return {};
  }
}
