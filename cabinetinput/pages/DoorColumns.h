// The door-group pages: a front and a back column of doors, each with its configuration (solid
// or glass, full-height or half doors, or none at the back), size, separations, insulation and
// glass pack. One implementation serves the cabinet (or the lower section of the over / under
// model), CDoorGroup, and the upper section, CDualDoor; a table gives each its controls and
// fields.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cabinetinput/pages/DoorLayout.h"
#include "cabinetinput/pages/DoorPage.h"
#include "core/InputId.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FilterEdits.h"

enum DoorRowIndex {
  kRowHeight,
  kRowWidth,
  kRowSectionSep,
  kRowHalfSep,
  kRowThickness,
  kRowResistivity,
  kRowGlassU,
  kRowFrame,
  kDoorRowCount,
};

struct DoorRow {
  int label;            // the static whose caption has an English variant; 0 for none
  const char* english;  // that caption under English units
  int front;
  int back;
  Input frontInput;
  Input backInput;
  int unit;  // UnitCode; -1 copies the text unchanged
};

// The derived flags of the section that the page writes into the application object.
struct DoorSectionFlags {
  Input glassFront;
  Input glassBack;
  Input halfChoiceFront;
  Input halfChoiceBack;
  Input anyHalfDoors;
  Input halfDoorsFront;  // of the height rule
  Input halfDoorsBack;
};

struct DoorColumnsDesc {
  int templateId;
  int frontCombo;
  int backCombo;
  std::array<DoorRow, kDoorRowCount> rows;
  int plainEdit;  // the one edit box without a key filter; 0 for none
  DoorSectionFlags flags;
  // The upper section's half-door choices are cleared too (the lower section's page).
  bool clearsUpperChoices;
  // The slots the page writes back: 0 to storedSlots - 1.
  int storedSlots;
};

// The typed inputs of the door columns of both sections, front and back.
std::vector<Input> DoorColumnInputs();

// The texts of the rows, front and back.
using DoorColumnTexts = std::array<std::array<std::string, 2>, kDoorRowCount>;

// What the lists of a cabinet type offer.
enum class DoorListKind {
  FullAndHalf,  // solid or glass, full or half; back also none
  FullOnly,     // solid or glass full doors; back also none
  FrontOnly,    // solid or glass full doors at the front, none at the back
};

struct DoorLists {
  DoorListKind kind;
  int frontSlot;
  int backSlot;
};

// The column rule: which column is glass, which has half doors, whether the back has doors.
struct DoorColumnState {
  bool frontGlass = false;
  bool backGlass = false;
  bool backHidden = false;
  bool frontHalf = false;
  bool backHalf = false;
};
DoorColumnState ColumnState(DoorListKind kind, int frontCode, int backCode);
// Door units of one section: a full door 1, a pair of half doors 2, per column.
int DoorUnits(const DoorColumnState& state);

class CDoorColumns : public CDoorPage {
 public:
  explicit CDoorColumns(const DoorColumnsDesc& desc);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  // The page's working copy of the door-layout codes.
  DoorCodes m_codes{};
  DoorColumnTexts m_texts;

 protected:
  // The lists and slots of the cabinet type.
  virtual DoorLists Lists() const = 0;
  // Counts the doors of the stored codes.
  virtual void CountDoors() = 0;
  // Whether the separations between door sections can be typed.
  virtual bool SectionSeparationsEnabled(DoorListKind kind) const;

  // What Next and Finish share: the height rule, reading and storing the page, the counts and
  // the section's half-door flag; false keeps the user on the page.
  bool LeaveForward();
  void StoreToApp();
  // The typed texts in the units the model keeps them in.
  DoorColumnTexts StoredTexts() const;
  // Refuses a typed value outside its input's range, of the doors the columns hold.
  bool TypedValuesHold();
  DoorColumnState State() const;
  int Sections() const;

 private:
  void LoadFromApp();
  void SetupControls();
  void UpdateDoorControls();
  void OnSelectionChange(bool front);
  void CopyRow(int row, bool fromFront);
  void OnSyncHeight(bool fromFront);

  const DoorColumnsDesc& m_desc;
  CComboBox m_frontList;
  CComboBox m_backList;
  std::array<CNumberEdit, 2 * kDoorRowCount> m_numberEdits;
  CEdit m_plainEdit;
  bool m_bSelecting = false;
};

class CDoorGroup : public CDoorColumns {
 public:
  CDoorGroup();
  int NextPageNumber() const override;
  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;

 protected:
  DoorLists Lists() const override;
  void CountDoors() override;
  bool SectionSeparationsEnabled(DoorListKind kind) const override;
};

class CDualDoor : public CDoorColumns {
 public:
  CDualDoor();
  int NextPageNumber() const override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;

 protected:
  DoorLists Lists() const override;
  void CountDoors() override;
};
