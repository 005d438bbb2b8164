// The evaporator design pages: exit superheat, the air side (a fin type, or an area and a
// heat-transfer coefficient given by the user), the fans and how they cycle and pulse. The lower
// and upper sections of the over / under model, the horizontal bottle cooler and the milk cooler
// have one layout each on their own fields and control ids; one page serves all four.
#pragma once

#include <string>

#include "cabinetinput/WizardPage.h"
#include "platform/ui/FilterEdits.h"

class CAnalysisApp;

// Which design page, for what its Next and Back do.
enum class EvapDesignKind { Lower, Upper, Chest, Milk };

using AppText = std::string CAnalysisApp::*;
using AppInt = int CAnalysisApp::*;

// The fields and control ids of one design page.
struct EvapDesignFieldSet {
  EvapDesignKind kind;
  int templateId;
  int superheatEdit;
  int airSideCheck;
  // The three fin radios have consecutive ids.
  int firstFinRadio;
  int fanPowerEdit;
  int efficiencyEdit;
  int airFlowEdit;
  int fanCyclesCheck;
  int doorOpenCheck;
  int pulseFractionEdit;
  int pulsePowerEdit;
  AppText superheat;
  AppText fanPower;
  AppText efficiency;
  AppText airFlow;
  AppText pulseFraction;
  AppText pulsePower;
  // The fan's rated and running speed: no control, the page makes them equal. Null when the
  // page carries none.
  AppText ratedSpeed;
  AppText speed;
  AppInt airSide;
  AppInt finType;
  AppInt fanCycles;
  AppInt doorOpen;
  // The active-evaporator copies that every store writes.
  AppText efficiencyActive;
  AppInt cyclesActive;
  // The "Fan-forced" / "Coldwall" choice; null except on the milk cooler's page.
  AppInt arrangement;
};

class CEvapDesignPage : public CWizardPage {
 public:
  static constexpr int kHelpTopic = 310;
  static constexpr int kPicture = 1823;
  static constexpr int kSuperheatLabel = 1040;
  static constexpr int kAirFlowLabel = 1041;
  static constexpr int kPulseGroup = 2282;
  static constexpr int kFanForcedRadio = 1814;
  static constexpr int kColdWallRadio = 1815;

  explicit CEvapDesignPage(const EvapDesignFieldSet& fields);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  const EvapDesignFieldSet& Fields() const { return m_fields; }

  std::string m_superheat;
  std::string m_fanPower;
  std::string m_efficiency;
  std::string m_airFlow;
  std::string m_pulseFraction;
  std::string m_pulsePower;
  std::string m_ratedSpeed;
  std::string m_speed;
  int m_airSide = 0;
  int m_finType = 0;
  int m_fanCycles = 0;
  int m_doorOpen = 0;
  int m_arrangement = 0;

 private:
  void LoadFromApp();
  void StoreToApp();
  void ConvertUnits(bool store);
  void SetupControls();
  void ApplyFanCyclesRule();
  void OnChoiceClicked();
  void OnFanCyclesClicked();
  void OnCheckColdWall();
  bool ColdWallChosen() const;
  void Enable(int id, bool enable);
  void Show(int id, bool show);

  const EvapDesignFieldSet& m_fields;
  CNumberEdit m_superheatEdit;
  CNumberEdit m_fanPowerEdit;
  CNumberEdit m_efficiencyEdit;
  CNumberEdit m_airFlowEdit;
  CNumberEdit m_pulseFractionEdit;
  CNumberEdit m_pulsePowerEdit;
};

// The lower (freezer) section of the over / under model; page 0 of its sheet.
class CEvapDef : public CEvapDesignPage {
 public:
  CEvapDef();
};

// The upper (fresh-food) section of the over / under model; page 6 of its sheet.
class CEvapDefFF : public CEvapDesignPage {
 public:
  CEvapDefFF();
};

// The horizontal bottle cooler; page 0 of its sheet.
class CChestDef : public CEvapDesignPage {
 public:
  CChestDef();
};

// The milk cooler, fan-forced coil or cold wall; page 0 of its sheet.
class CMilk : public CEvapDesignPage {
 public:
  CMilk();
};
