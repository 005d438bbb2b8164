// The coil pages walked as a user walks them: each fin pattern's path from the design page, the
// fields each page stores and what Cancel gives back, the captions of both unit systems, and
// the cold-wall pages of the milk cooler and the upright with interior coil.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "systeminput/EvaporatorSheets.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;

// An edit of a page and the field it must land in.
struct Edit {
  int id;
  AppText text = nullptr;
  AppInt count = nullptr;
};

// Types a distinct value into each edit, as a user does.
std::vector<std::string> TypeAll(CDialog& page, const std::vector<Edit>& edits, int seed) {
  std::vector<std::string> typed;
  for (std::size_t k = 0; k < edits.size(); ++k) {
    const int n = seed + static_cast<int>(k);
    typed.push_back(edits[k].count ? std::to_string(n) : std::to_string(n) + ".25");
    TypeInto(page, edits[k].id, typed.back());
  }
  return typed;
}

// The fields' values now, as texts.
std::vector<std::string> Values(const std::vector<Edit>& edits) {
  std::vector<std::string> values;
  for (const Edit& e : edits) {
    values.push_back(e.count ? std::to_string(App().*e.count) : App().*e.text);
  }
  return values;
}

void ExpectStored(const std::vector<Edit>& edits, const std::vector<std::string>& expected) {
  const std::vector<std::string> stored = Values(edits);
  for (std::size_t k = 0; k < edits.size(); ++k) {
    EXPECT_EQ(stored[k], expected[k]) << "edit " << edits[k].id;
  }
}

const std::vector<Edit> kLowerTube = {
    {2116, nullptr, &A::m_evapCircuits},   {1043, &A::m_evapTubeOD},
    {1044, &A::m_evapTubeWall},            {1045, &A::m_evapRowWidth},
    {1046, nullptr, &A::m_evapRowsNormal}, {1047, &A::m_evapPitchNormal},
    {1048, nullptr, &A::m_evapRowsDeep},   {1049, &A::m_evapPitchDeep},
};

const std::vector<Edit> kUpperTube = {
    {2115, nullptr, &A::m_evapCircuitsFF},   {1043, &A::m_evapTubeODFF},
    {1044, &A::m_evapTubeWallFF},            {1045, &A::m_evapRowWidthFF},
    {1046, nullptr, &A::m_evapRowsNormalFF}, {1047, &A::m_evapPitchNormalFF},
    {1048, nullptr, &A::m_evapRowsDeepFF},   {1049, &A::m_evapPitchDeepFF},
};

// One fin choice: the page it leads to, its edits, the block's spare text and the tube
// page's picture.
struct FinCase {
  const char* name;
  int finType;
  int userAirSide;
  int number;
  std::vector<Edit> edits;
  AppText spare;
  int tubePicture;
  const char* title;
};

const std::vector<FinCase> kLowerFins = {
    {"plain", 0, 0, 2,
     {{1050, &A::m_evapPlainFinThickness}, {2005, &A::m_evapPlainFinsPerInch},
      {1052, &A::m_evapPlainFinConductivity}, {1053, &A::m_evapPlainFinFraction}},
     &A::m_evapPlainFinSpare, 139, "Tube and Plain Fin Evaporator Geometry"},
    {"wavy", 1, 0, 3,
     {{1056, &A::m_evapWavyFinThickness}, {2006, &A::m_evapWavyFinsPerInch},
      {1058, &A::m_evapWavyFinConductivity}, {1059, &A::m_evapWavyFinFraction},
      {1055, &A::m_evapWavyFinDepth}},
     &A::m_evapWavyFinSpare, 142, "Tube and Wavy Fin Evaporator Geometry"},
    {"herringbone", 2, 0, 4,
     {{1061, &A::m_evapBoneFinThickness}, {2007, &A::m_evapBoneFinsPerInch},
      {1063, &A::m_evapBoneFinConductivity}, {1064, &A::m_evapBoneFinFraction},
      {1065, &A::m_evapBoneFinDepth}, {1060, &A::m_evapBoneHalfWave}},
     &A::m_evapBoneFinSpare, 143, "Tube and Herringbone Fin Evaporator Geometry"},
    // A specified air side wins over the wavy choice.
    {"specified", 1, 1, 11, {{1697, &A::m_evapUserArea}, {1698, &A::m_evapUserUValue}}, nullptr,
     315, "Evaporator Difficult-to-Model Fin Geometry"},
};

