// The map utility's main frame: the status bar with the current file, and the pages, one
// shown at a time, switched by the posted page message.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"

class CMapApp;
class CMapFluid;
class CMapPage;
class QObject;
class QRect;

class CMapFrame : public CFrameWnd {
 public:
  explicit CMapFrame(CMapApp& app);
  ~CMapFrame() override;

  BOOL PreCreateWindow(FrameCreateStruct& cs) override;
  int OnCreate() override;

  // Replaces the page shown by the page of a page command; an unknown command, the page
  // already shown or a page that cannot be made changes nothing.
  void ShowPage(UINT page);
  UINT CurrentPage() const { return m_currentPage; }
  CMapPage* Page() const { return m_page.get(); }

  void SetCurrentFile(const std::string& name);

  // A size message of the window; minimising starts the count again.
  void OnSize(bool minimized);
  // The window's query of its size limits: the first one after the count started again puts
  // the window near the middle of the screen, keeping its size.
  void OnGetMinMaxInfo();
  // Near the middle of the screen's work area, title bar included, keeping the size.
  void PlaceInWorkArea();
  // Makes the window large enough for the whole page as far as the screen's work area allows
  // (the page scrolls beyond that), and moves it as far as needed to lie inside that area.
  void FitPageInWorkArea();
  // The part of the screen the window keeps to; the work area of its screen unless set.
  void SetWorkArea(const CRect& area) { m_workArea = area; }
  int SizeCount() const { return m_sizeCount; }
  CStatusBar& StatusBar() { return m_statusBar; }
  // The property routines' set-up of the map's refrigerant, which the pages share.
  CMapFluid& Refprop() { return *m_pRefprop; }

 private:
  std::unique_ptr<CMapPage> MakePage(UINT page);
  std::optional<QRect> WorkArea() const;

  CMapApp& m_app;
  int m_sizeCount = 0;
  std::unique_ptr<CMapFluid> m_pRefprop;
  std::unique_ptr<QObject> m_windowEvents;
  std::optional<CRect> m_workArea;
  UINT m_currentPage = 0;
  std::unique_ptr<CMapPage> m_page;
  CStatusBar m_statusBar;
};
