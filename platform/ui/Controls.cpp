#include "platform/ui/Controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QTreeWidget>

#include "platform/ui/DisplayText.h"

namespace {

// Hands each typed character of an edit box to its CEdit before the box sees it.
class CharacterFilter : public QObject {
 public:
  explicit CharacterFilter(HWND edit) : m_edit(edit) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(m_edit));
    if (!edit) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The dialog's keys never reach an edit as characters: Enter presses the default button,
    // Escape cancels, Tab moves on; Ctrl+A selects the whole text.
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return false;
      default:
        break;
    }
    if (key->matches(QKeySequence::SelectAll)) return false;
    int ch = -1;
    if (key->key() == Qt::Key_Backspace) {
      ch = 8;
    } else if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A &&
               key->key() <= Qt::Key_Z) {
      ch = key->key() - Qt::Key_A + 1;
    } else if (key->text().size() == 1) {
      const std::string bytes = FromDisplay(key->text());
      ch = static_cast<unsigned char>(bytes[0]);
    }
    // Keys without a character (arrows, Delete, Home, End) are not filtered.
    if (ch < 0) return false;
    return !edit->OnChar(static_cast<unsigned char>(ch));
  }

 private:
  HWND m_edit;
};

}  // namespace

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* dialog) {
  const QString text = ToDisplay(control.text);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(text, dialog);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
      auto* label = new QLabel(dialog);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::GroupBox:
      widget = new QGroupBox(text, dialog);
      break;
    case ControlKind::Edit:
      widget = new QLineEdit(text, dialog);
      break;
    case ControlKind::Button:
      widget = new QPushButton(text, dialog);
      break;
    case ControlKind::DefButton: {
      auto* button = new QPushButton(text, dialog);
      button->setDefault(true);
      widget = button;
      break;
    }
    case ControlKind::CheckBox:
      widget = new QCheckBox(text, dialog);
      break;
    case ControlKind::Radio: {
      auto* radio = new QRadioButton(text, dialog);
      // Radio groups follow the template's group starts, not the widget's parent.
      radio->setAutoExclusive(false);
      widget = radio;
      break;
    }
    case ControlKind::ComboDropList:
      widget = new QComboBox(dialog);
      break;
    case ControlKind::ComboSimple:
    case ControlKind::ListBox:
      widget = new QListWidget(dialog);
      break;
    case ControlKind::ListControl: {
      auto* tree = new QTreeWidget(dialog);
      tree->setRootIsDecorated(false);
      tree->setColumnCount(0);
      tree->header()->setStretchLastSection(false);
      // Columns keep the widths they are given, however narrow.
      tree->header()->setMinimumSectionSize(0);
      widget = tree;
      break;
    }
  }
  const CRect px = DialogUnitsToPixels(control.units);
  widget->setGeometry(px.left, px.top, px.Width(), px.Height());
  widget->setEnabled(!control.disabled);
  widget->setVisible(!control.hidden);
  widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::NoFocus);
  return widget;
}

bool CEdit::OnChar(unsigned char) {
  return true;
}

void CEdit::OnSubclassed() {
  if (QWidget* widget = Widget()) {
    auto* filter = new CharacterFilter(GetSafeHwnd());
    filter->setParent(widget);
    widget->installEventFilter(filter);
  }
}

void CButton::SetCheck(int check) {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget())) {
    button->setCheckable(true);
    button->setChecked(check != 0);
  }
}

void CButton::Click() {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget())) button->click();
}

QComboBox* CComboBox::Combo() const {
  return qobject_cast<QComboBox*>(Widget());
}
QListWidget* CComboBox::List() const {
  return qobject_cast<QListWidget*>(Widget());
}

int CComboBox::AddString(const std::string& text) {
  if (QComboBox* combo = Combo()) {
    combo->addItem(ToDisplay(text));
    return static_cast<int>(combo->count() - 1);
  }
  if (QListWidget* list = List()) {
    list->addItem(ToDisplay(text));
    return static_cast<int>(list->count() - 1);
  }
  return -1;
}

void CComboBox::ResetContent() {
  if (QComboBox* combo = Combo()) combo->clear();
  if (QListWidget* list = List()) list->clear();
}

int CComboBox::GetCount() const {
  if (QComboBox* combo = Combo()) return static_cast<int>(combo->count());
  if (QListWidget* list = List()) return static_cast<int>(list->count());
  return 0;
}

int CComboBox::GetCurSel() const {
  if (QComboBox* combo = Combo()) return combo->currentIndex();
  if (QListWidget* list = List()) return list->currentRow();
  return -1;
}

void CComboBox::SetCurSel(int index) {
  if (QComboBox* combo = Combo()) combo->setCurrentIndex(index);
  if (QListWidget* list = List()) list->setCurrentRow(index);
}

std::string CComboBox::GetLBText(int index) const {
  if (QComboBox* combo = Combo()) return FromDisplay(combo->itemText(index));
  if (QListWidget* list = List()) {
    const QListWidgetItem* item = list->item(index);
    return item ? FromDisplay(item->text()) : std::string();
  }
  return {};
}

QTreeWidget* CListCtrl::Tree() const {
  return qobject_cast<QTreeWidget*>(Widget());
}

int CListCtrl::InsertColumn(int index, const std::string& heading, int width) {
  QTreeWidget* tree = Tree();
  if (!tree) return -1;
  const int count = tree->columnCount();
  if (index > count) index = count;
  QStringList headings;
  for (int i = 0; i < count; ++i) headings << tree->headerItem()->text(i);
  headings.insert(index, ToDisplay(heading));
  tree->setColumnCount(count + 1);
  tree->setHeaderLabels(headings);
  tree->setColumnWidth(index, width);
  return index;
}

void CListCtrl::WidenColumnToFit(int index) {
  QTreeWidget* tree = Tree();
  if (!tree || index < 0 || index >= tree->columnCount()) return;
  const QFontMetrics metrics(tree->font());
  // A heading of several lines is as wide as its widest line.
  int widest = metrics.size(0, tree->headerItem()->text(index)).width();
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(tree->topLevelItem(i)->text(index)));
  // The cell's margins and the header's sort arrow.
  const int fitted = widest + 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
  if (fitted > tree->columnWidth(index)) tree->setColumnWidth(index, fitted);
}

int CListCtrl::InsertItem(int index, const std::string& text) {
  QTreeWidget* tree = Tree();
  if (!tree) return -1;
  const int count = tree->topLevelItemCount();
  if (index < 0 || index > count) index = count;
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToDisplay(text));
  tree->insertTopLevelItem(index, item);
  return index;
}

void CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
  QTreeWidget* tree = Tree();
  if (!tree) return;
  if (QTreeWidgetItem* row = tree->topLevelItem(item)) row->setText(subItem, ToDisplay(text));
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
  QTreeWidget* tree = Tree();
  if (!tree) return {};
  const QTreeWidgetItem* row = tree->topLevelItem(item);
  return row ? FromDisplay(row->text(subItem)) : std::string();
}

int CListCtrl::GetItemCount() const {
  QTreeWidget* tree = Tree();
  return tree ? tree->topLevelItemCount() : 0;
}

void CListCtrl::DeleteAllItems() {
  if (QTreeWidget* tree = Tree()) tree->clear();
}

int CListCtrl::GetSelectionMark() const {
  QTreeWidget* tree = Tree();
  if (!tree || !tree->currentItem()) return -1;
  return tree->indexOfTopLevelItem(tree->currentItem());
}

void CListCtrl::SetSelectionMark(int item) {
  if (QTreeWidget* tree = Tree()) tree->setCurrentItem(tree->topLevelItem(item));
}
