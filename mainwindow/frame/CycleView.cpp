/*
 * Runs the main view: a section panel on the left and a work area on the right that holds a
 * picture or a report. Clicks on panel cells and picture zones become menu commands sent through
 * the frame, so the mouse and the menu follow one path. Desktop mode and picture number are the
 * shared state: they decide what is painted, which zones react and which help topic applies.
 * Background erasing paints the work area, while OnDraw paints the panel. OnInitialUpdate must run
 * before the handlers, since it sets the application, frame and document pointers they use.
 */
#include "mainwindow/frame/CycleView.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleCodes.h"
#include "core/CycleDoc.h"
#include "core/HelpTopics.h"
#include "core/InputDefaults.h"
#include "core/InputFileFixups.h"
#include "mainwindow/commands/ExcelFileCommands.h"
#include "mainwindow/commands/ExcelInputCommands.h"
#include "mainwindow/commands/ExcelTemplateCommand.h"
#include "mainwindow/commands/FileCommandHandlers.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/commands/OptionDialogsCommands.h"
#include "mainwindow/commands/ToolCommands.h"
#include "mainwindow/frame/InputFilesFolder.h"
#include "mainwindow/frame/MainFrame.h"
#include "mainwindow/frame/MessageHostDlg.h"
#include "mainwindow/frame/Profile.h"
#include "mainwindow/frame/ResultsFolderDlg.h"
#include "mainwindow/frame/RunControl.h"
#include "mainwindow/hints/TemplateHintDlg.h"
#include "platform/base/ProgramFolder.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Prompts.h"
#include "resources/pictures/Pictures.h"

namespace {

const char* const kMainTitle = "VEMO Cabinet Loads and Cycle Analysis";
const char* const kCabinetTitle = "VEMO Cabinet Data: ";
constexpr HelpTopic kHelpCabinetDesign = 130;

// The bitmaps the view loads, in member order.
constexpr std::array<int, 25> kViewBitmaps = {130, 446, 278, 280, 279, 136, 492, 445, 211,
                                              358, 356, 354, 357, 353, 352, 349, 351, 350,
                                              348, 285, 287, 297, 304, 494, 493};
// Bitmaps of the cabinet pictures by cabinet type 1 to 9.
constexpr std::array<int, 9> kCabinetBitmaps = {356, 354, 357, 353, 352, 349, 351, 350, 348};

// Indexed by panel cell from the top, as are the two tables below. A click on cell k runs entry k,
// so the order here has to follow the buttons drawn in the panel bitmap.
constexpr std::array<UINT, kCabinetChecklistSections> kCabinetCommands = {
    ID_CABINET_DESIGN, ID_COMPARTMENTS, ID_DOORS, ID_TEMPERATURES, ID_ACCESSORIES, ID_ANTI_SWEAT};
constexpr std::array<UINT, kCycleChecklistSections> kCycleCommands = {
    ID_CYCLE_PARAMETERS, ID_EVAPORATOR, ID_CONDENSER, ID_COMPRESSOR, ID_INTERCHANGER};
constexpr std::array<UINT, 4> kReportCommands = {ID_REPORT_SUMMARY, ID_REPORT_CABINET_LOADS,
                                                 ID_REPORT_CYCLE_DATA, ID_REPORT_DETAILS};
// Commands of the cycle diagram's zones: evaporator, condenser, compressor, interchanger.
constexpr std::array<UINT, 4> kComponentCommands = {ID_EVAPORATOR, ID_CONDENSER, ID_COMPRESSOR,
                                                    ID_INTERCHANGER};

// Click zones around the work area's centre (cx, cy): the nine cabinet types of the chooser,
// then the evaporator, condenser, compressor and interchanger of the cycle diagram.
constexpr std::array<std::array<int, 4>, CCycleView::kPictureZoneCount> kZoneOffsets = {{
    {-243, -252, -110, -112},
    {-67, -252, 62, -112},
    {112, -252, 227, -112},
    {-264, -82, -96, 43},
    {-64, -82, 69, 43},
    {104, -82, 256, 43},
    {-259, 73, -106, 208},
    {-81, 73, 79, 208},
    {129, 73, 229, 208},
    {-48, 76, 57, 111},
    {-48, -107, 57, -74},
    {107, -76, 141, -23},
    {-113, -21, -79, 42},
}};

// A file that exists but cannot be opened counts as missing too, so its hint is shown again.
bool MarkerFileMissing(const std::filesystem::path& file) {
  // Only a regular file is opened: opening a pipe of that name would wait for a writer.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return true;
  std::ifstream in(file);
  return !in.is_open();
}

// Rows repeat every 28 pixels from y = 1: cell 2 spans 57 to 84. DrawSectionPanel places its check
// marks with the same 1 + 28 * k, so the two must change together.
CRect CellRect(int k) {
  return {0, 1 + 28 * k, 190, 28 + 28 * k};
}

}  // namespace

