// What no cabinet can have is refused before the run, with the input and its range named; the
// value just inside each range passes, and a stated bound passes as typed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "engine/run/InputChecks.h"
#include "engine/run/InputRangeChecks.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// These strings are built during static initialisation, before main, so SampleFileOfType must not
// rely on a namespace-scope object of another source file that is itself set up at run time: the
// order between source files is not fixed.
const std::string kUpright = SampleFileOfType(CabinetType::uprightCoilHousing);
const std::string kBottleCooler = SampleFileOfType(CabinetType::bottleCooler);
const std::string kMilkCooler = SampleFileOfType(CabinetType::milkCooler);
const std::string kOverUnder = SampleFileOfType(CabinetType::overUnder);
// This sample is named by its file and not by a cabinet type. Check needs no type for it, because
// it takes the type from App() once the sample has been read.
const std::string kGlassDoor = "Glass-door merchandiser.zeb";

using Spoil = std::function<void(CAnalysisApp&)>;

// Makes an edit of one text input without applying it; nothing changes until the returned function
// is called with an application object. The value stays text, as it would be typed, so a case can
// hold "1e999" or "0.000001" and the reading of the number is tested along with its range.
Spoil Set(std::string CAnalysisApp::*field, std::string value) {
  // The member pointer and the text are captured by copy, since the function outlives this call:
  // Cases stores it in a table and the tests run it later.
  return [field, value](CAnalysisApp& a) { a.*field = value; };
}

// Joins two edits into one. They run in the order given, so if both write the same field the
// second wins. Calls nest for three or more edits, as in the cabinet 480 in wide whose front and
// back doors are widened with it.
Spoil Both(Spoil first, Spoil second) {
  // Both edits are held by copy, so temporaries such as the results of Set and Flag may be passed
  // straight in.
  return [first, second](CAnalysisApp& a) {
    first(a);
    second(a);
  };
}

// The counterpart of Set for the inputs the application keeps as int, which here are choices such
// as a fin type or an anti-sweat source. Keeping the two apart lets the compiler refuse text for a
// choice or a number for a text input.
Spoil Flag(int CAnalysisApp::*field, int value) {
  return [field, value](CAnalysisApp& a) { a.*field = value; };
}

// Reads a sample afresh, applies one edit and returns what the checks before a run say, without
// running the solver. Each call starts from the sample file, so the edits of one case do not carry
// over to the next. The outcome is returned by value and outlives the local SampleRun.
InputCheckOutcome Check(const std::string& sample, const Spoil& spoil) {
  SampleRun run(sample);
  // EXPECT and not ASSERT, because a fatal assertion of GoogleTest returns without a value and
  // cannot stand in a function that returns one. A sample that cannot be read is therefore
  // recorded as a failure and the function goes on.
  EXPECT_TRUE(run.readOk) << sample;
  // The edit has to come after the sample is read and before PrepareModel. PrepareModel carries
  // the typed text into the figures of the document and the loads, so an edit made after it would
  // leave those figures at the sample's own values.
  spoil(App());
  // The type comes from App() after the edit, which lets one helper serve samples of different
  // cabinet types.
  PrepareModel(run.doc, run.loads, App().m_nCabinetType);
  return RunInputChecks(App(), run.doc, run.loads);
}

// One input tested on both sides of a bound. A row states what refuses it in one of two ways: a
// range check by a part of its message, with code left at 0, or an older check by its code, with a
// null message. A row with code 0 must have a message, because the test searches for it and a null
// pointer there is undefined behaviour.
struct RangeCase {
  // The label shown when a case fails, and also the key by which
  // TheTwinsInsideRunToAPhysicalResult picks its rows. A label changed here has to be changed in
  // that test's set as well.
  const char* what;
  std::string sample;
  // The edit may break more than one rule. The case then also states which fault is reported,
  // since the outcome carries one code and one section.
  Spoil outside;  // refused
  // The twin has to pass the whole set of checks and not just the one under test, so it may change
  // other inputs too: the cabinet 480 in high also gets doors 470 in high.
  Spoil inside;   // its twin just inside, which passes
  // The section expected with the refusal; it is not compared for the twin.
  int section;
  const char* message;  // a part of the message; for an older check its code below
  int code = 0;         // an older check's code; 0 for a range check
};

