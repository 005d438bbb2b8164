/*
 * Keeps a working copy of the compressor map as text and moves it between the model and two grids.
 * LoadMap fills the copy from the model and writes the controls; StoreMap goes the other way,
 * reading the controls first and touching the model last. The spin buttons and Clear change the
 * working copy in between, and each then calls WriteControls and ShowCells so that texts and
 * enabled cells follow the counts. Next stores before it validates, because the check reads the
 * model and not the controls.
 */
#include "mapper/MapEntryPage.h"

#include <algorithm>

#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/model/MapEntryChecks.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"

namespace {

enum : int {
  kBack = 1120,
  kNext = 1119,
  kCapacityLabel = 1125,
  kRowCount = 1132,
  kRowSpin = 1133,
  kColumnCount = 1134,
  kColumnSpin = 1135,
  kEvapLabel = 1136,
  kCondLabel = 1138,
  kClearData = 1146,
  kCapacityGrid = 1147,
  kPowerGrid = 1148,
};

constexpr int kMaxRows = 6;
constexpr int kMinColumns = 2;
// Grid row 0 holds the evaporator temperatures, grid column 0 the condenser temperatures.
constexpr int kGridRows = kMaxRows + 1;
constexpr int kGridColumns = kMapEvapColumns + 1;

// Index of a point in the capacity and power arrays, which lie row by row with 8 cells to a row.
// Row and column count from 0 without the grid's headings: row 2, column 3 is element 19 and
// stands in grid cell (3, 4).
std::size_t Cell(int row, int column) { return static_cast<std::size_t>(8 * row + column); }

}  // namespace

CMapEntryPage::CMapEntryPage(CMapApp& app) : CMapPage(app, kMapEntryForm) {
  // Back stores the map without validating it, so an unfinished map can be left and taken up
  // again; Next is the way that checks it.
  MapCommand(kBack, [this] {
    StoreMap();
    PostPage(ID_PAGE_DESCRIPTION);
  });
  MapCommand(kNext, [this] { OnNext(); });
  MapCommand(kClearData, [this] { OnClearData(); });
  MapNewAndOpenToDescription();
}

// Runs inside UpdateData and carries just the two counts. The grid texts are copied cell by cell
// in ReadControls and WriteControls.
void CMapEntryPage::DoDataExchange(CDataExchange* pDX) {
  CMapPage::DoDataExchange(pDX);
  DDX_Text(pDX, kColumnCount, m_columns);
  DDX_Text(pDX, kRowCount, m_rows);
}

void CMapEntryPage::OnInitialUpdate() {
  SetModelCaption("Manufacturer's Map Data");
  const struct {
    CGridWnd& grid;
    CRect units;
    int id;
  } grids[] = {{m_capacityGrid, {7, 24, 433, 132}, kCapacityGrid},
               {m_powerGrid, {7, 146, 433, 256}, kPowerGrid}};
  // Both grids get the same shape, so a row and column name the same map point in either of them.
  // The copying loops and OnCellChanged depend on this.
  for (const auto& g : grids) {
    g.grid.Create(this, DialogUnitsToPixels(g.units), g.id, kGridRows, kGridColumns);
    std::vector<std::string> columns = {"Cond. temp"};
    for (int c = 1; c <= kMapEvapColumns; ++c) columns.push_back(std::to_string(c));
    g.grid.SetColumnHeadings(columns);
    std::vector<std::string> rows = {"Evap. temp"};
    for (int r = 1; r <= kMaxRows; ++r) rows.push_back(std::to_string(r));
    g.grid.SetRowHeadings(rows);
    g.grid.SetColumnWidth(0, 74);
  }
  m_capacityGrid.m_onCellChanged = [this](int r, int c) { OnCellChanged(true, r, c); };
  m_powerGrid.m_onCellChanged = [this](int r, int c) { OnCellChanged(false, r, c); };
  m_rowSpin.Create(this, DialogUnitsToPixels({97, 262, 107, 276}), kRowSpin);
  m_columnSpin.Create(this, DialogUnitsToPixels({181, 262, 191, 276}), kColumnSpin);
  m_rowSpin.m_onDelta = [this](int delta) { OnSpin(true, delta); };
  m_columnSpin.m_onDelta = [this](int delta) { OnSpin(false, delta); };
  // LoadMap comes first because ShowCells enables cells by m_rows and m_columns, which LoadMap
  // takes from the model.
  LoadMap();
  ShowCells();
  Model().m_helpContext = kHelpMap;
}

void CMapEntryPage::LoadMap() {
  const CompressorMapModel& model = Model();
  // Labels alone depend on the units here; the values are shown as the model holds them, without
  // conversion. In other units the form's own label texts stay.
  if (model.m_siUnits == 1) {
    SetDlgItemText(kEvapLabel, "Evaporator tempertures (C)");
    SetDlgItemText(kCondLabel, "Condenser temp (C)");
    SetDlgItemText(kCapacityLabel, "Capacity (Kcalh)");
  }
  m_columns = model.m_evapColumns;
  m_rows = model.m_condRows;
  m_condTemp = model.m_condTemp;
  m_evapTemp = model.m_evapTemp;
  m_capacity = model.m_capacity;
  m_power = model.m_power;
  WriteControls();
}

// All or nothing: when a count cannot be read the function returns before the first assignment,
// and the model keeps its previous map.
void CMapEntryPage::StoreMap() {
  if (!ReadControls()) return;
  CompressorMapModel& model = Model();
  model.m_evapColumns = m_columns;
  model.m_condRows = m_rows;
  model.m_condTemp = m_condTemp;
  model.m_evapTemp = m_evapTemp;
  model.m_capacity = m_capacity;
  model.m_power = m_power;
}

