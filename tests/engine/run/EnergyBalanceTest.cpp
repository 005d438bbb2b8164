// Every sample under a table of heater, fan and defrost choices: the Summary's Total Thermal
// Loads equal what the evaporator removes (capacity x duty), and every electrical input appears
// in the daily energy once, at its full power and for the time it draws it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "engine/run/ResultFigures.h"
#include "tests/engine/SampleSweep.h"

namespace {

// One set of input choices laid over a sample. `set` edits the text inputs of the app after the
// sample is read and before the run, so what it writes goes through the same conversion as the
// sample's own inputs; `name` only labels failures.
struct Variant {
  const char* name;
  std::function<void(CAnalysisApp&)> set;
};

// Gives both compartments the same heater. `share` is the part of the 40 W that ends up as cabinet
// load; the hand sum ignores it and charges the full 40 W, so shares 0 and 0.9 must cost the same
// heater energy at equal duty.
void ElectricAntiSweat(CAnalysisApp& a, const char* share, int cycled) {
  a.m_antiSweatUseSource1 = 1;
  a.m_antiSweatLowerRate = a.m_antiSweatUpperRate = "40";
  a.m_antiSweatLowerFraction = a.m_antiSweatUpperFraction = share;
  a.m_antiSweatCycleWithCompressor = cycled;
}

// Heat from the refrigerant line, not from a resistor: it adds to the cabinet load by `share`, but
// HandEnergyBesidesCompressor has no term for it, so the test fails if it is ever billed as
// electricity.
void VaporLineAntiSweat(CAnalysisApp& a, const char* share) {
  a.m_antiSweatUseSource2 = 1;
  a.m_antiSweatLowerCycleRate = a.m_antiSweatUpperCycleRate = "30";
  a.m_antiSweatLowerCycleFraction = a.m_antiSweatUpperCycleFraction = share;
}

// Source 4 switches the front heaters and source 3 the back ones, the pairing the hand sum relies
// on.
void GlassDoorAntiSweat(CAnalysisApp& a, const char* share) {
  a.m_antiSweatUseSource3 = a.m_antiSweatUseSource4 = 1;
  a.m_antiSweatFrontRate = a.m_antiSweatUpperFrontRate = "20";
  a.m_antiSweatBackRate = a.m_antiSweatUpperBackRate = "15";
  a.m_antiSweatFrontFraction = a.m_antiSweatUpperFrontFraction = share;
  a.m_antiSweatBackFraction = a.m_antiSweatUpperBackFraction = share;
}

// Sets the flag of every cabinet type's page, so one variant serves all samples. With "10" pulsed
// watts, the fraction 0.5 and no efficiency given, the fan averages 5 W while the compressor
// stands; at a duty of 0.6 that adds 5 x 0.4 = 2 W over the day.
void FansStopWithCompressor(CAnalysisApp& a, const char* pulsedWatts) {
  a.m_uprightFanOffWithCompressor = a.m_type2FanOffWithCompressor = 1;
  a.m_chestFanOffWithCompressor = a.m_milkFanOffWithCompressor = 1;
  a.m_evapFanOffWithCompressor = a.m_evapFanOffWithCompressorFF = 1;
  a.m_evapFanPulsedPower = a.m_evapFanPulsedPowerFF = pulsedWatts;
  a.m_evapFanPulsedFraction = a.m_evapFanPulsedFractionFF = "0.5";
}

// A 450 W heater on for 20 minutes every 6 hours averages 450 x 20 / 60 / 6 = 25 W. When the
// interval counts compressor run time, that average is scaled by the duty; by the clock it stays
// 25 W.
void ElectricDefrost(CAnalysisApp& a, int onRunTime) {
  a.m_manualDefrost = 1;
  a.m_defrostInterval = "6";
  a.m_defrostHeaterOnTime = "20";
  a.m_defrostHeaterPower = "450";
  a.m_defrostOnRunTime = onRunTime;
}

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> list = {
      {"as shipped", [](CAnalysisApp&) {}},
      {"electric anti-sweat, share 0", [](CAnalysisApp& a) { ElectricAntiSweat(a, "0", 0); }},
      {"electric anti-sweat, share 0.9", [](CAnalysisApp& a) { ElectricAntiSweat(a, "0.9", 0); }},
      {"electric anti-sweat cycled, share 0.9",
       [](CAnalysisApp& a) { ElectricAntiSweat(a, "0.9", 1); }},
      {"vapor-line anti-sweat, share 0", [](CAnalysisApp& a) { VaporLineAntiSweat(a, "0"); }},
      {"vapor-line anti-sweat, share 0.9", [](CAnalysisApp& a) { VaporLineAntiSweat(a, "0.9"); }},
      {"glass-door anti-sweat, share 0", [](CAnalysisApp& a) { GlassDoorAntiSweat(a, "0"); }},
      {"glass-door anti-sweat, share 0.9", [](CAnalysisApp& a) { GlassDoorAntiSweat(a, "0.9"); }},
      {"fans stop with the compressor", [](CAnalysisApp& a) { FansStopWithCompressor(a, "0"); }},
      {"pulsed fans while the compressor stands",
       [](CAnalysisApp& a) { FansStopWithCompressor(a, "10"); }},
      {"fans stop while a door is open",
       [](CAnalysisApp& a) {
         // The hand sum has no term for open doors: it expects the fans' energy to follow from the
         // solver's fan heat and the duty alone.
         a.m_uprightFanOffDoorOpen = a.m_type2FanOffDoorOpen = a.m_chestFanOffDoorOpen = 1;
         a.m_milkFanOffDoorOpen = a.m_evapFanOffDoorOpen = a.m_evapFanOffDoorOpenFF = 1;
       }},
      {"electric defrost on run time", [](CAnalysisApp& a) { ElectricDefrost(a, 1); }},
      {"electric defrost by the clock", [](CAnalysisApp& a) { ElectricDefrost(a, 0); }},
      {"accessories of every kind",
       [](CAnalysisApp& a) {
         // The suffix decides the hours: plain accessories run all day, those ending in 2 run with
         // the compressor, and the inside ones ending in 3 run while the door is open.
         a.m_accessoryInsideLower = a.m_accessoryInsideUpper = "5";
         a.m_accessoryInsideLower2 = a.m_accessoryInsideUpper2 = "6";
         a.m_accessoryInsideLower3 = a.m_accessoryInsideUpper3 = "40";
         a.m_accessoryOutside = "7";
         a.m_accessoryOutside2 = "8";
       }},
      {"everything at once",
       [](CAnalysisApp& a) {
         // The helpers write separate fields, so their settings add up and their order does not
         // matter.
         ElectricAntiSweat(a, "0.2", 1);
         VaporLineAntiSweat(a, "0.2");
         GlassDoorAntiSweat(a, "0.2");
         FansStopWithCompressor(a, "10");
         ElectricDefrost(a, 0);
       }},
  };
  return list;
}