// Fills the message and command maps before any window exists. The handlers capture this and read
// the frame and document pointers when they are called, not here.
CCycleView::CCycleView() {
  // Drawing code looks bitmaps up by id with operator[], which would quietly insert an empty
  // bitmap for an id absent from this list. A new picture therefore needs its id added to
  // kViewBitmaps.
  for (int id : kViewBitmaps) m_bitmaps[id] = ::PictureBitmap(id);

  MapMessage(WM_ERASEBKGND,
             [this](WPARAM w, LPARAM) { return OnEraseBkgnd(*reinterpret_cast<CDC*>(w)); });
  MapMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM l) {
    OnLButtonDown({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
    return LRESULT{0};
  });
  MapMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM l) {
    OnMouseMove({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
    return LRESULT{0};
  });
  MapMessage(WM_MOUSEWHEEL, [this](WPARAM w, LPARAM) {
    OnMouseWheel(static_cast<short>(HIWORD(w)));
    return LRESULT{0};
  });
  MapMessage(WM_SIZE, [this](WPARAM, LPARAM) {
    OnSize();
    return LRESULT{0};
  });
  MapMessage(WM_VSCROLL, [this](WPARAM w, LPARAM) {
    OnVScroll(static_cast<int>(LOWORD(w)), static_cast<int>(HIWORD(w)));
    return LRESULT{0};
  });
  MapMessage(WM_VIEW_REDRAW_AREA, [this](WPARAM w, LPARAM) { return OnRedrawArea(w); });
  // Zero is the value posted at start-up, and it chains to the first-run hints once the template
  // hint has returned. Other values show the template hint alone.
  MapMessage(WM_VIEW_SHOW_TEMPLATE_HINT, [this](WPARAM w, LPARAM) {
    const LRESULT result = ShowTemplateHint(*this, w);
    if (w == 0) PostFirstRunHintsAtStart();
    return result;
  });
  MapMessage(WM_VIEW_SHOW_FIRST_RUN_HINTS,
             [this](WPARAM w, LPARAM) { return ShowFirstRunHints(*this, w); });

  MapCommand(ID_CABINET_DESKTOP, [this] { OnCabinetDesktop(); });
  MapCommand(ID_CYCLE_DESKTOP, [this] { OnCycleDesktop(); });
  // A false answer from the save question leaves the present model as it is. OnFileNew itself does
  // not ask, so other callers must decide that first.
  MapCommand(ID_FILE_NEW, [this] {
    if (SaveModifiedInputs(*this)) OnFileNew();
  });
  for (UINT id : kViewFileCommands) MapCommand(id, [this, id] { RunViewFileCommand(*this, id); });
  MapUpdateCommand(ID_FILE_SAVE, [this](CCmdUI& ui) { UpdateViewFileSave(*this, ui); });
  for (UINT id : kViewOptionCommands) MapCommand(id, [this, id] { RunViewOptionCommand(*this, id); });
  MapCommand(ID_UNIT_CONVERSION, [this] { OnUnitConversion(); });
  MapCommand(ID_RESULTS_FOLDER, [this] { RunResultsFolderCommand(*this); });
  for (UINT id : kExcelFileCommands) MapCommand(id, [this, id] { RunExcelFileCommand(*this, id); });
  for (UINT id : kExcelInputCommands) MapCommand(id, [this, id] { RunExcelInputCommand(*this, id); });
  MapCommand(ID_EXCEL_TEMPLATE, [this] { OnExcelTemplate(*this); });
  // Offered once the calculator is part of the program.
  MapUpdateCommand(ID_UNIT_CONVERSION, [this](CCmdUI& ui) {
    ui.Enable(m_pMainFrame && m_pMainFrame->HasTool(ModelessTool::Converter));
  });
  MapCommand(ID_SYNC_DOOR_DATA, [this] { OnSyncDoorData(); });
  for (UINT id : kViewToolCommands) MapCommand(id, [this, id] { RunViewToolCommand(*this, id); });
  MapCommand(ID_CABINET_DESIGN, [this] { OnCabinetDesign(); });
  // Greyed until a sheet is registered for the section. The cabinet chooser depends on this state
  // as well: OnLButtonDown asks the frame whether the command is enabled before it takes a type.
  MapUpdateCommand(ID_CABINET_DESIGN,
                   [this](CCmdUI& ui) {
                     ui.Enable(m_sectionSheets.count(InputSection::kCabinetDesign) != 0);
                   });
  // The map utility is not offered while reports are shown.
  MapUpdateCommand(ID_COMPRESSOR_MAP_PROGRAM,
                   [this](CCmdUI& ui) { ui.Enable(m_nDesktopMode != kReportsDesktop); });
  // The run control receives this view and maps its own commands on it, so it is created before
  // MapCommands can be called.
  m_runControl = std::make_unique<CRunControl>(*this);
  m_runControl->MapCommands();
}

CCycleView::~CCycleView() = default;

// A second call for the same section replaces the earlier runner. The runner must be callable,
// since OnCabinetDesign checks that an entry exists and not what it holds.
void CCycleView::SetSectionSheet(int section, SectionSheetRunner runner) {
  m_sectionSheets[section] = std::move(runner);
}

// Translates a picture number to a loaded bitmap. Cabinet types index their table from one, so
// type 3 takes entry 2, bitmap 357. A number that matches nothing leaves id 0, which is not in the
// map, and the null result makes OnEraseBkgnd leave the area white.
const CBitmap* CCycleView::PictureBitmap(int picture) const {
  int id = 0;
  if (picture == kCycleDiagram) id = 278;
  if (picture == kCabinetChooser) id = 358;
  if (const int type = CabinetTypeOfPicture(picture); IsCabinetType(type))
    id = kCabinetBitmaps[static_cast<std::size_t>(type - 1)];
  if (picture == kCalculating) id = 494;
  if (picture == kWriting) id = 493;
  const auto it = m_bitmaps.find(id);
  return it == m_bitmaps.end() ? nullptr : &it->second;
}

void CCycleView::SetMainTitle(const std::string& title) {
  if (m_pMainFrame) m_pMainFrame->SetWindowText(title);
}