// Builds the table anew at each call. Two tests use it: one refuses the outside values and passes
// the twins, the other runs a chosen set of the twins through the solver.
std::vector<RangeCase> Cases() {
  using A = CAnalysisApp;
  // An input that belongs to a choice is tested with that choice switched on in both edits of its
  // row, so the refused case and its twin differ in the value alone.
  const Spoil cycling = Flag(&A::m_cyclingLoss, 1);
  const Spoil shellInlet = Flag(&A::m_ihxSpecifyInlet, 1);
  const Spoil source2 = Flag(&A::m_antiSweatUseSource2, 1);
  // Where a bound itself is allowed, the twin sits on it: fan power fails at -9 W and 501 W and
  // passes at 0 W and 500 W. Where the value must be greater than 0, the twin is a small positive
  // number such as 0.01. A wall counts twice across the width: 13.1 in walls take 26.2 in and
  // fail, 12.9 in walls take 25.8 in and pass. The 25 in wall therefore gets a cabinet 60 in wide,
  // which leaves 10 in inside, so that the 24 in limit is what refuses it.
  std::vector<RangeCase> cases = {
      // 1. Fans.
      {"upright fan power -9 W", kUpright, Set(&A::m_uprightFanPower, "-9"),
       Set(&A::m_uprightFanPower, "0"), 8, "The evaporator fan power must be between 0 W and 500 W"},
      {"upright fan power 501 W", kUpright, Set(&A::m_uprightFanPower, "501"),
       Set(&A::m_uprightFanPower, "500"), 8, "evaporator fan power"},
      {"upright fan efficiency 0", kUpright, Set(&A::m_uprightFanEfficiency, "0"),
       Set(&A::m_uprightFanEfficiency, "0.05"), 8,
       "The evaporator fan motor efficiency must be between 0.05 and 1."},
      {"upright fan efficiency 1.7", kUpright, Set(&A::m_uprightFanEfficiency, "1.7"),
       Set(&A::m_uprightFanEfficiency, "1"), 8, "evaporator fan motor efficiency"},
      {"bottle cooler fan power -9 W", kBottleCooler, Set(&A::m_chestFanPower, "-9"),
       Set(&A::m_chestFanPower, "0"), 8, "evaporator fan power"},
      {"condenser fan efficiency 1e-6", kUpright, Set(&A::m_condFanEfficiency, "0.000001"),
       Set(&A::m_condFanEfficiency, "0.05"), 9, "condenser fan motor efficiency"},
      {"upper evaporator fan efficiency 17", kOverUnder, Set(&A::m_evapFanEfficiencyFF, "17"),
       Set(&A::m_evapFanEfficiencyFF, "1"), 8, "upper evaporator fan motor efficiency"},
      {"upper condenser fan power -9 W", kOverUnder, Set(&A::m_condFanPowerFF, "-9"),
       Set(&A::m_condFanPowerFF, "0"), 9, "upper condenser fan power"},
      // 2. Heat leaks and heat inputs.
      {"gasket leak -1.9", kUpright, Set(&A::m_gasketHeatLower, "-1.9"),
       Set(&A::m_gasketHeatLower, "0.01"), 3,
       "The gasket heat leak must be greater than 0 Btu/hr-ft-100F"},
      {"thermal break leak -5.5", kUpright, Set(&A::m_breakerHeatLower, "-5.5"),
       Set(&A::m_breakerHeatLower, "0.01"), 3, "thermal break heat leak"},
      {"upper gasket leak -1.9", kOverUnder, Set(&A::m_gasketHeatUpper, "-1.9"),
       Set(&A::m_gasketHeatUpper, "0.01"), 3, "upper section gasket heat leak"},
      {"penetration heat -10", kUpright, Set(&A::m_cabPenetrationHeat, "-10"),
       Set(&A::m_cabPenetrationHeat, "0"), 2,
       "The penetration heat leak must be at least 0 Btu/hr"},
      {"openings per hour -1", kUpright, Set(&A::m_openingsPerHour, "-1"),
       Set(&A::m_openingsPerHour, "0"), 3, "number of door openings per hour must be at least 0"},
      {"housing area -5", kUpright, Set(&A::m_housingArea, "-5"), Set(&A::m_housingArea, "0"), 2,
       "coil housing area must be at least 0 ft2"},
      // A text too large for a number reads as infinite, which no range holds.
      {"storage volume 1e999", kUpright, Set(&A::m_storageVolume, "1e999"),
       Set(&A::m_storageVolume, "1e9"), 2, "storage volume must be greater than 0 cu-ft"},
      {"storage volume -10", kUpright, Set(&A::m_storageVolume, "-10"),
       Set(&A::m_storageVolume, "0.01"), 2, "storage volume must be greater than 0 cu-ft"},
      {"air exchange 1.5", kUpright, Set(&A::m_airExchangeFraction, "1.5"),
       Set(&A::m_airExchangeFraction, "1"), 3,
       "fraction of cabinet air exchanged per opening must be between 0 and 1"},
      {"air exchange -0.1", kUpright, Set(&A::m_airExchangeFraction, "-0.1"),
       Set(&A::m_airExchangeFraction, "0"), 3, "fraction of cabinet air exchanged"},
      {"front glass U -0.45", kGlassDoor, Set(&A::m_frontGlassUValue, "-0.45"),
       Set(&A::m_frontGlassUValue, "0.01"), 3,
       "front door glass U-value must be greater than 0 Btu/hr-ft2-F"},
      // 3. Insulation and dimensions.
      {"wall resistivity -6.37", kGlassDoor, Set(&A::m_wallResistivity, "-6.37"),
       Set(&A::m_wallResistivity, "0.01"), 2,
       "wall resistivity must be greater than 0 hr-ft2-F/Btu-in"},
      {"cabinet width -26", kUpright, Set(&A::m_cabinetWidth, "-26"),
       Set(&A::m_cabinetWidth, "26"), 1, "The cabinet width must be greater than 0 in"},
      {"inner conductivity -24", kUpright, Set(&A::m_innerConductivity, "-24"),
       Set(&A::m_innerConductivity, "24"), 1, "inner material conductivity"},
      {"side wall -4.76", kUpright, Set(&A::m_cabSideThickness, "-4.76"),
       Set(&A::m_cabSideThickness, "1.5"), 2, "side wall thickness must be greater than 0 in"},
      {"lower resistivity -6.37", kOverUnder, Set(&A::m_lowerResistivity, "-6.37"),
       Set(&A::m_lowerResistivity, "1"), 2, "lower section resistivity"},
      // Sizes beyond any room: the input and its bound are named, even where a door or an inside
      // size it spoils fails as well.
      {"cabinet height 99999999999 in", kUpright, Set(&A::m_cabinetHeight, "99999999999"),
       Both(Set(&A::m_cabinetHeight, "480"),
            Both(Set(&A::m_frontDoorHeight, "470"), Set(&A::m_backDoorHeight, "470"))),
       1,
       "The cabinet height must be greater than 0 in and at most 480 in."},
      {"cabinet depth 481 in", kUpright, Set(&A::m_cabinetDepth, "481"),
       Set(&A::m_cabinetDepth, "480"), 1, "cabinet depth must be greater than 0 in and at most 480 in"},
      {"front door width 481 in", kUpright,
       Both(Set(&A::m_cabinetWidth, "480"), Set(&A::m_frontDoorWidth, "481")),
       Both(Set(&A::m_cabinetWidth, "480"),
            Both(Set(&A::m_frontDoorWidth, "480"), Set(&A::m_backDoorWidth, "480"))),
       3,
       "The front door width must be greater than 0 in and at most 480 in."},
      {"side wall 25 in", kUpright,
       Both(Set(&A::m_cabinetWidth, "60"), Set(&A::m_cabSideThickness, "25")),
       Both(Set(&A::m_cabinetWidth, "60"), Set(&A::m_cabSideThickness, "24")), 2,
       "The side wall thickness must be greater than 0 in and at most 24 in."},
      {"upper section top wall 1000000 in", kOverUnder, Set(&A::m_upperTopThickness, "1000000"),
       Set(&A::m_upperTopThickness, "6"), 2, "upper section top wall thickness"},
      // 4. Inner sizes.
      {"side wall 13.1 in", kUpright, Set(&A::m_cabSideThickness, "13.1"),
       Set(&A::m_cabSideThickness, "12.9"), 2,
       "The inside width of the cabinet (its outer width less the walls) must be greater than "
       "0 in"},
      {"glass door frame 15 in", kGlassDoor, Set(&A::m_frontFrameWidth, "15"),
       Set(&A::m_frontFrameWidth, "11.4"), 3,
       "Twice the front door frame width must be less than the door's height and its width"},
      {"bottle cooler frame 50 in", kBottleCooler, Set(&A::m_doorFrameWidth, "50"),
       Set(&A::m_doorFrameWidth, "12.9"), 3, "door frame width must be less than"},
      {"upper side wall 13.1 in", kOverUnder, Set(&A::m_upperSideThickness, "13.1"),
       Set(&A::m_upperSideThickness, "12.9"), 2, "The inside width of the upper section"},
      // 5 to 7.
      {"interchanger -0.9", kOverUnder, Set(&A::m_ihxEffectiveness, "-0.9"),
       Set(&A::m_ihxEffectiveness, "0"), 11,
       "The interchanger effectiveness must be between 0 and 1"},
      {"upper interchanger -0.9", kOverUnder, Set(&A::m_ihxEffectivenessFF, "-0.9"),
       Set(&A::m_ihxEffectivenessFF, "0"), 11, "upper section interchanger effectiveness"},
      // Above 1 the effectiveness keeps its older message.
      {"interchanger 1.01", kUpright, Set(&A::m_ihxEffectiveness, "1.01"),
       Set(&A::m_ihxEffectiveness, "1"), 11, nullptr, 8},
      {"upper interchanger 1.01", kOverUnder, Set(&A::m_ihxEffectivenessFF, "1.01"),
       Set(&A::m_ihxEffectivenessFF, "1"), 11, nullptr, 8},
      {"upper cycling anti-sweat share -0.1", kOverUnder,
       Both(source2, Set(&A::m_antiSweatUpperCycleFraction, "-0.1")),
       Both(source2, Set(&A::m_antiSweatUpperCycleFraction, "0")), 6,
       "The fraction of anti-sweat heat into the upper section must be between 0 and 0.9."},
      {"evaporator pressure-drop multiplier -1", kUpright, Set(&A::m_evapDPMult, "-1"),
       Set(&A::m_evapDPMult, "0"), 13,
       "The evaporator pressure-drop multiplier must be at least 0"},
      {"upper condenser pressure-drop multiplier -1", kOverUnder, Set(&A::m_condDPMultFF, "-1"),
       Set(&A::m_condDPMultFF, "0"), 13, "upper condenser pressure-drop multiplier"},
      {"cycles per hour 100", kUpright, Both(cycling, Set(&A::m_cyclesPerHour, "100")),
       Both(cycling, Set(&A::m_cyclesPerHour, "20")), 7,
       "The number of compressor cycles per hour must be between 0 and 20"},
      {"cycles per hour -1", kUpright, Both(cycling, Set(&A::m_cyclesPerHour, "-1")),
       Both(cycling, Set(&A::m_cyclesPerHour, "0")), 7, "compressor cycles per hour"},
      {"bottle cooler top insulated fraction 1.5", kBottleCooler,
       Set(&A::m_bottleTopInsulatedFraction, "1.5"), Set(&A::m_bottleTopInsulatedFraction, "0.5"),
       2, "fraction of the top insulated must be greater than 0 and at most 1"},
      {"plain finned fraction -0.5", kUpright,
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinFraction, "-0.5")),
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinFraction, "1")), 8,
       "The finned fraction of the evaporator's plain fins must be greater than 0 and at most 1"},
      {"plain finned fraction 1.01", kUpright,
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinFraction, "1.01")),
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinFraction, "0.01")), 8, nullptr,
       33},
      {"upper herringbone finned fraction -1", kOverUnder,
       Both(Flag(&A::m_evapUserAirSideFF, 0),
            Both(Flag(&A::m_evapFinTypeFF, 2), Set(&A::m_evapBoneFinFractionFF, "-1"))),
       Both(Flag(&A::m_evapUserAirSideFF, 0),
            Both(Flag(&A::m_evapFinTypeFF, 2), Set(&A::m_evapBoneFinFractionFF, "0.5"))),
       8, "upper evaporator's herringbone fins"},
      {"plain fins as thick as their pitch", kUpright,
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinThickness, "0.125")),
       Both(Flag(&A::m_evapUserAirSide, 0), Set(&A::m_evapPlainFinThickness, "0.1")), 8,
       "plain fins must be thinner than their pitch"},
      // 8. Glass U keyed on the glass door type: the merchandiser's door is glass by its layout.
      {"glass door U 0.61", kGlassDoor, Set(&A::m_frontGlassUValue, "0.61"),
       Set(&A::m_frontGlassUValue, "0.6"), 3, nullptr, 34},
      {"glass door U 4.5", kGlassDoor, Set(&A::m_frontGlassUValue, "4.5"),
       Set(&A::m_frontGlassUValue, "0.45"), 3, nullptr, 34},
      // 9. Stated limits pass as typed.
      {"room 59.9 F", kUpright, Set(&A::m_tempRoomAir, "59.9"), Set(&A::m_tempRoomAir, "60"), 4,
       nullptr, 23},
      {"room 115.1 F", kUpright, Set(&A::m_tempRoomAir, "115.1"), Set(&A::m_tempRoomAir, "115"), 4,
       nullptr, 23},
      {"condenser air 59.9 F", kUpright, Set(&A::m_tempCondenserAir, "59.9"),
       Set(&A::m_tempCondenserAir, "60"), 4, nullptr, 23},
      {"compressor compartment 59.9 F", kUpright, Set(&A::m_tempCompressorCompartment, "59.9"),
       Set(&A::m_tempCompressorCompartment, "60"), 4, nullptr, 23},
      {"cabinet -25.1 F", kUpright, Set(&A::m_tempLowCompartment, "-25.1"),
       Set(&A::m_tempLowCompartment, "-25"), 4, nullptr, 24},
      {"shell inlet 110.1 F", kUpright, Both(shellInlet, Set(&A::m_ihxShellInletTemp, "110.1")),
       Both(shellInlet, Set(&A::m_ihxShellInletTemp, "110")), 11, nullptr, 9},
      {"shell inlet 39.9 F", kUpright, Both(shellInlet, Set(&A::m_ihxShellInletTemp, "39.9")),
       Both(shellInlet, Set(&A::m_ihxShellInletTemp, "40")), 11, nullptr, 9},
      {"superheat 15.1 F", kUpright, Set(&A::m_uprightSuperheat, "15.1"),
       Set(&A::m_uprightSuperheat, "15"), 8, nullptr, 57},
      {"upper superheat 15.1 F", kOverUnder, Set(&A::m_evapSuperheatFF, "15.1"),
       Set(&A::m_evapSuperheatFF, "15"), 8, nullptr, 57},
      {"superheat 0.999 F", kMilkCooler, Set(&A::m_milkSuperheat, "0.999"),
       Set(&A::m_milkSuperheat, "1"), 8, nullptr, 1},
      {"upper subcooling 0.9 F", kOverUnder, Set(&A::m_subcoolingFF, "0.9"),
       Set(&A::m_subcoolingFF, "1"), 9, nullptr, 2},
      {"upper speed multiplier 1.76", kOverUnder, Set(&A::m_speedMultFF, "1.76"),
       Set(&A::m_speedMultFF, "1.75"), 10, nullptr, 10},
      {"room humidity 90.1 %", kUpright, Set(&A::m_roomHumidity, "90.1"),
       Set(&A::m_roomHumidity, "90"), 3, nullptr, 22},
      {"upper compartment 50.1 F", kOverUnder, Set(&A::m_tempMediumCompartment, "50.1"),
       Set(&A::m_tempMediumCompartment, "50"), 4, nullptr, 24},
      {"11 condenser zones", kUpright, Set(&A::m_desuperheatZones, "11"),
       Set(&A::m_desuperheatZones, "10"), 12, nullptr, 27},
      {"door-opening accessory -0.1 W", kUpright, Set(&A::m_accessoryInsideLower3, "-0.1"),
       Set(&A::m_accessoryInsideLower3, "0"), 5, nullptr, 63},
      {"defrost power -0.1 W", kUpright,
       Both(Flag(&A::m_manualDefrost, DEFROST_ELECTRIC), Set(&A::m_defrostHeaterPower, "-0.1")),
       Both(Flag(&A::m_manualDefrost, DEFROST_ELECTRIC), Set(&A::m_defrostHeaterPower, "0")), 5,
       nullptr, 64},
  };
  // Each anti-sweat share above 0.9, with the choice that takes it, keeps the older message.
  struct Share {
    const char* what;
    // The choice that brings the share into use, an int field set to 1.
    int A::*choice;
    // The share itself, kept as text like the other typed inputs.
    std::string A::*share;
  };
  // Three choices, each with a lower and an upper share. For the third option the numbers in the
  // field names run against the order of the rows: m_antiSweatValue18 is the lower share and
  // m_antiSweatValue16 the upper.
  const Share shares[] = {
      {"lower anti-sweat share 0.91", &A::m_antiSweatUseSource1, &A::m_antiSweatLowerFraction},
      {"upper anti-sweat share 0.91", &A::m_antiSweatUseSource1, &A::m_antiSweatUpperFraction},
      {"cycling lower anti-sweat share 0.91", &A::m_antiSweatUseSource2,
       &A::m_antiSweatLowerCycleFraction},
      {"cycling upper anti-sweat share 0.91", &A::m_antiSweatUseSource2,
       &A::m_antiSweatUpperCycleFraction},
      {"third-option lower anti-sweat share 0.91", &A::m_antiSweatOption3, &A::m_antiSweatValue18},
      {"third-option upper anti-sweat share 0.91", &A::m_antiSweatOption3, &A::m_antiSweatValue16},
  };
  // Adds one row for each share, with 0.91 refused and 0.9 passing, so the limit itself is
  // allowed. The over-under sample serves for the lower and the upper shares alike, because a
  // cabinet of one section does not have its upper inputs judged.
  for (const Share& s : shares) {
    const Spoil choice = Flag(s.choice, 1);
    // The message is null because code 25, from an older check, identifies the refusal. Section 6
    // is the one to be opened for each of the six shares.
    cases.push_back({s.what, kOverUnder, Both(choice, Set(s.share, "0.91")),
                     Both(choice, Set(s.share, "0.9")), 6, nullptr, 25});
  }
  return cases;
}

