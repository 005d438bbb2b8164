#include "resources/pictures/TemplateExamplePicture.h"

#include "resources/pictures/PictureDrawing.h"

namespace {

const QColor kGrid(190, 196, 206);
const QColor kHeader(232, 235, 240);
const QColor kSection(190, 210, 235);
const QColor kShaded(222, 222, 222);

struct ExampleRow {
  const char* section;  // column A
  const char* label;    // column B
  const char* value;    // column C
  bool shaded;          // a cell the user leaves alone
};

constexpr ExampleRow kRows[] = {
    {"TITLE", "Date", "Monday, June, 01, ...", true},
    {"", "Model name", "MC-100", false},
    {"", "Cabinet type", "8", true},
    {"", "Type name", "Milk Cooler", true},
    {"CABINET", "Height (in)", "", false},
    {"", "Width (in)", "", false},
    {"", "Depth (in)", "", false},
    {"", "Evap cover", "1", false},
    {"", "Housing area", "Calculated", false},
    {"DOORS", "Front glass", "", true},
    {"", "Back door", "1", false},
    {"CYCLE", "Refrigerant", "R134a", false},
    {"", "Compressor file", "Sample R134a 2cc", false},
};

}  // namespace

QPixmap DrawTemplateExamplePicture() {
  constexpr int kWidth = 282;
  constexpr int kRowHeight = 16;
  constexpr int kColumns[] = {0, 22, 70, 160, kWidth - 1};  // row numbers, A, B, C
  const int rows = static_cast<int>(std::size(kRows)) + 1;
  QPixmap pixmap = BlankCanvas(kWidth, rows * kRowHeight + 1);
  QPainter p(&pixmap);
  p.setFont(PictureFont(9));
  const char* const headings[] = {"", "A", "B", "C"};
  for (int c = 0; c < 4; ++c) {
    const QRect cell(kColumns[c], 0, kColumns[c + 1] - kColumns[c], kRowHeight);
    p.fillRect(cell, kHeader);
    p.setPen(kLine);
    p.drawText(cell, Qt::AlignCenter, headings[c]);
  }
  for (int r = 0; r < rows - 1; ++r) {
    const ExampleRow& row = kRows[r];
    const int y = (r + 1) * kRowHeight;
    const QRect number(kColumns[0], y, kColumns[1] - kColumns[0], kRowHeight);
    p.fillRect(number, kHeader);
    p.setPen(kLine);
    p.drawText(number, Qt::AlignCenter, QString::number(r + 2));
    if (*row.section) {
      p.fillRect(QRect(kColumns[1], y, kColumns[4] - kColumns[1], kRowHeight), kSection);
    }
    if (row.shaded) {
      p.fillRect(QRect(kColumns[3], y, kColumns[4] - kColumns[3], kRowHeight), kShaded);
    }
    const char* const texts[] = {row.section, row.label, row.value};
    for (int c = 1; c < 4; ++c) {
      p.setFont(PictureFont(9, c == 1));
      p.drawText(QRect(kColumns[c] + 3, y, kColumns[c + 1] - kColumns[c] - 5, kRowHeight),
                 Qt::AlignLeft | Qt::AlignVCenter, texts[c - 1]);
    }
  }
  p.setPen(kGrid);
  for (int x : kColumns) p.drawLine(x, 0, x, rows * kRowHeight);
  for (int r = 0; r <= rows; ++r) p.drawLine(0, r * kRowHeight, kWidth - 1, r * kRowHeight);
  return pixmap;
}
