// The results folder, where every successful run saves its results workbook: the data folder
// ("VEMO Data") or another folder typed by the user. The profile keeps the choice.
#pragma once

#include <filesystem>
#include <string>

#include "mainwindow/options/OptionDialogsBase.h"

constexpr UINT ID_RESULTS_FOLDER = 32826;

class CResultsFolderDlg : public COptionDialog {
 public:
  explicit CResultsFolderDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strFolder = "VEMO Data";
  int m_nSelection = 0;
  // The settings file that keeps the choice, as the frame's caption names it; the template's
  // text stays when it is empty.
  std::string m_strSettingsFile;

 private:
  // Selection 0 shows "VEMO Data" in a disabled edit, selection 1 enables the edit.
  void UpdateControls();
  void OnSelectionChanged();
};

// The folder a typed text names: a text that is not an absolute path lies in the home folder;
// one trailing separator is dropped.
std::filesystem::path ResultsFolderFromText(const std::string& text,
                                            const std::filesystem::path& home);

// The "Results Folder" command: shows the dialog with the profile's choice and, unless it was
// cancelled, stores the folder and the selection and creates the folder when missing.
class CCycleView;
void RunResultsFolderCommand(CCycleView& view);