// Takes the window's screen rectangle and cuts the panel's width off its left side. It is computed
// afresh at each call because the window may have moved; m_rcWorkAreaScreen holds just the last
// measurement.
CRect CCycleView::WorkAreaOnScreen() const {
  CRect rect = GetWindowRect();
  rect.left += kPanelWidth;
  return rect;
}

CRect CCycleView::MeasureWorkArea() {
  m_rcWorkAreaScreen = WorkAreaOnScreen();
  return m_rcWorkAreaScreen;
}

CommandFrame* CCycleView::Frame() const {
  return m_pMainFrame;
}

CWorkbookCells& CCycleView::WorkbookCells() {
  return m_runControl->m_workbookCells;
}

// Remembers the type's picture and shows it on the present desktop. ShowCabinetDesktop remembers
// it too, but switches to the cabinet desktop as well.
void CCycleView::ShowCabinetPicture(int cabinetType) {
  m_nCabinetPicture = CabinetPicture(cabinetType);
  RestoreCabinetPicture();
}

// Brings back the remembered cabinet picture after another one has stood in the area, and repaints
// the work area without the panel.
void CCycleView::RestoreCabinetPicture() {
  m_nPicture = m_nCabinetPicture;
  InvalidateRect(m_rcWorkArea);
}

void CCycleView::ShowCabinetDesktop(int cabinetType) {
  m_nCabinetPicture = CabinetPicture(cabinetType);
  m_bErasePanel = 1;
  OnCabinetDesktop();
}

// Puts the view in its starting state. The application, frame and document pointers come first
// because the title, the menu ticks and OnFileNew go through them. A missing frame or document is
// tolerated: the steps that need one are skipped.
void CCycleView::OnInitialUpdate() {
  m_bRecalcScroll = 0;
  m_bScrollBarShown = 0;
  m_pApp = &App();
  m_pMainFrame = dynamic_cast<CMainFrame*>(GetParentFrame());
  m_pDoc = m_pApp->m_pDoc;
  CMenu* menu = m_pMainFrame ? m_pMainFrame->GetMenu() : nullptr;
  if (menu) {
    for (UINT id :
         {ID_STOP_SIMULATION, ID_METRIC_UNITS, ID_REFRIGERANT_ROUTINE, ID_CONVERT_ULQ_FILE}) {
      menu->DeleteMenu(id, MF_BYCOMMAND);
    }
  }
  m_pApp->m_bEnglishUnits = 1;
  // Set before the input folder is prepared and the marker files are looked up, since both start
  // from this path.
  m_pApp->m_szProgramFolder = ProgramFolder();
  PrepareInputFilesFolder(m_pApp->m_szProgramFolder);
  if (m_profile && !m_dataFolder.empty()) PrepareResultsFolder(*m_profile, m_dataFolder);
  // The spreadsheet files of this build are always of the newer kind.
  m_pApp->m_bXlsxFormat = 1;
  m_pApp->m_useRefprop = 1;
  if (m_pDoc) m_pDoc->m_bQuietDefaults = 0;

  m_nDesktopMode = kCabinetDesktop;
  m_nShownDesktopMode = kCabinetDesktop;
  m_pApp->m_nHelpContext = kHelpCabinetDesktop;
  m_bErasePanel = 1;
  // Lets the first OnSize keep m_bErasePanel set, so that the panel is whitened on the first
  // paint. Later sizes clear that flag.
  m_bFirstSize = 1;
  m_bSummaryRunMode = 0;
  m_bSectionOpenedByCheck = 0;
  m_nSummarySection = InputSection::kNone;
  m_nPicture = kCabinetChooser;
  m_nCyclePicture = kCycleDiagram;
  m_bRunning = 0;
  m_bReportShown = 0;
  m_bCapacityWarning = 0;
  m_strCapacityWarning.clear();
  m_bPrintingReport = 0;
  m_bInputsChanged = 0;
  m_strCabinetCaption.clear();
  m_pApp->m_mapChosen = 0;
  m_pApp->m_mapChosenFF = 0;
  m_pApp->m_mapListIndex = -1;
  m_pApp->m_mapListIndexFF = -1;

  m_strTitle = kMainTitle;
  SetMainTitle(m_strTitle);

  const QScreen* screen = QGuiApplication::primaryScreen();
  // The erase area is as large as the primary screen, or 1920 by 1080 when there is none.
  // OnEraseBkgnd widens it for a larger client area.
  m_rcErase = {0, 0, screen ? screen->geometry().width() : 1920,
               screen ? screen->geometry().height() : 1080};
  const CRect client = GetClientRect();
  m_rcWorkArea = {kPanelWidth, client.top, client.right, client.bottom};
  m_rcWorkAreaScreen = WorkAreaOnScreen();
  if (m_pDoc) {
    m_pDoc->m_rcWorkArea = {m_rcWorkAreaScreen.left, m_rcWorkAreaScreen.top,
                            m_rcWorkAreaScreen.right, m_rcWorkAreaScreen.bottom};
  }
  m_rcPanel = {client.left, client.top, client.left + 191, 1000};
  Invalidate();

  // kNone clears the menu ticks and the reviewed flags together; the two arrays below hold the
  // panel's own marks and are cleared separately.
  MarkSectionReviewed(InputSection::kNone);
  m_bCabinetChecked.fill(0);
  m_bCycleChecked.fill(0);
  for (std::size_t k = 0; k < m_rcCabinetCell.size(); ++k)
    m_rcCabinetCell[k] = CellRect(static_cast<int>(k));
  for (std::size_t k = 0; k < m_rcCycleCell.size(); ++k)
    m_rcCycleCell[k] = CellRect(static_cast<int>(k));
  for (int k = 0; k < 4; ++k) m_rcReportCell[static_cast<std::size_t>(k)] = CellRect(k);
  m_rcCabinetCheckColumn = {0, 1, 30, 168};
  m_rcCycleCheckColumn = {0, 1, 30, 140};
  m_hArrowCursor = LoadStandardCursor(IDC_ARROW);
  m_hHandCursor = LoadCursorResource(static_cast<int>(IDC_HAND_RESOURCE));
  m_pApp->m_hHandCursor = m_hHandCursor;

  // Loads the defaults and shows the cabinet chooser. The hint code below must follow it, because
  // ResetForNewModel sets m_nPicture and would undo the blank picture chosen there.
  OnFileNew();

  // The hints come up once, until their marker files exist: the template hint first, and the
  // first-run hints only once it is closed, so that two dialogs never stand over each other.
  const std::filesystem::path folder = m_pApp->m_szProgramFolder;
  if (MarkerFileMissing(folder / "zeb.cfg")) {
    m_nPicture = kNoPicture;
    // Posted, not sent, so that this function returns before the dialog opens.
    PostMessage(WM_VIEW_SHOW_TEMPLATE_HINT, 0);
  } else {
    PostFirstRunHintsAtStart();
  }
}

