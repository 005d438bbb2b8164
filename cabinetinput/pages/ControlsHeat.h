// The Accessories page: the defrost type and its timer, heater on-time and power, and the
// electric energy of accessories that cycle with the compressor, run all the time or run while
// a door is open, outside the cabinet and inside it (or inside its lower and upper sections).
#pragma once

#include <string>

#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CControlsHeat : public CWizardPage {
 public:
  static constexpr int kTemplateId = 227;
  static constexpr HelpTopic kHelpTopic = 240;

  CControlsHeat();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnWizardFinish() override;

  // DefrostType: 0 manual, 1 electric.
  int m_defrostType = 0;
  int m_defrostOnRunTime = 0;
  std::string m_defrostInterval;
  std::string m_defrostHeaterOnTime;
  std::string m_defrostPower;
  std::string m_accCycleOutsideW;
  std::string m_accCycleLowerW;
  std::string m_accCycleUpperW;
  std::string m_accConstOutsideW;
  std::string m_accConstLowerW;
  std::string m_accConstUpperW;
  std::string m_accDoorOpenLowerW;
  std::string m_accDoorOpenUpperW;

 private:
  void UpdateControls();
  void OnDefrostType();

  CNumberEdit m_edits[11];
};
