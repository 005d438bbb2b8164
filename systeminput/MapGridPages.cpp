/*
 * Shows a compressor map as two stacked blocks of one grid, capacity above power, with three
 * multipliers to edit. Opening a page reads its map file into the application object's map fields,
 * fills the grid from them and stores the values for the page's compressor section. Both sections
 * pass through those same fields, so the file is read anew each time a page initialises. The two
 * pages share the base and differ in their design tables and in the lower page's own Next step.
 * Leaving by Back, Next or Finish copies the multipliers to the application object.
 */
#include "systeminput/MapGridPages.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "core/CompressorMapFile.h"
#include "core/CompressorMapValues.h"
#include "core/CycleDoc.h"
#include "core/MapFolderRead.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

// Row 0 holds the evaporating temperatures. Capacity values start at row 3 and the power header
// stands at row 10, so at most seven condensing rows fit before the blocks would overlap.
constexpr int kCapacityHeaderRow = 2;
constexpr int kPowerHeaderRow = 10;
constexpr int kUnitColumn = 4;

// Edit ids and multiplier fields pair by position: capacity, power, speed. The last number is the
// page's own number in the wizard, which Back uses to have the page removed.
constexpr MapGridDesign kGrid = {169,
                                 1154,
                                 {1350, 1351, 1352},
                                 {&CAnalysisApp::m_capacityMult, &CAnalysisApp::m_powerMult,
                                  &CAnalysisApp::m_speedMult},
                                 &CAnalysisApp::m_mapFile,
                                 CompressorSection::Lower,
                                 1};
constexpr MapGridDesign kGridFF = {206,
                                   1355,
                                   {1356, 1357, 1358},
                                   {&CAnalysisApp::m_capacityMultFF, &CAnalysisApp::m_powerMultFF,
                                    &CAnalysisApp::m_speedMultFF},
                                   &CAnalysisApp::m_mapFileFF,
                                   CompressorSection::Upper,
                                   3};

}  // namespace

CMapGridPage::CMapGridPage(const MapGridDesign& design)
    : CWizardPage(design.templateId, kHelpTopic), m_design(design) {}

void CMapGridPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  for (std::size_t i = 0; i < 3; ++i) {
    DDX_Control(pDX, m_design.editIds[i], m_multiplierEdits[i]);
    DDX_Text(pDX, m_design.editIds[i], m_multiplierTexts[i]);
  }
}

BOOL CMapGridPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // A map that cannot be read leaves the grid empty, not showing the map read before it.
  const bool loaded = LoadMap();
  // Comes before FillValues, which needs the grid at its full size.
  ShowMap(loaded);
  if (loaded) {
    FillValues();
    // Skipped after a failed read, when the map fields may not hold this section's map.
    StoreCompressorMapValues(*m_pApp, m_design.section);
  }
  UpdateData(false);
  return TRUE;
}