const std::vector<FinCase> kUpperFins = {
    {"plain", 0, 0, 8,
     {{1123, &A::m_evapPlainFinThicknessFF}, {2008, &A::m_evapPlainFinsPerInchFF},
      {1125, &A::m_evapPlainFinConductivityFF}, {1126, &A::m_evapPlainFinFractionFF}},
     &A::m_evapPlainFinSpareFF, 139, "Tube and Plain Fin Evaporator Geometry: Upper Section"},
    {"wavy", 1, 0, 9,
     {{1127, &A::m_evapWavyFinThicknessFF}, {2009, &A::m_evapWavyFinsPerInchFF},
      {1129, &A::m_evapWavyFinConductivityFF}, {1130, &A::m_evapWavyFinFractionFF},
      {1131, &A::m_evapWavyFinDepthFF}},
     &A::m_evapWavyFinSpareFF, 142,
     "Tube and Wavy Fin Evaporator Geometry: Medium Temperature Section"},
    {"herringbone", 2, 0, 10,
     {{1132, &A::m_evapBoneFinThicknessFF}, {2010, &A::m_evapBoneFinsPerInchFF},
      {1134, &A::m_evapBoneFinConductivityFF}, {1135, &A::m_evapBoneFinFractionFF},
      {1136, &A::m_evapBoneFinDepthFF}, {1137, &A::m_evapBoneHalfWaveFF}},
     &A::m_evapBoneFinSpareFF, 143, "Tube and Herringbone Fin Evaporator Geometry: Upper Section"},
    {"specified", 2, 1, 12, {{1701, &A::m_evapUserAreaFF}, {1702, &A::m_evapUserUValueFF}},
     nullptr, 315, "Evaporator Difficult-to-Model Fin Geometry: Upper Section"},
};

// The fin page of a section by its place after the section's first fin page: plain, wavy,
// herringbone, then the specified air side.
template <typename Pages>
CPropertyPage* FinPage(Pages& pages, int place) {
  switch (place) {
    case 0:
      return &pages.m_plainFin;
    case 1:
      return &pages.m_wavy;
    case 2:
      return &pages.m_bone;
    default:
      return &pages.m_userFin;
  }
}

std::string TabTitle(CPropertySheet& sheet, int index) {
  return sheet.GetTabControl()->GetItemText(index);
}

class CoilPages : public SheetFixture {
 public:
  void SetUp() override {
    SheetFixture::SetUp();
    App().m_nCabinetType = CabinetType::uprightCoilHousing;
    App().m_cycleType = CycleType::singleEvaporator;
  }
  template <typename Sheet>
  WizardOutcome RunSheet(const std::function<void(Sheet&)>& script) {
    return Run<Sheet>(script);
  }
};

