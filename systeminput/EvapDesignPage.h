// The evaporator design pages: exit superheat, the air side (a fin type, or an area and a
// heat-transfer coefficient given by the user), the fans and how they cycle and pulse. The lower
// and upper sections of the over / under model, the horizontal bottle cooler, the milk cooler and
// the upright cabinets have one layout each on their own fields and control ids; one page
// serves them all.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CAnalysisApp;

using AppText = std::string CAnalysisApp::*;
using AppInt = int CAnalysisApp::*;

// What a design page compares its "Coldwall" choice with, to warn of a disagreement.
enum class ColdWallCheck {
  None,
  // The cabinet's cold-wall flag of the Compressor Compartment page, whenever the controls are
  // set up.
  CabinetFlag,
  // Back doors, which a cold wall cannot have, after a click on an arrangement radio.
  BackDoors,
};

// The fields, control ids and page flow of one design page.
struct EvapDesignFieldSet {
  int templateId;
  // The page's own number in its sheet: 0 for a first page (no Back), else Back stores and
  // removes it.
  int ownNumber;
  // The page Next adds, and with "Coldwall" chosen the one it adds instead.
  int nextPage;
  int coldWallPage;
  // Next shows Next before it adds (single-section sheets); with "Coldwall", Finish instead
  // when the cold-wall page is the last.
  bool nextShowsNext;
  bool coldWallShowsFinish;
  // Next copies the page's fin type, and air-side choice, to the general evaporator that the
  // tube pages read.
  bool copiesFinType;
  bool copiesAirSide;
  // The frame of the pulse rows hides with them.
  bool pulseFrameFollows;
  // Under a two-evaporator cycle the exit condition is calculated, not typed.
  bool calculatedExit;
  ColdWallCheck coldWallCheck;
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
  int pictureControl;
  int fanPicture;
  int coldWallPicture;
  // "Fan-forced" and "Coldwall", where the page offers the choice.
  int fanForcedRadio;
  int coldWallRadio;
  AppText superheat;
  AppText fanPower;
  AppText efficiency;
  AppText airFlow;
  AppText pulseFraction;
  AppText pulsePower;
  // The fan's rated and running speed: no control; the running speed takes the rated one.
  // Null when the page carries none.
  AppText ratedSpeed;
  AppText speed;
  // Carried without a control and written back as loaded; may be null.
  AppText hiddenText;
  AppInt airSide;
  AppInt finType;
  AppInt fanCycles;
  AppInt doorOpen;
  // The active-evaporator copies that every store writes.
  AppText efficiencyActive;
  AppInt cyclesActive;
  // The "Fan-forced" / "Coldwall" choice; null where the page has none.
  AppInt arrangement;
  // An arrangement the page always stores as fan-forced; may be null.
  AppInt fanForcedArrangement;
};

class CEvapDesignPage : public CWizardPage {
 public:
  static constexpr HelpTopic kHelpTopic = 310;
  static constexpr int kSuperheatLabel = 1040;
  static constexpr int kAirFlowLabel = 1041;
  static constexpr int kPulseGroup = 2282;

  explicit CEvapDesignPage(const EvapDesignFieldSet& fields);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  std::vector<SnapshotField> BoundFields() const override;

  const EvapDesignFieldSet& Fields() const { return m_fields; }

  std::string m_superheat;
  std::string m_fanPower;
  std::string m_efficiency;
  std::string m_airFlow;
  std::string m_pulseFraction;
  std::string m_pulsePower;
  std::string m_ratedSpeed;
  std::string m_speed;
  std::string m_hiddenText;
  int m_airSide = 0;
  int m_finType = 0;
  int m_fanCycles = 0;
  int m_doorOpen = 0;
  // Fan-forced until loaded or chosen.
  int m_arrangement = 0;

 private:
  void LoadFromApp();
  void StoreToApp();
  // Refuses a typed fan value outside its input's range, where the page has a fan.
  bool TypedValuesHold();
  void ConvertUnits(bool store);
  void SetupControls();
  void ApplyFanCyclesRule();
  void OnChoiceClicked();
  void OnArrangementClicked();
  void OnFanCyclesClicked();
  void OnCheckColdWall();
  void CheckColdWallDoors();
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
  static constexpr int kFanForcedRadio = 1814;
  static constexpr int kColdWallRadio = 1815;
  CMilk();
};

// The upright cabinets with a coil housing, the roll-in, back bar, worktop and base model;
// page 0 of their sheet.
class CUpDef : public CEvapDesignPage {
 public:
  CUpDef();
};

// The upright with interior coil, fan-forced coil or cold wall; page 0 of its sheet.
class CType2EvapDef : public CEvapDesignPage {
 public:
  static constexpr int kFanForcedRadio = 1851;
  static constexpr int kColdWallRadio = 1853;
  CType2EvapDef();
};