bool CMapGridPage::LoadMap() {
  // The member pointer is picked from the design first and then applied to the application object.
  // The multipliers are loaded before the file is tried, so they appear even when the map cannot
  // be read.
  for (std::size_t i = 0; i < 3; ++i) m_multiplierTexts[i] = m_pApp->*m_design.multipliers[i];
  UpdateData(false);
  const std::string& file = m_pApp->*m_design.file;
  // The list page offers only maps it could read; the file may have gone since.
  if (!m_pApp->m_pDoc || !ReadCompressorMapFile(*m_pApp->m_pDoc, file) ||
      m_pApp->m_pDoc->MapReadFailed()) {
    AfxMessageBox("   The map file " + file + " cannot be read.  Please choose another map.   ",
                  MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

void CMapGridPage::ShowMap(bool loaded) {
  CWnd* frame = GetDlgItem(m_design.frameId);
  if (!frame) return;
  const CRect box = frame->GetWindowRect();
  const CRect page = GetWindowRect();
  // Both rectangles are in screen coordinates, so their difference is the frame's offset within
  // the page. With the frame at 120 and the page at 100, dx is 20 and a frame 300 wide gives a
  // grid from 21 to 319.
  const int dx = box.left - page.left;
  // The frame's area less a pixel at the left, right and bottom.
  if (!m_grid.Create({dx + 1, 0, dx + box.Width() - 1, box.Height() - 1}, *this)) return;
  m_grid.m_fixedBkColour = RGB(255, 255, 255);
  if (!m_grid.SetRowCount(kRows) || !m_grid.SetColumnCount(kColumns)) return;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(r, c, {});
  }
  for (int c = 0; c < kColumns; ++c) m_grid.SetItemBkColour(0, c, kHeaderColour);
  for (int r = 1; r < kRows; ++r) m_grid.SetItemBkColour(r, 0, kHeaderColour);
  m_grid.ExpandToFit();
  if (!loaded) return;
  const CAnalysisApp& app = *m_pApp;
  m_grid.SetItemText(0, 0, "Evap");
  m_grid.SetItemText(kCapacityHeaderRow, 0, "Cond");
  m_grid.SetItemText(kPowerHeaderRow, 0, "Cond");
  const std::string unit = app.m_cmpEnglishUnits ? " F" : " C";
  // The counts belong to the map that was read, so they are limited before they index its arrays;
  // zero or less simply shows no columns.
  const int columns = std::clamp(app.m_cmpEvapColumns, 0, kMapEvapColumns);
  const int rows = std::clamp(app.m_cmpCondRows, 0, kMapCondRows);
  for (int c = 0; c < columns; ++c) {
    m_grid.SetItemText(0, c + 1, app.m_mapEvapTemp[static_cast<std::size_t>(c)] + unit);
  }
  m_grid.SetItemText(kCapacityHeaderRow, kUnitColumn, app.m_cmpEnglishUnits ? "Btu/hr" : "kCal/hr");
  m_grid.SetItemText(kPowerHeaderRow, kUnitColumn, "Watts");
  for (int r = 0; r < rows; ++r) {
    const std::string text = app.m_mapCondTemp[static_cast<std::size_t>(r)] + unit;
    // Each condensing temperature labels both blocks: the first one goes to rows 3 and 11.
    m_grid.SetItemText(r + kCapacityHeaderRow + 1, 0, text);
    m_grid.SetItemText(r + kPowerHeaderRow + 1, 0, text);
  }
}

void CMapGridPage::FillValues() {
  // ShowMap can return early without a sized grid; there is then nowhere to put the values.
  if (m_grid.GetRowCount() != kRows) return;
  const CAnalysisApp& app = *m_pApp;
  const int columns = std::clamp(app.m_cmpEvapColumns, 0, kMapEvapColumns);
  const int rows = std::clamp(app.m_cmpCondRows, 0, kMapCondRows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The values lie row by row with a fixed stride of kMapEvapColumns, even when the map has
      // fewer columns. For r = 1 and c = 2 the index is kMapEvapColumns + 2, and the values go to
      // column 3 of rows 4 and 12.
      const auto cell = static_cast<std::size_t>(kMapEvapColumns * r + c);
      m_grid.SetItemText(r + kCapacityHeaderRow + 1, c + 1, app.m_mapCapacity[cell]);
      m_grid.SetItemText(r + kPowerHeaderRow + 1, c + 1, app.m_mapPower[cell]);
    }
  }
}

void CMapGridPage::StoreMultipliers() {
  UpdateData(true);
  for (std::size_t i = 0; i < 3; ++i) m_pApp->*m_design.multipliers[i] = m_multiplierTexts[i];
}

LRESULT CMapGridPage::OnWizardBack() {
  // Going back keeps the typed texts without a range check; Next and Finish make that check.
  StoreMultipliers();
  SendToSheet(WM_SHEET_HIDE_EDIT_MAP);
  SendToSheet(WM_SHEET_SHOW_NEXT);
  // Back from the first map page returns to the first page of the wizard.
  if (m_design.ownNumber == 1) SendToSheet(WM_SHEET_DISABLE_BACK);
  // Posted rather than sent, so that this method has returned before the sheet removes the page it
  // belongs to.
  PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_design.ownNumber));
  return 0;
}

// Reads the edits and stops at the first refused multiplier, so one refusal is raised at a time.
// Nothing is stored here; callers do that once it returns true.
bool CMapGridPage::MultipliersHold() {
  UpdateData(true);
  for (std::size_t i = 0; i < 3; ++i) {
    if (RefuseOutsideRange(*this, m_design.editIds[i], m_design.multipliers[i],
                           m_multiplierTexts[i])) {
      return false;
    }
  }
  return true;
}

BOOL CMapGridPage::OnWizardFinish() {
  // FALSE keeps the wizard open with the application object's multipliers unchanged.
  if (!MultipliersHold()) return FALSE;
  StoreMultipliers();
  return TRUE;
}

void CMapGridPage::OnCancel() {
  PageOnCancelRestoreOnly();
}

CGrid::CGrid() : CMapGridPage(kGrid) {}

LRESULT CGrid::OnWizardNext() {
  // A result of -1 keeps the wizard on this page.
  if (!MultipliersHold()) return -1;
  StoreMultipliers();
  SendToSheet(WM_SHEET_HIDE_EDIT_MAP);
  SendToSheet(WM_SHEET_SHOW_NEXT);
  // Sent, not posted, so that page 2 is in place before the 0 below lets the wizard move on.
  SendToSheet(WM_SHEET_ADD_PAGE, 2);
  return 0;
}

// Its design carries page number 3, so Back from here does not disable the Back button as it does
// from page 1.
CGridFF::CGridFF() : CMapGridPage(kGridFF) {}