// An upright cabinet, each fin choice: design page, tube page, fin page, Finish; every field
// typed is stored, the spare text is carried unchanged; a second walk cancelled restores all.
TEST_F(CoilPages, EachLowerFinPatternWalksItsPathAndStoresEveryField) {
  for (const FinCase& fin : kLowerFins) {
    SCOPED_TRACE(fin.name);
    SetUp();
    App().m_uprightFinType = fin.finType;
    App().m_evapUserAirSide = fin.userAirSide;
    if (fin.spare) App().*fin.spare = "0.77";
    const std::vector<std::string> tubeBefore = Values(kLowerTube);
    const std::vector<std::string> finBefore = Values(fin.edits);
    for (const bool finish : {false, true}) {
      std::vector<std::string> tubeTyped;
      std::vector<std::string> finTyped;
      windows.frame.m_posted.clear();
      const WizardOutcome outcome = Run<CUpright>([&](CUpright& sheet) {
        PressAndSettle(sheet, ID_WIZNEXT);
        CTubeEvap& tube = sheet.m_coil.m_tube;
        ASSERT_EQ(sheet.GetActivePage(), &tube);
        EXPECT_EQ(App().m_nHelpContext, 320);
        EXPECT_EQ(tube.PictureShown(), fin.tubePicture);
        tubeTyped = TypeAll(tube, kLowerTube, 3);
        PressAndSettle(sheet, ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActivePage(), FinPage(sheet.m_coil, fin.number - 2));
        EXPECT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(TabTitle(sheet, 2), fin.title);
        EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH)) << "one loop: the fin page is the last";
        EXPECT_EQ(App().m_nHelpContext, fin.userAirSide ? 340 : 330);
        if (finish) SaveScreenshot(sheet, std::string("coil-lower-") + fin.name);
        finTyped = TypeAll(*sheet.GetActivePage(), fin.edits, 11);
        // Back to the tube page and forward again: the page is made afresh from what it stored.
        PressAndSettle(sheet, ID_WIZBACK);
        EXPECT_EQ(sheet.GetActivePage(), &tube);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
        EXPECT_EQ(sheet.GetPageCount(), 2);
        PressAndSettle(sheet, ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActivePage()->GetDlgItemText(fin.edits[0].id), finTyped[0]);
        PressAndSettle(sheet, finish ? ID_WIZFINISH : IDCANCEL);
      });
      if (finish) {
        EXPECT_EQ(outcome.result, ID_WIZFINISH);
        EXPECT_EQ(outcome.modified, 1);
        ExpectStored(kLowerTube, tubeTyped);
        ExpectStored(fin.edits, finTyped);
        if (fin.spare) {
          EXPECT_EQ(App().*fin.spare, "0.77");
        }
        EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
      } else {
        EXPECT_EQ(outcome.result, IDCANCEL);
        ExpectStored(kLowerTube, tubeBefore);
        ExpectStored(fin.edits, finBefore);
      }
    }
  }
}

// Every single-section sheet holds its own tube and fin pages, and Cancel gives back all they
// stored: the snapshots cover the tube block and every fin block, not the herringbone alone.
template <typename Sheet>
void CancelAfterTubeAndFin(CoilPages& fixture, int cabinetType, AppInt finChoice,
                           AppInt airSideChoice) {
  for (const FinCase& fin : kLowerFins) {
    SCOPED_TRACE(fin.name);
    fixture.SetUp();
    App().m_nCabinetType = cabinetType;
    App().m_coldWallCabinet = 0;
    App().*finChoice = fin.finType;
    App().*airSideChoice = fin.userAirSide;
    const std::vector<std::string> tubeBefore = Values(kLowerTube);
    const std::vector<std::string> finBefore = Values(fin.edits);
    fixture.RunSheet<Sheet>([&fin](Sheet& sheet) {
      PressAndSettle(sheet, ID_WIZNEXT);
      TypeAll(sheet.m_coil.m_tube, kLowerTube, 40);
      PressAndSettle(sheet, ID_WIZNEXT);
      ASSERT_EQ(sheet.GetActivePage(), FinPage(sheet.m_coil, fin.number - 2));
      TypeAll(*sheet.GetActivePage(), fin.edits, 50);
      PressAndSettle(sheet, ID_WIZBACK);
      PressAndSettle(sheet, ID_WIZNEXT);
      PressAndSettle(sheet, IDCANCEL);
    });
    ExpectStored(kLowerTube, tubeBefore);
    ExpectStored(fin.edits, finBefore);
  }
}

TEST_F(CoilPages, EverySingleSectionSheetRestoresItsCoilOnCancel) {
  {
    SCOPED_TRACE("bottle cooler");
    CancelAfterTubeAndFin<CChest>(*this, CabinetType::bottleCooler, &A::m_chestFinType,
                                  &A::m_chestUserAirSide);
  }
  {
    SCOPED_TRACE("milk cooler");
    CancelAfterTubeAndFin<CMilkEvap>(*this, CabinetType::milkCooler, &A::m_milkFinType,
                                     &A::m_evapUserAirSide);
  }
  {
    SCOPED_TRACE("interior coil");
    CancelAfterTubeAndFin<CType2Evap>(*this, CabinetType::uprightInteriorCoil, &A::m_type2FinType,
                                      &A::m_type2UserAirSide);
  }
}

