// A windowless run of a sample model after its map and capacity multiplier were chosen on the
// Compressor pages: more capacity shortens the duty cycle, but by less than the multiplier,
// since the evaporator then runs colder where the map gives less.
#include "CompressorFixture.h"

namespace {

class CompressorRun : public ::testing::Test {
 protected:
  // Chooses the sample's own map on the list page and types the capacity multiplier.
  void ChooseOnPages(SampleRun& run, const std::string& multiplier) {
    App().m_pDoc = &run.doc;
    prompts.m_modalScripts.push_back([&](CDialog& dialog) {
      auto& sheet = dynamic_cast<CCompressor&>(dialog);
      ASSERT_TRUE(CompressorFixture::ClickRow(CompressorFixture::ListPage(sheet),
                                              "Sample R134a 4cc"));
      PressAndSettle(sheet, ID_WIZNEXT);
      TypeInto(CompressorFixture::GridPage(sheet), 1350, multiplier);
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    const CompressorOutcome outcome = RunCompressorSheet(&windows.view, windows.workArea);
    App().m_pDoc = nullptr;
    ASSERT_EQ(outcome.wizard.result, ID_WIZFINISH);
  }

  struct Duty {
    double cycle;
    double load;
  };
  Duty RunWith(const std::string& multiplier) {
    SampleRun run("Glass-door merchandiser.zeb");
    EXPECT_TRUE(run.readOk);
    ChooseOnPages(run, multiplier);
    EXPECT_EQ(App().m_mapFile, "Sample R134a 4cc.cmp");
    EXPECT_EQ(App().m_capacityMult, multiplier);
    const RunOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.Succeeded()) << ::testing::PrintToString(outcome.messages);
    return {run.solver.m_dutyCycle, run.solver.m_dutyLoad};
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(CompressorRun, MoreCapacityShortensTheDutyCycleByLessThanItsFactor) {
  const Duty base = RunWith("1.0");
  const Duty more = RunWith("1.2");
  ASSERT_GT(base.cycle, 0.0);
  ASSERT_LT(base.cycle, 1.0) << "the sample must not run flat out";
  EXPECT_NEAR(more.load, base.load, 1e-9 * base.load) << "the cabinet's load is the same";
  EXPECT_LT(more.cycle, base.cycle);
  EXPECT_GT(more.cycle, base.cycle / 1.2);
}

}  // namespace