// Each case needs both halves. The refusal shows that the bound is held, and the passing twin
// shows that the value caused it and not something else in the sample or in the extra edits of the
// row.
TEST(InputChecksRanges, EachInputOutsideItsRangeIsRefusedAndItsTwinInsidePasses) {
  for (const RangeCase& c : Cases()) {
    // Adds the label to the failures below. The checks are EXPECTs, so a wrong case is reported
    // and the loop still goes through the remaining ones.
    SCOPED_TRACE(c.what);
    const InputCheckOutcome refused = Check(c.sample, c.outside);
    EXPECT_TRUE(refused.Failed());
    EXPECT_EQ(refused.section, c.section);
    // A nonzero code in the row means that an older check has to be the one that speaks. For
    // instance, an interchanger effectiveness of 1.01 gives code 8, while -0.9 in the same input
    // goes to a range check.
    if (c.code != 0) {
      EXPECT_EQ(refused.code, c.code);
    } else {
      // The exact code is not compared here; EachCodeKeepsItsMessage ties codes to messages. The
      // lower bound shows that a range check refused the input, since the older codes in this
      // table, 1 to 64, lie below the first range code, 100.
      EXPECT_GE(refused.code, kFirstRangeCheckCode);
      // A part of the message is enough to name the input, so a row can leave out the padding
      // spaces and the unit. The whole message is printed when the part is not found.
      EXPECT_NE(refused.message.find(c.message), std::string::npos) << refused.message;
    }
    // The text carried by the outcome and the text looked up by its code must agree, for range
    // checks and older checks alike.
    EXPECT_EQ(refused.message, InputCheckMessage(refused.code));
    const InputCheckOutcome passed = Check(c.sample, c.inside);
    // The code and message are printed because a twin that fails has usually met a different check
    // from the one its row is about.
    EXPECT_FALSE(passed.Failed()) << passed.code << passed.message;
  }
}

