// The condenser design pages: heat-exchanger configuration, air-side fin or an air side given
// directly, the fan and the exit subcooling. The single-loop page, the lower and the upper
// section of the dual-loop cycle are one page over their own fields and control ids.
#pragma once

#include <string>

#include "core/CoilTypes.h"
#include "platform/ui/FilterEdits.h"
#include "systeminput/EvapDesignPage.h"
#include "wizard/WizardPage.h"

struct CondDesignFieldSet {
  int templateId;
  const char* title;
  // 0 for a first page; otherwise Back stores and removes this number.
  int ownNumber;
  // The radios of the four configurations by CondenserConfig; 0 where the page has none.
  // With all four the radio index is the configuration itself.
  int configRadios[4];
  // The fin radios in template order, which is the CondenserFinType order.
  int finRadios[6];
  int userAirSideCheck;
  int fanPowerEdit;
  int efficiencyEdit;
  int airFlowEdit;
  int subcoolingEdit;
  int subcoolingLabel;
  int airFlowLabel;
  // The upper page never disables its fan rows.
  bool fanAlwaysEnabled;
  // A configuration click writes the application's configuration at once.
  bool writesConfigAtOnce;
  // Next for the wire fin, a plate fin, the hot wall (0: none) and the microchannel.
  int wirePage;
  int plateFinPage;
  int hotWallPage;
  int microPage;
  AppText fanPower;
  AppText efficiency;
  AppText ratedSpeed;
  AppText airFlow;
  AppText speed;
  AppText subcooling;
  AppInt finType;
  AppInt config;
  AppInt userAirSide;
};

class CCondDesignPage : public CWizardPage {
 public:
  static constexpr HelpTopic kHelpTopic = 390;
  static constexpr int kPictureControl = 1176;

  explicit CCondDesignPage(const CondDesignFieldSet& fields);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  const CondDesignFieldSet& Fields() const { return m_fields; }
  // The picture shown now.
  int PictureShown() const { return m_pictureShown; }

  std::string m_fanPower;
  std::string m_efficiency;
  std::string m_ratedSpeed;
  std::string m_airFlow;
  std::string m_speed;
  std::string m_subcooling;
  int m_finType = 0;
  int m_config = 0;
  int m_userAirSide = 0;
  // The checked configuration radio, -1 when none.
  int m_configRadio = -1;

 private:
  bool AllConfigs() const { return m_fields.configRadios[COND_STATIC] != 0; }
  void LoadFromApp();
  void StoreToApp();
  // Refuses a typed fan value outside its input's range.
  bool TypedValuesHold();
  void ConvertUnits(bool store);
  void SetupControls();
  void OnConfigClicked(int config);
  void OnFinClicked();
  void OnUserAirSide();
  void ShowPicture(int resourceId);
  void Enable(int id, bool enable);
  void EnableFins(int onlyEnabled);

  const CondDesignFieldSet& m_fields;
  int m_pictureShown = 0;
  CNumberEdit m_fanPowerEdit;
  CNumberEdit m_efficiencyEdit;
  CNumberEdit m_airFlowEdit;
  CNumberEdit m_subcoolingEdit;
};

// The condenser of a single-loop cycle; page 0.
class CCondDef : public CCondDesignPage {
 public:
  CCondDef();
};

// The lower-section condenser of the dual-loop cycle; a first page without a number.
class CCondDual : public CCondDesignPage {
 public:
  CCondDual();
};

// The upper-section condenser of the dual-loop cycle; page 13.
class CCondDefFF : public CCondDesignPage {
 public:
  CCondDefFF();
};
