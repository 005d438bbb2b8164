// The evaporator pages that are no finned coil with a fan: the natural-convection fresh-food
// evaporator of a two-evaporator cycle, the cold-wall tubing of a chest freezer and of an
// upright cabinet, and the freezer box of a one-door refrigerator. Their texts are SI whatever
// the units flag; counts are integers. The coil geometry pages build on the same page.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/FilterEdits.h"
#include "systeminput/EvapDesignPage.h"
#include "wizard/WizardPage.h"

// One control of a tubing page and its field.
struct TubingField {
  // A radio group's index; the id is the group's first radio.
  enum Kind { Text, Count, Check, Radio };
  int id;
  Kind kind;
  AppText text = nullptr;
  AppInt value = nullptr;
  // The unit code a text passes through in English units; none for the others.
  UnitCode unit = kNoUnit;
  static constexpr UnitCode kNoUnit = -1;
};

inline TubingField TextField(int id, AppText field, UnitCode unit = TubingField::kNoUnit) {
  return {id, TubingField::Text, field, nullptr, unit};
}
inline TubingField CountField(int id, AppInt field) {
  return {id, TubingField::Count, nullptr, field};
}

// How a tubing page goes back: not at all (a first page), or by removing its own number from
// the sheet, showing Next on the page before unless told not to and, when asked and that page
// is a first page, disabling Back.
struct TubingBack {
  int ownNumber = 0;
  bool disablesBack = false;
  bool showsNext = true;
};

// Loads its fields when its window is made, stores them on Back and Finish, and cancels
// through the restore alone (no F4 on these pages).
class CTubingPage : public CWizardPage {
 public:
  CTubingPage(int templateId, HelpTopic helpTopic, std::vector<TubingField> fields,
              TubingBack back = {});
  CTubingPage(DialogTemplate dialogTemplate, HelpTopic helpTopic, std::vector<TubingField> fields,
              TubingBack back = {});

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;
  void OnCancel() override;
  std::vector<SnapshotField> BoundFields() const override;

  // The page's copy of a control's text or int.
  std::string& TextOf(int id);
  int& IntOf(int id);

 protected:
  virtual void SetupControls() {}
  void StoreToApp();
  void Enable(int id, bool enable);
  // Whether the page stands second in its sheet, so that the one before it is a first page.
  bool FollowsFirstPage();

 private:
  void TakeFields(std::vector<TubingField> fields, TubingBack back);
  std::size_t IndexOf(int id) const;
  void ConvertTexts(bool store);

  std::vector<TubingField> m_fields;
  TubingBack m_back;
  std::vector<std::string> m_texts;
  std::vector<int> m_ints;
  std::deque<CNumberEdit> m_edits;
  // Counts take digits only: a "." would only be refused when the page is left.
  std::deque<CDigitEdit> m_countEdits;
};

// Page 5 of the over / under sheet under a two-evaporator cycle; the last page.
class CDualEvap : public CTubingPage {
 public:
  static constexpr int kTemplateId = 158;
  static constexpr HelpTopic kHelpTopic = 380;
  static constexpr int kColdWall = 1103;
  static constexpr int kFreeStanding = 1104;
  CDualEvap();

 protected:
  void SetupControls() override;

 private:
  void OnPairClicked(int clicked, int other);
};

// Page 5 of the bottle-cooler sheet; the last page.
class CChestFreezer : public CTubingPage {
 public:
  static constexpr int kTemplateId = 150;
  CChestFreezer();
};

// Page 5 of the sheet of the upright cabinets, shown after the fin page under a cycle type an
// input file carried; the last page.
class CUpNormal : public CTubingPage {
 public:
  static constexpr int kTemplateId = 149;
  static constexpr HelpTopic kHelpTopic = 350;
  CUpNormal();
};

// A one-door refrigerator's freezer box; no sheet holds it.
class CIceBox : public CTubingPage {
 public:
  static constexpr int kTemplateId = 152;
  CIceBox();
  BOOL OnWizardFinish() override;

 protected:
  void SetupControls() override;
};
