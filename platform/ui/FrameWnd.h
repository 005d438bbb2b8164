// The main frame: a top-level window with the menu bar, the accelerators and the title of one
// resource id, a status bar and one view. Commands go to the view first, then to the frame,
// then to the application's handlers; a command that none of them handles is greyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Accelerators.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

class QMenu;

// Placement of the frame before its window exists.
struct FrameCreateStruct {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  bool maximizeBox = true;
  bool addToTitle = true;
};

class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Creates the window; false when PreCreateWindow or OnCreate refuses.
  bool LoadFrame(int resourceId);
  virtual BOOL PreCreateWindow(FrameCreateStruct& cs);
  // After the window exists; -1 fails the creation.
  virtual int OnCreate();

  CMenu* GetMenu() { return &m_menu; }
  // Shows the menu model again.
  void DrawMenuBar();
  // Whether a command would run if chosen now: enabled by its update handler or its handler.
  bool IsCommandEnabled(UINT id);
  // Whether the item shows a check mark now (its update handler decides where it has one).
  bool IsCommandChecked(UINT id);

  void SetActiveView(CWnd* view);
  CWnd* GetActiveView() const;
  bool IsIconic() const;
  void SetMinTrackSize(int width, int height);

  // Handlers of the application object, after view and frame.
  std::function<bool(UINT, CCmdUI*)> m_appCommands;
  // The recent files shown in the File menu, most recent first.
  std::function<std::vector<std::string>()> m_recentFiles;
  // Asked before the window closes (its close box or Exit); false keeps it open.
  std::function<bool()> m_queryClose;

  bool OnCmdMsg(UINT id, CCmdUI* ui) override;
  // A command that is greyed now is ignored, whether it comes from a menu, a key or a click.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Runs the command of a key of the accelerator table; true when the key had one.
  bool TranslateAccelerator(const MSG& msg);

 protected:
  // The state of a command from the handlers, for menus and for IsCommandEnabled.
  CCmdUI QueryCommand(UINT id, bool grayedInMenu);

 private:
  void FillMenu(QMenu* menu, CMenu* model);

  CMenu m_menu;
  std::vector<Accelerator> m_accelerators;
  HWND m_activeView = 0;
};
