// The pattern of the view's small modal dialogs: each centres itself in the rectangle the view
// gives it and holds its own help context while it is shown.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "core/HelpTopics.h"
#include "platform/ui/Dialog.h"

class COptionDialog : public CDialog {
 public:
  COptionDialog(int templateId, HelpTopic helpTopic, CWnd* parent);
  // A dialog without a topic of its own leaves the view's context alone.
  COptionDialog(int templateId, CWnd* parent);

  // Centres the dialog, takes the help context and fills the controls.
  BOOL OnInitDialog() override;
  // Reads the controls (staying open when a value is refused), then gives the context back.
  void OnOK() override;
  void OnCancel() override;

  // Left, top, right, bottom in screen pixels; an empty rectangle leaves the place alone.
  CRect m_viewRect;

 protected:
  // Whether the values read may be kept; a refusal has told the user and keeps the dialog open.
  virtual bool TypedValuesHold() { return true; }
  // What OK keeps once the controls were read; the dialog then closes.
  virtual void OnAccepted() {}
  void RestoreHelpContext();
  // Ticking or clearing one of the boxes reads the controls, then runs the refresh.
  void MapCheckBoxes(std::initializer_list<UINT> boxes, std::function<void()> refresh);

 private:
  std::optional<HelpTopic> m_helpTopic;
  bool m_holdsHelpContext = false;
};
