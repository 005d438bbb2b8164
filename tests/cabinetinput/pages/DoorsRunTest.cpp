// A sample model edited on the Doors pages and run without windows: the doors typed pass the
// checks before the run, and a solid door made glass changes the door load as a hand
// calculation of the door conductances says.
#include "DoorsSheetFixture.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "engine/run/InputChecks.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// Units of the input texts in SI (IT Btu).
constexpr double kInch = 0.0254;
constexpr double kResistivityPerInch = 0.1761102 / kInch;  // hr-ft2-F/Btu-in to m-K/W
constexpr double kUValue = 5.678263;                       // Btu/hr-ft2-F to W/m2-K
// Inside and outside film resistance of a solid door leaf, m2-K/W.
constexpr double kDoorFilms = 0.323;

class DoorsRun : public DoorsSheet {
 protected:
  // Opens the sheet on the front doors, chooses their configuration and finishes the sheet
  // wherever it lets the user; then runs the model as the run command does.
  double FrontDoorLoadWith(SampleRun& run, int frontCode) {
    Run(CabinetType::uprightCoilHousing, [frontCode](CDoors& sheet) {
      Choose(sheet.m_doorGroup, 1944, frontCode);
      while (Offered(sheet) == "Next") sheet.PressButton(ID_WIZNEXT);
      sheet.PressButton(ID_WIZFINISH);
    });
    PrepareModel(run.doc, run.loads, 1);
    EXPECT_EQ(CheckDoorFit(App(), run.doc, run.loads).code, 0);
    const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
    EXPECT_FALSE(checks.Failed()) << checks.code << InputCheckMessage(checks.code);
    const RunOutcome out = run.Run();
    EXPECT_EQ(out.stopCode, 0);
    EXPECT_GT(out.lowerResult, 0);
    return run.loads.m_qFrontDoors[0];
  }
};

TEST_F(DoorsRun, SolidFrontDoorsMadeGlassLeakWhatTheirConductancesSay) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  App().m_bEnglishUnits = 1;
  const double solid = FrontDoorLoadWith(run, 0);
  const double glass = FrontDoorLoadWith(run, 2);
  EXPECT_EQ(App().m_doorLayout1, 2);
  EXPECT_EQ(App().m_doorFlagA1, 1);

  // By hand: n leaves of h x w; a solid leaf conducts through its insulation and two films,
  // a glass leaf through its glass pack inside the frame.
  const CAnalysisApp& a = App();
  const double n = a.m_doorSections;
  const double h = ParseNumber(a.m_frontDoorHeight) * kInch;
  const double w = ParseNumber(a.m_frontDoorWidth) * kInch;
  const double t = ParseNumber(a.m_frontDoorThickness) * kInch;
  const double r = ParseNumber(a.m_frontDoorResistivity) * kResistivityPerInch;
  const double u = ParseNumber(a.m_frontGlassUValue) * kUValue;
  const double f = ParseNumber(a.m_frontFrameWidth) * kInch;
  const double uaSolid = n * h * w / (t * r + kDoorFilms);
  const double uaGlass = n * u * (h - 2 * f) * (w - 2 * f);
  const double dt = run.loads.m_tRoom - run.loads.m_tCabinet[0];
  ASSERT_GT(dt, 0);
  EXPECT_GT(glass, solid);
  EXPECT_NEAR(solid, dt * uaSolid, 0.005 * dt * uaSolid);
  EXPECT_NEAR(glass, dt * uaGlass, 0.005 * dt * uaGlass);
}

}  // namespace