// An efficiency of zero or less leaves the power as given and avoids a division by zero; otherwise
// 10 W at 0.5 draws 20 W.
double FanPower(double power, double efficiency) {
  return efficiency > 0 ? power / efficiency : power;
}

// The daily energy of a section's electrical inputs other than the compressor, summed by hand
// from the converted inputs (kWh/day): each input at its power for the hours it is on.
double HandEnergyBesidesCompressor(const CCycleDoc& doc, const CCabinetLoads& loads,
                                   const CCycleSolver& v, int s) {
  const bool dual = doc.m_nCabinetType == CabinetType::overUnder;
  const bool upper = s == 1;
  const double d = upper ? v.m_upperLoop.m_dutyCycle : v.m_dutyCycle;
  const double hours = 24.0 / 1000.0;  // kWh per day of one watt

  // In the over / under each compartment has its own flag. Elsewhere the solver's decision is
  // taken, since the flag comes from the cabinet type's page.
  const bool fanCycles = upper ? doc.m_evapFanOffWithCompressorFF
                               : (dual ? doc.m_evapFanOffWithCompressor : v.m_countOffCycleHeat);
  const double evapFan = upper ? v.m_upperLoop.m_evapFanHeat : v.m_evapFanHeat;
  const double condFan = upper ? v.m_upperLoop.m_condFanHeat : v.m_condFanHeat;
  // The condenser fan runs only with the compressor; the evaporator fan runs all day unless it
  // cycles too.
  double watts = condFan * d + evapFan * (fanCycles ? d : 1.0);
  if (fanCycles && d < 1.0) {
    const double pulsed =
        upper ? FanPower(doc.m_evapFanPulsedPowerFF, doc.m_currentEvapFanEfficiencyFF) *
                    doc.m_evapFanPulsedFractionFF
              : FanPower(doc.m_evapFanPulsedPower, doc.m_currentEvapFanEfficiency) *
                    doc.m_evapFanPulsedFraction;
    watts += pulsed * (1.0 - d);
  }

  if (doc.m_antiSweatUseSource1) {
    watts += (upper ? doc.m_antiSweatUpperRate : doc.m_antiSweatLowerRate) *
             (doc.m_antiSweatCycleWithCompressor ? d : 1.0);
  }
  // The bottle cooler and the milk cooler have no glass-door heaters.
  const bool glassDoors = doc.m_nCabinetType != CabinetType::bottleCooler &&
                          doc.m_nCabinetType != CabinetType::milkCooler;
  if (glassDoors && doc.m_antiSweatUseSource4) {
    watts += upper ? doc.m_antiSweatUpperFrontRate : doc.m_antiSweatFrontRate;
  }
  if (glassDoors && doc.m_antiSweatUseSource3) {
    watts += upper ? doc.m_antiSweatUpperBackRate : doc.m_antiSweatBackRate;
  }

  // Both sections of an over / under share the outside accessories, so each takes half, at its own
  // duty. With 7 W and 8 W at duties 0.5 and 0.4 they get 5.5 W and 5.1 W.
  const double outside = doc.m_accessoryOutside + doc.m_accessoryOutside2 * d;
  watts += dual ? outside * 0.5 : outside;
  watts += upper ? doc.m_accessoryInsideUpper + doc.m_accessoryInsideUpper2 * d +
                       doc.m_accessoryInsideUpper3 * loads.m_doorOpenFractionUpper
                 : doc.m_accessoryInsideLower + doc.m_accessoryInsideLower2 * d +
                       doc.m_accessoryInsideLower3 * loads.m_doorOpenFraction;

  // The defrost heater is charged to the lower section alone, or an over / under would count it
  // twice. The interval must be positive because it divides below.
  if (!upper && doc.m_manualDefrost == 1 && doc.m_defrostInterval > 0) {
    const double average =
        doc.m_defrostHeaterPower * doc.m_defrostHeaterOnTime / 60.0 / doc.m_defrostInterval;
    // This choice is read from the app, not the document, so the sum must be taken before another
    // sample replaces the app's inputs.
    watts += average * (App().m_defrostOnRunTime ? d : 1.0);
  }
  return watts * hours;
}

