// The Compartments sheet: the compressor compartment page first, then the wall page of a
// single-section cabinet, or the lower, upper and separator pages of the over / under model.
#pragma once

#include "cabinetinput/pages/CompartmentWalls.h"
#include "cabinetinput/pages/CompressorCompartmentPage.h"
#include "wizard/WizardSheet.h"

class CCompartments : public CWizardSheet {
 public:
  CCompartments(const std::string& caption, CWnd* parent, int selectPage = 0);

  CCabinets m_cabinets;
  CFZWalls m_lowerWalls;
  CFFWalls m_upperWalls;
  CCabWalls m_cabinetWalls;
  CMullion m_separator;

 protected:
  CPropertyPage* MemberPage(int number) override;
  void OnPageAdded(int number) override;
};

// Runs the sheet for the main view at a page (0 for the first); the caption is "Compartments".
WizardOutcome RunCompartments(CWnd* view, const CRect& viewRect, int page = 0);
