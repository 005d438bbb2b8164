/*
 * Runs the list pages that let the user choose a compressor map file and write that choice into
 * the application object. Opening a page scans the folder into m_rows and FillList copies the rows
 * into the list control, so a row's position in the list is its index in m_rows; whatever reorders
 * one must refill the other. Click, Enter and the restore of an earlier choice all end in
 * OnSelectMap, which enables Next. The design record's member pointers decide which compressor's
 * fields are written.
 */
#include "systeminput/MapListPages.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"

namespace {

struct ColumnDesign {
  const char* heading;
  int width;
  std::size_t text;  // the row's text that the column shows
};

// Widths in pixels, widened to the texts; the file and model columns take the long sample names
// whole. The capacity and the EER stand beside the names, so that the page's width shows them
// with the names; their headings name the units under the quantity.
constexpr std::array<ColumnDesign, CMapListPage::kColumns> kColumnDesigns = {{
    {"File Name (.cmp)", 165, 0},
    {"Model", 160, 1},
    {"Capacity\n(Btu/h)", 45, 5},
    {"EER\n(Btu/Wh)", 40, 6},
    {"Refr", 55, 2},
    {"Volt", 45, 3},
    {"rpm", 45, 4},
}};

// This design and kDualFiles point at the same three fields, so a choice made through one replaces
// the other's; the upper-section design has fields of its own.
constexpr MapListDesign kMapFiles = {167,
                                     1143,
                                     1349,
                                     200,
                                     &CAnalysisApp::m_mapFile,
                                     &CAnalysisApp::m_mapListIndex,
                                     &CAnalysisApp::m_mapChosen,
                                     false};
constexpr MapListDesign kDualFiles = {311,
                                      1143,
                                      1349,
                                      50,
                                      &CAnalysisApp::m_mapFile,
                                      &CAnalysisApp::m_mapListIndex,
                                      &CAnalysisApp::m_mapChosen,
                                      false};
constexpr MapListDesign kMapFilesFF = {205,
                                       1354,
                                       1353,
                                       200,
                                       &CAnalysisApp::m_mapFileFF,
                                       &CAnalysisApp::m_mapListIndexFF,
                                       &CAnalysisApp::m_mapChosenFF,
                                       true};

}  // namespace

CMapListPage::CMapListPage(const MapListDesign& design)
    : CWizardPage(design.templateId, kHelpTopic), m_design(design) {
  // The edit box shows the choice; it is not typed into.
  m_selectedEdit.m_onSetFocus = [this] { m_list.SetFocus(); };
  m_list.m_onClick = [this](int) { OnSelectMap(); };
  m_list.m_onColumnClick = [this](int column) { OnColumnClick(column); };
}

void CMapListPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  DDX_Control(pDX, m_design.listId, m_list);
  DDX_Control(pDX, m_design.editId, m_selectedEdit);
  DDX_Text(pDX, m_design.editId, m_selectedFileText);
}

BOOL CMapListPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // The list window is new each time the page opens while this object may live on, so the columns
  // must be inserted again.
  m_columnsMade = false;
  MapFolderScan scan;
  if (m_pApp->m_pDoc) scan = ScanMapFiles(*m_pApp->m_pDoc, m_design.capacity);
  m_rows = std::move(scan.rows);
  m_fileCount = static_cast<int>(m_rows.size());
  m_sortSign.fill(1);
  FillList();
  CAnalysisApp& app = *m_pApp;
  if (app.*m_design.chosen) {
    // The folder may have changed since the choice, so the file is looked up by name and its row
    // number renewed before it is used. A file that is gone or now has a fault clears the flag,
    // and Next is disabled.
    if (FindChosenMap()) {
      m_list.SetSelectionMark(app.*m_design.listIndex - 1);
      OnSelectMap();
      return TRUE;
    }
    app.*m_design.chosen = 0;
  }
  SendToSheet(WM_SHEET_ENABLE_NEXT, 0);
  if (m_rows.empty()) ReportEmptyFolder(scan.folderFound);
  return TRUE;
}

void CMapListPage::ReportEmptyFolder(bool folderFound) const {
  const std::string folder = (m_pApp->m_szProgramFolder / "Maps").string();
  AfxMessageBox(folderFound
                    ? "   There is no compressor map file (.cmp) in the folder " + folder + "   "
                    : "   The folder of the compressor map files is missing: " + folder + "   ",
                MB_ICONEXCLAMATION);
}

void CMapListPage::FillList() {
  m_list.DeleteAllItems();
  // Deleting the items leaves the columns, so a refill after a sort must not insert them again.
  if (!m_columnsMade) {
    for (int c = 0; c < kColumns; ++c) {
      const ColumnDesign& column = kColumnDesigns[static_cast<std::size_t>(c)];
      m_list.InsertColumn(c, column.heading, column.width);
    }
    m_columnsMade = true;
  }
  for (int i = 0; i < m_fileCount; ++i) {
    const MapFileRow& row = m_rows[static_cast<std::size_t>(i)];
    m_list.InsertItem(i, row.texts[kColumnDesigns[0].text]);
    for (int c = 1; c < kColumns; ++c) {
      m_list.SetItemText(i, c, row.texts[kColumnDesigns[static_cast<std::size_t>(c)].text]);
    }
  }
  for (int c = 0; c < kColumns; ++c) m_list.WidenColumnToFit(c);
  if (m_fileCount > 0) m_list.SetSelectionMark(0);
}

