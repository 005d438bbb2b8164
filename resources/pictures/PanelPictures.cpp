// The side panels: a column of section buttons 28 pixels apart, the same buttons with check
// marks in their left 27 pixels, and the note below them on what comes next.
#include <QLinearGradient>
#include <QStringList>

#include "resources/pictures/PictureDrawing.h"

namespace {

constexpr int kPanelWidth = 190;
constexpr int kCellHeight = 28;
constexpr int kCheckWidth = 27;

void DrawCheckMark(QPainter& painter, int top) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(20, 130, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF mark[] = {{6.0, top + 14.0}, {11.0, top + 20.0}, {21.0, top + 7.0}};
  painter.drawPolyline(mark, 3);
  painter.restore();
}

void DrawButton(QPainter& painter, int top, const QString& text, bool checked, bool box) {
  const QRect cell(1, top + 1, kPanelWidth - 3, kCellHeight - 3);
  painter.fillRect(cell, kPanelButton);
  painter.setPen(Qt::white);
  painter.drawLine(cell.topLeft(), cell.topRight());
  painter.drawLine(cell.topLeft(), cell.bottomLeft());
  painter.setPen(QColor(120, 135, 160));
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
  painter.drawLine(cell.topRight(), cell.bottomRight());
  // The check box sits in the left 27 pixels, where the check strips are copied.
  if (box) {
    painter.setPen(QColor(150, 160, 180));
    painter.drawRect(5, top + 6, 16, 16);
  }
  if (checked) DrawCheckMark(painter, top);
  painter.setFont(PictureFont(13, true));
  painter.setPen(kPanelText);
  painter.drawText(QRect(kCheckWidth + 5, top, kPanelWidth - kCheckWidth - 8, kCellHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
}

QPixmap Buttons(const QStringList& texts, int height, bool checked, bool box = true) {
  QPixmap pixmap = BlankCanvas(kPanelWidth, height, kPanelBack);
  QPainter painter(&pixmap);
  for (int k = 0; k < texts.size(); ++k) {
    DrawButton(painter, k * kCellHeight, texts[k], checked, box);
  }
  return pixmap;
}

// Only the check-box blocks of the buttons, each with its mark.
QPixmap CheckStrip(int count) {
  QPixmap full = Buttons(QStringList(count, QString()), count * kCellHeight, true);
  return full.copy(0, 0, kCheckWidth, count * kCellHeight);
}

// The top 120 rows carry the note; the rest is the plain panel that is stretched below it.
QPixmap Note(const QString& title, const QString& text, int height) {
  QPixmap pixmap = BlankCanvas(kPanelWidth, height, kPanelBack);
  QPainter painter(&pixmap);
  if (!title.isEmpty()) {
    painter.setPen(QColor(150, 165, 190));
    painter.drawLine(10, 6, kPanelWidth - 10, 6);
    CaptionIn(painter, QRectF(8, 12, kPanelWidth - 16, 22), title, 13, true, kPanelText);
    CaptionIn(painter, QRectF(8, 36, kPanelWidth - 16, 78), text, 12, false, kPanelText);
  }
  return pixmap;
}

}  // namespace

QPixmap DrawPanelPicture(int resourceId) {
  const QStringList cabinet = {"Cabinet Design", "Compartments", "Doors",
                               "Temperatures",   "Accessories",  "Anti-Sweat Heat"};
  const QStringList cycle = {"Cycle Parameters", "Evaporator Design", "Condenser Design",
                             "Compressor Data", "Interchanger"};
  const QStringList reports = {"Summary", "Cabinet Loads", "Cycle Data", "Details"};
  switch (resourceId) {
    case 492:
      return Buttons(cabinet, 171, false);
    case 211:
      return Buttons(cabinet, 171, true);
    case 130:
      return Buttons(cycle, 143, false);
    case 136:
      return CheckStrip(5);
    case 285:
      return Buttons(reports, 115, false, false);
    case 445:
      return Note("Next", "When the cabinet data are complete, go on to the Cycle Parameters.",
                  520);
    case 446:
      return Note("Next", "When the cycle data are complete, choose Analyze, Begin the Simulation.",
                  520);
    case 287:
      return Note(QString(), QString(), 400);
    case 297:
      return Note(QString(), QString(), 1000);
    default:
      return {};
  }
}
