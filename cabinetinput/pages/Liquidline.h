// The Anti-Sweat Heat page: the cabinet's anti-sweat heat from an electric or a vapor source and
// the glass doors' anti-sweat heat (front and back), each as an energy and the fraction of it
// that leaks into the cabinet, or into the lower and upper sections of the over / under model.
// F5 and F6 open the anti-sweat energy and fraction estimators once the doors are reviewed;
// F7 computes the glass-door fractions from the glass U-values and the temperatures.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorPage.h"
#include "platform/ui/FilterEdits.h"

class CAnalysisApp;

// Whether the cabinet's doors have mullions that anti-sweat heat may warm: door sections side by
// side or a vertical mullion (and the over / under model's horizontal one); never for the
// bottle cooler's sliding lids or the milk cooler.
bool HasDoorMullions(const CAnalysisApp& app);

class CLiquidline : public CEstimatorPage {
 public:
  static constexpr int kTemplateId = 226;
  static constexpr HelpTopic kHelpTopic = 250;
  static constexpr int kEnergyHint = 1851;
  static constexpr int kFractionHint = 1850;

  CLiquidline();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnWizardFinish() override;

  // The fraction of a glass door's anti-sweat heat that reaches the cabinet air, from the glass
  // pack's U-value (Btu/hr-ft2-F) and the compartment temperature (F) with the room air
  // temperature of the model, as text with three decimals.
  std::string DoorAntiSweatFraction(const std::string& uValue,
                                    const std::string& compartmentTemp) const;

  int m_bAntiSweatElectric = 0;
  int m_bAntiSweatVapor = 0;
  int m_bAntiSweatCycled = 0;
  int m_bAsDoorFront = 0;
  int m_bAsDoorBack = 0;
  std::string m_asElectricEnergy;
  std::string m_asElectricFraction;
  std::string m_asElectricEnergyUpper;
  std::string m_asElectricFractionUpper;
  std::string m_asVaporEnergy;
  std::string m_asVaporFraction;
  std::string m_asVaporEnergyUpper;
  std::string m_asVaporFractionUpper;
  std::string m_asFrontEnergy;
  std::string m_asFrontFraction;
  std::string m_asFrontEnergyUpper;
  std::string m_asFrontFractionUpper;
  std::string m_asBackEnergy;
  std::string m_asBackFraction;
  std::string m_asBackEnergyUpper;
  std::string m_asBackFractionUpper;
  // Anti-sweat texts of the input file that no control shows; written back as loaded.
  std::string m_unshown[6];

 private:
  void UpdateControls();
  bool DoorsReviewed() const;
  void OnElectric();
  void OnVapor();
  void OnDoorCheck();
  void OnGlassDoorFractions();
  LRESULT OnUseBreakerResult();
  LRESULT OnUseAntiSweatEnergy();

  CNumberEdit m_edits[16];
};
