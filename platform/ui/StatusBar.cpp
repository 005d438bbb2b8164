#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/ui/DisplayText.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceFiles.h"

bool CStatusBar::Create(CFrameWnd* frame) {
  auto* window = frame ? qobject_cast<QMainWindow*>(frame->Widget()) : nullptr;
  if (!window) return false;
  m_bar = window->statusBar();
  m_bar->setSizeGripEnabled(false);
  return true;
}

bool CStatusBar::SetIndicators(const UINT* ids, int count) {
  if (!m_bar) return false;
  for (Pane& pane : m_panes) delete pane.label;
  m_panes.clear();
  for (int i = 0; i < count; ++i) {
    Pane pane;
    pane.id = ids[i];
    pane.label = new QLabel(m_bar);
    if (i == 0) {
      pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
      pane.text = LoadResourceString(AFX_IDS_IDLEMESSAGE);
      m_bar->addWidget(pane.label, 1);
    } else {
      m_bar->addPermanentWidget(pane.label);
    }
    m_panes.push_back(pane);
    ApplyPane(i);
  }
  return true;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  if (index < 0 || index >= GetCount()) return;
  Pane& pane = m_panes[static_cast<std::size_t>(index)];
  pane.id = id;
  pane.style = style;
  pane.width = width;
  ApplyPane(index);
}

bool CStatusBar::SetPaneText(int index, const std::string& text) {
  if (index < 0 || index >= GetCount()) return false;
  m_panes[static_cast<std::size_t>(index)].text = text;
  ApplyPane(index);
  return true;
}

std::string CStatusBar::GetPaneText(int index) const {
  if (index < 0 || index >= GetCount()) return {};
  return m_panes[static_cast<std::size_t>(index)].text;
}

bool CStatusBar::IsPaneVisible(int index) const {
  if (index < 0 || index >= GetCount()) return false;
  const Pane& pane = m_panes[static_cast<std::size_t>(index)];
  return !(pane.style & SBPS_DISABLED) && (pane.width > 0 || (pane.style & SBPS_STRETCH));
}

void CStatusBar::ApplyPane(int index) {
  Pane& pane = m_panes[static_cast<std::size_t>(index)];
  pane.label->setFrameStyle((pane.style & SBPS_NOBORDERS) ? QFrame::NoFrame
                                                          : QFrame::Panel | QFrame::Sunken);
  QString text = ToDisplay(pane.text);
  pane.label->setToolTip({});
  if (!(pane.style & SBPS_STRETCH)) {
    pane.label->setFixedWidth(pane.width);
    // A text too long for its pane loses its middle, so a path keeps its file name; the whole
    // text is the pane's tooltip.
    constexpr int kPadding = 6;
    const int room = pane.width - 2 * pane.label->frameWidth() - kPadding;
    const QString shown = pane.label->fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    if (shown != text) pane.label->setToolTip(text);
    text = shown;
  }
  pane.label->setText(text);
  pane.label->setVisible(IsPaneVisible(index));
}
