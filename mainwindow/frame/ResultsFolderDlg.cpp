#include "mainwindow/frame/ResultsFolderDlg.h"

#include <QSettings>

#include "mainwindow/frame/CycleView.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/HelpWindow.h"

namespace {

constexpr int kFolderEdit = 2133;
constexpr int kDataFolderRadio = 2144;
constexpr int kOtherRadio = 2145;
constexpr int kHelpButton = 1810;
const char* const kDataFolderName = "VEMO Data";

}  // namespace

CResultsFolderDlg::CResultsFolderDlg(CWnd* parent) : COptionDialog(499, parent) {
  MapCommand(kDataFolderRadio, [this] { OnSelectionChanged(); });
  MapCommand(kOtherRadio, [this] { OnSelectionChanged(); });
  // No topic of its own: Help, as F1, opens the view's.
  MapCommand(kHelpButton, RequestHelp);
}

void CResultsFolderDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kFolderEdit, m_strFolder);
  DDX_Radio(pDX, kDataFolderRadio, m_nSelection);
}

BOOL CResultsFolderDlg::OnInitDialog() {
  COptionDialog::OnInitDialog();
  UpdateControls();
  return TRUE;
}

void CResultsFolderDlg::UpdateControls() {
  UpdateData(TRUE);
  CWnd* edit = GetDlgItem(kFolderEdit);
  if (m_nSelection == 0) {
    m_strFolder = kDataFolderName;
    if (edit) edit->EnableWindow(false);
  } else if (m_nSelection == 1) {
    if (edit) edit->EnableWindow(true);
  }
  UpdateData(FALSE);
}

void CResultsFolderDlg::OnSelectionChanged() { UpdateControls(); }

std::filesystem::path ResultsFolderFromText(const std::string& text,
                                            const std::filesystem::path& home) {
  std::string folder = text;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  const std::filesystem::path path(folder);
  return path.is_absolute() ? path : folder.empty() ? home : home / path;
}

void RunResultsFolderCommand(CCycleView& view) {
  if (!view.m_profile) return;
  QSettings& profile = *view.m_profile;
  CResultsFolderDlg dialog(&view);
  dialog.m_strFolder = FromDisplay(profile.value(QStringLiteral("directory/path")).toString());
  dialog.m_nSelection = profile.value(QStringLiteral("directory/selection"), 0).toInt();
  dialog.m_viewRect = view.MeasureWorkArea();
  if (dialog.DoModal() == IDCANCEL) return;
  const QString typed = ToDisplay(dialog.m_strFolder);
  const std::filesystem::path folder =
      ResultsFolderFromText(typed.toStdString(), view.m_dataFolder.parent_path());
  profile.setValue(QStringLiteral("directory/path"), QString::fromStdString(folder.string()));
  profile.setValue(QStringLiteral("directory/selection"), dialog.m_nSelection);
  profile.sync();
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) std::filesystem::create_directory(folder, ignored);
}
