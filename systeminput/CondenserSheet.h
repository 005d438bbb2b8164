// The condenser sheet: the condenser of the only loop, or those of the lower and then the upper
// section of the dual-loop cycle, from the design page through the geometry pages of the
// chosen configuration and fin.
#pragma once

#include "systeminput/CondDesignPage.h"
#include "systeminput/CondenserPages.h"
#include "systeminput/HotWallPages.h"
#include "systeminput/NumberedSheet.h"

class CCondenser : public CNumberedSheet {
 public:
  CCondenser(const std::string& caption, CWnd* parent, int selectPage = 0);

  CCondDef m_condDef;
  CWireTube m_wireTube;
  CWireFin m_wireFin;
  CTubeData m_tubeData;
  // Pages 5 to 8.
  CondenserSectionPages m_fins{false};
  CCondDual m_condDual;
  CCondDefFF m_condDefFF;
  CWireTubeFF m_wireTubeFF;
  CWireFinFF m_wireFinFF;
  CTubeDataFF m_tubeDataFF;
  // Pages 17 to 20.
  CondenserSectionPages m_finsFF{true};
  CSpiny m_spiny;
  CSpinyFF m_spinyFF;
  CMicro m_micro;
  CLouver m_louver;
  CMicroFF m_microFF;
  CLouverFF m_louverFF;
  // Pages 9 and 10; only a lower hot-wall condenser leads to them.
  CHotWall m_hotWall;
  COtherWalls m_otherWalls;

 protected:
  std::string PageTitle(int number) const override;
};

// Runs the sheet as the main view does, with the caption "Condenser".
WizardOutcome RunCondenserSheet(CWnd* view, const CRect& viewRect);

// Every condenser field of both sections, which Cancel restores.
std::vector<SnapshotField> CondenserSnapshot();
