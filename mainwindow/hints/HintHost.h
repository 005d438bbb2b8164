// What the hints need of the view that shows them. The view implements it, so that the hints
// know the view only through this.
#pragma once

#include "platform/ui/WinTypes.h"

class CWnd;

class HintHost {
 public:
  virtual ~HintHost() = default;

  // The view's window, the hints' parent.
  virtual CWnd& Window() = 0;
  // The work area on the screen, which the view also keeps; the hints centre themselves in it.
  virtual CRect MeasureWorkArea() = 0;
  // The cabinet desktop's picture in the work area again: the chooser, or the cabinet read.
  virtual void RestoreCabinetPicture() = 0;
};