// The over / under model, dual loop, each upper fin choice: both sections' pages in order, the
// upper fin page ends the wizard; Cancel restores the upper fields.
TEST_F(CoilPages, EachUpperFinPatternWalksBothSections) {
  for (const FinCase& fin : kUpperFins) {
    SCOPED_TRACE(fin.name);
    SetUp();
    App().m_cycleType = CycleType::dualLoop;
    App().m_evapFinType = 2;
    App().m_evapUserAirSide = 0;
    App().m_evapFinTypeFF = fin.finType;
    App().m_evapUserAirSideFF = fin.userAirSide;
    const std::vector<std::string> tubeBefore = Values(kUpperTube);
    const std::vector<std::string> finBefore = Values(fin.edits);
    for (const bool finish : {false, true}) {
      std::vector<std::string> tubeTyped;
      std::vector<std::string> finTyped;
      windows.frame.m_posted.clear();
      const WizardOutcome outcome = Run<CEvaporator>([&](CEvaporator& sheet) {
        PressAndSettle(sheet, ID_WIZNEXT);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT)) << "the lower tube page leads on";
        PressAndSettle(sheet, ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_bone);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT)) << "the lower fin page leads on";
        PressAndSettle(sheet, ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActivePage(), &sheet.m_evapDefFF);
        PressAndSettle(sheet, ID_WIZNEXT);
        CLoopTube& tube = sheet.m_coilFF.m_tube;
        ASSERT_EQ(sheet.GetActivePage(), &tube);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
        EXPECT_EQ(tube.PictureShown(), fin.tubePicture);
        tubeTyped = TypeAll(tube, kUpperTube, 5);
        PressAndSettle(sheet, ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActivePage(), FinPage(sheet.m_coilFF, fin.number - 8));
        EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
        EXPECT_EQ(TabTitle(sheet, 5), fin.title);
        if (finish) SaveScreenshot(sheet, std::string("coil-upper-") + fin.name);
        finTyped = TypeAll(*sheet.GetActivePage(), fin.edits, 21);
        PressAndSettle(sheet, ID_WIZBACK);
        EXPECT_EQ(sheet.GetActivePage(), &tube);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
        PressAndSettle(sheet, ID_WIZBACK);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_evapDefFF);
        EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        PressAndSettle(sheet, ID_WIZNEXT);
        PressAndSettle(sheet, ID_WIZNEXT);
        PressAndSettle(sheet, finish ? ID_WIZFINISH : IDCANCEL);
      });
      if (finish) {
        EXPECT_EQ(outcome.result, ID_WIZFINISH);
        ExpectStored(kUpperTube, tubeTyped);
        ExpectStored(fin.edits, finTyped);
      } else {
        ExpectStored(kUpperTube, tubeBefore);
        ExpectStored(fin.edits, finBefore);
      }
    }
  }
}

// A fin choice outside the three patterns: the tube page adds nothing and shows Finish; an
// empty count keeps the user on the page with nothing stored.
TEST_F(CoilPages, TubePageWithoutAFinPageAndWithAnEmptyCount) {
  App().m_uprightFinType = 5;
  App().m_evapUserAirSide = 0;
  App().m_evapRowsDeep = 4;
  App().m_evapTubeOD = "0.375";
  const WizardOutcome outcome = Run<CUpright>([this](CUpright& sheet) {
    PressAndSettle(sheet, ID_WIZNEXT);
    CTubeEvap& tube = sheet.m_coil.m_tube;
    EXPECT_EQ(tube.PictureShown(), 139);
    TypeInto(tube, 1048, "");
    TypeInto(tube, 1043, "0.5");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &tube);
    ASSERT_FALSE(prompts.m_messages.empty());
    EXPECT_EQ(prompts.m_messages.back().text, "Please enter an integer.");
    EXPECT_EQ(App().m_evapTubeOD, "0.375") << "nothing stored";
    // A count takes digits only, on the evaporator's pages as on the condenser's.
    TypeInto(tube, 1048, "2.5");
    EXPECT_EQ(tube.GetDlgItemText(1048), "25");
    TypeInto(tube, 1048, "3");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_evapRowsDeep, 3);
  EXPECT_EQ(App().m_evapTubeOD, "0.5");
}