// Called either directly at start-up or after the template hint closes. If the marker file can be
// opened it leaves the picture alone and the chooser stays visible.
void CCycleView::PostFirstRunHintsAtStart() {
  if (!MarkerFileMissing(std::filesystem::path(m_pApp->m_szProgramFolder) / "ulq.cfg")) return;
  m_nPicture = kNoPicture;
  PostMessage(WM_VIEW_SHOW_FIRST_RUN_HINTS, 0);
}

// Paints the white ground and then the report or the centred picture. A zero m_bErasePanel spares
// the panel from whitening, which avoids flicker on resizing. The flag is set again at once, but
// the left edge stays at kPanelWidth until RefreshDesktop meets a changed desktop and returns it
// to 0.
LRESULT CCycleView::OnEraseBkgnd(CDC& dc) {
  if (!m_bErasePanel) {
    m_bErasePanel = 1;
    m_rcErase.left = kPanelWidth;
  }
  // The cabinet and report panels are drawn from y = 1, so row 0 is whitened here even when the
  // rest of the panel is spared.
  dc.FillSolidRect({0, 0, kPanelWidth, 1}, RGB(255, 255, 255));
  // A view larger than the screen it was opened on (a second monitor) is whitened all the same.
  const CRect client = GetClientRect();
  const int width = std::max(m_rcErase.right, client.right);
  const int height = std::max(m_rcErase.bottom, client.bottom);
  dc.FillSolidRect({m_rcErase.left, m_rcErase.top, m_rcErase.left + width, m_rcErase.top + height},
                   RGB(255, 255, 255));
  // A report takes the whole work area, so neither the picture nor its click zones are touched.
  if (m_nDesktopMode == kReportsDesktop || m_bPrintingReport) {
    m_runControl->PaintReport(dc);
    return 1;
  }
  const CBitmap* bitmap = PictureBitmap(m_nPicture);
  if (m_nPicture == kWhiteArea || m_nPicture == kNoPicture || !bitmap) return 1;
  // Centres the bitmap between the panel and the right edge. With a client height of 800 and a
  // bitmap 500 high, y is 150, which puts the bitmap's middle at 400, the cy that
  // RecomputePictureZones uses.
  const int x = (client.right - bitmap->Width() + kPanelWidth) / 2;
  const int y = (client.bottom - bitmap->Height()) / 2;
  dc.BitBlt(x, y, bitmap->Width(), bitmap->Height(), *bitmap, 0, 0);
  // OnSize does not move the zones. They are renewed here, with the drawing, so that they keep to
  // the place where the picture now stands.
  RecomputePictureZones();
  return 1;
}

// Turns the fixed offsets into client rectangles around the work area's centre. With a client
// height of 800, cy is 400 and the first zone runs from y = 148 to 288. The offsets are in bitmap
// pixels, so the pictures must be drawn unscaled.
void CCycleView::RecomputePictureZones() {
  const CRect client = GetClientRect();
  const int cx = (client.right + kPanelWidth) / 2;
  const int cy = client.bottom / 2;
  for (std::size_t i = 0; i < kZoneOffsets.size(); ++i) {
    const auto& o = kZoneOffsets[i];
    m_rcPictureZone[i] = {cx + o[0], cy + o[1], cx + o[2], cy + o[3]};
  }
}

// Draws buttons, note and check marks, in that order, since the marks lie over the buttons. marks
// must hold at least count entries. A mark is copied from the matching row of its strip: for k =
// 2, source row 56 goes to y = 57.
void CCycleView::DrawSectionPanel(CDC& dc, const SectionPanel& panel, const int* marks, int count) {
  const CBitmap& buttons = m_bitmaps[panel.buttons];
  const CBitmap& note = m_bitmaps[panel.note];
  const CBitmap& checks = m_bitmaps[panel.checks];
  dc.BitBlt(0, panel.buttonsTop, 190, panel.buttonsHeight, buttons, 0, 0);
  // The note's top 120 rows as they are, the rest stretched down the panel.
  const int noteTop = panel.buttonsTop + panel.buttonsHeight;
  dc.BitBlt(0, noteTop, 190, 120, note, 0, 0);
  dc.StretchBlt({0, noteTop + 120, 190, noteTop + 1120}, note, {0, 120, 190, 520});
  for (int k = 0; k < count; ++k) {
    if (marks[k]) dc.BitBlt(0, 1 + 28 * k, 27, 28, checks, 0, 28 * k);
  }
}

