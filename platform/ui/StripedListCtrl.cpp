#include "platform/ui/StripedListCtrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/DisplayText.h"

namespace {

// Paints the stripes behind the rows and, below the last row, down to a page of rows.
class StripePainter : public QObject {
 public:
  explicit StripePainter(HWND list) : m_list(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* list = dynamic_cast<CStripedListCtrl*>(CWnd::FromHandle(m_list));
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* tree = list ? qobject_cast<QTreeWidget*>(list->Widget()) : nullptr;
    if (!tree || !viewport) return false;
    QPainter painter(viewport);
    painter.fillRect(viewport->rect(), ToQColor(list->m_clrOdd));
    const int rowHeight = tree->topLevelItemCount() > 0
                              ? tree->visualItemRect(tree->topLevelItem(0)).height()
                              : QFontMetrics(tree->font()).height() + 4;
    if (rowHeight <= 0) return false;
    const int firstTop =
        tree->topLevelItemCount() > 0 ? tree->visualItemRect(tree->topLevelItem(0)).top() : 0;
    const int perPage = viewport->height() / rowHeight;
    for (int i = 0; i <= perPage + tree->topLevelItemCount(); ++i) {
      const int top = firstTop + i * rowHeight;
      if (top > viewport->height()) break;
      painter.fillRect(0, top, viewport->width(), rowHeight, ToQColor(list->RowColor(i)));
    }
    return false;
  }

 private:
  HWND m_list;
};

}  // namespace

void CStripedListCtrl::OnSubclassed() {
  QTreeWidget* tree = Tree();
  if (!tree) return;
  QPalette palette = tree->palette();
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::AlternateBase, Qt::transparent);
  tree->setPalette(palette);
  auto* painter = new StripePainter(GetSafeHwnd());
  painter->setParent(tree);
  tree->viewport()->installEventFilter(painter);
  tree->header()->setSectionsClickable(true);
  const HWND self = GetSafeHwnd();
  const auto list = [self] { return dynamic_cast<CStripedListCtrl*>(CWnd::FromHandle(self)); };
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [tree, list](QTreeWidgetItem* item, int) {
    CStripedListCtrl* ctrl = list();
    if (ctrl && ctrl->m_onClick) ctrl->m_onClick(tree->indexOfTopLevelItem(item));
  });
  QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree, [list](int column) {
    CStripedListCtrl* ctrl = list();
    if (ctrl && ctrl->m_onColumnClick) ctrl->m_onColumnClick(column);
  });
}