class EnergyBalance : public ::testing::TestWithParam<int> {};

TEST_P(EnergyBalance, LoadsEqualCapacityTimesDutyAndEveryInputIsCountedOnce) {
  const SweepSample& sample = SweepSamples()[static_cast<std::size_t>(GetParam())];
  for (const Variant& variant : Variants()) {
    SCOPED_TRACE(std::string(sample.file) + ": " + variant.name);
    // A new run for each variant starts again from the sample's file, so no earlier variant's
    // settings carry over.
    SampleRun run{std::string(sample.file)};
    ASSERT_TRUE(run.readOk);
    variant.set(App());
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << (out.messages.empty() ? "" : out.messages.front());
    const int sections = run.doc.m_nCabinetType == CabinetType::overUnder ? 2 : 1;
    for (int s = 0; s < sections; ++s) {
      SCOPED_TRACE("section " + std::to_string(s));
      const SummaryColumn c = SummaryFigures(App(), run.doc, run.loads, run.solver, s);
      // Below full duty the compressor removes exactly what enters.
      ASSERT_LT(c.duty, 1.0);
      // Average heat removal over the day. At full duty the loads could exceed it, hence the duty
      // check first.
      const double removed = c.capacity * c.duty;
      EXPECT_NEAR(c.TotalLoad() / removed, 1.0, 1e-3)
          << "loads " << c.TotalLoad() << " W, removed " << removed << " W";
      for (double load : c.loads) EXPECT_GE(load, -1e-9);

      // Compressor energy is left out because the hand sum does not model it.
      const double besides =
          c.energy.fans + c.energy.heaters + c.energy.accessories + c.energy.defrost;
      const double hand = HandEnergyBesidesCompressor(run.doc, run.loads, run.solver, s);
      // The added 1 keeps the tolerance above zero when the hand sum is zero.
      EXPECT_NEAR(besides, hand, 1e-9 * (1.0 + hand));
    }
  }
}

