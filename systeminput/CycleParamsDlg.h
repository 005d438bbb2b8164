// The Cycle Parameters dialog: the refrigerator category and cycle type that the cabinet type
// fixes, the refrigerant of each loop, the temperatures of the Temperatures page (shown, not
// edited) and the cycling losses.
#pragma once

#include <string>

#include "platform/ui/Controls.h"
#include "core/HelpTopics.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"
#include "platform/ui/FocusEdit.h"

class CAnalysisApp;
class CCycleDoc;

class CCycleParamsDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 134;
  static constexpr HelpTopic kHelpTopic = 300;
  static constexpr int kRefrigList = 1010;
  static constexpr int kRefrigListFF = 1934;

  explicit CCycleParamsDlg(CWnd* parent);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CComboBox m_refrigComboFF;
  CNumberEdit m_cyclesPerHourEdit;
  CComboBox m_refrigCombo;
  int m_categoryRadio = 0;
  int m_cycleTypeRadio = 0;
  std::string m_tempMedium;
  std::string m_tempLow;
  std::string m_tempRoom;
  int m_cyclingLoss = 0;
  std::string m_cyclesPerHour;
  CAnalysisApp* m_pApp = nullptr;
  CCycleDoc* m_pDoc = nullptr;
  // The work area's screen rectangle, written by the opener.
  CRect m_viewRect;
  // After OK: 1 when a refrigerant or the cycling losses changed.
  int m_modified = 0;
  int m_refrigIndex = 0;
  int m_refrigIndexFF = 0;
  int m_category = 0;

 private:
  void LoadFromApp();
  void SetupControls();
  void FillRefrigerantLists();
  void CheckModified();
  void StoreToApp();
  void OnIncludeClicked();
  bool SelectionsOffered();
  void PostToOwner(UINT message);
  bool DualLoop() const;

  CFocusEdit m_tempRoomEdit;
  CFocusEdit m_tempLowEdit;
  CFocusEdit m_tempMediumEdit;
};
