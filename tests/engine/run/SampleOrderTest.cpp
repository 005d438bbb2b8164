// Two samples opened one after the other in one program session, as a user opens them, give the
// same results in either order: nothing of the first model or run reaches the second.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/FileCommands.h"
#include "engine/run/ResultFigures.h"
#include "tests/engine/RunSequenceFixture.h"
#include "tests/engine/loads/CabinetLoadsFixture.h"

namespace {

using Figures = std::vector<std::pair<std::string, double>>;

// One program session: the document, loads and solver that the main window keeps between runs.
struct Session : private FreshProgram {
  // A base and the members are initialised before a constructor's body, so doc, loads and solver
  // already exist when this line runs. That is why doc gets its data path in its own initialiser
  // and not through App().
  Session() { App().m_szProgramFolder = kSourceDataFolder; }

  // Opens the sample as File Open does, runs it and keeps every figure the reports show.
  Figures OpenAndRun(const std::string& fileName) {
    // The sample is read into the doc and App() that the sample before it has filled. Nothing is
    // cleared here, so whatever the read fails to replace shows up in the figures.
    const FileCommandResult read =
        ReadInputFileIntoModel(doc, App(), kSourceDataFolder / "Samples" / fileName, false);
    // The function returns a value, so it can't use the ASSERT_ macros, which leave through a
    // plain return. After a failed read it goes on with whatever the model then holds.
    EXPECT_TRUE(read.done) << fileName << ": " << read.message;
    const RunOutcome out = RunSimulation(doc, loads, solver, nullptr);
    EXPECT_TRUE(out.Succeeded()) << fileName;
    Figures f;
    // Figures are stored in call order and compared by position later, so a figure added on some
    // condition shifts all those after it.
    const auto add = [&f](const std::string& what, double v) { f.emplace_back(what, v); };
    int index = 0;
    for (double v : cabinet_fixture::AllResults(loads)) add("load " + std::to_string(index++), v);
    // An upperResult of 0 means one pass, tagged "lower "; any other value adds a second pass
    // tagged "upper ".
    for (int loop = 0; loop < (out.upperResult != 0 ? 2 : 1); ++loop) {
      const std::string tag = loop == 0 ? "lower " : "upper ";
      const SummaryColumn s = SummaryFigures(App(), doc, loads, solver, loop);
      for (std::size_t i = 0; i < s.loads.size(); ++i) add(tag + kSummaryLoadLabels[i], s.loads[i]);
      for (const auto& [what, v] : {std::pair{"capacity", s.capacity},
                                    {"mass flow", s.massFlow},
                                    {"COP", s.copSteady},
                                    {"cycling COP", s.copCycling},
                                    {"duty", s.duty},
                                    {"kWh/day", s.energy.Total()},
                                    {"compressor kWh/day", s.energy.compressor},
                                    {"fans kWh/day", s.energy.fans}}) {
        add(tag + what, v);
      }
      const CycleLoopView c = CycleLoopFigures(doc, solver, loop == 1);
      for (int p = 0; p < kStatePointCount; ++p) {
        const std::string point = tag + "point " + std::to_string(p) + " ";
        for (const auto& [what, v] : {std::pair{"T", c.T[p]},
                                      {"P", c.P[p]},
                                      {"h", c.h[p]},
                                      {"s", c.s[p]},
                                      {"rho", c.rho[p]},
                                      {"x", c.x[p]}}) {
          add(point + what, v);
        }
      }
      const DetailsLoop d = DetailsLoopFigures(App(), doc, solver, loop == 1);
      // The first pair sets the element type of the whole list. Without the cast to double, a
      // whole-number type there would cut the fractions off the figures below.
      for (const auto& [what, v] : {std::pair{"loop iterations", double(d.loopIterations)},
                                    {"evaporator UA", d.evapUMean},
                                    {"condenser UA", d.condUMean},
                                    {"evaporator air out", d.evapAirOut},
                                    {"condenser air out", d.condAirOut},
                                    {"superheat fraction", d.evapFracSuperheat},
                                    {"subcool fraction", d.condFracSubcool},
                                    {"compressor power", c.power},
                                    {"pressure ratio", c.pressureRatio}}) {
        add(tag + what, v);
      }
    }
    return f;
  }

  // These three live as long as the Session and serve both samples opened in it; they are the
  // state that could carry something over.
  CCycleDoc doc{kSourceDataFolder / "Refrigerants.txt"};
  CCabinetLoads loads;
  CCycleSolver solver;
};

void ExpectIdentical(const Figures& first, const Figures& second, const std::string& sample) {
  // A difference in count, as when one order gives an upper loop and the other none, must stop
  // here, because the loop below indexes both lists by the length of the first.
  ASSERT_EQ(first.size(), second.size()) << sample;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // The comparison is exact, with no tolerance: the last bit counts, and a NaN fails even
    // against a NaN. The name printed comes from the first list; the names themselves are not
    // compared.
    EXPECT_EQ(first[i].second, second[i].second) << sample << ": " << first[i].first;
  }
}

TEST(SampleOrder, EachSampleGivesTheSameResultsOpenedFirstOrSecond) {
  // Two loops and R134a against one loop, R290 and a freezer's two-circuit evaporator.
  const std::string a = "Over under dual-temp model.zeb";
  const std::string b = "Reach-in freezer.zeb";
  Figures aFirst, bSecond, bFirst, aSecond;
  {
    // The block ends this session before the next one starts, so the second order begins with a
    // new doc, loads and solver.
    Session session;
    aFirst = session.OpenAndRun(a);
    bSecond = session.OpenAndRun(b);
  }
  {
    Session session;
    bFirst = session.OpenAndRun(b);
    aSecond = session.OpenAndRun(a);
  }
  // Each sample is compared with itself across the two sessions: a ran first in one and second in
  // the other, and b the reverse.
  ExpectIdentical(aFirst, aSecond, a);
  ExpectIdentical(bFirst, bSecond, b);
}

}  // namespace
