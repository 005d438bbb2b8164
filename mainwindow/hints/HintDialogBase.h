// The pattern of the hint dialogs: "Continue", and at start-up a "Do not show again" box that
// writes the hint's marker file in the program folder, which keeps the hint away afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "mainwindow/hints/HintHost.h"
#include "mainwindow/options/OptionDialogsBase.h"

class CHintDlg : public COptionDialog {
 public:
  CHintDlg(int templateId, std::string markerName, CWnd* parent);

  // Shows or hides the box, centres the dialog and gives "Continue" the focus.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The marker file whose existence keeps the hint from showing at start-up.
  std::filesystem::path MarkerFile() const;

  int m_bDoNotShow = 0;
  // Set by the view: 1 at start-up, 0 from a menu.
  int m_bShowCheckBox = 0;

 private:
  void OnContinue();

  std::string m_markerName;
};

// Writes "0" into a hint's marker file; false when it cannot be written. Only a regular file
// (or none) is written, so a pipe or a folder of that name cannot stop the program.
bool WriteHintMarker(const std::filesystem::path& marker);

// The view's showing of a hint: wParam 0 at start-up (the box is offered and the cabinet
// chooser follows), 1 from a menu. The help key does nothing while the hint is shown.
LRESULT ShowHintDialog(HintHost& view, WPARAM wParam, CHintDlg& dialog);
