// The door wedge calculator: heat through a door edge that rests on the cabinet flange, per
// foot of edge and per 1 F, one-dimensional over the whole and the uncovered width and
// two-dimensional with the overlap adiabatic. Modal; nothing outlives it.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

class CDoorWedgeDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 486;
  static constexpr int kCalculate = 1606;
  static constexpr int kInsulatedEdges = 2112;

  explicit CDoorWedgeDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strA = "20.0";
  std::string m_strB = "2.0";
  std::string m_strDx = "3.0";
  std::string m_strK = "0.0131";
  std::string m_strHo = "1.2";
  std::string m_strHi = "1.0";
  int m_bInsulatedEdges = 0;
  std::string m_strQa = "0.0";
  std::string m_strQab = "0.0";
  std::string m_strQwedge = "0.0";
  // The view's work area, to centre in.
  CRect m_viewRect;

 private:
  void ShowResults(bool show);
  void OnCalculate();
  CNumberEdit m_edits[6];
};
