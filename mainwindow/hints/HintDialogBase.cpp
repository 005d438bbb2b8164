#include "mainwindow/hints/HintDialogBase.h"

#include <fstream>

#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"

namespace {

constexpr int kDoNotShow = 1571;
constexpr int kContinue = 1572;

}  // namespace

CHintDlg::CHintDlg(int templateId, std::string markerName, CWnd* parent)
    : COptionDialog(templateId, parent), m_markerName(std::move(markerName)) {
  MapCommand(kContinue, [this] { OnContinue(); });
}

std::filesystem::path CHintDlg::MarkerFile() const {
  return App().m_szProgramFolder / m_markerName;
}

BOOL CHintDlg::OnInitDialog() {
  if (CWnd* box = GetDlgItem(kDoNotShow)) box->ShowWindow(m_bShowCheckBox ? SW_SHOW : SW_HIDE);
  COptionDialog::OnInitDialog();
  if (CWnd* button = GetDlgItem(kContinue)) button->SetFocus();
  return FALSE;
}

void CHintDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, kDoNotShow, m_bDoNotShow);
}

void CHintDlg::OnContinue() {
  UpdateData(true);
  // Only the file's existence counts; a marker that cannot be made is no failure: the hint
  // comes again at the next start.
  if (m_bDoNotShow && m_bShowCheckBox) WriteHintMarker(MarkerFile());
  EndDialog(IDOK);
}

bool WriteHintMarker(const std::filesystem::path& marker) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(marker, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
  std::ofstream out(marker, std::ios::binary | std::ios::trunc);
  out << '0';
  out.close();
  return !out.fail();
}

LRESULT ShowHintDialog(HintHost& view, WPARAM wParam, CHintDlg& dialog) {
  CAnalysisApp& app = App();
  app.m_nSavedHelpContext = app.m_nHelpContext;
  app.m_nHelpContext = -1;
  dialog.m_viewRect = view.MeasureWorkArea();
  dialog.m_bShowCheckBox = wParam == 0 ? 1 : 0;
  dialog.DoModal();
  app.m_nHelpContext = app.m_nSavedHelpContext;
  // After the start-up hint the cabinet desktop's picture: the chooser, or the cabinet of a file
  // named on the command line.
  if (wParam == 0) view.RestoreCabinetPicture();
  return 0;
}