// Draws the left panel for the present desktop. The work area is not drawn here, because
// OnEraseBkgnd has already filled it. A mode without a case gets one full-height bitmap.
void CCycleView::OnDraw(CDC& dc) {
  switch (m_nDesktopMode) {
    case kCabinetDesktop:
      DrawSectionPanel(dc, {492, 1, 171, 445, 211}, m_bCabinetChecked.data(),
                       kCabinetChecklistSections);
      break;
    case kCycleDesktop:
      DrawSectionPanel(dc, {130, 0, 144, 446, 136}, m_bCycleChecked.data(),
                       kCycleChecklistSections);
      break;
    case kReportsDesktop:
      dc.BitBlt(0, 1, 190, 115, m_bitmaps[285], 0, 0);
      dc.StretchBlt({0, 115, 190, 1115}, m_bitmaps[287], {0, 0, 190, 400});
      break;
    default:
      dc.BitBlt(0, 0, 190, 1000, m_bitmaps[297], 0, 0);
      break;
  }
}

// Shows the hand over whatever a click would act on. Panel cells depend on the desktop and picture
// zones on the picture, so the tests are independent and any hit is enough. During a run it
// returns at once and leaves the cursor as it is.
void CCycleView::OnMouseMove(CPoint point) {
  if (m_bRunning) return;
  bool hot = false;
  const auto within = [&](const auto& cells) {
    for (const CRect& cell : cells) hot = hot || cell.PtInRect(point);
  };
  if (m_nDesktopMode == kCabinetDesktop) within(m_rcCabinetCell);
  if (m_nDesktopMode == kCycleDesktop) within(m_rcCycleCell);
  if (m_nDesktopMode == kReportsDesktop) within(m_rcReportCell);
  if (m_nPicture == kCycleDiagram) {
    // Zones 0 to 8 belong to the cabinet chooser and 9 to 12 to the cycle diagram, in the order of
    // kZoneOffsets.
    for (std::size_t i = 9; i < kPictureZoneCount; ++i)
      hot = hot || m_rcPictureZone[i].PtInRect(point);
  }
  if (m_nPicture == kCabinetChooser) {
    for (std::size_t i = 0; i < 9; ++i) hot = hot || m_rcPictureZone[i].PtInRect(point);
  }
  m_hCursor = hot ? m_hHandCursor : m_hArrowCursor;
  SetCursor(m_hCursor);
}

// SendMessage waits for the command to finish, so a modal dialog it opens has closed by the time
// the caller goes on. Without a frame nothing happens.
void CCycleView::RunCommand(UINT id) {
  // As if chosen from the menu: through the frame, which ignores a greyed command.
  if (m_pMainFrame) m_pMainFrame->SendMessage(WM_COMMAND, id);
}

// Tests the panel cells first and, if none was hit, the zones of the picture. The zones are used
// only while their own picture is showing, since their rectangles remain set when another picture
// takes its place.
void CCycleView::OnLButtonDown(CPoint point) {
  const auto cellHit = [&](const auto& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (cells[k].PtInRect(point)) return static_cast<int>(k);
    }
    return -1;
  };
  switch (m_nDesktopMode) {
    case kCabinetDesktop: {
      if (const int k = cellHit(m_rcCabinetCell); k >= 0) {
        RunCommand(kCabinetCommands[static_cast<std::size_t>(k)]);
        break;
      }
      if (m_nPicture != kCabinetChooser) break;
      for (const int type : kCabinetTypes) {
        // Types count from one and zones from zero, so type 5 is tested against zone 4.
        if (!m_rcPictureZone[static_cast<std::size_t>(type - 1)].PtInRect(point)) continue;
        // The type is taken only when Cabinet Design can run on it.
        if (m_pMainFrame && m_pMainFrame->IsCommandEnabled(ID_CABINET_DESIGN)) {
          App().m_nCabinetType = type;
          RunCommand(ID_CABINET_DESIGN);
        }
        break;
      }
      break;
    }
    case kCycleDesktop: {
      if (const int k = cellHit(m_rcCycleCell); k >= 0) {
        RunCommand(kCycleCommands[static_cast<std::size_t>(k)]);
        break;
      }
      if (m_nPicture != kCycleDiagram) break;
      // Zones 9 to 12 line up with the four entries of kComponentCommands. Their rectangles do not
      // overlap, so a click runs at most one command.
      for (std::size_t i = 0; i < kComponentCommands.size(); ++i) {
        if (m_rcPictureZone[9 + i].PtInRect(point)) RunCommand(kComponentCommands[i]);
      }
      break;
    }
    case kReportsDesktop:
      if (const int k = cellHit(m_rcReportCell); k >= 0) {
        RunCommand(kReportCommands[static_cast<std::size_t>(k)]);
      }
      break;
    default:
      break;
  }
}

// After the first size the panel is spared from the next erase. A visible report also goes back to
// its top and has its scroll range marked for recalculation, as its old position may not suit the
// new size.
void CCycleView::OnSize() {
  if (!m_bFirstSize) m_bErasePanel = 0;
  const CRect client = GetClientRect();
  m_rcWorkArea = {kPanelWidth, client.top, client.right, client.bottom};
  if (m_bReportShown) {
    m_bErasePanel = 0;
    m_nScrollPos = 0;
    m_bRecalcScroll = 1;
  }
  m_bFirstSize = 0;
}

