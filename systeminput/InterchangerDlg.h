// The Interchanger dialog: the suction-line interchanger's effectiveness for each loop, or a
// given compressor shell inlet temperature. It edits copies and writes them only on OK.
#pragma once

#include <string>

#include "core/HelpTopics.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

class CAnalysisApp;

class CInterchangerDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 165;
  static constexpr HelpTopic kHelpTopic = 500;
  static constexpr int kEffectiveness = 1138;
  static constexpr int kEffectivenessFF = 1139;
  static constexpr int kSpecifyInlet = 1141;
  static constexpr int kShellTemp = 1142;
  static constexpr int kEffectivenessLabel = 1140;
  static constexpr int kEffectivenessFFLabel = 1347;
  static constexpr int kShellTempLabel = 1730;

  explicit CInterchangerDlg(CWnd* parent);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CNumberEdit m_effectivenessFFEdit;
  CNumberEdit m_shellTempEdit;
  CNumberEdit m_effectivenessEdit;
  int m_specifyInlet = 0;
  std::string m_shellTempText;
  std::string m_effectivenessFFText;
  std::string m_effectivenessText;
  CAnalysisApp* m_pApp = nullptr;
  // The work area's screen rectangle, written by the opener.
  CRect m_viewRect;
  // After OK: 1 when a field changed; 0 after Cancel.
  int m_modified = 0;

 private:
  bool DualLoop() const;
  void LoadFromApp();
  void StoreToApp();
  void ConvertUnits(bool load);
  void UpdateControls();
  void CheckModified();
  void OnSpecifyInlet();
};
