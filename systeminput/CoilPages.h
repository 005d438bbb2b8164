// The evaporator pages that describe the coil after the design page: the tubes, the fins of each
// fin pattern, an air side given as an area and a coefficient, and the cold-wall tubing of the
// milk cooler and of the upright with interior coil. Each page is a table of rows in groups; the
// page's layout is made from the table, and the lower- and upper-section twins are the same
// table on other fields and ids.
#pragma once

#include <string>
#include <vector>

#include "systeminput/TubingPages.h"

// A labelled edit.
struct CoilRow {
  // The label's id; 0 gives it one of its own when it has an English caption.
  int labelId;
  const char* caption;
  // Null when the caption is the same in both unit systems.
  const char* english;
  TubingField field;
  // A radio group's buttons, one a row under the caption, with consecutive ids from the field's.
  std::vector<const char*> choices = {};
};

struct CoilGroup {
  int id;
  const char* caption;
  // 0: the left column; 1: the right column, under the picture.
  int column;
  std::vector<CoilRow> rows;
};

// Where a page goes on Next.
enum class CoilNext {
  // No Next: the page is always last.
  None,
  // Next or Finish for the fin page by the cycle type, then the fin page of the fin choice.
  LowerTube,
  // Finish, then the upper section's fin page.
  UpperTube,
  // Next to the sheet's page 6 under the dual loop, else Finish to its page 5.
  LowerFin,
  // Finish, then the second cold-wall page.
  ColdWallTop,
  // A condenser tube page of the only or lower section: Next or Finish by the cycle type, then
  // the specified air side or the fin page of the fin choice; the upper section's: Finish, then
  // the same.
  CondLowerTube,
  CondUpperTube,
  // `nextPage`, after showing Next under the dual loop and Finish otherwise; after Finish; after
  // Next.
  DualOrFinishThen,
  FinishThen,
  NextThen,
};

// What the picture shows.
enum class CoilPicture {
  Fixed,
  // The coil of the fin choice of the only or lower section, or of the upper section.
  LowerFinChoice,
  UpperFinChoice,
  // The milk cooler's single or double service.
  MilkService,
  // The cabinet, or with F5 the panel `pictureId`.
  CabinetOrPanel,
  // A condenser's plate-fin coil, or spine-fin tubes when its air side is given directly.
  CondLowerAirSide,
  CondUpperAirSide,
};

struct CoilPageDesc {
  int templateId;
  const char* title;
  HelpTopic helpTopic;
  int number;
  std::vector<CoilGroup> groups;
  // Carried in hidden edits, loaded and stored unchanged.
  std::vector<TubingField> hidden;
  std::vector<const char*> notes;
  CoilPicture picture;
  int pictureControl;
  int pictureId;
  const char* pictureCaption;
  TubingBack back;
  CoilNext next;
  // The hint under a picture that F5 toggles.
  const char* panelHint = nullptr;
  // The page that the Next of the condenser flows adds.
  int nextPage = 0;
  // The left column's width where long captions need more than the usual.
  int leftWidth = 0;
  // F4 opens the conversion calculator, and Finish and Cancel close it; without, Finish only
  // stores and Cancel only restores.
  bool converter = true;
};

class CCoilPage : public CTubingPage {
 public:
  static constexpr int kPanelHint = 1850;
  static constexpr int kPictureCaption = 1851;

  explicit CCoilPage(CoilPageDesc desc);

  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The picture shown now.
  int PictureShown() const { return m_pictureShown; }

 protected:
  void SetupControls() override;

 private:
  void ShowPicture(int resourceId);
  void TogglePanel();

  CoilPageDesc m_desc;
  int m_pictureShown = 0;
  bool m_panelShown = false;
};

// The tube page of the only or lower evaporator (page 1 of every evaporator sheet) and of the
// upper section of the over / under model (page 7).
class CTubeEvap : public CCoilPage {
 public:
  CTubeEvap();
};
class CLoopTube : public CCoilPage {
 public:
  CLoopTube();
};

// The fin pages of the only or lower evaporator (pages 2, 3, 4) and of the upper section (8, 9,
// 10).
class CPlainFin : public CCoilPage {
 public:
  CPlainFin();
};
class CWavy : public CCoilPage {
 public:
  CWavy();
};
class CBone : public CCoilPage {
 public:
  CBone();
};
class CFFPlainFin : public CCoilPage {
 public:
  CFFPlainFin();
};
class CFFWavy : public CCoilPage {
 public:
  CFFWavy();
};
class CFFBone : public CCoilPage {
 public:
  CFFBone();
};

// An air side given by the user: page 11 below, page 12 above.
class CUserFin : public CCoilPage {
 public:
  CUserFin();
};
class CUserFinFF : public CCoilPage {
 public:
  CUserFinFF();
};

// The milk cooler's cold wall (page 5 of its sheet) and the two cold-wall pages of the upright
// with interior coil (pages 5 and 6).
class CMilkWall : public CCoilPage {
 public:
  static constexpr int kSideGroup = 1837;
  static constexpr int kFrontGroup = 1838;
  static constexpr int kFrontAreaLabel = 1834;
  CMilkWall();
};
class CType2ColdA : public CCoilPage {
 public:
  CType2ColdA();
};
class CType2ColdB : public CCoilPage {
 public:
  CType2ColdB();
};

// The tube and fin pages that every evaporator sheet holds, by their numbers 1 to 4 and 11.
struct LowerCoilPages {
  CTubeEvap m_tube;
  CPlainFin m_plainFin;
  CWavy m_wavy;
  CBone m_bone;
  CUserFin m_userFin;
};

// The over / under model's upper-section pages, numbers 7 to 10 and 12.
struct UpperCoilPages {
  CLoopTube m_tube;
  CFFPlainFin m_plainFin;
  CFFWavy m_wavy;
  CFFBone m_bone;
  CUserFinFF m_userFin;
};