// The scroll bar, the keys and the wheel all come through here, and nothing moves unless a scroll
// bar is shown.
void CCycleView::OnVScroll(int code, int position) {
  if (!m_bScrollBarShown) return;
  switch (code) {
    case SB_LINEUP:
      m_nScrollPos -= m_nScrollLine;
      break;
    case SB_LINEDOWN:
      m_nScrollPos += m_nScrollLine;
      break;
    case SB_PAGEUP:
      m_nScrollPos -= 4 * m_nScrollLine;
      break;
    case SB_PAGEDOWN:
      m_nScrollPos += 4 * m_nScrollLine;
      break;
    case SB_THUMBTRACK:
      m_nScrollPos = position;
      break;
    default:
      break;
  }
  // Holds the position between 0 and the maximum: at 290 with a line of 20 and a maximum of 300, a
  // line down gives 310 and is cut to 300. A negative maximum counts as 0, because std::clamp
  // needs its lower bound not to exceed the upper.
  m_nScrollPos = std::clamp(m_nScrollPos, 0, std::max(0, m_nScrollMax));
  SetScrollPos(m_nScrollPos);
  InvalidateRect(m_rcWorkArea);
}

void CCycleView::OnMouseWheel(int delta) {
  // Three lines a notch, as the desktop scrolls.
  constexpr int kNotch = 120;
  constexpr int kLinesPerNotch = 3;
  // Multiplies before dividing so that part of a notch can still count: a delta of 40 gives one
  // line, where dividing first would give none. A delta of -240 gives -6, six lines down.
  const int lines = delta * kLinesPerNotch / kNotch;
  for (int i = 0; i < std::abs(lines); ++i) OnVScroll(lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

LRESULT CCycleView::OnRedrawArea(WPARAM wParam) {
  if (wParam != 0) {
    Invalidate();
  } else {
    InvalidateRect(m_rcPanel);
  }
  Invalidate();
  // Paints at once instead of waiting for the message queue to reach the paint request.
  UpdateWindow();
  return 0;
}

// Adds scrolling keys and F4 for the converter. The message still goes to the base class
// afterwards, so handling a key here does not consume it.
BOOL CCycleView::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    switch (static_cast<int>(msg->wParam)) {
      case VK_NEXT:
        OnVScroll(SB_PAGEDOWN, 0);
        break;
      case VK_PRIOR:
        OnVScroll(SB_PAGEUP, 0);
        break;
      case VK_UP:
        OnVScroll(SB_LINEUP, 0);
        break;
      case VK_DOWN:
        OnVScroll(SB_LINEDOWN, 0);
        break;
      case VK_F4:
        if (CWnd* frame = GetParent()) frame->PostMessage(WM_FRAME_OPEN_CONVERTER, 0, 0);
        break;
      default:
        break;
    }
  }
  return CView::PreTranslateMessage(msg);
}

// Shows a message box owned by a host dialog that was given the work area's rectangle, and returns
// the box's answer. If the host cannot be created, the box is owned by the view instead.
int CCycleView::ShowMessage(const std::string& text, UINT type) {
  m_rcWorkAreaScreen = WorkAreaOnScreen();
  auto* host = new CMessageHostDlg(m_rcWorkAreaScreen, this);
  if (!host->Create(this)) {
    // No window was created to delete the host, so it is deleted by hand on this path alone.
    delete host;
    return MessageBoxOwned(this, text, "VEMO", type);
  }
  CWnd* topLevel = GetTopLevelParent();
  // The box's owner is the host, so the main window has to be disabled separately or it would keep
  // taking input behind the message. It is enabled again before the host is destroyed, so that it
  // can become active once more.
  topLevel->EnableWindow(false);
  const int result = MessageBoxOwned(host, text, "VEMO", type);
  topLevel->EnableWindow(true);
  // The host deletes itself with its window.
  host->DestroyWindow();
  return result;
}

// Keeps the menu ticks and the shared reviewed flags in step. kNone clears both for the two
// checklists. Without a menu the flags are still updated, and a section on neither checklist
// changes nothing.
void CCycleView::MarkSectionReviewed(int section) {
  CMenu* bar = m_pMainFrame ? m_pMainFrame->GetMenu() : nullptr;
  CMenu* cabinet = bar ? bar->GetSubMenu(kCabinetDataMenu) : nullptr;
  CMenu* cycle = bar ? bar->GetSubMenu(kCycleDataMenu) : nullptr;
  auto& reviewed = App().m_bSectionReviewed;
  const auto check = [](CMenu* menu, int position, bool on) {
    if (menu) {
      menu->CheckMenuItem(static_cast<UINT>(position),
                          MF_BYPOSITION | (on ? MF_CHECKED : MF_UNCHECKED));
    }
  };
  // A checklist index serves directly as a menu position, so the items at the top of the two data
  // menus must stay in checklist order.
  const auto cabinetItem = [](int s) { return static_cast<int>(CabinetChecklistIndex(s)); };
  const auto cycleItem = [](int s) { return static_cast<int>(CycleChecklistIndex(s)); };
  if (section == InputSection::kNone) {
    for (int k = 0; k < kCabinetChecklistSections; ++k) check(cabinet, k, false);
    for (int k = 0; k < kCycleChecklistSections; ++k) check(cycle, k, false);
    reviewed.fill(0);
  } else if (IsCabinetSection(section)) {
    check(cabinet, cabinetItem(section), true);
    reviewed[SectionIndex(section)] = 1;
    // New doors call for the anti-sweat heat again.
    if (section == InputSection::kDoors) {
      check(cabinet, cabinetItem(InputSection::kAntiSweat), false);
      reviewed[SectionIndex(InputSection::kAntiSweat)] = 0;
    }
  } else if (section == InputSection::kCompressor) {
    // The compressor is ticked according to its panel mark instead of unconditionally. The caller
    // must therefore set m_bCycleChecked before calling.
    const bool mark = m_bCycleChecked[CycleChecklistIndex(section)] != 0;
    check(cycle, cycleItem(section), mark);
    reviewed[SectionIndex(section)] = mark ? 1 : 0;
  } else if (IsCycleChecklistSection(section)) {
    check(cycle, cycleItem(section), true);
    reviewed[SectionIndex(section)] = 1;
  }
  if (m_pMainFrame) m_pMainFrame->DrawMenuBar();
}

