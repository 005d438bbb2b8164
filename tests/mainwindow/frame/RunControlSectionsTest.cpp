#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/InputSection.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// A section sheet that records its openings and answers as told.
struct SheetProbe {
  int opened = 0;
  // Accepts the sheet unless a test sets another answer.
  SectionSheetOutcome answer{IDOK, 1};
  SectionSheetRunner Runner() {
    // Captures the probe by pointer: the probe must outlive each opening of the sheet, and the
    // answer is read when the sheet opens, not when the runner is made.
    return [this](const CRect&, int) {
      ++opened;
      return answer;
    };
  }
};

}  // namespace

TEST_F(RunControlFixture, SectionsWithoutASheetOfferNothing) {
  for (UINT id : {ID_COMPARTMENTS, ID_DOORS, ID_EVAPORATOR, ID_INTERCHANGER}) {
    EXPECT_FALSE(Frame()->IsCommandEnabled(id)) << id;
    // Sent although the command is disabled, to show that the handler itself stays silent too.
    Frame()->SendMessage(WM_COMMAND, id);
  }
  EXPECT_TRUE(m_prompts.m_messages.empty());
}

TEST_F(RunControlFixture, CabinetSectionsWaitForCabinetDesign) {
  SheetProbe design;
  SheetProbe compartments;
  design.answer = {IDCANCEL, 0};
  View()->SetSectionSheet(1, design.Runner());
  View()->SetSectionSheet(2, compartments.Runner());
  Frame()->SendMessage(WM_COMMAND, ID_COMPARTMENTS);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text,
            "   The cabinet parameters need to be reviewed first ...  ");
  EXPECT_EQ(design.opened, 1);
  // Cabinet Design cancelled: Compartments does not open.
  EXPECT_EQ(compartments.opened, 0);

  // Marks Cabinet Design, section 1, as reviewed. The flags count from zero, so Compartments,
  // section 2, sets flag 1 below.
  View()->m_bCabinetChecked[0] = 1;
  // Set beforehand so that the drop to 0 after the accepted sheet can be seen.
  View()->m_bResultsValid = 1;
  Frame()->SendMessage(WM_COMMAND, ID_COMPARTMENTS);
  EXPECT_EQ(compartments.opened, 1);
  EXPECT_EQ(View()->m_bCabinetChecked[1], 1);
  EXPECT_EQ(View()->m_bInputsChanged, 1);
  EXPECT_EQ(View()->m_bResultsValid, 0);
  EXPECT_TRUE(Frame()->IsCommandChecked(ID_COMPARTMENTS));
}

// The upper loop's subcooling is told apart where its condenser is cooled by a fan: a tube-fin
// or microchannel condenser, not a static one.
TEST_F(RunControlFixture, TheUpperLoopsSubcoolingIsToldAfterTheCondenserSection) {
  const struct {
    int upperCondenser;
    bool told;
  } cases[] = {{COND_TUBE_FIN, true}, {COND_MICROCHANNEL, true}, {COND_STATIC, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upperCondenser);
    ASSERT_TRUE(OpenSample(CabinetType::overUnder));
    SheetProbe condenser;
    // The probe lives for one pass only, so its runner must be replaced in each pass before the
    // command is sent.
    View()->SetSectionSheet(InputSection::kCondenser, condenser.Runner());
    // Counts the cycle parameters as accepted, so that the condenser opens without a detour.
    View()->m_bCycleParamsAccepted = 1;
    App().m_condConfigFF = c.upperCondenser;
    App().m_subcoolingFF = "0.8";
    // Opening the sample may leave messages; only those of the condenser command are to be judged.
    m_prompts.m_messages.clear();
    Frame()->SendMessage(WM_COMMAND, ID_CONDENSER);
    EXPECT_EQ(condenser.opened, 1);
    const bool told =
        !m_prompts.m_messages.empty() &&
        m_prompts.m_messages.back().text ==
            "   The minimum subcooling is 1.0 F.  Please correct value in fresh food loop.  ";
    EXPECT_EQ(told, c.told);
  }
}

TEST_F(RunControlFixture, CycleSectionsWaitForCycleParameters) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  SheetProbe parameters;
  SheetProbe condenser;
  View()->SetSectionSheet(7, parameters.Runner());
  View()->SetSectionSheet(9, condenser.Runner());
  // Below the minimum of 1.0 F, so the warning must follow once the condenser sheet is accepted.
  App().m_subcooling = "0.8";
  Frame()->SendMessage(WM_COMMAND, ID_CONDENSER);
  // One command opens both sheets: the parameters are accepted, so the condenser follows without
  // being asked for again.
  EXPECT_EQ(parameters.opened, 1);
  EXPECT_EQ(condenser.opened, 1);
  // Cycle flags count from section 7: the parameters set flag 0 and the condenser, section 9, sets
  // flag 2.
  EXPECT_EQ(View()->m_bCycleChecked[0], 1);
  EXPECT_EQ(View()->m_bCycleChecked[2], 1);
  ASSERT_FALSE(m_prompts.m_messages.empty());
  EXPECT_EQ(m_prompts.m_messages.front().text,
            "   The cycle parameters need to be reviewed first ...  ");
  EXPECT_EQ(m_prompts.m_messages.back().text,
            "   The minimum subcooling is 1.0 F.  Please correct value.  ");
}
