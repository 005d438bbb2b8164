// The evaporator sheets of the over / under model, the horizontal bottle cooler, the milk cooler,
// the upright with interior coil and the other upright cabinets. Each holds its pages by page
// number: the design page is page 0, the tube and fin pages are 1 to 4 and 11 (7 to 10 and 12
// for the upper section), the last pages 5 and 6 are the sheet's own.
#pragma once

#include <map>
#include <string>

#include "systeminput/NumberedSheet.h"
#include "systeminput/CoilPages.h"
#include "systeminput/EvapDesignPage.h"
#include "systeminput/TubingPages.h"

class CEvaporatorSheet : public CNumberedSheet {
 public:
  CEvaporatorSheet(const std::string& caption, CWnd* parent, int selectPage);

  // Pages 1 to 4 and 11.
  LowerCoilPages m_coil;
};

// The over / under dual-temperature model: both sections, one loop each, or a natural-convection
// fresh-food evaporator on the lower section's loop.
class CEvaporator : public CEvaporatorSheet {
 public:
  CEvaporator(const std::string& caption, CWnd* parent, int selectPage = 0);

  CEvapDef m_evapDef;
  CDualEvap m_dualEvap;
  CEvapDefFF m_evapDefFF;
  // Pages 7 to 10 and 12.
  UpperCoilPages m_coilFF;

 protected:
  std::string PageTitle(int number) const override;
};

// The horizontal bottle cooler.
class CChest : public CEvaporatorSheet {
 public:
  CChest(const std::string& caption, CWnd* parent, int selectPage = 0);

  CChestDef m_chestDef;
  CChestFreezer m_chestFreezer;

 protected:
  std::string PageTitle(int number) const override;
};

// The milk cooler: a fan-forced coil or a cold wall.
class CMilkEvap : public CEvaporatorSheet {
 public:
  CMilkEvap(const std::string& caption, CWnd* parent, int selectPage = 0);

  CMilk m_milk;
  CMilkWall m_milkWall;

 protected:
  std::string PageTitle(int number) const override;
};

// The upright cabinets with a coil housing, the roll-in, back bar, worktop and base model.
class CUpright : public CEvaporatorSheet {
 public:
  CUpright(const std::string& caption, CWnd* parent, int selectPage = 0);

  CUpDef m_upDef;
  CUpNormal m_upNormal;

 protected:
  std::string PageTitle(int number) const override;
};

// The upright with interior coil: a fan-forced coil or a cold wall.
class CType2Evap : public CEvaporatorSheet {
 public:
  CType2Evap(const std::string& caption, CWnd* parent, int selectPage = 0);

  CType2EvapDef m_type2EvapDef;
  CType2ColdA m_coldA;
  CType2ColdB m_coldB;

 protected:
  std::string PageTitle(int number) const override;
};

// Runs the sheet that the refrigerator category and the cabinet type call for, as the main view
// does, with the caption "Evaporator". A category without a sheet opens nothing; the outcome is
// then a cancel.
WizardOutcome RunEvaporatorSheet(CWnd* view, const CRect& viewRect);