// Brings the screen and help topic into line with m_nDesktopMode. A changed mode repaints
// everything and whitens the panel again, because the old desktop's buttons are still there. An
// unchanged mode repaints just the work area.
void CCycleView::RefreshDesktop() {
  if (m_nDesktopMode != m_nShownDesktopMode) {
    m_nShownDesktopMode = m_nDesktopMode;
    m_rcErase.left = 0;
    m_bErasePanel = 1;
    Invalidate();
  }
  CAnalysisApp& app = App();
  switch (m_nDesktopMode) {
    case kCabinetDesktop:
      app.m_nHelpContext = kHelpCabinetDesktop;
      break;
    case kCycleDesktop:
      app.m_nHelpContext = kHelpCycleDesktop;
      break;
    case kReportsDesktop:
      app.m_nHelpContext = kHelpReportsDesktop;
      // Report kinds count from one, so kind 1 takes entry 0. A kind outside 1 to 4 keeps the
      // general reports topic.
      if (m_nReportKind >= 1 && m_nReportKind <= 4)
        app.m_nHelpContext = kHelpReports[static_cast<std::size_t>(m_nReportKind - 1)];
      break;
    default:
      app.m_nHelpContext = kHelpCheckingInputs;
      break;
  }
  InvalidateRect(m_rcWorkArea);
}

// Leaves any report and shows a section desktop. Mode and picture are set before RefreshDesktop,
// which compares the mode with the one last shown, and UpdateWindow then paints without delay.
void CCycleView::ShowSectionDesktop(int mode, int picture) {
  SetScrollSizes(0, 0, 0);
  m_bScrollBarShown = 0;
  m_bReportShown = 0;
  m_nDesktopMode = mode;
  m_nPicture = picture;
  RefreshDesktop();
  UpdateWindow();
}

void CCycleView::OnCabinetDesktop() {
  ShowSectionDesktop(kCabinetDesktop, m_nCabinetPicture);
}

void CCycleView::OnCycleDesktop() {
  ShowSectionDesktop(kCycleDesktop, m_nCyclePicture);
}

// Runs the cabinet design sheet and carries its result into the view. The old type and door flag
// are read first, since the sheet changes the application's data directly. Cancelling skips the
// changes to marks, picture and results, but the title and caption are still restored at the end.
void CCycleView::OnCabinetDesign() {
  const auto sheet = m_sectionSheets.find(InputSection::kCabinetDesign);
  if (sheet == m_sectionSheets.end()) return;
  CAnalysisApp& app = App();
  const int oldType = app.m_nCabinetType;
  const int oldDoorFlag = app.m_doorFlagB2;
  OnCabinetDesktop();
  m_rcWorkAreaScreen = WorkAreaOnScreen();
  app.m_nHelpContext = kHelpCabinetDesign;
  const SectionSheetOutcome outcome = sheet->second(m_rcWorkAreaScreen, 0);
  SetMainTitle(kCabinetTitle);
  app.m_nHelpContext = kHelpCabinetDesktop;

  const int type = app.m_nCabinetType;
  if (outcome.result != IDCANCEL) {
    m_nPicture = m_nCabinetPicture = CabinetPicture(type);
    if (outcome.modified) m_bInputsChanged = 1;
    // A different type or door flag makes earlier reviews meaningless. The marks from compartments
    // onward, the cycle marks and the menu ticks are cleared, so those sections have to be gone
    // through again.
    if (type != oldType || app.m_doorFlagB2 != oldDoorFlag) {
      app.m_bNewRun = 1;
      m_nCyclePicture = kCycleDiagram;
      // The category and cycle that the cycle parameters will show for this type, so that
      // confirming them unchanged changes nothing.
      const CycleCodes codes = CycleCodesOf(type);
      app.m_refrigCategory = codes.category;
      app.m_cycleType = codes.cycleType;
      // And what a file of this type gets on Open (the active evaporator's copies, the door
      // layouts of this type only), so that a saved model reads back as it was written.
      TakeChosenCabinetType(app, oldType);
      for (std::size_t k = CabinetChecklistIndex(InputSection::kCompartments);
           k < m_bCabinetChecked.size(); ++k)
        m_bCabinetChecked[k] = 0;
      m_bCycleChecked.fill(0);
      MarkSectionReviewed(InputSection::kNone);
    }
    // Comes after the clearing above, which would otherwise remove this tick again.
    if (type != CabinetType::none) {
      m_bCabinetChecked[CabinetChecklistIndex(InputSection::kCabinetDesign)] = 1;
      MarkSectionReviewed(InputSection::kCabinetDesign);
    }
    m_bCabinetDesignDone = 1;
    // Confirming the sheet without a change keeps the results and the reports menu as they were.
    if (outcome.modified) InvalidateResults();
  }

  app.m_compartmentInCabinet = HasCompressorCompartment(type) ? 1 : 0;
  // The name comes from the remembered picture, which changes only when the sheet is confirmed, so
  // after a cancel the title shows the earlier cabinet again.
  m_strCabinetCaption =
      CabinetTypeName(CabinetTypeOfPicture(m_nCabinetPicture), CabinetNameStyle::cabinetWindow);
  if (m_nPicture == kCabinetChooser && m_pMainFrame) {
    m_pMainFrame->SetStatusText("New run.  Click on image to select cabinet type");
  }
  SetMainTitle(kCabinetTitle + m_strCabinetCaption);
  Invalidate();
  if (app.m_bNewRun && type != CabinetType::none && m_nCabinetPicture != kCabinetChooser &&
      m_pMainFrame) {
    m_pMainFrame->SetStatusText("New run.  Continue editing the cabinet and cycle data.");
  }
  m_nPicture = m_nCabinetPicture;
}

