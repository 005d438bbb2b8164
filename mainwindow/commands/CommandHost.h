// What the main window's commands need of the view that runs them. The view implements it, so
// that the commands know the view only through this.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/WinTypes.h"

class QSettings;
class CCycleDoc;
class CommandFrame;
class CWnd;
class CWorkbookCells;

class CommandHost {
 public:
  virtual ~CommandHost() = default;

  // The view's window: the parent of the commands' dialogs, redrawn and posted to.
  virtual CWnd& Window() = 0;
  // Both null until the view stands in the main frame with its document.
  virtual CCycleDoc* Document() const = 0;
  virtual CommandFrame* Frame() const = 0;
  // The program's settings, which name the results folder; null when it keeps none.
  virtual QSettings* Profile() const = 0;
  // The folder whose Files folder holds the input workbooks.
  virtual const std::filesystem::path& DataFolder() const = 0;
  // The spreadsheet automation that the run commands and the Excel commands share.
  virtual CWorkbookCells& WorkbookCells() = 0;

  // A message box captioned "VEMO", centred over the work area. Returns the button pressed.
  virtual int ShowMessage(const std::string& text, UINT type) = 0;

  // Whether the inputs changed since they were last saved or read.
  virtual bool InputsChanged() const = 0;
  virtual void SetInputsChanged(bool changed) = 0;

  // The work area beside the panel, in the view and on the screen.
  virtual CRect WorkArea() const = 0;
  virtual CRect WorkAreaOnScreen() const = 0;
  // The work area on the screen, which the view also keeps for the sheets it places there.
  virtual CRect MeasureWorkArea() = 0;

  virtual bool ReportShown() const = 0;
  virtual bool ReportsDesktopShown() const = 0;
  // While a dialog stands over a shown report, the report stays painted behind it.
  virtual void KeepReportPainted(bool keep) = 0;

  // The main title that the view keeps; the frame shows what it is given.
  virtual void SetTitle(const std::string& title) = 0;
  // The picture of that cabinet type in the work area, on whichever desktop is shown.
  virtual void ShowCabinetPicture(int cabinetType) = 0;
  // The cabinet desktop with the picture of that cabinet type, its panel drawn anew.
  virtual void ShowCabinetDesktop(int cabinetType) = 0;
  // The cabinet chooser with no section reviewed and no results, as for a model just read.
  virtual void ResetForNewModel() = 0;
};