TEST(EnergyAccounting, GlassDoorHeaterDrawsItsRateAndWarmsTheCabinetByItsShare) {
  // The page asks for the heater's power in W: 40 W at share 0.268 puts 10.72 W into the
  // cabinet, and the heater draws 40 W all day, 0.96 kWh/day, whatever its share.
  for (const char* share : {"0", "0.268"}) {
    SampleRun run{std::string("Glass-door merchandiser.zeb")};
    ASSERT_TRUE(run.readOk);
    CAnalysisApp& a = App();
    // With the other electric heaters off, the heater energy below is the front heater's alone.
    a.m_antiSweatUseSource1 = a.m_antiSweatUseSource3 = 0;
    a.m_antiSweatUseSource4 = 1;
    a.m_antiSweatFrontRate = "40";
    a.m_antiSweatFrontFraction = share;
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded());
    EXPECT_NEAR(run.loads.m_qGlassDoorAntiSweat[0], 40.0 * ParseNumber(share), 1e-9) << share;
    EXPECT_NEAR(out.energy.heaters, 40.0 * 0.024, 1e-9) << share;
  }
}

TEST(EnergyAccounting, FanStoppedWithACompressorThatNeverStopsDrawsItsFullPower) {
  // Loads above capacity: the compressor runs all the time, so the evaporator fan that stops
  // with it runs all the time too, and no off-cycle heat is left to subtract.
  SampleRun run{std::string("Upright with coil housing.zeb")};
  ASSERT_TRUE(run.readOk);
  CAnalysisApp& a = App();
  a.m_uprightFanOffWithCompressor = 1;
  // A nonzero pulsed power makes the case telling: its share of the day is 1 - duty, so it must
  // vanish here.
  a.m_evapFanPulsedPower = "10";
  a.m_evapFanPulsedFraction = "0.5";
  a.m_openingsPerHour = "60";
  a.m_roomHumidity = "90";
  const RunOutcome out = run.Run();
  ASSERT_TRUE(out.Succeeded());
  // Compared exactly: the duty is expected to stop at 1 however far the loads exceed capacity.
  ASSERT_EQ(run.solver.m_dutyCycle, 1.0);
  EXPECT_EQ(run.solver.m_offCycleHeat[0], 0.0);
  EXPECT_NEAR(out.energy.fans, (run.solver.m_condFanHeat + run.solver.m_evapFanHeat) * 0.024,
              1e-12);
}

// The number in a test's name is the sample's index in SweepSamples(); the trace gives its file
// name.
INSTANTIATE_TEST_SUITE_P(Samples, EnergyBalance,
                         ::testing::Range(0, static_cast<int>(SweepSamples().size())),
                         [](const auto& info) { return "Sample" + std::to_string(info.param); });

}  // namespace
