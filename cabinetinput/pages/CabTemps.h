// The Compartment Temperatures page: room air temperature and humidity, the temperature at the
// compressor (taken also for the air entering the condenser) and the compartment temperatures,
// one for the cabinet or two for the lower and upper sections of the over / under model.
#pragma once

#include <string>

#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CCabTemps : public CWizardPage {
 public:
  static constexpr int kTemplateId = 224;
  static constexpr HelpTopic kHelpTopic = 230;
  static constexpr int kPicture = 1870;

  // The picture of a cabinet type 1 to 9; 0 for any other value.
  static int PictureOfType(int type);

  CCabTemps();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnWizardFinish() override;

  std::string m_roomAirTemp;
  std::string m_roomHumidity;
  std::string m_compressorLocationTemp;
  std::string m_lowerCompartmentTemp;
  std::string m_upperCompartmentTemp;
  // The picture shown; the template's own until the type's is set.
  int m_nPicture = 393;

 private:
  void ConvertUnits(bool store);
  // Refuses, on the page, a value that the check before a run would refuse.
  bool TypedValuesHold();
  void SetupControls();

  CNumberEdit m_roomAirEdit;
  CNumberEdit m_humidityEdit;
  CNumberEdit m_compressorEdit;
  CSignedNumberEdit m_lowerEdit;
  CSignedNumberEdit m_upperEdit;
};
