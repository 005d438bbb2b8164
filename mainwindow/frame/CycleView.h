// The main view: the left panel of section buttons with their check marks, and the work area
// with the picture of the situation (cabinet-type chooser, a cabinet, the cycle diagram, a run
// figure) or a report, on four desktops.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/InputSection.h"
#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/commands/SectionSheets.h"
#include "mainwindow/hints/HintHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/View.h"

class QSettings;
class CAnalysisApp;
class CCycleDoc;
class CMainFrame;
class CRunControl;

enum DesktopMode : int {
  kCabinetDesktop = 0,
  kCycleDesktop = 1,
  kReportsDesktop = 2,
  kBlankDesktop = 3
};

// Picture codes of the work area besides the cabinets (see CabinetPicture).
enum WorkAreaPicture : int {
  kCycleDiagram = 0,
  kCabinetChooser = 3,
  kWhiteArea = 13,
  kCalculating = 50,
  kWriting = 51,
  kNoPicture = 99,
};

// A cabinet's picture code follows the chooser's by its type, so that no type chosen shows the
// chooser.
constexpr int CabinetPicture(int cabinetType) {
  return kCabinetChooser + cabinetType;
}
constexpr int CabinetTypeOfPicture(int picture) {
  return picture - kCabinetChooser;
}

class CCycleView : public CView, public CommandHost, public HintHost {
 public:
  static constexpr int kPanelWidth = 190;
  static constexpr int kPictureZoneCount = 13;  // nine chooser types, then four components

  CCycleView();
  ~CCycleView() override;

  void OnInitialUpdate() override;
  void OnDraw(CDC& dc) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The main window takes no input while the message is up.
  int ShowMessage(const std::string& text, UINT type) override;
  void MarkSectionReviewed(int section);
  void RefreshDesktop();
  void OnCabinetDesktop();
  void OnCycleDesktop();
  void OnCabinetDesign();
  void OnFileNew();
  // At start-up, the first-run hints while their marker file is missing.
  void PostFirstRunHintsAtStart();
  void ResetForNewModel() override;
  void SetCycleCaption();
  void InvalidateResults();
  // Tools "Unit Conversion" and the door-data synchronisation toggle of the Options menu.
  void OnUnitConversion();
  void OnSyncDoorData();

  // The sheet or dialog of an input section 1 to 11; its command is greyed without one.
  void SetSectionSheet(int section, SectionSheetRunner runner);

  // What the menu commands and the hints ask of the view.
  CWnd& Window() override { return *this; }
  CCycleDoc* Document() const override { return m_pDoc; }
  CommandFrame* Frame() const override;
  QSettings* Profile() const override { return m_profile; }
  const std::filesystem::path& DataFolder() const override { return m_dataFolder; }
  CWorkbookCells& WorkbookCells() override;
  bool InputsChanged() const override { return m_bInputsChanged != 0; }
  void SetInputsChanged(bool changed) override { m_bInputsChanged = changed ? 1 : 0; }
  CRect WorkArea() const override { return m_rcWorkArea; }
  CRect WorkAreaOnScreen() const override;
  CRect MeasureWorkArea() override;
  bool ReportShown() const override { return m_bReportShown != 0; }
  bool ReportsDesktopShown() const override { return m_nDesktopMode == kReportsDesktop; }
  void KeepReportPainted(bool keep) override { m_bPrintingReport = keep ? 1 : 0; }
  void SetTitle(const std::string& title) override { m_strTitle = title; }
  void ShowCabinetPicture(int cabinetType) override;
  void ShowCabinetDesktop(int cabinetType) override;
  // What the hints ask of the view.
  void RestoreCabinetPicture() override;

  // The profile and the data folder that the initial update makes the results folder.
  QSettings* m_profile = nullptr;
  std::filesystem::path m_dataFolder;

  CAnalysisApp* m_pApp = nullptr;
  CMainFrame* m_pMainFrame = nullptr;
  CCycleDoc* m_pDoc = nullptr;
  // The run commands, the engine objects with the results of the last run, and the reports.
  std::unique_ptr<CRunControl> m_runControl;

  int m_nDesktopMode = kCabinetDesktop;
  // The desktop that the panel and help context were last set for.
  int m_nShownDesktopMode = kCabinetDesktop;
  int m_nPicture = kCabinetChooser;
  int m_nCabinetPicture = kCabinetChooser;
  int m_nCyclePicture = kCycleDiagram;
  std::array<int, kCabinetChecklistSections> m_bCabinetChecked{};
  std::array<int, kCycleChecklistSections> m_bCycleChecked{};
  int m_bInputsChanged = 0;
  int m_bCabinetDesignDone = 0;
  int m_bCycleParamsAccepted = 0;
  int m_bSectionOpenedByCheck = 0;
  int m_bRunning = 0;
  int m_bSummaryRunMode = 0;
  int m_bSummaryContinued = 0;
  int m_nSummarySection = InputSection::kNone;
  int m_nReportKind = 0;
  int m_bResultsValid = 0;
  int m_bReportShown = 0;
  int m_bPrintingReport = 0;
  int m_bCapacityWarning = 0;
  std::string m_strCapacityWarning;
  int m_nScrollLine = 0;
  int m_nScrollPos = 0;
  int m_nScrollMax = 0;
  int m_bRecalcScroll = 0;
  int m_bScrollBarShown = 0;
  std::string m_strTitle;
  std::string m_strCycleCaption;
  std::string m_strCabinetCaption;
  CRect m_rcWorkAreaScreen;
  CRect m_rcWorkArea;
  CRect m_rcPanel;
  CRect m_rcCabinetCheckColumn;
  CRect m_rcCycleCheckColumn;
  std::array<CRect, kCabinetChecklistSections> m_rcCabinetCell{};
  std::array<CRect, kCycleChecklistSections> m_rcCycleCell{};
  std::array<CRect, 4> m_rcReportCell{};
  std::array<CRect, kPictureZoneCount> m_rcPictureZone{};
  int m_bErasePanel = 1;
  // x, y, width and height of the area the next erase whitens.
  CRect m_rcErase;
  int m_bFirstSize = 1;
  HCURSOR m_hArrowCursor = 0;
  HCURSOR m_hHandCursor = 0;
  HCURSOR m_hCursor = 0;

 private:
  friend class CRunControl;
  // A panel of section buttons: the buttons' bitmap at its top, the note below them, and the
  // bitmap whose 27 x 28 blocks carry the check marks.
  struct SectionPanel {
    int buttons;
    int buttonsTop;
    int buttonsHeight;
    int note;
    int checks;
  };
  void DrawSectionPanel(CDC& dc, const SectionPanel& panel, const int* marks, int count);
  void ShowSectionDesktop(int mode, int picture);
  void GreyReportsMenu();
  LRESULT OnEraseBkgnd(CDC& dc);
  void OnLButtonDown(CPoint point);
  void OnMouseMove(CPoint point);
  void OnSize();
  void OnVScroll(int code, int position);
  void OnMouseWheel(int delta);
  LRESULT OnRedrawArea(WPARAM wParam);
  const CBitmap* PictureBitmap(int picture) const;
  void RecomputePictureZones();
  void RunCommand(UINT id);
  void SetMainTitle(const std::string& title);

  std::map<int, SectionSheetRunner> m_sectionSheets;
  // The view's pictures by resource id.
  std::map<int, CBitmap> m_bitmaps;
};