// Captions follow the units flag; the text stored is the text typed in both.
TEST_F(CoilPages, CaptionsInBothUnitSystems) {
  struct Case {
    int english;
    const char* pitch;
    const char* fins;
    const char* area;
  };
  for (const Case c : {Case{1, "Pitch (in)", "Fins per inch (-)", "Effective area (ft2)"},
                       Case{0, "Pitch (cm)", "Fins per cm (-)", "Effective area (m2)"}}) {
    SetUp();
    App().m_bEnglishUnits = c.english;
    App().m_uprightFinType = 0;
    Run<CUpright>([&c](CUpright& sheet) {
      PressAndSettle(sheet, ID_WIZNEXT);
      CTubeEvap& tube = sheet.m_coil.m_tube;
      EXPECT_EQ(tube.GetDlgItemText(1742), c.pitch);
      EXPECT_EQ(tube.GetDlgItemText(1743), c.pitch);
      EXPECT_EQ(tube.GetDlgItemText(1741), "Number of rows normal to air flow");
      SaveScreenshot(sheet, std::string("coil-tube-") + (c.english ? "english" : "metric"));
      TypeInto(tube, 1047, "1.00");
      PressAndSettle(sheet, ID_WIZNEXT);
      EXPECT_EQ(sheet.m_coil.m_plainFin.GetDlgItemText(1761), c.fins);
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    EXPECT_EQ(App().m_evapPitchNormal, "1.00");
    App().m_cycleType = CycleType::dualLoop;
    App().m_evapUserAirSideFF = 1;
    App().m_evapFinType = 0;
    Run<CEvaporator>([&c](CEvaporator& sheet) {
      for (int k = 0; k < 5; ++k) PressAndSettle(sheet, ID_WIZNEXT);
      ASSERT_EQ(sheet.GetActivePage(), &sheet.m_coilFF.m_userFin);
      EXPECT_EQ(sheet.m_coilFF.m_userFin.GetDlgItemText(10000 + 1701), c.area);
      EXPECT_EQ(sheet.m_coilFF.m_tube.GetDlgItemText(1766), c.pitch);
      PressAndSettle(sheet, IDCANCEL);
    });
  }
}

const std::vector<Edit> kMilkWall = {
    {1069, &A::m_milkTubeOD},         {1070, &A::m_milkTubeWall},
    {1071, &A::m_milkLinerThickness}, {1072, &A::m_milkLinerConductivity},
    {1824, &A::m_milkSideArea},       {1826, &A::m_milkSideHeight},
    {1825, nullptr, &A::m_milkSideTubes}, {1827, &A::m_milkFrontArea},
    {1829, &A::m_milkFrontDimension}, {1828, nullptr, &A::m_milkFrontTubes},
};

// The milk cooler's cold wall: captions and picture by the service, every field kept on Finish,
// given back on Cancel.
TEST_F(CoilPages, MilkCoolerColdWallStoresOnFinishAndRestoresOnCancel) {
  struct Case {
    int singleService;
    int picture;
    const char* sideGroup;
    const char* frontGroup;
    const char* frontArea;
  };
  for (const Case c : {Case{1, 378, "Side and Rear Walls", "Front Wall", "Total area of front wall (ft2)"},
                       Case{0, 379, "Side Walls", "Front and Rear Walls", "Total area of walls (ft2)"}}) {
    SetUp();
    App().m_nCabinetType = CabinetType::milkCooler;
    App().m_coldWallCabinet = 1;
    App().m_evapArrangementMilk = 1;
    App().m_milkWallSide = c.singleService;
    const std::vector<std::string> wallBefore = Values(kMilkWall);
    for (const bool finish : {false, true}) {
      std::vector<std::string> typed;
      windows.frame.m_posted.clear();
      const WizardOutcome outcome = Run<CMilkEvap>([&](CMilkEvap& sheet) {
        PressAndSettle(sheet, ID_WIZNEXT);
        CMilkWall& page = sheet.m_milkWall;
        ASSERT_EQ(sheet.GetActivePage(), &page);
        EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
        EXPECT_EQ(App().m_nHelpContext, 350);
        EXPECT_EQ(page.PictureShown(), c.picture);
        EXPECT_EQ(page.GetDlgItemText(CMilkWall::kSideGroup), c.sideGroup);
        EXPECT_EQ(page.GetDlgItemText(CMilkWall::kFrontGroup), c.frontGroup);
        EXPECT_EQ(page.GetDlgItemText(CMilkWall::kFrontAreaLabel), c.frontArea);
        if (finish) SaveScreenshot(sheet, "coil-milk-wall-" + std::to_string(c.picture));
        typed = TypeAll(page, kMilkWall, 2);
        PressAndSettle(sheet, finish ? ID_WIZFINISH : IDCANCEL);
      });
      if (finish) {
        EXPECT_EQ(outcome.result, ID_WIZFINISH);
        ExpectStored(kMilkWall, typed);
        EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
      } else {
        ExpectStored(kMilkWall, wallBefore);
      }
    }
  }
}

const std::vector<Edit> kColdA = {
    {1069, &A::m_type2TubeOD},         {1070, &A::m_type2TubeWall},
    {1071, &A::m_type2LinerThickness}, {1072, &A::m_type2LinerConductivity},
    {1076, &A::m_type2TopArea},        {1846, &A::m_type2TopDepth},
    {1077, nullptr, &A::m_type2TopTubes},
};

const std::vector<Edit> kColdB = {
    {1867, &A::m_type2BackArea}, {1869, &A::m_type2BackDimension},
    {1868, nullptr, &A::m_type2BackTubes}, {1864, &A::m_type2SideArea},
    {1865, nullptr, &A::m_type2SideTubes}, {1866, &A::m_type2SideDimension},
};

class InteriorCoilColdWall : public CoilPages {
 protected:
  void SetUp() override {
    CoilPages::SetUp();
    App().m_nCabinetType = CabinetType::uprightInteriorCoil;
    App().m_evapArrangementType2 = 1;
    App().m_doorLayoutBack1 = 4;  // no back doors
  }
};

// The two cold-wall pages in order, F5 between cabinet and panel, Back keeps what was typed,
// Finish stores both, Cancel gives both back.
TEST_F(InteriorCoilColdWall, BothPagesInOrderThenFinishOrCancel) {
  const std::vector<std::string> aBefore = Values(kColdA);
  const std::vector<std::string> bBefore = Values(kColdB);
  for (const bool finish : {false, true}) {
    std::vector<std::string> typedA;
    std::vector<std::string> typedB;
    windows.frame.m_posted.clear();
    const WizardOutcome outcome = Run<CType2Evap>([&](CType2Evap& sheet) {
      PressAndSettle(sheet, ID_WIZNEXT);
      CType2ColdA& a = sheet.m_coldA;
      ASSERT_EQ(sheet.GetActivePage(), &a);
      EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
      EXPECT_EQ(a.PictureShown(), 381);
      PressKey(a, 1069, Qt::Key_F5);
      EXPECT_EQ(a.PictureShown(), 382);
      EXPECT_EQ(a.GetDlgItemText(CCoilPage::kPanelHint), "Press F5 Key to View Cabinet");
      if (finish) SaveScreenshot(sheet, "coil-interior-top-panel");
      PressKey(a, 1069, Qt::Key_F5);
      EXPECT_EQ(a.PictureShown(), 381);
      EXPECT_EQ(a.GetDlgItemText(CCoilPage::kPanelHint), "Press F5 Key to View Top Panel");
      PressKey(a, 1069, Qt::Key_F4);
      ProcessPostedMessages();
      EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1) << "F4 still asks for the calculator";
      EXPECT_EQ(a.GetDlgItemText(11076), "Total area of walls (ft2)");
      typedA = TypeAll(a, kColdA, 2);
      PressAndSettle(sheet, ID_WIZNEXT);
      CType2ColdB& b = sheet.m_coldB;
      ASSERT_EQ(sheet.GetActivePage(), &b);
      EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
      EXPECT_EQ(b.GetDlgItemText(11867), "Total area of wall (ft2)");
      PressKey(b, 1867, Qt::Key_F5);
      EXPECT_EQ(b.PictureShown(), 385);
      if (finish) SaveScreenshot(sheet, "coil-interior-back-panel");
      typedB = TypeAll(b, kColdB, 12);
      PressAndSettle(sheet, ID_WIZBACK);
      EXPECT_EQ(sheet.GetActivePage(), &a);
      EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
      PressAndSettle(sheet, ID_WIZNEXT);
      EXPECT_EQ(b.GetDlgItemText(1866), typedB.back()) << "made afresh from what Back stored";
      PressAndSettle(sheet, finish ? ID_WIZFINISH : IDCANCEL);
    });
    if (finish) {
      EXPECT_EQ(outcome.result, ID_WIZFINISH);
      ExpectStored(kColdA, typedA);
      ExpectStored(kColdB, typedB);
    } else {
      ExpectStored(kColdA, aBefore);
      ExpectStored(kColdB, bBefore);
    }
  }
}

// Under a cycle type an old file carried, the fin page leads to the first cold-wall page with
// Finish: what is typed there is kept, and its Back returns to a fin page that keeps its Back.
TEST_F(InteriorCoilColdWall, FinishOnTheFirstPageAfterAFinPageKeepsTheValues) {
  App().m_evapArrangementType2 = 0;
  App().m_type2FinType = 0;
  App().m_type2UserAirSide = 0;
  App().m_cycleType = 2;  // no cycle type now: an old two-evaporator file
  const WizardOutcome outcome = Run<CType2Evap>([](CType2Evap& sheet) {
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_coldA);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_plainFin);
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    PressAndSettle(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_coldA, 1076, "7.75");
    TypeInto(sheet.m_coldA, 1077, "14");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_type2TopArea, "7.75");
  EXPECT_EQ(App().m_type2TopTubes, 14);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// A cold wall has no fan: the fan power its disabled box holds (600 W from a file, above the
// fan's range) is no reason to keep the user on the design page.
class ColdWallFanPower : public CoilPages {
 protected:
  template <typename Sheet, typename Page>
  void ExpectGoesOnToTheWall(int cabinetType, AppInt arrangement, AppText fanPower,
                             Page Sheet::*coldWallPage) {
    SetUp();
    prompts.m_messages.clear();
    App().m_nCabinetType = cabinetType;
    App().m_coldWallCabinet = 1;
    App().m_doorLayoutBack1 = 4;  // no back doors
    App().*arrangement = 1;
    App().*fanPower = "600";
    Run<Sheet>([&](Sheet& sheet) {
      PressAndSettle(sheet, ID_WIZNEXT);
      EXPECT_EQ(sheet.GetActivePage(), &(sheet.*coldWallPage));
      PressAndSettle(sheet, IDCANCEL);
    });
    EXPECT_TRUE(prompts.m_messages.empty()) << prompts.m_messages.front().text;
  }
};

TEST_F(ColdWallFanPower, MilkCoolerAndInteriorCoilGoOnToTheirWallPages) {
  {
    SCOPED_TRACE("milk cooler");
    ExpectGoesOnToTheWall(CabinetType::milkCooler, &A::m_evapArrangementMilk,
                          &A::m_milkFanPower, &CMilkEvap::m_milkWall);
  }
  {
    SCOPED_TRACE("upright with interior coil");
    ExpectGoesOnToTheWall(CabinetType::uprightInteriorCoil, &A::m_evapArrangementType2,
                          &A::m_type2FanPower, &CType2Evap::m_coldA);
  }
}

}  // namespace