void CMapListPage::OnColumnClick(int column) {
  if (column < 0 || column >= kColumns) return;
  const int selected = m_list.GetSelectionMark();
  // Sorting moves the rows, so the selected one is remembered by title; FillList then puts the
  // mark on row 0 and the last loop moves it back.
  const std::string selectedTitle =
      selected >= 0 && selected < m_fileCount ? m_rows[static_cast<std::size_t>(selected)].Title()
                                              : std::string();
  const auto shown = static_cast<std::size_t>(column);
  const int sign = m_sortSign[shown];
  const std::size_t c = kColumnDesigns[shown].text;
  // A stable sort keeps the earlier order among equal texts: clicking rpm and then Refr leaves
  // each refrigerant's rows in rpm order. The index c is that of the text, not of the column, so a
  // click on column 2 compares texts[5].
  std::stable_sort(m_rows.begin(), m_rows.end(), [c, sign](const MapFileRow& a, const MapFileRow& b) {
    return sign * CompareListTexts(a.texts[c], b.texts[c]) < 0;
  });
  m_sortSign[shown] = -sign;
  FillList();
  // The selection stays on its row.
  for (int i = 0; i < m_fileCount && selected >= 0; ++i) {
    if (m_rows[static_cast<std::size_t>(i)].Title() == selectedTitle) m_list.SetSelectionMark(i);
  }
}

void CMapListPage::OnSelectMap() {
  const int r = m_list.GetSelectionMark();
  if (r < 0 || r >= m_fileCount) return;
  const MapFileRow& row = m_rows[static_cast<std::size_t>(r)];
  // A faulty file is refused before anything is written, so an earlier choice stays in force.
  if (!row.fault.empty()) {
    AfxMessageBox("   The map file " + row.FileName() + " cannot be used: " + row.fault + "   ",
                  MB_ICONEXCLAMATION);
    return;
  }
  CAnalysisApp& app = *m_pApp;
  // Stored 1-based: the first row, r = 0, is kept as 1, and OnInitDialog subtracts the 1 again.
  app.*m_design.listIndex = r + 1;
  m_chosenFile = row.FileName();
  app.*m_design.file = m_chosenFile;
  app.m_mapFileCurrent = m_chosenFile;
  app.*m_design.chosen = 1;
  SendToSheet(WM_SHEET_ENABLE_NEXT, 1);
  m_selectedFileText = m_chosenFile;
  UpdateData(false);
}

bool CMapListPage::FindChosenMap() {
  if (m_fileCount > 0) m_list.SetSelectionMark(0);
  CAnalysisApp& app = *m_pApp;
  for (int i = 0; i < m_fileCount; ++i) {
    const MapFileRow& row = m_rows[static_cast<std::size_t>(i)];
    // Passing over rows with a fault here keeps OnSelectMap from refusing one with a message while
    // the page opens.
    if (row.fault.empty() && row.FileName() == app.*m_design.file) {
      app.*m_design.listIndex = i + 1;
      return true;
    }
  }
  return false;
}

BOOL CMapListPage::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) OnSelectMap();
  return CWizardPage::PreTranslateMessage(msg);
}

LRESULT CMapListPage::OnWizardNext() {
  if (m_design.upperSection) {
    SendToSheet(WM_SHEET_SHOW_EDIT_MAP);
    SendToSheet(WM_SHEET_ADD_PAGE, 3);
    SendToSheet(WM_SHEET_ENABLE_BACK);
    SendToSheet(WM_SHEET_SHOW_FINISH);
    return 0;
  }
  SendToSheet(WM_SHEET_ADD_PAGE, 1);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  SendToSheet(WM_SHEET_SHOW_EDIT_MAP);
  // In the dual-loop cycle the upper section's list and map still follow, so the next page offers
  // Next; otherwise it is the last and offers Finish.
  SendToSheet(m_pApp->m_cycleType == CycleType::dualLoop ? WM_SHEET_SHOW_NEXT
                                                         : WM_SHEET_SHOW_FINISH);
  return 0;
}

LRESULT CMapListPage::OnWizardBack() {
  // A list that is not the upper section's is a first page; -1 keeps the wizard there.
  if (!m_design.upperSection) return -1;
  // The page before is the lower-section map page, whose map is chosen: its Next goes on
  // whether or not a row was chosen here.
  SendToSheet(WM_SHEET_SHOW_EDIT_MAP);
  SendToSheet(WM_SHEET_SHOW_NEXT);
  SendToSheet(WM_SHEET_ENABLE_NEXT, 1);
  // Posted rather than sent, because this page is the one being removed and its own handler is
  // still running.
  PostToSheet(WM_SHEET_REMOVE_PAGE, 2);
  return 0;
}

void CMapListPage::OnCancel() {
  PageOnCancelRestoreOnly();
}

CMapFiles::CMapFiles() : CMapListPage(kMapFiles) {}
CDualFiles::CDualFiles() : CMapListPage(kDualFiles) {}
CMapFilesFF::CMapFilesFF() : CMapListPage(kMapFilesFF) {}
