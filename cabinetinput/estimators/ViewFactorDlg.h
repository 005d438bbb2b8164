// The view factor calculator: the radiation view factor between two parallel opposed
// rectangles or two orthogonal rectangles with a common edge. Modal; Enter calculates.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

class CViewFactorDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 265;
  static constexpr int kCalculate = 1564;
  static constexpr int kPicture = 1557;

  explicit CViewFactorDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_nGeometry = 0;  // 0 parallel, 1 orthogonal
  std::string m_strEdgeA;
  std::string m_strEdgeB;
  std::string m_strEdgeC;
  std::string m_strF12;
  std::string m_strA1F12;
  CRect m_viewRect;

 private:
  void OnGeometry();
  void OnCalculate();
  CNumberEdit m_edits[3];
};
