// The frame's status bar: panes with an id, a style and a width, and their texts. Pane 0 with
// the stretch style shows the idle message or the prompt of the highlighted menu command.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

class QLabel;
class QStatusBar;
class CFrameWnd;

class CStatusBar {
 public:
  bool Create(CFrameWnd* frame);
  bool SetIndicators(const UINT* ids, int count);
  void SetPaneInfo(int index, UINT id, UINT style, int width);
  bool SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  int GetCount() const { return static_cast<int>(m_panes.size()); }
  bool IsPaneVisible(int index) const;

 private:
  void ApplyPane(int index);

  struct Pane {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    std::string text;
    QLabel* label = nullptr;
  };
  QStatusBar* m_bar = nullptr;
  std::vector<Pane> m_panes;
};
