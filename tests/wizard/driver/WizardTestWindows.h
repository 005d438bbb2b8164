// Windows that stand around a wizard sheet in the tests: a main frame that records what the
// pages post to it, and a view inside it that opens the sheets.
#pragma once

#include <QImage>
#include <filesystem>
#include <vector>

#include "platform/ui/Wnd.h"

class RecordingFrame : public CWnd {
 public:
  RecordingFrame();
  int Count(UINT message) const;
  std::vector<UINT> m_posted;
};

struct WizardTestWindows {
  WizardTestWindows();
  RecordingFrame frame;
  CWnd view;
  // The work area on the screen that the sheets centre in.
  CRect workArea{190, 40, 1190, 840};
};

// Writes a window's picture under the build folder's screenshots/, for a person to look at.
std::filesystem::path SaveScreenshot(CWnd& window, const std::string& name);
