// The convergence criteria of the cycle solver: three tolerances, the iteration limit and the
// number of desuperheating zones of the condenser.
#pragma once

#include <string>

#include "mainwindow/options/OptionDialogsBase.h"
#include "platform/ui/FilterEdits.h"

constexpr UINT ID_OPTIONS_TOLERANCES = 32806;

class CConvergenceDlg : public COptionDialog {
 public:
  explicit CConvergenceDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_tolCondenser;
  std::string m_tolEvaporator;
  std::string m_tolLoop;
  int m_maxIterations = 0;
  std::string m_desuperheatZones;
  int m_modified = 0;

 protected:
  bool TypedValuesHold() override;
  void OnAccepted() override;

 private:
  CNumberEdit m_condenserEdit;
  CNumberEdit m_evaporatorEdit;
  CNumberEdit m_loopEdit;
  CDigitEdit m_zonesEdit;
};
