// The Doors sheet: every door of the cabinet. Its first page follows the cabinet type (the
// bottle cooler's sliding doors, the milk cooler's doors, or the door groups of every other
// type); Next goes on to the upper section of the over / under model, the door mullions, the
// door over the compressor compartment of the base model and, last, the door heat-leak paths.
#pragma once

#include "cabinetinput/pages/DoorColumns.h"
#include "cabinetinput/pages/DoorFlange.h"
#include "cabinetinput/pages/DoorPagesByType.h"
#include "wizard/WizardSheet.h"

class CDoors : public CWizardSheet {
 public:
  CDoors(const std::string& caption, CWnd* parent, int selectPage = 0);

  BOOL OnInitDialog() override;
  // Whether Next can go on to a member page of that number.
  bool HoldsPage(int number) const;

  CDoorGroup m_doorGroup;
  CDualDoor m_dualDoor;
  CBottle m_bottle;
  CMilkDoors m_milkDoors;
  CDoorMullion m_doorMullion;
  COver m_over;
  CDoorFlange m_doorFlange;

 protected:
  CPropertyPage* MemberPage(int number) override;
};

// Runs the sheet for the main view at a page (0 for the first); the caption is "doors".
WizardOutcome RunDoors(CWnd* view, const CRect& viewRect, int page = 0);
