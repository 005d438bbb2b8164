// A windowless run of a sample model after its map and capacity multiplier were chosen on the
// Compressor pages: the duty cycle with a capacity multiplier of 1.2 against a hand figure from
// the 1.0 run and the map read at the two runs' operating points.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "CompressorFixture.h"

namespace {

// The capacity of the map read last, interpolated by hand between its four neighbouring cells;
// temperatures in K, read from the map's own texts.
double MapCapacityAt(double tCondK, double tEvapK) {
  const CAnalysisApp& app = App();
  const auto toMapUnits = [&](double k) {
    return app.m_cmpEnglishUnits ? (k - 273.15) * 9.0 / 5.0 + 32.0 : k - 273.15;
  };
  const double tc = toMapUnits(tCondK);
  const double te = toMapUnits(tEvapK);
  // from_chars reads '.' whatever the desktop's locale.
  const auto number = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  int r = 0;
  while (r + 2 < app.m_cmpCondRows && number(app.m_mapCondTemp[r + 1]) < tc) ++r;
  int c = 0;
  while (c + 2 < app.m_cmpEvapColumns && number(app.m_mapEvapTemp[c + 1]) < te) ++c;
  const double c0 = number(app.m_mapCondTemp[r]);
  const double c1 = number(app.m_mapCondTemp[r + 1]);
  const double e0 = number(app.m_mapEvapTemp[c]);
  const double e1 = number(app.m_mapEvapTemp[c + 1]);
  EXPECT_TRUE(c0 <= tc && tc <= c1 && e0 <= te && te <= e1) << "the point lies inside the map";
  const auto cell = [&](int row, int column) { return number(app.m_mapCapacity[8 * row + column]); };
  const double fr = (tc - c0) / (c1 - c0);
  const double fe = (te - e0) / (e1 - e0);
  const double low = cell(r, c) + fe * (cell(r, c + 1) - cell(r, c));
  const double high = cell(r + 1, c) + fe * (cell(r + 1, c + 1) - cell(r + 1, c));
  return low + fr * (high - low);
}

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
    double capacity;     // the net capacity the duty cycle divides by, kJ/h
    double evaporator;   // the evaporator's refrigerant-side capacity, kJ/h
    double tEvap, tCond;  // the operating point, K
    double mapCapacity;  // the map at the operating point, by hand, in the map's units
  };
  Duty RunWith(const std::string& multiplier) {
    SampleRun run("Glass-door merchandiser.zeb");
    EXPECT_TRUE(run.readOk);
    ChooseOnPages(run, multiplier);
    EXPECT_EQ(App().m_mapFile, "Sample R134a 4cc.cmp");
    EXPECT_EQ(App().m_capacityMult, multiplier);
    const RunOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.Succeeded()) << ::testing::PrintToString(outcome.messages);
    const CCycleSolver& s = run.solver;
    return {s.m_dutyCycle, s.m_dutyLoad, s.m_dutyCapacity,
            s.m_capacity,  s.m_mapTevap, s.m_mapTcond,
            MapCapacityAt(s.m_mapTcond, s.m_mapTevap)};
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

// Duty cycle = load / capacity. The load does not depend on the compressor, and what the net
// capacity takes off the evaporator's (fan, defrost, accessories) neither, so only the
// evaporator's capacity changes: by the multiplier and by the map between the two runs'
// operating points. What the map leaves out is the refrigerant's enthalpy rise per unit of
// mapped flow, which follows the operating point: about 1.5 kJ/kg per K (the heat capacity of
// R134a liquid near 50 C, Tillner-Roth and Baehr 1994) of a rise of about 120 kJ/kg from
// liquid at 50 C to vapour at -10 C, so 1.25 % per kelvin moved.
TEST_F(CompressorRun, CapacityMultiplierCutsTheDutyCycleAsTheMapAndTheLoadsPredict) {
  const Duty base = RunWith("1.0");
  const Duty more = RunWith("1.2");
  ASSERT_GT(base.cycle, 0.0);
  ASSERT_LT(base.cycle, 1.0) << "the sample must not run flat out";
  EXPECT_NEAR(more.load, base.load, 1e-9 * base.load) << "the cabinet's load is the same";
  EXPECT_NEAR(more.cycle * more.capacity, base.cycle * base.capacity, 1e-6 * base.capacity)
      << "load over capacity: the load with fan and defrost heat is the same";

  const double evaporator = base.evaporator * 1.2 * more.mapCapacity / base.mapCapacity;
  const double capacity = base.capacity + (evaporator - base.evaporator);
  const double predicted = base.cycle * base.capacity / capacity;
  const double moved = std::abs(more.tEvap - base.tEvap) + std::abs(more.tCond - base.tCond);
  EXPECT_GT(moved, 0.5) << "more capacity pulls the evaporator down and the condenser up";
  EXPECT_LT(moved, 5.0);
  EXPECT_NEAR(more.cycle, predicted, 0.0125 * moved * predicted)
      << "by hand " << predicted << ", operating point moved " << moved << " K";
  // The hand figure is not merely the multiplier: the colder evaporator reads less from the map.
  EXPECT_GT(more.cycle, base.cycle / 1.2 * (1.0 + 0.0125 * moved));
}

}  // namespace
