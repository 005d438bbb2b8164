#include "mapper/MapFrame.h"

#include "platform/ui/WorkArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "mapper/DescriptionPage.h"
#include "mapper/MapApp.h"
#include "mapper/MapEntryPage.h"
#include "mapper/MapIds.h"
#include "mapper/PlotPage.h"
#include "mapper/SmoothedMapPage.h"
#include "mapper/analysis/MapFluid.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HelpWindow.h"

namespace {

// Turns the window's resizing, minimising and restoring into the frame's size messages; a
// restore from minimised queries the size limits first, as it does on the desktop it came from.
class WindowPlacementEvents : public QObject {
 public:
  explicit WindowPlacementEvents(CMapFrame& frame) : m_frame(frame) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window) return false;
    if (event->type() == QEvent::Resize) {
      m_frame.OnSize(window->isMinimized());
    } else if (event->type() == QEvent::WindowStateChange) {
      const auto* change = static_cast<QWindowStateChangeEvent*>(event);
      const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
      if (window->isMinimized() && !wasMinimized) {
        m_frame.OnSize(true);
      } else if (wasMinimized && !window->isMinimized()) {
        m_frame.OnGetMinMaxInfo();
        m_frame.OnSize(false);
      }
    }
    return false;
  }

 private:
  CMapFrame& m_frame;
};

}  // namespace

CMapFrame::CMapFrame(CMapApp& app) : m_app(app), m_pRefprop(std::make_unique<CMapFluid>()) {
  MapMessage(WM_SHOWPAGE, [this](WPARAM page, LPARAM) {
    ShowPage(static_cast<UINT>(page));
    return LRESULT(0);
  });
  MapCommand(ID_HELP, [this] { ShowHelpTopic(m_app.m_model.m_helpContext); });
  MapCommand(ID_HELP_FINDER, [this] { ShowHelpTopic(m_app.m_model.m_helpContext); });
  MapCommand(ID_APP_ABOUT, [this] {
    CDialog about(kMapAboutDialog, this);
    about.DoModal();
  });
  MapCommand(ID_APP_EXIT, [this] {
    if (Widget()) Widget()->close();
  });
  MapCommand(ID_MAP_DELETE, [this] { m_app.OnFileDelete(); });
  // Exit and the close box.
  m_queryClose = [this] { return m_app.SaveModifiedMap(); };
  // What the page shows goes into the file, not only what it stored last.
  MapCommand(ID_FILE_SAVE, [this] {
    if (m_page) m_page->StorePage();
    m_app.OnFileSave();
  });
}

CMapFrame::~CMapFrame() = default;

BOOL CMapFrame::PreCreateWindow(FrameCreateStruct& cs) {
  m_app.m_model.m_mapLoaded = 1;
  m_app.m_model.m_firstUpdate = 1;
  cs.maximizeBox = false;
  cs.addToTitle = false;
  return TRUE;
}

int CMapFrame::OnCreate() {
  static constexpr UINT kIndicators[] = {ID_SEPARATOR, 0, 0, 0};
  if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kIndicators, 4)) return -1;
  m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
  m_statusBar.SetPaneInfo(1, 0, SBPS_NORMAL, 500);
  m_statusBar.SetPaneInfo(2, 0, SBPS_DISABLED | SBPS_NOBORDERS, 0);
  m_statusBar.SetPaneInfo(3, 0, SBPS_DISABLED | SBPS_NOBORDERS, 0);
  m_statusBar.SetPaneText(1, "Current file: not yet read");
  // The pages are reached by their buttons only.
  GetMenu()->DeleteMenu(2, MF_BYPOSITION);
  DrawMenuBar();
  m_windowEvents = std::make_unique<WindowPlacementEvents>(*this);
  Widget()->installEventFilter(m_windowEvents.get());
  return 0;
}

std::unique_ptr<CMapPage> CMapFrame::MakePage(UINT page) {
  switch (page) {
    case ID_PAGE_SMOOTHED_MAP:
      return std::make_unique<CSmoothedMapPage>(m_app);
    case ID_PAGE_DESCRIPTION:
      return std::make_unique<CDescriptionPage>(m_app);
    case ID_PAGE_MAP:
      return std::make_unique<CMapEntryPage>(m_app);
    case ID_PAGE_PLOTS:
      return std::make_unique<CPlot>(m_app);
    default:
      return nullptr;
  }
}

void CMapFrame::ShowPage(UINT page) {
  if (page == m_currentPage) return;
  std::unique_ptr<CMapPage> next = MakePage(page);
  if (!next) return;
  auto* window = qobject_cast<QMainWindow*>(Widget());
  // The old page leaves the frame's client area but lives until the new one stands.
  std::unique_ptr<QWidget> old(window ? window->takeCentralWidget() : nullptr);
  if (old) old->hide();
  if (!next->CreateInFrame(this)) {
    if (old) window->setCentralWidget(old.release());
    SetActiveView(m_page.get());
    return;
  }
  m_currentPage = page;
  std::unique_ptr<CMapPage> previous = std::move(m_page);
  m_page = std::move(next);
  if (previous) previous->DestroyWindow();
  FitPageInWorkArea();
}

void CMapFrame::SetCurrentFile(const std::string& name) {
  m_statusBar.SetPaneText(1, "Current file: " + name);
  m_app.m_model.m_currentFile = name;
}

void CMapFrame::OnSize(bool minimized) {
  if (minimized) m_sizeCount = 0;
  ++m_sizeCount;
}

void CMapFrame::OnGetMinMaxInfo() {
  if (m_sizeCount != 1 || !Widget()) return;
  PlaceInWorkArea();
  Widget()->update();
}

std::optional<QRect> CMapFrame::WorkArea() const {
  if (m_workArea) {
    return QRect(m_workArea->left, m_workArea->top, m_workArea->Width(), m_workArea->Height());
  }
  QWidget* window = Widget();
  if (!window) return std::nullopt;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return screen->availableGeometry();
}

void CMapFrame::FitPageInWorkArea() {
  QWidget* window = Widget();
  const std::optional<QRect> workArea = WorkArea();
  if (!window || !workArea) return;
  if (QLayout* layout = window->layout()) layout->activate();
  const QRect area = *workArea;
  // The title bar and borders the window manager adds around the client area.
  const QSize decorations = window->frameGeometry().size() - window->size();
  const QSize room = area.size() - decorations;
  QSize size = window->size().expandedTo(window->sizeHint());
  // A page cut by the screen's edge gets the scroll bar across it the room it takes.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (size.height() > room.height()) size.rwidth() += bar;
  if (size.width() > room.width()) size.rheight() += bar;
  window->resize(size.boundedTo(room));
  KeepInWorkArea(*window, area);
}

void CMapFrame::PlaceInWorkArea() {
  QWidget* window = Widget();
  const std::optional<QRect> workArea = WorkArea();
  if (!window || !workArea) return;
  // The size the page's layout gives the window, before it is first shown too.
  if (QLayout* layout = window->layout()) layout->activate();
  // x = (W - 3w/4) / 2 and y = (H - h) / 2, kept within the work area: a wide window would
  // otherwise reach past its right edge.
  const QRect area = *workArea;
  const QSize frame = window->frameGeometry().size();
  const int x = std::min((area.width() - 3 * frame.width() / 4) / 2, area.width() - frame.width());
  const int y = (area.height() - frame.height()) / 2;
  window->move(area.left() + std::max(0, x), area.top() + std::max(0, y));
}
