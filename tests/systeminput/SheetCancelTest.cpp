// Cancel gives back the model as it was when the sheet opened: every field that any page of the
// sheet binds, changed behind the sheet's back or typed on the way through its pages. The
// evaporator sheets keep no list of their fields: a field a page binds that the snapshot misses,
// or one a page stores without binding it, shows here as a field left changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CancelWalk.h"
#include "SheetDriver.h"
#include "SheetFixture.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "systeminput/CondenserSheet.h"
#include "systeminput/EvaporatorSheets.h"
#include "wizard/WizardMessages.h"

namespace {

// The fields the pages bind.
std::vector<InputField> BoundBy(const std::vector<CWizardPage*>& pages) {
  std::vector<InputField> fields;
  for (const CWizardPage* page : pages) {
    for (const SnapshotField& entry : page->BoundFields()) fields.push_back(entry.field);
  }
  return fields;
}

// A sheet's own pages, then the tube and fin pages of its coil.
template <typename Coil>
std::vector<CWizardPage*> WithCoil(std::vector<CWizardPage*> pages, Coil& coil) {
  pages.insert(pages.end(),
               {&coil.m_tube, &coil.m_plainFin, &coil.m_wavy, &coil.m_bone, &coil.m_userFin});
  return pages;
}

std::vector<CWizardPage*> PagesOf(CEvaporator& s) {
  return WithCoil(WithCoil({&s.m_evapDef, &s.m_dualEvap, &s.m_evapDefFF}, s.m_coil), s.m_coilFF);
}
std::vector<CWizardPage*> PagesOf(CChest& s) {
  return WithCoil({&s.m_chestDef, &s.m_chestFreezer}, s.m_coil);
}
std::vector<CWizardPage*> PagesOf(CMilkEvap& s) {
  return WithCoil({&s.m_milk, &s.m_milkWall}, s.m_coil);
}
std::vector<CWizardPage*> PagesOf(CUpright& s) {
  return WithCoil({&s.m_upDef, &s.m_upNormal}, s.m_coil);
}
std::vector<CWizardPage*> PagesOf(CType2Evap& s) {
  return WithCoil({&s.m_type2EvapDef, &s.m_coldA, &s.m_coldB}, s.m_coil);
}
// The condenser's geometry pages; its design pages bind nothing yet and are listed by the sheet.
std::vector<CWizardPage*> PagesOf(CCondenser& s) {
  std::vector<CWizardPage*> pages = {
      &s.m_wireTube,   &s.m_wireFin,  &s.m_tubeData, &s.m_wireTubeFF, &s.m_wireFinFF,
      &s.m_tubeDataFF, &s.m_spiny,    &s.m_spinyFF,  &s.m_micro,      &s.m_louver,
      &s.m_microFF,    &s.m_louverFF, &s.m_hotWall,  &s.m_otherWalls};
  for (CondenserSectionPages* fins : {&s.m_fins, &s.m_finsFF}) {
    pages.insert(pages.end(), {&fins->m_wavy, &fins->m_slit, &fins->m_plain, &fins->m_bone});
  }
  return pages;
}

class SheetCancel : public SheetFixture {
 protected:
  // With the sheet open, gives every field that a page binds another value, then cancels.
  template <typename Sheet>
  void ChangeEveryBoundFieldThenCancel(const std::string& name) {
    std::vector<FieldValue> before;
    const WizardOutcome outcome = Run<Sheet>([&](Sheet& sheet) {
      const std::vector<CWizardPage*> pages = PagesOf(sheet);
      before = ModelValues(BoundBy(pages));
      for (const CWizardPage* page : pages) {
        const std::vector<SnapshotField> bound = page->BoundFields();
        EXPECT_FALSE(bound.empty()) << name << ": a page binds nothing";
        for (const SnapshotField& entry : bound) {
          if (const auto* text = std::get_if<std::string CAnalysisApp::*>(&entry.field)) {
            App().*(*text) += "1";
          } else {
            App().*std::get<int CAnalysisApp::*>(entry.field) += 1;
          }
        }
      }
      PressAndSettle(sheet, IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    ExpectUnchanged(before, name);
  }

  // Walks the sheet from where `atStart` leaves it, typing, then cancels. Gives the indices, in
  // PagesOf, of the pages passed.
  template <typename Sheet>
  std::vector<std::size_t> WalkTypingThenCancel(const std::string& name,
                                                const std::function<void(Sheet&)>& atStart = {}) {
    std::vector<FieldValue> before;
    std::vector<std::size_t> passed;
    const WizardOutcome outcome = Run<Sheet>([&](Sheet& sheet) {
      const std::vector<CWizardPage*> pages = PagesOf(sheet);
      before = ModelValues(BoundBy(pages));
      if (atStart) atStart(sheet);
      for (const CPropertyPage* page : WalkTyping(sheet, prompts, name)) {
        const auto at = std::find(pages.begin(), pages.end(), page);
        if (at != pages.end()) passed.push_back(static_cast<std::size_t>(at - pages.begin()));
      }
      EXPECT_TRUE(AnyChanged(before)) << name << ": the walk stored nothing";
      PressAndSettle(sheet, IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    ExpectUnchanged(before, name);
    return passed;
  }

  // The choices of a walk, set in a new model before the sheet opens.
  using Choices = std::vector<std::pair<int CAnalysisApp::*, int>>;

  // Walks the sheet once for each set of choices and checks that the walks, and those passed
  // in `alsoPassed`, passed every page.
  template <typename Sheet>
  void WalkEveryPath(const std::string& name, const std::vector<Choices>& walks,
                     std::vector<std::size_t> alsoPassed = {}) {
    std::vector<std::size_t> passed = std::move(alsoPassed);
    for (std::size_t k = 0; k < walks.size(); ++k) {
      OnFileNew(App(), true);
      for (const auto& [field, value] : walks[k]) App().*field = value;
      const std::vector<std::size_t> walked =
          WalkTypingThenCancel<Sheet>(name + ", path " + std::to_string(k + 1));
      passed.insert(passed.end(), walked.begin(), walked.end());
    }
    Sheet sheet("", nullptr);
    for (std::size_t i = 0; i < PagesOf(sheet).size(); ++i) {
      EXPECT_TRUE(std::find(passed.begin(), passed.end(), i) != passed.end())
          << name << ": no path passes page " << i << " of PagesOf";
    }
  }
};

TEST_F(SheetCancel, RestoresEveryFieldThePagesBind) {
  ChangeEveryBoundFieldThenCancel<CEvaporator>("over / under");
  ChangeEveryBoundFieldThenCancel<CChest>("bottle cooler");
  ChangeEveryBoundFieldThenCancel<CMilkEvap>("milk cooler");
  ChangeEveryBoundFieldThenCancel<CUpright>("uprights");
  ChangeEveryBoundFieldThenCancel<CType2Evap>("interior coil");
  ChangeEveryBoundFieldThenCancel<CCondenser>("condenser");
}

// The choices that lead a walk: the cycle type 2 stands for the two-evaporator cycle of old
// files, where the fin page leads on to the sheet's page 5.
TEST_F(SheetCancel, RestoresWhatEveryPathStores) {
  using A = CAnalysisApp;
  constexpr int kDualLoop = CycleType::dualLoop;
  constexpr int kTwoEvaporators = 2;
  WalkEveryPath<CEvaporator>(
      "over / under",
      {{{&A::m_cycleType, kDualLoop}, {&A::m_evapFinTypeFF, 1}},
       {{&A::m_cycleType, kDualLoop}, {&A::m_evapFinType, 1}, {&A::m_evapFinTypeFF, 2}},
       {{&A::m_cycleType, kDualLoop}, {&A::m_evapFinType, 2}, {&A::m_evapFinTypeFF, 0}},
       {{&A::m_cycleType, kDualLoop}, {&A::m_evapUserAirSide, 1}, {&A::m_evapUserAirSideFF, 1}},
       {{&A::m_cycleType, kTwoEvaporators}}});
  WalkEveryPath<CChest>("bottle cooler",
                        {{{&A::m_chestFinType, 0}},
                         {{&A::m_chestFinType, 1}},
                         {{&A::m_chestFinType, 2}, {&A::m_cycleType, kTwoEvaporators}},
                         {{&A::m_chestUserAirSide, 1}}});
  WalkEveryPath<CMilkEvap>("milk cooler", {{{&A::m_milkFinType, 0}},
                                           {{&A::m_milkFinType, 1}},
                                           {{&A::m_milkFinType, 2}},
                                           {{&A::m_evapUserAirSide, 1}},
                                           {{&A::m_evapArrangementMilk, 1}}});
  WalkEveryPath<CUpright>("uprights",
                          {{{&A::m_uprightFinType, 0}},
                           {{&A::m_uprightFinType, 1}, {&A::m_cycleType, kTwoEvaporators}},
                           {{&A::m_uprightFinType, 2}},
                           {{&A::m_evapUserAirSide, 1}}});
  WalkEveryPath<CType2Evap>("interior coil", {{{&A::m_type2FinType, 0}},
                                              {{&A::m_type2FinType, 1}},
                                              {{&A::m_type2FinType, 2}},
                                              {{&A::m_type2UserAirSide, 1}},
                                              {{&A::m_evapArrangementType2, 1}}});
}

// The condenser's design pages name their fields in the sheet's list; a walk finds any they
// store beside it. No design page offers a hot wall: its pages are opened as the design page's
// Next would open them.
TEST_F(SheetCancel, RestoresWhatEveryCondenserPathStores) {
  using A = CAnalysisApp;
  constexpr int kDualLoop = CycleType::dualLoop;
  App().m_cycleType = kDualLoop;
  App().m_hotWallOtherCount = 1;
  std::vector<std::size_t> hotWall =
      WalkTypingThenCancel<CCondenser>("condenser, hot wall", [](CCondenser& sheet) {
        sheet.SendMessage(WM_SHEET_SHOW_NEXT);
        sheet.SendMessage(WM_SHEET_ADD_PAGE, 9);
        sheet.SetActivePage(sheet.GetPageCount() - 1);
        ProcessPostedMessages();
      });
  auto tubeFin = [kDualLoop](int lower, int upper) -> Choices {
    return {{&A::m_cycleType, kDualLoop},  {&A::m_condConfig, COND_TUBE_FIN},
            {&A::m_condFinType, lower},    {&A::m_condConfigFF, COND_TUBE_FIN},
            {&A::m_condFinTypeFF, upper}};
  };
  Choices userAirSides = tubeFin(COND_FIN_WAVY, COND_FIN_WAVY);
  userAirSides.insert(userAirSides.end(),
                      {{&A::m_condUserAirSide, 1}, {&A::m_condUserAirSideFF, 1}});
  WalkEveryPath<CCondenser>("condenser",
                            {tubeFin(COND_FIN_WIRE, COND_FIN_WIRE),
                             tubeFin(COND_FIN_WAVY, COND_FIN_SLIT),
                             tubeFin(COND_FIN_SLIT, COND_FIN_WAVY),
                             tubeFin(COND_FIN_PLAIN, COND_FIN_HERRINGBONE),
                             tubeFin(COND_FIN_HERRINGBONE, COND_FIN_PLAIN), userAirSides,
                             {{&A::m_cycleType, kDualLoop},
                              {&A::m_condConfig, COND_MICROCHANNEL},
                              {&A::m_condConfigFF, COND_MICROCHANNEL}}},
                            std::move(hotWall));
}

}  // namespace
