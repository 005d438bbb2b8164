#include "platform/ui/GridCtrl.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/DisplayText.h"

namespace {

// The share of `total` that item `index` of `count` gets.
int Share(int total, int count, int index) {
  return total / count + (index < total % count ? 1 : 0);
}

}  // namespace

bool CGridCtrl::Create(const CRect& rect, CWnd& parent, int id) {
  if (!parent.Widget()) return false;
  auto* table = new QTableWidget(parent.Widget());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setMinimumSectionSize(1);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFrameShape(QFrame::NoFrame);
  table->setWordWrap(true);
  table->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  CreateFromWidget(table, &parent, id);
  table->show();
  return true;
}

QTableWidget* CGridCtrl::Table() const {
  return qobject_cast<QTableWidget*>(Widget());
}

bool CGridCtrl::SetRowCount(int rows) {
  QTableWidget* table = Table();
  if (!table || rows < 0) return false;
  table->setRowCount(rows);
  return true;
}

bool CGridCtrl::SetColumnCount(int columns) {
  QTableWidget* table = Table();
  if (!table || columns < 0) return false;
  table->setColumnCount(columns);
  return true;
}

int CGridCtrl::GetRowCount() const {
  QTableWidget* table = Table();
  return table ? table->rowCount() : 0;
}

int CGridCtrl::GetColumnCount() const {
  QTableWidget* table = Table();
  return table ? table->columnCount() : 0;
}

void CGridCtrl::SetItemText(int row, int column, const std::string& text) {
  QTableWidget* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->rowCount() ||
      column >= table->columnCount()) {
    return;
  }
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    item->setBackground(ToQColor(m_fixedBkColour));
    table->setItem(row, column, item);
  }
  item->setText(ToDisplay(text));
}

std::string CGridCtrl::GetItemText(int row, int column) const {
  QTableWidget* table = Table();
  const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
  return item ? FromDisplay(item->text()) : std::string();
}

void CGridCtrl::SetItemBkColour(int row, int column, COLORREF color) {
  QTableWidget* table = Table();
  if (!table) return;
  if (!table->item(row, column)) SetItemText(row, column, {});
  if (QTableWidgetItem* item = table->item(row, column)) item->setBackground(ToQColor(color));
}

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const {
  QTableWidget* table = Table();
  const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
  if (!item) return m_fixedBkColour;
  const QColor color = item->background().color();
  return RGB(color.red(), color.green(), color.blue());
}

bool CGridCtrl::IsCellEditable(int row, int column) const {
  QTableWidget* table = Table();
  const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
  if (!table || table->editTriggers() != QAbstractItemView::NoEditTriggers) return true;
  return item && (item->flags() & Qt::ItemIsEditable);
}

bool CGridCtrl::IsResizable() const {
  QTableWidget* table = Table();
  return table && (table->horizontalHeader()->sectionResizeMode(0) != QHeaderView::Fixed ||
                   table->verticalHeader()->sectionResizeMode(0) != QHeaderView::Fixed);
}

void CGridCtrl::ExpandToFit() {
  QTableWidget* table = Table();
  if (!table || table->rowCount() == 0 || table->columnCount() == 0) return;
  const QSize client = table->viewport()->size();
  const auto columns = [&] {
    for (int c = 0; c < table->columnCount(); ++c) {
      table->setColumnWidth(c, Share(client.width(), table->columnCount(), c));
    }
  };
  columns();
  for (int r = 0; r < table->rowCount(); ++r) {
    table->setRowHeight(r, Share(client.height(), table->rowCount(), r));
  }
  columns();
}
