/*
 * Runs the compressor map wizard as a modal sheet and reports how it ended. The cycle type decides
 * the first page; later pages are looked up by number in MemberPage, and OnPageAdded retitles the
 * map pages' tabs. Edit Map leaves the sheet through Cancel, so m_editMap is what tells the caller
 * that an edit was asked for.
 */
#include "systeminput/CompressorSheet.h"

#include <QPushButton>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "wizard/WizardMessages.h"

namespace {

// Every page titles the window: the title names the section whose compressor it is for.
constexpr WizardSheetStyle kCompressorStyle = {.multiPage = true,
                                               .showsSheetTitle = false,
                                               .pageFlow = true,
                                               .enableNext = true,
                                               .pageTitles = PageTitles::EveryPage};

}  // namespace

// Fields of both sections are listed whatever the cycle type, so the list needs no branch for the
// dual loop.
std::vector<SnapshotField> CompressorSnapshot() {
  return {
      {Input::mapFile},
      {Input::mapFileFF},
      {Input::capacityMult},
      {Input::powerMult},
      {Input::speedMult},
      {Input::capacityMultFF},
      {Input::powerMultFF},
      {Input::speedMultFF},
      {Input::mapChosen, false},
      {Input::mapListIndex, false},
      {Input::mapChosenFF, false},
      {Input::mapListIndexFF, false},
  };
}

CCompressor::CCompressor(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, kCompressorStyle, CompressorSnapshot()) {
  if (App().m_cycleType == CycleType::dualLoop) {
    AddPage(&m_dualFiles);
  } else {
    AddPage(&m_mapFiles);
  }
  MapMessage(WM_SHEET_SHOW_EDIT_MAP, [this](WPARAM, LPARAM) {
    m_editMapButton.ShowWindow(SW_SHOW);
    return LRESULT{0};
  });
  MapMessage(WM_SHEET_HIDE_EDIT_MAP, [this](WPARAM, LPARAM) {
    m_editMapButton.ShowWindow(SW_HIDE);
    return LRESULT{0};
  });
  MapCommand(kEditMapButton, [this] { OnEditMap(); });
}

BOOL CCompressor::OnInitDialog() {
  // The button is there before the first page starts, which may already ask to hide it.
  m_editMap = 0;
  const BOOL result = CWizardSheet::OnInitDialog();
  CWnd* next = GetDlgItem(ID_WIZNEXT);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (next && cancel && Widget()) {
    // The left offset mirrors Cancel's right margin: with the sheet's right edge at 500 and Cancel
    // ending at 490, the button starts at 10. Subtracting the sheet's own edges turns window
    // positions into offsets within it.
    const CRect sheet = GetWindowRect();
    const CRect nextBox = next->GetWindowRect();
    const CRect cancelBox = cancel->GetWindowRect();
    // Level with the wizard's buttons, at the left of their row.
    const int left = sheet.right - cancelBox.right;
    const int top = nextBox.top - sheet.top;
    auto* button = new QPushButton("Edit Map", Widget());
    button->setGeometry(left, top, nextBox.Width(), nextBox.Height());
    button->setFont(Widget()->font());
    button->hide();
    m_editMapButton.CreateFromWidget(button, this, kEditMapButton);
    // The click handler keeps the handle, not the sheet's pointer, and looks the window up on each
    // click; if none is found, the click does nothing. The command then reaches OnEditMap through
    // the constructor's MapCommand.
    const HWND self = GetSafeHwnd();
    QObject::connect(button, &QPushButton::clicked, [self] {
      if (CWnd* sheetWnd = CWnd::FromHandle(self)) sheetWnd->SendMessage(WM_COMMAND, kEditMapButton);
    });
  }
  return result;
}

CPropertyPage* CCompressor::MemberPage(int number) {
  switch (number) {
    case 1:
      return &m_grid;
    case 2:
      return &m_mapFilesFF;
    case 3:
      return &m_gridFF;
    default:
      return nullptr;
  }
}

// The title takes the map file's name as it stands when the page is added. Numbers other than 1
// and 3 keep their tab text.
void CCompressor::OnPageAdded(int number) {
  const CAnalysisApp& app = App();
  std::string title;
  if (number == 1) {
    title = std::string(app.m_cycleType == CycleType::dualLoop ? "Lower Section " : "") +
            "Map for Compressor " + app.m_mapFile;
  } else if (number == 3) {
    title = "Upper Section Map for Compressor " + app.m_mapFileFF;
  } else {
    return;
  }
  const TCITEM item{TCIF_TEXT, title};
  // This relies on the new page being the last one: with three pages, the tab at index 2 is
  // renamed.
  GetTabControl()->SetItem(GetPageCount() - 1, &item);
}

void CCompressor::OnEditMap() {
  // Set before Cancel is pressed, so the flag is already in place when DoModal returns and
  // RunCompressorSheet reads it.
  m_editMap = 1;
  PressButton(IDCANCEL);
}

CompressorOutcome RunCompressorSheet(CWnd* view, const CRect& viewRect) {
  CCompressor sheet("Compressor", view, 0);
  sheet.m_viewRect = viewRect;
  sheet.m_psh.dwFlags |= PSH_WIZARD | PSH_NOAPPLYNOW;
  const int result = sheet.DoModal();
  return {{result, sheet.m_modified}, sheet.m_editMap};
}