// Every range check's message as the users have read it: a code keeps its input and its words.
TEST(InputChecksRanges, EachCodeKeepsItsMessage) {
  // The texts are written out in full and not built from the input table, so that a changed name,
  // unit or bound shows up as a difference. The padding counts too: three spaces before and four
  // after. Several codes share the same words, such as 100, 102, 104 and 106 for the evaporator
  // fan power; each code is still its own entry. A new range check takes the next number and a new
  // line at the end, because the lines must run without gaps and the code after the last must have
  // no message.
  const std::vector<std::pair<int, std::string>> messages = {
    {100, "   The evaporator fan power must be between 0 W and 500 W.    "},
    {101, "   The evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {102, "   The evaporator fan power must be between 0 W and 500 W.    "},
    {103, "   The evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {104, "   The evaporator fan power must be between 0 W and 500 W.    "},
    {105, "   The evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {106, "   The evaporator fan power must be between 0 W and 500 W.    "},
    {107, "   The evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {108, "   The lower evaporator fan power must be between 0 W and 500 W.    "},
    {109, "   The lower evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {110, "   The upper evaporator fan power must be between 0 W and 500 W.    "},
    {111, "   The upper evaporator fan motor efficiency must be between 0.05 and 1.    "},
    {112, "   The condenser fan power must be between 0 W and 500 W.    "},
    {113, "   The condenser fan motor efficiency must be between 0.05 and 1.    "},
    {114, "   The upper condenser fan power must be between 0 W and 500 W.    "},
    {115, "   The upper condenser fan motor efficiency must be between 0.05 and 1.    "},
    {116, "   The pulsed evaporator fan power must be between 0 W and 500 W.    "},
    {117, "   The fraction of time the evaporator fan runs pulsed must be between 0 and 1.    "},
    {118, "   The pulsed upper evaporator fan power must be between 0 W and 500 W.    "},
    {119, "   The fraction of time the upper evaporator fan runs pulsed"
         " must be between 0 and 1.    "},
    {120, "   The cabinet width must be greater than 0 in and at most 480 in.    "},
    {121, "   The cabinet depth must be greater than 0 in and at most 480 in.    "},
    {122, "   The cabinet height must be greater than 0 in and at most 480 in.    "},
    {123, "   The inner material thickness must be greater than 0 in and at most 24 in.    "},
    {124, "   The inner material conductivity must be greater than 0 Btu/hr-ft-F.    "},
    {125, "   The exterior material thickness must be greater than 0 in and at most 24 in.    "},
    {126, "   The exterior material conductivity must be greater than 0 Btu/hr-ft-F.    "},
    {127, "   The top wall thickness must be greater than 0 in and at most 24 in.    "},
    {128, "   The side wall thickness must be greater than 0 in and at most 24 in.    "},
    {129, "   The bottom wall thickness must be greater than 0 in and at most 24 in.    "},
    {130, "   The back wall thickness must be greater than 0 in and at most 24 in.    "},
    {131, "   The bottom wall thickness must be greater than 0 in and at most 24 in.    "},
    {132, "   The wall resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {133, "   The fraction of the top insulated must be greater than 0 and at most 1.    "},
    {134, "   The lower section side wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {135, "   The lower section back wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {136, "   The lower section bottom wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {137, "   The lower section resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {138, "   The upper section top wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {139, "   The upper section side wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {140, "   The upper section back wall thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {141, "   The upper section resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {142, "   The separator wall thickness must be greater than 0 in and at most 24 in.    "},
    {143, "   The separator wall resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {144, "   The distance of the separator from the top must be greater than 0 in.    "},
    {145, "   The dividing wall thickness must be greater than 0 in and at most 24 in.    "},
    {146, "   The second dividing wall thickness must be greater than 0 in and at most 24 in.    "},
    {147, "   The compressor compartment width must be greater than 0 in and at most 480 in.    "},
    {148, "   The compressor compartment height must be greater than 0 in and at most 480 in.    "},
    {149, "   The coil housing area must be at least 0 ft2.    "},
    {150, "   The coil housing insulation thickness"
         " must be greater than 0 in and at most 24 in.    "},
    {151, "   The coil housing insulation resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {152, "   The fraction of the top covered must be between 0 and 1.    "},
    {153, "   The fraction of the bottom over the compressor compartment"
         " must be between 0 and 1.    "},
    {154, "   The penetration heat leak must be at least 0 Btu/hr.    "},
    {155, "   The lower section penetration heat must be at least 0 Btu/hr.    "},
    {156, "   The upper section penetration heat must be at least 0 Btu/hr.    "},
    {157, "   The storage volume must be greater than 0 cu-ft.    "},
    {158, "   The upper section storage volume must be greater than 0 cu-ft.    "},
    {159, "   The gasket heat leak must be greater than 0 Btu/hr-ft-100F.    "},
    {160, "   The thermal break heat leak must be greater than 0 Btu/hr-ft-100F.    "},
    {161, "   The upper section gasket heat leak must be greater than 0 Btu/hr-ft-100F.    "},
    {162, "   The upper section thermal break heat leak"
         " must be greater than 0 Btu/hr-ft-100F.    "},
    {163, "   The number of door openings per hour must be at least 0.    "},
    {164, "   The time a door is open must be at least 0 s.    "},
    {165, "   The fraction of cabinet air exchanged per opening must be between 0 and 1.    "},
    {166, "   The room relative humidity must be between 0 % and 90 %.    "},
    {167, "   The front door height must be greater than 0 in and at most 480 in.    "},
    {168, "   The front door width must be greater than 0 in and at most 480 in.    "},
    {169, "   The front door thickness must be greater than 0 in and at most 24 in.    "},
    {170, "   The front door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {171, "   The front door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
          " Btu/hr-ft2-F.    "},
    {172, "   The front door frame width must be at least 0 in.    "},
    {173, "   The back door height must be greater than 0 in and at most 480 in.    "},
    {174, "   The back door width must be greater than 0 in and at most 480 in.    "},
    {175, "   The back door thickness must be greater than 0 in and at most 24 in.    "},
    {176, "   The back door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {177, "   The back door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
          " Btu/hr-ft2-F.    "},
    {178, "   The back door frame width must be at least 0 in.    "},
    {179, "   The upper front door height must be greater than 0 in and at most 480 in.    "},
    {180, "   The upper front door width must be greater than 0 in and at most 480 in.    "},
    {181, "   The upper front door thickness must be greater than 0 in and at most 24 in.    "},
    {182, "   The upper front door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {183, "   The upper front door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
          " Btu/hr-ft2-F.    "},
    {184, "   The upper front door frame width must be at least 0 in.    "},
    {185, "   The upper back door height must be greater than 0 in and at most 480 in.    "},
    {186, "   The upper back door width must be greater than 0 in and at most 480 in.    "},
    {187, "   The upper back door thickness must be greater than 0 in and at most 24 in.    "},
    {188, "   The upper back door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {189, "   The upper back door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
          " Btu/hr-ft2-F.    "},
    {190, "   The upper back door frame width must be at least 0 in.    "},
    {191, "   The sliding door thickness must be greater than 0 in and at most 24 in.    "},
    {192, "   The sliding door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {193, "   The sliding door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
          " Btu/hr-ft2-F.    "},
    {194, "   The milk cooler door height must be greater than 0 in and at most 480 in.    "},
    {195, "   The milk cooler door thickness must be greater than 0 in and at most 24 in.    "},
    {196, "   The milk cooler door resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {197, "   The milk cooler panel height must be greater than 0 in and at most 480 in.    "},
    {198, "   The milk cooler panel thickness must be greater than 0 in and at most 24 in.    "},
    {199, "   The milk cooler panel resistivity must be greater than 0 hr-ft2-F/Btu-in.    "},
    {200, "   The side cold wall area must be at least 0.    "},
    {201, "   The back cold wall area must be at least 0.    "},
    {202, "   The top cold wall area must be at least 0.    "},
    {203, "   The side cold wall area must be at least 0.    "},
    {204, "   The front cold wall area must be at least 0.    "},
    {205, "   The fraction of anti-sweat heat into the cabinet must be between 0 and 0.9.    "},
    {206, "   The fraction of anti-sweat heat into the upper section"
         " must be between 0 and 0.9.    "},
    {207, "   The fraction of anti-sweat heat into the cabinet must be between 0 and 0.9.    "},
    {208, "   The fraction of anti-sweat heat into the upper section"
         " must be between 0 and 0.9.    "},
    {209, "   The fraction of anti-sweat heat into the cabinet must be between 0 and 0.9.    "},
    {210, "   The fraction of anti-sweat heat into the upper section"
         " must be between 0 and 0.9.    "},
    {211, "   The number of compressor cycles per hour must be between 0 and 20.    "},
    {212, "   The interchanger effectiveness must be between 0 and 1.    "},
    {213, "   The upper section interchanger effectiveness must be between 0 and 1.    "},
    {214, "   The evaporator pressure-drop multiplier must be at least 0.    "},
    {215, "   The condenser pressure-drop multiplier must be at least 0.    "},
    {216, "   The upper evaporator pressure-drop multiplier must be at least 0.    "},
    {217, "   The upper condenser pressure-drop multiplier must be at least 0.    "},
    {218, "   The evaporator UA multiplier must be greater than 0.    "},
    {219, "   The condenser UA multiplier must be greater than 0.    "},
    {220, "   The upper evaporator UA multiplier must be greater than 0.    "},
    {221, "   The upper condenser UA multiplier must be greater than 0.    "},
    {222, "   The specified evaporator pressure drop must be at least 0 psi.    "},
    {223, "   The specified condenser pressure drop must be at least 0 psi.    "},
    {224, "   The specified upper evaporator pressure drop must be at least 0 psi.    "},
    {225, "   The specified upper condenser pressure drop must be at least 0 psi.    "},
    {226, "   The evaporator's plain fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {227, "   The evaporator's wavy fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {228, "   The evaporator's herringbone fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {229, "   The upper evaporator's plain fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {230, "   The upper evaporator's wavy fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {231, "   The upper evaporator's herringbone fins"
         " must be thinner than their pitch (fin thickness in inches times fins per inch below"
         " 1).    "},
    {232, "   The inside height of the cabinet (its outer height less the walls)"
         " must be greater than 0 in.    "},
    {233, "   The inside width of the cabinet (its outer width less the walls)"
         " must be greater than 0 in.    "},
    {234, "   The inside depth of the cabinet (its outer depth less the walls)"
         " must be greater than 0 in.    "},
    {235, "   The inside height of the upper section (its outer height less the walls)"
         " must be greater than 0 in.    "},
    {236, "   The inside width of the upper section (its outer width less the walls)"
         " must be greater than 0 in.    "},
    {237, "   The inside depth of the upper section (its outer depth less the walls)"
         " must be greater than 0 in.    "},
    {238, "   Twice the front door frame width"
         " must be less than the door's height and its width.    "},
    {239, "   Twice the back door frame width"
         " must be less than the door's height and its width.    "},
    {240, "   Twice the upper front door frame width"
         " must be less than the door's height and its width.    "},
    {241, "   Twice the upper back door frame width"
         " must be less than the door's height and its width.    "},
    {242, "   Twice the front door frame width"
         " must be less than the height and the width of the door over the compressor"
         " compartment.    "},
    {243, "   The door frame width"
         " must be less than half the cabinet width less the door separations.    "},
    {244, "   The door frame width"
         " must be less than the depth of the top that is not insulated.    "},
    {245, "   The insulated part of the top must be deeper than the side wall is thick.    "},
    {246, "   The door openings per hour times the time a door is open"
         " must not exceed the hour (3600 s).    "},
    {247, "   The finned fraction of the evaporator's plain fins"
         " must be greater than 0 and at most 1.    "},
    {248, "   The finned fraction of the evaporator's wavy fins"
         " must be greater than 0 and at most 1.    "},
    {249, "   The finned fraction of the evaporator's herringbone fins"
         " must be greater than 0 and at most 1.    "},
    {250, "   The finned fraction of the upper evaporator's plain fins"
         " must be greater than 0 and at most 1.    "},
    {251, "   The finned fraction of the upper evaporator's wavy fins"
         " must be greater than 0 and at most 1.    "},
    {252, "   The finned fraction of the upper evaporator's herringbone fins"
         " must be greater than 0 and at most 1.    "},
  };
  // Ties the start of the list to the constant, so that the count below and the codes in the list
  // begin at the same number.
  ASSERT_EQ(messages.front().first, kFirstRangeCheckCode);
  // The code expected next. It rises by one with each line and, after the last line, 252, stands
  // at 253.
  int code = kFirstRangeCheckCode;
  for (const auto& [recorded, message] : messages) {
    // ASSERT stops at the first gap, duplicate or misplaced line, since the lines after it would
    // be off by the same step and only repeat the failure. GoogleTest evaluates each argument
    // once, so the increment inside the macro is made once for each line.
    ASSERT_EQ(recorded, code++);
    // The same text must come from the lookup for range checks and from the general lookup, which
    // also serves the older codes. The test of the ranges compares an outcome's message with the
    // general one.
    EXPECT_EQ(InputRangeCheckMessage(recorded), message) << recorded;
    EXPECT_EQ(InputCheckMessage(recorded), message) << recorded;
  }
  // The loop has left code one past the last line, so this is 253 and the next check is 99. Codes
  // just outside either end give an empty text; a range check added without a line in the list
  // above is caught here if it takes the next number.
  EXPECT_EQ(InputRangeCheckMessage(code), "");
  EXPECT_EQ(InputRangeCheckMessage(kFirstRangeCheckCode - 1), "");
}

// The twins of the inputs that ran to a negative energy, duty or heat gain, or that moved heat
// from the suction gas into the liquid, run to a result a cabinet can have.
TEST(InputChecksRanges, TheTwinsInsideRunToAPhysicalResult) {
  // Labels from the table in Cases, compared as text, so each has to match its row letter for
  // letter. The rows are named after the refused value, but it is the twin inside the range that
  // is run here: "upright fan power -9 W" runs with 0 W.
  const std::set<std::string> twins = {
      "upright fan power -9 W",  "bottle cooler fan power -9 W", "upright fan efficiency 0",
      "gasket leak -1.9",        "front glass U -0.45",          "wall resistivity -6.37",
      "side wall 13.1 in",        "glass door frame 15 in",       "bottle cooler frame 50 in",
      "upper side wall 13.1 in", "interchanger -0.9",            "cycles per hour 100",
      "glass door U 4.5",
  };
  // Each part of the energy is tested by itself, because in a total a negative part could hide
  // behind a larger positive one. A part that is not a number fails as well, since any ordered
  // comparison with NaN is false.
  const auto physical = [](const DailyEnergy& e) {
    return e.compressor >= 0 && e.fans >= 0 && e.heaters >= 0 && e.accessories >= 0 &&
           e.defrost >= 0;
  };
  for (const RangeCase& c : Cases()) {
    // Rows outside the set are left to the test of the ranges, which does not run the solver.
    if (twins.count(c.what) == 0) continue;
    SCOPED_TRACE(c.what);
    // The steps of Check are repeated here because the solver and the loads are needed after the
    // run, and Check lets go of its SampleRun when it returns.
    SampleRun run(c.sample);
    ASSERT_TRUE(run.readOk);
    c.inside(App());
    PrepareModel(run.doc, run.loads, App().m_nCabinetType);
    // The twin must get through the checks before it is run, so that what follows is a result a
    // user could reach. ASSERT ends the whole test here, including the twins not yet run.
    ASSERT_FALSE(RunInputChecks(App(), run.doc, run.loads).Failed());
    const RunOutcome outcome = run.Run();
    ASSERT_TRUE(outcome.Succeeded()) << outcome.lastResult;
    EXPECT_TRUE(physical(outcome.energy));
    // The upper section's energy is tested for one-section cabinets too; there it may be zero but
    // not negative.
    EXPECT_TRUE(physical(outcome.energyUpper));
    // Both ends are allowed: a compressor that does not run has a duty of 0 and one that runs
    // without a stop has 1.
    EXPECT_GE(run.solver.m_dutyCycle, 0);
    EXPECT_LE(run.solver.m_dutyCycle, 1);
    // Both entries of the load arrays are tested for each cabinet. The door's sensible heat is
    // looked at apart from the total, where a negative value could be outweighed by the other
    // gains.
    for (int section : {0, 1}) {
      EXPECT_GE(run.loads.m_qTotal[section], 0) << section;
      EXPECT_GE(run.loads.m_qDoorSensible[section], 0) << section;
    }
  }
}

// A cabinet of one section has no upper section: its inputs, whatever they hold, refuse no run.
TEST(InputChecksRanges, AnUpperSectionsInputsAreNotJudgedInACabinetOfOneSection) {
  using A = CAnalysisApp;
  // Values that lie outside the ranges of a two-section cabinet: Cases has the over-under sample
  // refused at an upper effectiveness of 1.01 and an upper share of 0.91, and here they are 1.5
  // and 0.95. The anti-sweat choices are switched on so that the shares are not passed over merely
  // because their choice is off.
  const std::vector<Spoil> upper = {
      Set(&A::m_ihxEffectivenessFF, "1.5"),
      Both(Flag(&A::m_antiSweatUseSource1, 1), Set(&A::m_antiSweatUpperFraction, "0.95")),
      Both(Flag(&A::m_antiSweatOption3, 1), Set(&A::m_antiSweatValue16, "-1")),
      Set(&A::m_evapFanPowerFF, "-9"),
  };
  // The loop goes by index because a std::function cannot be printed; the index in the failure
  // text tells which edit was refused.
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const InputCheckOutcome outcome = Check(kUpright, upper[i]);
    EXPECT_FALSE(outcome.Failed()) << i << ": " << outcome.code << outcome.message;
  }
}

// The milk cooler's inner side area counts both sides: a cold wall larger than it does not fit.
TEST(InputChecksRanges, TheMilkCoolersColdWallIsHeldToTheSidesOwnArea) {
  // The cold-wall arrangement without its side area, which each use below adds for itself. The
  // front area is set to zero so that the side area alone decides whether the wall fits.
  const Spoil coldWall = [](CAnalysisApp& a) {
    a.m_evapArrangementMilk = 1;
    a.m_coldWallCabinet = 1;
    a.m_milkWallSide = 0;
    a.m_milkFrontArea = "0";
  };
  // The text's unit, whatever the page takes, from the conversion itself.
  SampleRun run(kMilkCooler);
  ASSERT_TRUE(run.readOk);
  // The arrangement is applied before PrepareModel, so that the model measured here is the same
  // cabinet that the two checks at the end judge.
  coldWall(App());
  // An area of 1 in the unit of the page makes the converted figure equal to the conversion
  // factor, so the test needs no unit constant of its own.
  App().m_milkSideArea = "1";
  PrepareModel(run.doc, run.loads, 8);
  const double perUnit = run.doc.m_milkSideAreaM2;
  // Copied into a plain number now, because the calls to Check below read the sample into App()
  // again.
  const double sides = run.loads.m_areaSidesInner;
  // A factor of zero would make the division below meaningless, and a side area of zero would make
  // both test areas zero, so neither check would then say anything about the limit.
  ASSERT_GT(perUnit, 0);
  ASSERT_GT(sides, 0);
  // Turns an area in square metres back into the text a user would type. With a factor of 0.1, for
  // example, 2 m2 becomes 20. The lambda refers to the test's locals, but the edit it returns
  // holds copies, so it can be passed on to Check.
  const auto withSideArea = [&](double m2) {
    return Both(coldWall, Set(&CAnalysisApp::m_milkSideArea, FormatNumber(m2 / perUnit, -6)));
  };
  // Two percent on either side of the limit is narrow enough to tell which area is used: a limit
  // of one side alone would refuse the 0.98 case, and a limit of twice the area would let the 1.02
  // case pass. It is also wide enough for the rounding of the number to text.
  const InputCheckOutcome tooLarge = Check(kMilkCooler, withSideArea(1.02 * sides));
  // An older check holds this limit, so the refusal is known by its code and not by a range
  // message.
  EXPECT_EQ(tooLarge.code, 5);
  EXPECT_EQ(tooLarge.section, 8);
  EXPECT_FALSE(Check(kMilkCooler, withSideArea(0.98 * sides)).Failed());
}

// A pulsed fan's inputs are judged where the solver counts the off-cycle fan heat: by the
// "cycle off with compressor" choice of the type's own evaporator block, not by the copy the
// evaporator page keeps, and for a cold wall as for a fan coil, since the solver does.
TEST(InputChecksRanges, PulsedFanInputsAreJudgedWhereTheSolverCountsThem) {
  using A = CAnalysisApp;
  // One watt above the 500 W limit for the pulsed fan. The value stays the same throughout the
  // test; what changes is which choice is on.
  const Spoil overLimit = Set(&A::m_evapFanPulsedPower, "501");
  // The interior-coil upright needs two fields set for its cold wall, the arrangement and the
  // layout of the back door.
  const Spoil interiorColdWall =
      Both(Flag(&A::m_evapArrangementType2, 1), Flag(&A::m_doorLayoutBack1, 4));
  const Spoil milkColdWall = Both(Flag(&A::m_evapArrangementMilk, 1), Flag(&A::m_coldWallCabinet, 1));
  const std::string interior = SampleFileOfType(CabinetType::uprightInteriorCoil);
  struct Case {
    std::string sample;
    // The choice in the evaporator block of the cabinet type itself, which is a different field
    // for each of the two types.
    int A::*blockFlag;
    Spoil coldWall;
  };
  // The two types are taken in turn because each keeps the choice in its own field; a check that
  // read one type's field for both would fail for the other.
  for (const Case& c : {Case{interior, &A::m_type2FanOffWithCompressor, interiorColdWall},
                        Case{kMilkCooler, &A::m_milkFanOffWithCompressor, milkColdWall}}) {
    SCOPED_TRACE(c.sample);
    // The type's own choice is on and the page's copy is off. A refusal can then come from the
    // type's block alone.
    const Spoil pulsed = Both(Flag(c.blockFlag, 1), Flag(&A::m_currentEvapFanOffWithCompressor, 0));
    // The first edit does nothing and leaves the sample's own arrangement; the second turns it
    // into a cold wall. The same refusal and the same pass are expected from both.
    for (const Spoil& arrangement : {Spoil([](A&) {}), c.coldWall}) {
      // The arrangement by itself must pass, or the refusal below could come from the arrangement
      // and not from the fan.
      ASSERT_FALSE(Check(c.sample, arrangement).Failed());
      const InputCheckOutcome refused = Check(c.sample, Both(arrangement, Both(pulsed, overLimit)));
      EXPECT_EQ(refused.section, 8);
      // These words appear in the message of code 116 but not in that of code 118, which reads
      // "pulsed upper evaporator fan power", so the match also shows that the right evaporator is
      // named.
      EXPECT_NE(refused.message.find("pulsed evaporator fan power"), std::string::npos)
          << refused.message;
      // The reverse of the setting above: the type's own choice is off and the page's copy is on.
      // The same 501 W must now pass, which shows that the copy has no say.
      const Spoil pageCopyOnly = Both(Flag(c.blockFlag, 0),
                                      Flag(&A::m_currentEvapFanOffWithCompressor, 1));
      const InputCheckOutcome passed = Check(c.sample, Both(arrangement, Both(pageCopyOnly, overLimit)));
      EXPECT_FALSE(passed.Failed()) << passed.code << passed.message;
    }
  }
}

// The doors' open time in an hour is the openings times the open time of each door entry; more
// than the hour leaves the fan a negative share of running time.
TEST(InputChecksRanges, DoorsOpenNoLongerThanTheHour) {
  // The open time stays at 6 s while the number of openings varies, so the product that the check
  // limits changes with one number.
  const auto openings = [](double perHour) {
    return Both(Set(&CAnalysisApp::m_openTime, "6"),
                Set(&CAnalysisApp::m_openingsPerHour, FormatNumber(perHour, -6)));
  };
  SampleRun run(kUpright);
  ASSERT_TRUE(run.readOk);
  // The first call makes the edit and the second applies it to the application.
  openings(1)(App());
  PrepareModel(run.doc, run.loads, 1);
  // With one opening an hour, the open fraction of the model is the share of the hour that one
  // opening takes up, with the door entries of the cabinet already counted. If it came to 6 s of
  // 3600 s, or 1/600, then 600 openings would fill the hour.
  const double perOpening = run.loads.m_doorOpenFraction;
  // The fraction is a divisor below, and at zero no number of openings would fill the hour.
  ASSERT_GT(perOpening, 0);
  // One percent more openings than fill the hour; with the figure of 600 that is 606. The open
  // fraction grows in proportion to the openings, so dividing by the share of one opening gives
  // the limit.
  const InputCheckOutcome refused = Check(kUpright, openings(1.01 / perOpening));
  EXPECT_EQ(refused.section, 3);
  // The limit is on a product of two inputs, each of which is within its own range here, so the
  // message has to name both and not one of them.
  EXPECT_NE(refused.message.find("times the time a door is open must not exceed the hour"),
            std::string::npos)
      << refused.message;
  // One percent below the limit, 594 openings in the same example, must pass. Together the two
  // checks place the limit within a narrow band around one full hour.
  EXPECT_FALSE(Check(kUpright, openings(0.99 / perOpening)).Failed());
}

// The run command's own check of the outer dimensions is one of the table's: an empty or zero
// dimension speaks before every other fault, a negative one is out of its range.
TEST(InputChecksRanges, AMissingOuterDimensionSpeaksLast) {
  // Two faults at once: the depth has no value, and the humidity of 95 % is above its limit of 90
  // %. The outcome shows which of them is reported.
  const InputCheckOutcome missing = Check(
      kUpright, Both(Set(&CAnalysisApp::m_cabinetDepth, ""), Set(&CAnalysisApp::m_roomHumidity,
                                                                  "95")));
  // The missing depth is reported although the humidity is out of range as well. Its code is its
  // own and not that of the depth's range check, 121.
  EXPECT_EQ(missing.code, kMissingCabinetDimensionCode);
  EXPECT_EQ(missing.section, 1);
  // The whole text is compared, padding included. It names the one dimension that is missing and
  // the page where it is entered.
  EXPECT_EQ(missing.message,
            "   The cabinet depth has no value.  Please enter it in Cabinet Design.   ");
  // The upright sample with no edit passes and gives an empty message. The upright cases in this
  // file rest on this: a refusal there comes from the edit, not from the sample.
  const InputCheckOutcome none = Check(kUpright, [](CAnalysisApp&) {});
  EXPECT_FALSE(none.Failed());
  EXPECT_TRUE(none.message.empty());
}

}  // namespace

// A range check's code and section belong to its row, whatever rows are added before it; a row
// with a range and no code leaves every value outside it to an older check before a run.
TEST(InputChecksRanges, EachRangedRowOwnsItsCodeOrAnOlderCheck) {
  // Collects the codes met so far, over the whole table, so that a code used by two rows is found
  // wherever the rows stand.
  std::set<int> codes;
  for (const InputRow& row : InputTable()) {
    const InputQuantity& q = row.quantity;
    // A row without a name describes no quantity with a range, so it has nothing to test here and
    // no label for the trace.
    if (!q.name) continue;
    SCOPED_TRACE(q.name);
    if (q.checkCode != 0) {
      // The insertion reports false when the code is already in the set, which means that two
      // inputs would share one code and one message.
      EXPECT_TRUE(codes.insert(q.checkCode).second) << q.checkCode;
      // Codes below the first range code belong to the older checks, so a row that took one would
      // make the two kinds impossible to tell apart.
      EXPECT_GE(q.checkCode, kFirstRangeCheckCode);
      // The message found by code must be the one made from this very row. A code that led to
      // another row's text would name the wrong input to the user.
      EXPECT_EQ(InputRangeCheckMessage(q.checkCode), InputRangeMessage(row));
      // Zero stands for no section, and a refusal would then have no page to open.
      EXPECT_NE(q.checkSection, 0) << "a failed check opens the input's section";
      continue;
    }
    // The row has no code, so a value below its range would go unreported unless the range leaves
    // it to an older check. One below the low end is tried: for a range from 1 to 15 that is 0.
    EXPECT_TRUE(q.range.LeftToOlderCheck(q.range.low - 1));
    // The high end is tried in the same way, with 16 for a range from 1 to 15. A range without an
    // upper limit holds a marker there, and one more than the marker is not a value outside
    // anything.
    if (q.range.high != InputRange::kNoLimit) {
      EXPECT_TRUE(q.range.LeftToOlderCheck(q.range.high + 1));
    }
  }
}
