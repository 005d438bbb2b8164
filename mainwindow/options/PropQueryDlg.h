// The refrigerant property query: one state of a refrigerant, with its transport properties,
// from one of eight pairs of inputs, in the units of the units flag. Temperatures are absolute:
// kelvin, or degrees Rankine in inch-pound units.
#pragma once

#include <array>
#include <string>

#include "mainwindow/options/OptionDialogsBase.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FilterEdits.h"

constexpr UINT ID_REFRIGERANT_PROPERTIES = 32802;

class CPropQueryDlg : public COptionDialog {
 public:
  static constexpr int kListSize = 30;
  enum Limit : int {
    kMolarMass = 0,
    kCriticalTemperature = 1,
    kCriticalPressure = 2,
    kMinTemperature = 3
  };

  explicit CPropQueryDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Enter calculates instead of closing the dialog.
  BOOL PreTranslateMessage(MSG* msg) override;

  void OnCalculate();
  void SetEnglishLabels();

  // The input kind 0 to 7; the state kind is one more.
  int m_kind = 0;
  // The list position of the refrigerant, which is its refrigerant index.
  int m_position = 0;
  std::string m_temperature = "460.0";
  std::string m_pressure = "0.0";
  std::string m_density = "0.0";
  std::string m_enthalpy = "0.0";
  std::string m_entropy = "0.0";
  std::string m_cp = "0.0";
  std::string m_conductivity = "0.0";
  std::string m_viscosity = "0.0";
  // By list position: molar mass (g/mol), critical temperature (K), critical pressure (kPa),
  // minimum temperature (K).
  std::array<std::array<double, kListSize>, 4> m_limits{};

  // The last calculation in the dialog's units.
  double m_T = 0, m_P = 0, m_D = 0, m_h = 0, m_s = 0, m_cpValue = 0, m_cv = 0, m_quality = 0;
  double m_k = 0, m_mu = 0;

 private:
  // Refuses inputs outside the refrigerant's range with a message; true when they may be used.
  bool InRange(int position, double temperatureK, double T, double P);
  // Computes the state and its transport in molar SI units; false after a message.
  bool ComputeState(int position);
  void ConvertToEnglish(double molarMass);
  void ShowResults();

  CComboBox m_refrigerants;
  std::array<CNumberEdit, 8> m_edits;
  bool m_haveTransport = false;
};
