/*
 * Recomputes the map once when the page opens and shows its capacities and powers, each times a
 * multiplier the user can set. m_map keeps the unmultiplied values, so repeated updates start from
 * the same base and the factors do not build up. SetupGrid empties the grid and writes the
 * headings, so it has to run before ShowValues. A save first checks the cells with the
 * multipliers, then puts the result into the model and has the application save it.
 */
#include "mapper/SmoothedMapPage.h"

#include <algorithm>

#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/model/MapEntryChecks.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Prompts.h"

namespace {

enum : int {
  kCapacityMultiplier = 1000,
  kPowerMultiplier = 1001,
  kMethodText = 1002,
  kUpdate = 1119,
  kBack = 1120,
  kUnits = 1157,
  kNewRun = 1158,
  kRefrigerantText = 1160,
  kSave = 1162,
};

constexpr int kSmoothedMapForm = 141;
constexpr int kHelpSmoothedMap = 130;
// The grid fills the upper part of the frame 1156, over the refrigerant and units lines.
constexpr CRect kGridUnits = {43, 23, 437, 222};
// First value row of the capacity block, with kPowerRows the same for the power block; the row
// just above each, 1 and 9, holds its headings. Condenser row 3, counted from 0, therefore stands
// in grid rows 5 and 13.
constexpr int kCapacityRows = 2;
constexpr int kPowerRows = 10;
constexpr COLORREF kHeadingColour = RGB(208, 208, 208);

// Keeps a count from the model within the analysis arrays and the grid blocks; a negative count
// becomes 0 and its loop does not run.
int Clamped(int count, int most) { return std::clamp(count, 0, most); }

}  // namespace

CSmoothedMapPage::CSmoothedMapPage(CMapApp& app) : CMapPage(app, kSmoothedMapForm) {
  MapCommand(kUpdate, [this] { OnUpdate(); });
  MapCommand(kSave, [this] { SaveSmoothedMap(); });
  MapCommand(ID_MAP_SAVE_AS, [this] { SaveSmoothedMap(); });
  // Back and the new run store nothing, and the multipliers start at 1 again when this page is
  // next opened.
  MapCommand(kBack, [this] { PostPage(ID_PAGE_PLOTS); });
  MapCommand(kNewRun, [this] { PostPage(ID_PAGE_DESCRIPTION); });
  MapNewAndOpenToDescription();
}

void CSmoothedMapPage::DoDataExchange(CDataExchange* pDX) {
  CMapPage::DoDataExchange(pDX);
  DDX_Control(pDX, kMethodText, m_methodEdit);
  DDX_Text(pDX, kCapacityMultiplier, m_capacityMultiplier);
  DDX_Text(pDX, kPowerMultiplier, m_powerMultiplier);
  DDX_Text(pDX, kMethodText, m_methodText);
}

void CSmoothedMapPage::OnInitialUpdate() {
  CompressorMapModel& model = Model();
  SetModelCaption("Smoothed Map");
  const std::vector<std::string>& names = m_app.m_refrigerantNames;
  // The refrigerant is an index into the name list; outside it, the form's own text stays.
  if (model.m_refrigerant >= 0 && model.m_refrigerant < static_cast<int>(names.size()))
    SetDlgItemText(kRefrigerantText,
                   "Refrigerant: " + names[static_cast<std::size_t>(model.m_refrigerant)]);
  m_capacityMultiplier = 1.0;
  m_powerMultiplier = 1.0;
  m_methodText = SmoothingMethodText(model.m_smoothingMethod, model.m_fitAllPoints);
  UpdateData(false);
  // The method is shown, not edited.
  m_methodEdit.m_onSetFocus = [this] {
    // Passes the focus on to the Update button, which keeps the caret out of the method text.
    if (CWnd* update = GetDlgItem(kUpdate)) update->SetFocus();
  };
  m_grid.Create(DialogUnitsToPixels(kGridUnits), *this, 1155);
  SetupGrid();
  // Uses the fluid set-up shared through the frame. The result stays in m_map for later updates
  // and for the save, so neither computes the map again.
  m_map = ComputeSmoothedMap(model, Frame()->Refprop());
  ShowValues();
  model.m_helpContext = kHelpSmoothedMap;
  // Told last, when the grid already holds the values the message speaks of.
  if (!m_map.problems.empty()) {
    AfxMessageBox(
        ListedProblems(
            "Some points of the map could not be recomputed and keep the analysed values:",
            m_map.problems),
        MB_ICONEXCLAMATION);
  }
}

