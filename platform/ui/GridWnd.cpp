#include "platform/ui/GridWnd.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/DisplayText.h"

namespace {

constexpr int kLeastColumnWidth = 56;

QTableWidgetItem* ItemAt(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
  }
  return item;
}

QStringList DisplayList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << ToDisplay(text);
  return list;
}

}  // namespace

bool CGridWnd::Create(CWnd* parent, const CRect& pixels, int id, int rows, int columns) {
  if (!parent || !parent->Widget()) return false;
  auto* table = new QTableWidget(rows, columns, parent->Widget());
  table->setGeometry(pixels.left, pixels.top, pixels.Width(), pixels.Height());
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // A delegate of its own: with the shared default one, Enter in a cell of one grid commits to
  // whichever grid was made last.
  table->setItemDelegate(new QStyledItemDelegate(table));
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setDefaultSectionSize(kLeastColumnWidth);
  m_leastWidths.assign(static_cast<std::size_t>(columns), kLeastColumnWidth);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  CreateFromWidget(table, parent, id);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) ItemAt(table, r, c);
  QObject::connect(table, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
    FitColumn(item->column());
    if (!m_filling && m_onCellChanged) m_onCellChanged(item->row(), item->column());
  });
  table->show();
  return true;
}

QTableWidget* CGridWnd::Table() const { return qobject_cast<QTableWidget*>(Widget()); }

int CGridWnd::GetRowCount() const { return Table() ? Table()->rowCount() : 0; }
int CGridWnd::GetColumnCount() const { return Table() ? Table()->columnCount() : 0; }

void CGridWnd::SetColumnHeadings(const std::vector<std::string>& texts) {
  if (Table()) Table()->setHorizontalHeaderLabels(DisplayList(texts));
}

void CGridWnd::SetRowHeadings(const std::vector<std::string>& texts) {
  if (Table()) Table()->setVerticalHeaderLabels(DisplayList(texts));
}

void CGridWnd::SetColumnWidth(int column, int pixels) {
  if (column < 0 || static_cast<std::size_t>(column) >= m_leastWidths.size()) return;
  m_leastWidths[static_cast<std::size_t>(column)] = pixels;
  FitColumn(column);
}

void CGridWnd::FitColumn(int column) {
  QTableWidget* table = Table();
  if (!table || column < 0 || static_cast<std::size_t>(column) >= m_leastWidths.size()) return;
  // A value cut to "8655..." cannot be read: the column takes its widest text, all rows counted.
  int widest = table->horizontalHeader()->sectionSizeHint(column);
  QStyleOptionViewItem option;
  option.initFrom(table->viewport());
  option.font = table->font();
  const int gridLine = table->showGrid() ? 1 : 0;
  for (int r = 0; r < table->rowCount(); ++r) {
    const QSize hint = table->itemDelegate()->sizeHint(option, table->model()->index(r, column));
    widest = std::max(widest, hint.width() + gridLine);
  }
  table->setColumnWidth(column, std::max(widest, m_leastWidths[static_cast<std::size_t>(column)]));
}

std::string CGridWnd::GetItemText(int row, int column) const {
  QTableWidget* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
    return {};
  const QTableWidgetItem* item = table->item(row, column);
  return item ? FromDisplay(item->text()) : std::string();
}

void CGridWnd::SetItemText(int row, int column, const std::string& text) {
  QTableWidget* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
    return;
  m_filling = true;
  ItemAt(table, row, column)->setText(ToDisplay(text));
  m_filling = false;
}

void CGridWnd::SetItemEnabled(int row, int column, bool enabled) {
  QTableWidget* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
    return;
  m_filling = true;
  QTableWidgetItem* item = ItemAt(table, row, column);
  const Qt::ItemFlags on = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  item->setFlags(enabled ? on : Qt::ItemFlags());
  m_filling = false;
}

bool CGridWnd::IsItemEnabled(int row, int column) const {
  QTableWidget* table = Table();
  const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
  return item && (item->flags() & Qt::ItemIsEditable);
}

bool CSpinButtonCtrl::Create(CWnd* parent, const CRect& pixels, int id) {
  if (!parent || !parent->Widget()) return false;
  auto* box = new QWidget(parent->Widget());
  box->setGeometry(pixels.left, pixels.top, pixels.Width(), pixels.Height());
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* up = new QToolButton(box);
  auto* down = new QToolButton(box);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up, down}) {
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(arrow);
  }
  CreateFromWidget(box, parent, id);
  QObject::connect(up, &QToolButton::clicked, [this] { ClickUp(); });
  QObject::connect(down, &QToolButton::clicked, [this] { ClickDown(); });
  box->show();
  return true;
}

void CSpinButtonCtrl::ClickUp() {
  if (m_onDelta) m_onDelta(-1);
}

void CSpinButtonCtrl::ClickDown() {
  if (m_onDelta) m_onDelta(1);
}