bool CMapEntryPage::ReadControls() {
  // The counts are read first, so a failure leaves the text arrays as they were.
  if (!UpdateData(true)) return false;
  for (int c = 0; c < kMapEvapColumns; ++c)
    m_evapTemp[static_cast<std::size_t>(c)] = m_capacityGrid.GetItemText(0, c + 1);
  for (int r = 0; r < kMaxRows; ++r) {
    // Each condenser row has two slots, the even one for the capacity grid and the odd one for the
    // power grid: row 2 uses elements 4 and 5. Evaporator temperatures have one slot and come from
    // the capacity grid.
    m_condTemp[static_cast<std::size_t>(2 * r)] = m_capacityGrid.GetItemText(r + 1, 0);
    m_condTemp[static_cast<std::size_t>(2 * r + 1)] = m_powerGrid.GetItemText(r + 1, 0);
    // Cells beyond the current counts are read as well, so text in a disabled row or column comes
    // back when the count is raised again.
    for (int c = 0; c < kMapEvapColumns; ++c) {
      m_capacity[Cell(r, c)] = m_capacityGrid.GetItemText(r + 1, c + 1);
      m_power[Cell(r, c)] = m_powerGrid.GetItemText(r + 1, c + 1);
    }
  }
  return true;
}

void CMapEntryPage::WriteControls() {
  UpdateData(false);
  for (int c = 0; c < kMapEvapColumns; ++c) {
    m_capacityGrid.SetItemText(0, c + 1, m_evapTemp[static_cast<std::size_t>(c)]);
    m_powerGrid.SetItemText(0, c + 1, m_evapTemp[static_cast<std::size_t>(c)]);
  }
  for (int r = 0; r < kMaxRows; ++r) {
    m_capacityGrid.SetItemText(r + 1, 0, m_condTemp[static_cast<std::size_t>(2 * r)]);
    m_powerGrid.SetItemText(r + 1, 0, m_condTemp[static_cast<std::size_t>(2 * r + 1)]);
    for (int c = 0; c < kMapEvapColumns; ++c) {
      m_capacityGrid.SetItemText(r + 1, c + 1, m_capacity[Cell(r, c)]);
      m_powerGrid.SetItemText(r + 1, c + 1, m_power[Cell(r, c)]);
    }
  }
}

// Enables the cells inside the current counts and disables the rest, without changing their text.
// Evaporator temperatures can be edited in the capacity grid alone, since OnCellChanged copies
// them to the power grid. With 5 rows, grid rows 1 to 5 are open and row 6 is closed.
void CMapEntryPage::ShowCells() {
  for (CGridWnd* grid : {&m_capacityGrid, &m_powerGrid}) {
    grid->SetItemEnabled(0, 0, false);
    for (int c = 0; c < kMapEvapColumns; ++c)
      grid->SetItemEnabled(0, c + 1, grid == &m_capacityGrid && c < m_columns);
    for (int r = 0; r < kMaxRows; ++r) {
      grid->SetItemEnabled(r + 1, 0, r < m_rows);
      for (int c = 0; c < kMapEvapColumns; ++c)
        grid->SetItemEnabled(r + 1, c + 1, r < m_rows && c < m_columns);
    }
  }
}

void CMapEntryPage::OnSpin(bool rows, int delta) {
  // Reading the controls first keeps what was typed, which WriteControls would otherwise overwrite
  // with older text.
  if (!ReadControls()) return;
  int& count = rows ? m_rows : m_columns;
  const int low = rows ? 1 : kMinColumns;
  const int high = rows ? kMaxRows : kMapEvapColumns;
  // A typed count may lie outside the range, so it is brought inside before the step: 9 rows
  // become 6, and a positive delta then gives 5.
  count = std::clamp(count, low, high);
  // The sign runs against the count: a negative delta raises it and a positive one lowers it, by
  // one whatever the size of delta.
  if (delta < 0) count = std::min(count + 1, high);
  if (delta > 0) count = std::max(count - 1, low);
  WriteControls();
  ShowCells();
}

void CMapEntryPage::OnClearData() {
  // Temperatures typed since the page was shown stay.
  ReadControls();
  // Clears the values of the working copy alone; the model keeps its map until the page is stored.
  m_capacity.fill({});
  m_power.fill({});
  m_columns = kMapEvapColumns;
  m_rows = 5;
  WriteControls();
  ShowCells();
}

void CMapEntryPage::OnCellChanged(bool capacityGrid, int row, int column) {
  // Evaporator temperatures are mirrored one way, from capacity to power, while condenser
  // temperatures below go both ways. Value cells and the corner match neither branch, as each grid
  // has its own values.
  if (row == 0 && column > 0 && capacityGrid) {
    m_powerGrid.SetItemText(0, column, m_capacityGrid.GetItemText(0, column));
  } else if (row > 0 && column == 0) {
    CGridWnd& from = capacityGrid ? m_capacityGrid : m_powerGrid;
    CGridWnd& to = capacityGrid ? m_powerGrid : m_capacityGrid;
    to.SetItemText(row, 0, from.GetItemText(row, 0));
  }
}

bool CMapEntryPage::ValidateMap() {
  // The page has stored its fields: the model holds what the page shows.
  const std::string fault = MapEntryFault(Model());
  // An empty text means that no fault was found; otherwise the text itself is the message for the
  // user.
  if (fault.empty()) return true;
  AfxMessageBox(fault, MB_ICONERROR);
  return false;
}

void CMapEntryPage::OnNext() {
  StoreMap();
  if (ValidateMap()) PostPage(ID_PAGE_PLOTS);
}