void CSmoothedMapPage::SetupGrid() {
  // If the grid refuses its size, nothing is written to it.
  if (!m_grid.SetRowCount(kGridRows) || !m_grid.SetColumnCount(kGridColumns)) return;
  // Every cell is blanked first, so no text of an earlier display remains outside the current rows
  // and columns.
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) m_grid.SetItemText(r, c, {});
  }
  const CompressorMapModel& model = Model();
  const MapAnalysis& analysis = model.m_analysis;
  const bool english = model.m_englishUnits == 1;
  m_grid.SetItemText(0, 0, "Evap");
  m_grid.SetItemText(kCapacityRows - 1, 0, "Cond");
  m_grid.SetItemText(kCapacityRows - 1, 4, "Capacity");
  m_grid.SetItemText(kPowerRows - 1, 0, "Cond");
  m_grid.SetItemText(kPowerRows - 1, 4, "Power");
  for (int c = 0; c < Clamped(model.m_evapColumns, kAnalysisColumns); ++c)
    m_grid.SetItemText(
        0, c + 1, MapTemperatureHeading(analysis.evapTemp[static_cast<std::size_t>(c)], english));
  for (int r = 0; r < Clamped(model.m_condRows, kAnalysisRows); ++r) {
    const std::string heading =
        MapTemperatureHeading(analysis.condTemp[static_cast<std::size_t>(r)], english);
    // Both blocks list the same condenser temperatures, while the evaporator temperatures in row 0
    // serve the two together.
    m_grid.SetItemText(r + kCapacityRows, 0, heading);
    m_grid.SetItemText(r + kPowerRows, 0, heading);
  }
  for (int c = 0; c < kGridColumns; ++c) m_grid.SetItemBkColour(0, c, kHeadingColour);
  // Starts at row 1 because the corner cell was coloured with row 0.
  for (int r = 1; r < kGridRows; ++r) m_grid.SetItemBkColour(r, 0, kHeadingColour);
  m_grid.ExpandToFit();
  if (model.m_siUnits == 1) SetDlgItemText(kUnits, "Units: Kcal/hr and Watts");
}

void CSmoothedMapPage::ShowValues() {
  const CompressorMapModel& model = Model();
  for (int r = 0; r < Clamped(model.m_condRows, kAnalysisRows); ++r) {
    for (int c = 0; c < Clamped(model.m_evapColumns, kAnalysisColumns); ++c) {
      // The arrays keep kAnalysisColumns places for each row even when fewer columns are shown, so
      // the model's column count must not be used as the step.
      const auto k = static_cast<std::size_t>(kAnalysisColumns * r + c);
      m_grid.SetItemText(r + kCapacityRows, c + 1,
                         MapCellText(m_map.capacity[k] * m_capacityMultiplier));
      m_grid.SetItemText(r + kPowerRows, c + 1, MapCellText(m_map.power[k] * m_powerMultiplier));
    }
  }
}

void CSmoothedMapPage::OnUpdate() {
  // A multiplier that is no number keeps its value; the map is shown with those it has.
  UpdateData(true);
  SetupGrid();
  ShowValues();
}

void CSmoothedMapPage::SaveSmoothedMap() {
  // The multipliers are those of the last exchange with the controls, the same ones ShowValues
  // used, so the check and the saved map agree with the grid.
  const std::vector<std::string> unsavable =
      UnsavableCells(Model(), m_map, m_capacityMultiplier, m_powerMultiplier);
  // One unsavable cell stops the whole save, and the model is left unchanged.
  if (!unsavable.empty()) {
    AfxMessageBox(ListedProblems("The map is not saved: every cell needs a value of at least 1, "
                                 "and these have none (choose another smoothing method or other "
                                 "multipliers):",
                                 unsavable),
                  MB_ICONERROR);
    return;
  }
  // The model must take the map before SaveMapAs, which is given no map of its own.
  PutSmoothedMap(Model(), m_map, m_capacityMultiplier, m_powerMultiplier);
  m_app.SaveMapAs();
}
