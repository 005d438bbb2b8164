#include "resources/mainwindow/TemplateHintPicture.h"

#include <QPainter>

#include "resources/pictures/PictureDrawing.h"

namespace {

constexpr int kWidth = 623;
constexpr int kHeight = 441;

const QColor kSheetGreen(33, 115, 70);
const QColor kGridLine(190, 200, 195);

// A sheet of cells with a coloured heading row, the sign of a workbook.
void WorkbookEmblem(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setPen(QPen(kLine, 1.5));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(box, 6, 6);
  const QRectF heading(box.left(), box.top(), box.width(), box.height() / 4);
  painter.setBrush(kSheetGreen);
  painter.drawRoundedRect(heading, 6, 6);
  painter.setPen(QPen(kGridLine, 1));
  for (int i = 1; i < 4; ++i) {
    const double x = box.left() + box.width() * i / 4;
    painter.drawLine(QPointF(x, heading.bottom()), QPointF(x, box.bottom() - 2));
  }
  for (int i = 1; i < 3; ++i) {
    const double y = heading.bottom() + (box.bottom() - heading.bottom()) * i / 3;
    painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2, y));
  }
  painter.restore();
}

}  // namespace

QPixmap DrawTemplateHintPicture() {
  QPixmap picture = BlankCanvas(kWidth, kHeight, QColor(246, 249, 252));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  WorkbookEmblem(painter, QRectF(30, 28, 96, 80));
  CaptionIn(painter, QRectF(140, 28, 463, 80), "Using Excel templates with VEMO", 24, true,
            kSheetGreen.darker(130));

  painter.setPen(QPen(kSheetGreen, 2));
  painter.drawLine(QPointF(30, 128), QPointF(kWidth - 30, 128));

  painter.setFont(PictureFont(17));
  painter.setPen(kLine);
  const QRectF note(40, 160, kWidth - 80, 100);
  painter.drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   "VEMO can read in and write out input data through Excel templates. The "
                   "primary template, \"blank.xlsx\", is kept in the folder \"archive\" of the "
                   "program folder.");

  // The warning stands apart, framed, so that it is not read over.
  const QRectF warning(40, 290, kWidth - 80, 90);
  painter.setPen(QPen(kHot, 2));
  painter.setBrush(QColor(255, 243, 238));
  painter.drawRoundedRect(warning, 8, 8);
  CaptionIn(painter, warning.adjusted(16, 8, -16, -8),
            "Do not modify \"blank.xlsx\": the program's logic depends on it.", 19, true,
            kHot.darker(130));
  return picture;
}