// Marks the results as out of date and closes the way to the reports together, so that old figures
// cannot be opened from the menu after an input has changed.
void CCycleView::InvalidateResults() {
  m_bResultsValid = 0;
  GreyReportsMenu();
}

void CCycleView::GreyReportsMenu() {
  if (!m_pMainFrame) return;
  m_pMainFrame->GetMenu()->EnableMenuItem(kReportsMenu, MF_BYPOSITION | MF_GRAYED);
  m_pMainFrame->DrawMenuBar();
}

// Loads a new model's defaults and resets the view. In quiet mode the defaults are loaded in the
// same way, but the document keeps its file path and the status text stays.
void CCycleView::OnFileNew() {
  InvalidateResults();
  m_bReportShown = 0;
  const bool quiet = m_pDoc && m_pDoc->m_bQuietDefaults;
  ::OnFileNew(App(), quiet);
  if (!quiet) {
    if (m_pDoc) m_pDoc->m_strFilePath.clear();
    if (m_pMainFrame)
      m_pMainFrame->SetStatusText("New run.  Click on image to select cabinet type");
  }
  ResetForNewModel();
  m_strTitle = kMainTitle;
  SetMainTitle(m_strTitle);
}

// Builds the cycle title from category and cabinet type. A combination that matches no test leaves
// the previous caption standing. It also switches the current picture to the cycle diagram, which
// callers wanting another picture must set afterwards.
void CCycleView::SetCycleCaption() {
  m_nPicture = m_nCyclePicture = kCycleDiagram;
  const int category = App().m_refrigCategory;
  const int type = App().m_nCabinetType;
  const auto caption = [](int cabinetType, const char* cycle) {
    return std::string(CabinetTypeName(cabinetType, CabinetNameStyle::cycleWindow)) + cycle;
  };
  if (category == RefrigeratorCategory::dualLoop)
    m_strCycleCaption = caption(CabinetType::overUnder, ", Dual Loop Cycle");
  if (category == RefrigeratorCategory::bottleCooler)
    m_strCycleCaption = caption(CabinetType::bottleCooler, ", Single Loop Cycle");
  if (category == RefrigeratorCategory::singleLoop && HasOneSection(type) &&
      type != CabinetType::bottleCooler) {
    m_strCycleCaption = caption(type, ", Single Loop Cycle");
  }
}

// Returns marks, pictures, flags and menu to those of an untouched model. It does not load any
// input values; OnFileNew does that before calling it.
void CCycleView::ResetForNewModel() {
  m_bCabinetChecked.fill(0);
  m_bCycleChecked.fill(0);
  SetCycleCaption();
  // Has to follow SetCycleCaption, which leaves the cycle diagram as the current picture.
  m_nPicture = m_nCabinetPicture = kCabinetChooser;
  m_nDesktopMode = kCabinetDesktop;
  m_bCabinetDesignDone = 0;
  m_bReportShown = 0;
  m_bResultsValid = 0;
  m_bInputsChanged = 0;
  GreyReportsMenu();
  // The chooser keeps no scroll bar of a report shown before.
  m_runControl->ResetReportScroll();
  Invalidate();
  MarkSectionReviewed(InputSection::kNone);
  // Help follows the desktop the model opens on.
  RefreshDesktop();
}

// The converter is requested by a posted message, as with F4, so it opens after this handler
// returns. A report that was showing is brought up again through the run control.
void CCycleView::OnUnitConversion() {
  if (CWnd* frame = GetParent()) frame->PostMessage(WM_FRAME_OPEN_CONVERTER, 0, 0);
  m_bPrintingReport = 0;
  if (m_bReportShown) m_runControl->OnReports();
}

// Flips the setting and renames the menu item to the action the next click will take: with
// synchronising on, it offers to stop. The item is found by position 2 and keeps its command id,
// so it still reaches this handler. Without the menu the setting changes all the same.
void CCycleView::OnSyncDoorData() {
  CAnalysisApp& app = App();
  app.m_bSyncFrontBackDoors = app.m_bSyncFrontBackDoors ? 0 : 1;
  CMenu* bar = m_pMainFrame ? m_pMainFrame->GetMenu() : nullptr;
  CMenu* options = bar ? bar->GetSubMenu(kOptionsMenu) : nullptr;
  if (!options) return;
  options->ModifyMenu(2, MF_BYPOSITION, ID_SYNC_DOOR_DATA,
                      app.m_bSyncFrontBackDoors ? "Do Not Synchronize Front and Back Door Data"
                                                : "Synchronize Front and Back Door Data");
  m_pMainFrame->DrawMenuBar();
}
