// The wall pages of the Compartments sheet: the walls of a single-section cabinet, the lower and
// upper compartments of the over / under model and the wall between them. They are one page
// over a table: its fields, English captions, picture and the messages of Next, Back and Finish.
#pragma once

#include <span>

#include "cabinetinput/pages/PageTextFields.h"
#include "wizard/WizardPage.h"

// Member page numbers of the Compartments sheet.
enum CompartmentsPage : int {
  kLowerWallsPage = 1,
  kUpperWallsPage = 2,
  kCabinetWallsPage = 3,
  kSeparatorPage = 4,
};

// A message a wall page sends or posts when the user leaves it.
struct WallPageMessage {
  enum Target { SendToSheet, PostToSheet, PostToFrame } target;
  UINT message;
  WPARAM wParam = 0;
};

struct WallCaption {
  int control;
  const char* text;
};

struct WallPageDesc {
  int templateId;
  HelpTopic helpTopic;
  int pictureControl;
  int picture;
  std::span<const PageTextField> fields;
  std::span<const WallCaption> englishCaptions;
  // Empty where the page has no such button.
  std::span<const WallPageMessage> next = {};
  std::span<const WallPageMessage> back = {};
  std::span<const WallPageMessage> finish = {};
  // The shared cancel bodies, or the restore posted rather than sent (the first page's cancel
  // sends the one that counts) with both frame tools closed.
  enum CancelBody { Restore, RestoreCloseEstimator, PostRestoreCloseEstimator } cancel = Restore;
  // F5 asks the page for the picture dialog of the cabinet type.
  bool pictureKey = false;
};

class CCompartmentWallPage : public CWizardPage {
 public:
  explicit CCompartmentWallPage(const WallPageDesc& desc);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardBack() override;
  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;

  const std::string& Text(int control) const { return m_fields.Text(control); }
  // The picture shown, by its resource id.
  int PictureShown() const { return m_pictureShown; }

 protected:
  // Captions and visibility; the base gives the English captions of the table.
  virtual void SetupControls();
  virtual int PictureId() const { return m_desc.picture; }
  void ApplyEnglishCaptions();

  const WallPageDesc& m_desc;

 private:
  // Refuses, on Next or Finish, a typed value outside its input's range.
  bool TypedValuesHold();
  bool Leave(std::span<const WallPageMessage> messages);
  void StoreToApp();

  PageTextFields m_fields;
  int m_pictureShown = 0;
};

// Lower compartment of the over / under model (member page 1).
class CFZWalls : public CCompartmentWallPage {
 public:
  CFZWalls();
};

// Upper compartment of the over / under model (member page 2).
class CFFWalls : public CCompartmentWallPage {
 public:
  CFFWalls();
};

// The walls of a single-section cabinet (member page 3); captions, edits and picture follow the
// cabinet type, and F5 shows the type's wall picture.
class CCabWalls : public CCompartmentWallPage {
 public:
  CCabWalls();

 protected:
  void SetupControls() override;
  int PictureId() const override;
};

// The separating wall of the over / under model (member page 4).
class CMullion : public CCompartmentWallPage {
 public:
  CMullion();
};
