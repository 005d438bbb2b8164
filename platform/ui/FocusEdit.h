// An edit box that tells its owner when it receives the focus, for dialogs that pass the focus
// on from fields shown for reference only.
#pragma once

#include <functional>

#include "platform/ui/Controls.h"

class CFocusEdit : public CEdit {
 public:
  std::function<void()> m_onSetFocus;

 protected:
  void OnSubclassed() override;
};
