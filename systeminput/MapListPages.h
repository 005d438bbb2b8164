// The compressor map-file list pages: every map file of the Maps folder with its header texts;
// a click or Enter on a row chooses that map for the page's compressor.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/FocusEdit.h"
#include "platform/ui/StripedListCtrl.h"
#include "systeminput/EvapDesignPage.h"
#include "systeminput/MapFileScan.h"
#include "wizard/WizardPage.h"

// What tells the three list pages apart.
struct MapListDesign {
  int templateId;
  int listId;
  int editId;
  std::size_t capacity;
  // The page's choice: the file, its 1-based row and the chosen flag.
  AppText file;
  AppInt listIndex;
  AppInt chosen;
  // The upper-section list: member page 2, with its own Back and Next.
  bool upperSection;
};

class CMapListPage : public CWizardPage {
 public:
  static constexpr HelpTopic kHelpTopic = 480;
  static constexpr int kColumns = 7;

  explicit CMapListPage(const MapListDesign& design);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  void OnCancel() override;

  // The rows in the order the list shows them.
  const std::vector<MapFileRow>& Rows() const { return m_rows; }

  CStripedListCtrl m_list;
  std::string m_selectedFileText;
  int m_fileCount = 0;
  // File name of the row chosen last on this page.
  std::string m_chosenFile;
  // The direction the next click on each column heading sorts in.
  std::array<int, kColumns> m_sortSign{};

 private:
  void FillList();
  void OnSelectMap();
  void OnColumnClick(int column);
  bool FindChosenMap();
  void ReportEmptyFolder(bool folderFound) const;

  MapListDesign m_design;
  std::vector<MapFileRow> m_rows;
  CFocusEdit m_selectedEdit;
  bool m_columnsMade = false;
};

// The list of the only compressor.
class CMapFiles : public CMapListPage {
 public:
  CMapFiles();
};

// The lower-section list of the dual-loop cycle.
class CDualFiles : public CMapListPage {
 public:
  CDualFiles();
};

// The upper-section list of the dual-loop cycle.
class CMapFilesFF : public CMapListPage {
 public:
  CMapFilesFF();
};
