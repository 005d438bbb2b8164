// The Compressor wizard: the map-file list of each compressor, its map page with the
// multipliers, and an "Edit Map" button that leaves the wizard to edit the map chosen last in
// the map utility.
#pragma once

#include <vector>

#include "core/HelpTopics.h"
#include "systeminput/MapGridPages.h"
#include "systeminput/MapListPages.h"
#include "wizard/WizardSheet.h"

class CCompressor : public CWizardSheet {
 public:
  static constexpr HelpTopic kHelpTopic = 480;
  static constexpr int kEditMapButton = 1646;

  CCompressor(const std::string& caption, CWnd* parent, int selectPage = 0);

  BOOL OnInitDialog() override;

  CMapFiles m_mapFiles;
  CGrid m_grid;
  CMapFilesFF m_mapFilesFF;
  CGridFF m_gridFF;
  CDualFiles m_dualFiles;
  // 1 when the wizard was left through "Edit Map".
  int m_editMap = 0;
  CWnd m_editMapButton;

 protected:
  CPropertyPage* MemberPage(int number) override;
  void OnPageAdded(int number) override;

 private:
  void OnEditMap();
};

// The fields the wizard writes back on Cancel; the chosen flags and list rows are restored too,
// so a cancelled visit keeps a map confirmed before.
std::vector<SnapshotField> CompressorSnapshot();

// What the opener learns of the wizard.
struct CompressorOutcome {
  WizardOutcome wizard;
  int editMap = 0;
};

// Runs the wizard as the main view does, with the caption "Compressor" until its first page
// shows.
CompressorOutcome RunCompressorSheet(CWnd* view, const CRect& viewRect);
