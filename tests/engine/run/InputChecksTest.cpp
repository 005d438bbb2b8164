/*
 * Holds the input checks that come before a run to exact results: the code reported, the section
 * to open, the page and the message text. A test opens a sample cabinet model, overwrites a few
 * typed inputs in the shared application object, prepares the cycle document and loads from it,
 * and runs the checks on all three. Open must come first, because it loads the model that the
 * later assignments spoil, and Check must be called again after an edit for the edit to count.
 * When several checks fail, the outcome carries the last one in running order, so the expected
 * codes below depend on that order as well as on the limits. One large table covers the codes and
 * their wording, and smaller tests cover figures, number formats and values exactly on a limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "core/NumberText.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/InputChecks.h"
#include "engine/run/RunSequence.h"
#include "platform/base/Archive.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// Every message code of the checks: an input that makes it the last failing check, the section
// that then opens, and the message word for word.
struct CheckCase {
  int code;
  // The cabinet type whose sample is opened before spoiling. The sample's other inputs are meant
  // to pass, so the spoiled ones decide the outcome.
  int type;
  // A plain function pointer, so the lambdas in the table cannot capture anything and must work
  // from the model alone. Null means that only the message text is compared.
  void (*spoil)(CAnalysisApp&);
  int section;
  const char* message;
};

// The upright with interior coil on a cold-wall evaporator, without back doors.
void ColdWallType2(CAnalysisApp& a) {
  // The two assignments belong together: a cold wall with back doors is refused by check 30, which
  // would hide the cold wall area faults 5 and 6 if it ran after them.
  a.m_evapArrangementType2 = 1;
  a.m_doorLayoutBack1 = 4;
}

// Back doors the size of the front ones.
void BackDoorsLikeFront(CAnalysisApp& a) {
  // Replaces the 4 that stands for no back doors, so this has to run after ColdWallType2. Copying
  // the front sizes adds back doors without adding new sizes of their own.
  a.m_doorLayoutBack1 = 0;
  a.m_backDoorHeight = a.m_frontDoorHeight;
  a.m_backDoorWidth = a.m_frontDoorWidth;
  a.m_backDoorSectionSeparation = a.m_frontDoorSectionSeparation;
  a.m_backHalfDoorSeparation = a.m_frontHalfDoorSeparation;
  a.m_doorFlagB3 = a.m_doorFlagB1;
}

// Over / under doors that each fit their own section but together are taller than the cabinet:
// the upper reaches the bottom of the separating wall, the lower the top of the cabinet's.
void DoorsFillTheCabinetAndMore(CAnalysisApp& a) {
  // The sizes are read from the opened sample rather than fixed, so the overlap arises whatever
  // its dimensions are.
  const double height = ParseNumber(a.m_cabinetHeight);
  const double top = ParseNumber(a.m_topDistance);
  const double wall = ParseNumber(a.m_mullionWallThickness);
  // With this flag at 1 a door height counts twice plus the half-door separation, as in the 2 x 40
  // + 1 case further down. At 0 the height typed below is the whole height.
  a.m_doorFlagB1 = 0;
  a.m_doorFlagC1 = 0;
  // The two heights add up to the cabinet height plus the wall thickness. With a height of 70, a
  // top distance of 30 and a wall of 3, the upper door is 33 and the lower 40, together 73 against
  // 70. The upper door is exactly at its own limit of top distance plus wall, so check 41 stays
  // quiet and the overlap check 49 is reached as the last failure.
  a.m_upperFrontDoorHeight = FormatNumber(top + wall, 3);
  a.m_frontDoorHeight = FormatNumber(height - top, 3);
}

const std::vector<CheckCase>& CheckCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Blanks at both ends of a message and the \r\n inside it are part of the expected text,
  // since the comparison is on the whole string. A code may appear more than once, as 65 does, to
  // try it on several cabinet types.
  static const std::vector<CheckCase> cases = {
      {1, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_uprightSuperheat = "0.5"; }, 8,
       "   The minimum superheat is 1.0 F.  Please press OK to continue.  "},
      {2, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_subcooling = "0.5"; }, 9,
       "   The minimum subcooling is 1.0 F.  Please press OK to continue.  "},
      {5, CabinetType::uprightInteriorCoil,
       [](CAnalysisApp& a) {
         // Has to be set before the area matters: the oversized side area is tried on the cold
         // wall arrangement, not on the one the sample happens to use.
         ColdWallType2(a);
         a.m_type2SideArea = "1000";
       },
       8, "   The dimensions of the cold wall are too large.   "},
      {6, CabinetType::uprightInteriorCoil,
       [](CAnalysisApp& a) {
         ColdWallType2(a);
         a.m_type2SideArea = "0";
         a.m_type2BackArea = "0";
         // The top area is 0.1 and not 0, and the case still expects the zero area code, so a tiny
         // area is refused along with a true 0.
         a.m_type2TopArea = "0.1";
       },
       8, "   Zero area cold wall or cold plate evaporator is not allowed.  "},
      {8, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_ihxEffectiveness = "1.01"; },
       11, "   Interchanger effectiveness > 1.0   "},
      {9, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The typed inlet temperature is paired with the setting that asks for it; 30 F is below
         // the lower limit of 40 F.
         a.m_ihxSpecifyInlet = 1;
         a.m_ihxShellInletTemp = "30";
       },
       11,
       "   Temperature of the refrigerant entering the    \r\n   compressor must be between 40 F "
       "and 110 F.   "},
      {10, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_capacityMult = "2"; }, 10,
       "   Compressor capacity, power, and speed multipliers    \r\n   must each +be between 0.25 "
       "and 1.75   "},
      {13, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_innerConductivity = "0"; }, 1,
       "   A cabinet design parameter has a value of 0.    "},
      {14, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_storageVolume = "0"; }, 2,
       "   Specified refrigerated volume equals 0.    "},
      {15, CabinetType::worktop, [](CAnalysisApp& a) { a.m_dividingWallThickness = "0"; }, 2,
       "   One or more compressor cabinet wall thickness values is 0.    "},
      {16, CabinetType::backBar, [](CAnalysisApp& a) { a.m_compartmentHeight = "0"; }, 2,
       "   One or more compressor cabinet dimension values is 0.   "},
      {18, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_cabBackThickness = "0"; }, 2,
       "   One of more cabinet parameters has an invalid value of 0.    "},
      {20, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_mullionWallResistivity = "0"; }, 2,
       "   Error in the definition of the separator between over/under cabinets.    "},
      {22, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_roomHumidity = "95"; }, 3,
       "   Specified room relative humidity > 90%    "},
      {23, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_tempRoomAir = "120"; }, 4,
       "   Temperature of room air, entering condenser or compressor    \r\n   compartment is "
       "outside the range 60 F to 115 F.    "},
      {24, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_tempLowCompartment = "55"; },
       4, "   Cabinet temperature outside the range of -25 F to 50 F.    "},
      {25, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The lower section's share of 0.95 is over the limit of 0.9.
         a.m_antiSweatUseSource1 = 1;
         a.m_antiSweatLowerFraction = "0.95";
       },
       6, "   Fraction of anti-sweat heat leak into a cabinet section exceeds 0.9    "},
      {27, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_desuperheatZones = "0"; }, 12,
       "   The number of zones in the condenser vapor region must be in the range from 1 to 10   "
       " "},
      {29, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_tempMediumCompartment = "-10"; }, 4,
       "   The fresh food section temperature must be higher than the freezer temperature    "},
      {30, CabinetType::uprightInteriorCoil,
       [](CAnalysisApp& a) {
         // The order matters: ColdWallType2 sets the back layout to 4, none, and
         // BackDoorsLikeFront then sets it to 0. Swapped, the model would end without back doors
         // and check 30 would have nothing to refuse.
         ColdWallType2(a);
         BackDoorsLikeFront(a);
       },
       3,
       "   The upright cabinet with interior coil cannot have a back door with a cold wall "
       "evaporator   "},
      {31, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_gasketHeatLower = "0"; }, 3,
       "   The door thermal break heat leak or the gasket heat leak is invalid    "},
      {32, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_evapTubeWall = "0"; }, 8,
       "   One or more evaporator parameters has value 0    "},
      {33, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The fraction of 1.5 is tried with the air side and fin type both set to 0, so the case
         // does not depend on what the sample has there.
         a.m_evapUserAirSide = 0;
         a.m_evapFinType = 0;
         a.m_evapPlainFinFraction = "1.5";
       },
       8, "   Fraction of fined area of evaporator > 1    "},
      {34, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The U-value of 0.7 is above the limit of 0.6, and the layout is set so that the door is
         // one to which a glass U-value applies.
         a.m_doorLayout1 = 2;  // a full glass door
         a.m_frontGlassUValue = "0.7";
       },
       3,
       "   Door glass U-value includes indoor and outdoor heat transfer conductances, and hence "
       "must be less than 0.6    "},
      {35, CabinetType::milkCooler,
       [](CAnalysisApp& a) {
         a.m_doorLayoutBack8 = 1;
         a.m_milkDoorHeight2 = "100";
       },
       3, "   Milk cooler door too large    "},
      {36, CabinetType::milkCooler,
       [](CAnalysisApp& a) {
         // Differs from the case before in the back layout, 0 instead of 1. Here the fault is a
         // thickness that no longer matches the other door, not a door that is too large.
         a.m_doorLayoutBack8 = 0;
         a.m_milkDoorThickness2 = "9";
       },
       3, "   Front and back doors on a milk cooler must have the same properties    "},
      {39, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The half-door separation also counts in the height of a pair of half doors, so 99 may
         // set off a door size check as well. The case expects the mullion check, 99 against 1, to
         // have the last word.
         a.m_doorFlagB1 = 1;
         a.m_frontHalfDoorSeparation = "99";
         a.m_horizontalMullionHeight = "1";
       },
       3, "   The horizontal mullion height is less than the half-door separation    "},
      {40, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The same pattern across the width: the section separation of 99 also widens the row of
         // doors, and the comparison with the mullion width of 1 must be the failure that is
         // reported.
         a.m_doorFlagB2 = 1;
         a.m_frontDoorSectionSeparation = "99";
         a.m_verticalMullionWidth = "1";
       },
       3, "   The vertical mullion width is less than the door section separation    "},
      {41, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_upperFrontDoorHeight = "400"; }, 3,
       "   The upper cabinet door is too long    "},
      {42, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_upperFrontDoorHeight = "1"; }, 3,
       "   The upper cabinet door does not overlap the cabinets separating wall    "},
      {43, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_frontDoorHeight = "400"; }, 3,
       "   The lower cabinet door is too long    "},
      {44, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_frontDoorHeight = "1"; }, 3,
       "   The lower cabinet door does not overlap the cabinets separating wall    "},
      {45, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_frontDoorWidth = "400"; }, 3,
       "   The lower cabinet door is too big for the cabinet    "},
      {46, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_frontDoorWidth = "1"; }, 3,
       "   The lower cabinet door is too small for the cabinet    "},
      {47, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_upperFrontDoorWidth = "400"; }, 3,
       "   The upper cabinet door is too big for the cabinet    "},
      {48, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_upperFrontDoorWidth = "1"; }, 3,
       "   The upper cabinet door is too small for the cabinet    "},
      {49, CabinetType::overUnder, [](CAnalysisApp& a) { DoorsFillTheCabinetAndMore(a); }, 3,
       "   The upper and lower cabinet doors overlap    "},
      // No input makes it the last failing check: a later door check always follows it.
      {50, CabinetType::none, nullptr, 0,
       "   The upper and lower cabinet doors do not overlap the separating wall   "},
      {51, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_frontDoorWidth = "400"; }, 3,
       "   The door is too wide for the cabinet    "},
      {52, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_frontDoorWidth = "1"; }, 3,
       "   The door is too narrow for the cabinet    "},
      {53, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_frontDoorHeight = "400"; }, 3,
       "   The door is too long for the cabinet    "},
      {54, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_frontDoorHeight = "1"; }, 3,
       "   The door is too short for the cabinet    "},
      {55, CabinetType::bottleCooler, [](CAnalysisApp& a) { a.m_doorFrameWidth = "0"; }, 3,
       "   The door flange width must be greater than the side wall thickness    "},
      {57, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_uprightSuperheat = "20"; }, 8,
       "   The specified superheat is greater than 15 F.  Superheat is measured at evaporator "
       "exit.    "},
      {59, CabinetType::milkCooler,
       [](CAnalysisApp& a) {
         // This case and the next set the same two inputs to opposite values. The pair 0 and 1
         // gives code 59, the pair 1 and 0 gives code 60, so both contradictions between cabinet
         // and evaporator are covered.
         a.m_coldWallCabinet = 0;
         a.m_evapArrangementMilk = 1;
       },
       2, "   A cold wall evaporator and evaporator housing cannot both be specified.    "},
      {60, CabinetType::milkCooler,
       [](CAnalysisApp& a) {
         a.m_coldWallCabinet = 1;
         a.m_evapArrangementMilk = 0;
       },
       2, "   A milk cooler with forced air evaporator must have an evaporator housing.     "},
      {61, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_maxIterations = -1; }, 12,
       "   A number of tubes, rows, circuits, wires, legs, channels, slits, openings or iterations "
       "is negative or greater than 10000    "},
      {62, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The interval of 0.1 hr is 0.1 x 60 = 6 min, so an on-time of 60 min is far over it. The
         // two inputs are in different units, and the check has to convert before comparing.
         a.m_manualDefrost = 1;
         a.m_defrostInterval = "0.1";
         a.m_defrostHeaterOnTime = "60";
       },
       5,
       "   The defrost heater on-time (min) must be between 0 and the defrost time interval (hr) "
       "x 60.    "},
      {63, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_accessoryOutside = "-100"; },
       5, "   An accessory energy use (W) is negative; it must be 0 or more.    "},
      {64, CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         // The defrost cases set this flag themselves, so that they do not hang on the sample's
         // own defrost setting.
         a.m_manualDefrost = 1;
         a.m_defrostHeaterPower = "-450";
       },
       5, "   The defrost power (W) is negative; it must be 0 or more.    "},
      // Cycle types that no door offers, set on the model directly: the engine would run -1 as
      // one loop and 10 on the over / under model without its upper loop.
      {65, CabinetType::uprightCoilHousing, [](CAnalysisApp& a) { a.m_cycleType = -1; }, 7,
       "   The cycle type is neither single evaporator nor dual loop.  Please confirm the cycle "
       "parameters.    "},
      {65, CabinetType::overUnder, [](CAnalysisApp& a) { a.m_cycleType = 10; }, 7,
       "   The cycle type is neither single evaporator nor dual loop.  Please confirm the cycle "
       "parameters.    "},
      {65, CabinetType::bottleCooler, [](CAnalysisApp& a) { a.m_cycleType = 2; }, 7,
       "   The cycle type is neither single evaporator nor dual loop.  Please confirm the cycle "
       "parameters.    "},
  };
  return cases;
}

// A sample model of a cabinet type, converted and with its loads computed, as before the checks.
class InputChecksTest : public ::testing::Test {
 protected:
  // Reads the sample files one after another into the application object until one has the wanted
  // type, so a match leaves that file's model in place. The order of a directory listing is
  // unspecified, so nothing may rely on which sample of a type is found first. FAIL returns from
  // this function only; the calling test carries on after it.
  void Open(int type) {
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
      CArchive ar(entry.path());
      // The type is looked at only after a successful read, so a file that cannot be read is
      // passed over even if the object still holds the wanted type from before.
      if (ReadInputFile(ar, App()).Succeeded() && App().m_nCabinetType == type) return;
    }
    FAIL() << "no sample of type " << type;
  }
  // PrepareModel turns the typed text into the values of doc and loads, and the checks read those
  // next to the application object, so it must run first. Calling this again after another edit
  // judges the new inputs, which several tests do without reopening the sample.
  InputCheckOutcome Check() {
    PrepareModel(doc, loads, App().m_nCabinetType);
    return RunInputChecks(App(), doc, loads);
  }
  // GoogleTest builds a new fixture for each test, so doc and loads start afresh there, but within
  // one test they are reused by every Check.
  CCycleDoc doc{kSourceDataFolder / "Refrigerants.txt"};
  CCabinetLoads loads;
};

// The ground for the other tests: a sample that failed a check by itself could put its own code in
// place of the one a spoiled input should give. The loop counts through the type numbers, so it
// covers the types between the first and last named here.
TEST_F(InputChecksTest, EverySamplePassesEveryCheck) {
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    Open(type);
    const InputCheckOutcome outcome = Check();
    EXPECT_FALSE(outcome.Failed()) << "type " << type << " code " << outcome.code;
  }
}

TEST_F(InputChecksTest, EveryCodeHasItsInputSectionAndExactMessage) {
  for (const CheckCase& c : CheckCases()) {
    // Compared before the null test below, so that code 50, which no input can bring out, still
    // has its wording held.
    EXPECT_EQ(InputCheckMessage(c.code), c.message) << "code " << c.code;
    if (!c.spoil) continue;
    // Reopened for each case so that the inputs spoiled by the case before are replaced by the
    // sample's.
    Open(c.type);
    c.spoil(App());
    const InputCheckOutcome outcome = Check();
    EXPECT_EQ(outcome.code, c.code) << "code " << c.code << " type " << c.type;
    EXPECT_EQ(outcome.section, c.section) << "code " << c.code << " type " << c.type;
  }
}

// The back bar's compartment does not cut into the cabinet: the run reads no dividing walls,
// so none of 0 is refused.
TEST_F(InputChecksTest, ZeroDividingWallsAreRefusedOnlyWhereTheRunReadsThem) {
  for (const int type : {CabinetType::backBar, CabinetType::worktop, CabinetType::baseModel}) {
    Open(type);
    App().m_dividingWallThickness2 = "0";
    // Code 0 is the outcome with no failed check. The table reaches code 15 through
    // m_dividingWallThickness; here it is the second thickness that is 0.
    EXPECT_EQ(Check().code, type == CabinetType::backBar ? 0 : 15) << "type " << type;
  }
}

// Each of the three faults fails alone in the table: humidity gives 22 in section 3, room air 23
// in section 4, the capacity multiplier 10 in section 10. Together they must give 23 and section
// 4. Last therefore means last in running order, not the highest section number.
TEST_F(InputChecksTest, OfSeveralFaultsTheLastCheckSpeaksAndTheLastSectionOpens) {
  Open(CabinetType::uprightCoilHousing);
  App().m_roomHumidity = "95";
  App().m_tempRoomAir = "120";
  App().m_capacityMult = "2";
  const InputCheckOutcome outcome = Check();
  EXPECT_EQ(outcome.code, 23);
  EXPECT_EQ(outcome.section, 4);
}

// A one-section cabinet whose doors fit: 2 door sections of 23 in with 1 in between in a cabinet
// 50 in wide with 2 in side walls, 76 in high doors in 80 in less 3 in walls top and bottom; no
// back doors.
void FittingUpright(CAnalysisApp& a) {
  // Every figure sits inside its range: the width is 2 x 23 + 1 = 47 in, between 50 - 2 x 2 = 46
  // and 50, and the height of 76 in lies between 80 - 3 - 3 = 74 and 80. Callers change single
  // values afterwards, so the wanted fault is the only one among the front doors.
  a.m_cabinetHeight = "80";
  a.m_cabinetWidth = "50";
  a.m_cabTopThickness = "3";
  a.m_cabBottomThickness = "3";
  a.m_cabSideThickness = "2";
  a.m_doorSections = 2;
  a.m_frontDoorWidth = "23";
  a.m_frontDoorSectionSeparation = "1";
  a.m_frontDoorHeight = "76";
  // Kept below the mullion height of 2, so that a case that turns on half doors does not meet
  // check 39 too.
  a.m_frontHalfDoorSeparation = "1";
  a.m_horizontalMullionHeight = "2";
  a.m_doorFlagB1 = 0;
  a.m_doorFlagB2 = 0;
  a.m_doorLayoutBack1 = 4;
}

// An input that fails a door check together with the complete message expected for it, including
// the figures and the places where they are typed.
struct FigureCase {
  const char* what;
  int type;
  void (*spoil)(CAnalysisApp&);
  int code;
  // Counted from 0 within the Doors sheet; the case on the upper section expects 1.
  int page;
  // The first line is the fixed text of the code, the second the comparison with its numbers, and
  // the rest name one figure each.
  std::vector<std::string> lines;  // the message line by line, worked out by hand
};

// Splits at each \r\n and drops the break itself. Text without a break comes back as one line, and
// an empty text as one empty line, so the result always has at least one element.
std::vector<std::string> MessageLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // The search resumes two characters past the break: for "a\r\nb" it finds 1, stores "a", moves
  // to 3, finds no more and leaves "b" for the push after the loop.
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  lines.push_back(text.substr(at));
  return lines;
}

// A door check tells in figures what it compared and where each figure is typed, and the page of
// the Doors sheet that holds the box to change.
TEST_F(InputChecksTest, DoorChecksTellTheirFiguresAndThePageOfTheBox) {
  const std::vector<FigureCase> cases = {
      {"half doors taller than the cabinet", CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         FittingUpright(a);
         // Turns the typed height into that of one half door. A half of 40 in is well under 80,
         // but the pair with its gap is 2 x 40 + 1 = 81, one inch too tall.
         a.m_doorFlagB1 = 1;
         a.m_frontDoorHeight = "40";
       },
       53, 0,
       {"   The door is too long for the cabinet    ",
        "   The front doors are 2 x 40 + 1 = 81 in high; the cabinet has 80 in for them.   ",
        "   half door height: 40 in (Doors, column \"Front doors\", \"Average door height (in)\")   ",
        "   half-door separation: 1 in (Doors, column \"Front doors\", \"Average half-door separation "
        "(in)\")   ",
        "   cabinet height: 80 in (Cabinet Design, \"Height of insulated cabinet  (in)\")   "}},
      {"back doors narrower than the cabinet less its side walls",
       CabinetType::uprightCoilHousing,
       [](CAnalysisApp& a) {
         FittingUpright(a);
         // Brings back the back doors that FittingUpright removed. Their height of 75 in is within
         // 74 to 80, so only the width of 41 in, short of 46, is at fault.
         a.m_doorLayoutBack1 = 0;
         a.m_doorFlagB3 = 0;
         a.m_backDoorHeight = "75";
         a.m_backDoorWidth = "20";
         a.m_backDoorSectionSeparation = "1";
       },
       52, 0,
       {"   The door is too narrow for the cabinet    ",
        "   The back doors are 2 x 20 + 1 = 41 in wide; they must cover at least 50 - 2 x 2 = 46 "
        "in.   ",
        "   door sections: 2 (Cabinet Design, \"Number of door / drawer sections (-)\")   ",
        "   door width: 20 in (Doors, column \"Back doors\", \"Average door width (in)\")   ",
        "   door section separation: 1 in (Doors, column \"Back doors\", \"Average door section separation "
        "(in)\")   ",
        "   cabinet width: 50 in (Cabinet Design, \"Width of insulated cabinet (in)\")   ",
        "   side wall: 2 in (Compartments, page \"Cabinet Section\", \"Side wall thickness "
        "(in)\")   "}},
      {"upper back doors taller than the upper section and the wall below it",
       CabinetType::overUnder,
       [](CAnalysisApp& a) {
         // The limit is the upper section plus the wall beneath it, 40 + 3 = 43 in, and the back
         // doors are 45. The sizes are typed here because the expected lines quote them.
         a.m_topDistance = "40";
         a.m_mullionWallThickness = "3";
         a.m_upperTopThickness = "3";
         a.m_doorFlagC1 = 0;
         a.m_doorFlagC2 = 0;
         a.m_doorLayoutExtra2 = 0;
         a.m_upperBackDoorHeight = "45";
       },
       41, 1,
       {"   The upper cabinet door is too long    ",
        "   The upper back doors are 45 in high; the upper section and the separating wall have "
        "40 + 3 = 43 in.   ",
        "   door height: 45 in (Doors, page \"Upper Section\", column \"Back doors\", \"Average door height "
        "(in)\")   ",
        "   height of upper section: 40 in (Compartments, page \"Cabinet Separator\", \"Height of upper "
        "section (in)\")   ",
        "   separating wall: 3 in (Compartments, page \"Cabinet Separator\", \"Separating wall thickness "
        "(in)\")   "}},
      {"sliding door frame narrower than the side wall", CabinetType::bottleCooler,
       [](CAnalysisApp& a) {
         // The frame of 1 in is compared with the side wall of 2 in, and both have to be fixed
         // here to match the figures in the message.
         a.m_doorFrameWidth = "1";
         a.m_cabSideThickness = "2";
       },
       55, 0,
       {"   The door flange width must be greater than the side wall thickness    ",
        "   The door frame is 1 in wide; the side wall is 2 in thick.   ",
        "   door frame width: 1 in (Doors, \"Door frame width (in)\")   ",
        "   side wall thickness: 2 in (Compartments, page \"Cabinet Section\", \"Side wall "
        "thickness (in)\")   "}},
  };
  for (const FigureCase& c : cases) {
    // Adds the case's description to any failure in this round, since the checks below do not name
    // the case themselves.
    SCOPED_TRACE(c.what);
    Open(c.type);
    c.spoil(App());
    const InputCheckOutcome outcome = Check();
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.section, 3);
    EXPECT_EQ(outcome.page, c.page);
    // Compares the lists whole, so a missing, extra or reordered line fails as well as a wrong
    // figure.
    EXPECT_EQ(MessageLines(outcome.message), c.lines);
  }
}

// The door checks read the sizes as the run does. Doors of "25,5" in with " 0,5" in between are
// 2 x 25.5 + 0.5 = 51.5 in wide, too wide for the cabinet's 50 in, and a cabinet "8,0e1" in
// high holds doors of 76 in; a reader that stopped at the comma would see 2 x 25 + 0 = 50 in,
// which fits, and a cabinet 8 in high.
TEST_F(InputChecksTest, DoorChecksJudgeTheSizesTheRunTakes) {
  Open(CabinetType::uprightCoilHousing);
  FittingUpright(App());
  App().m_cabinetHeight = "8,0e1";
  App().m_frontDoorWidth = "25,5";
  App().m_frontDoorSectionSeparation = " 0,5";
  const InputCheckOutcome outcome = Check();
  EXPECT_EQ(outcome.code, 51);
  // Index 1 is the line with the comparison. With at(), a message of a single line throws and
  // fails the test instead of reading past the end.
  EXPECT_EQ(MessageLines(outcome.message).at(1),
            "   The front doors are 2 x 25.5 + 0.5 = 51.5 in wide; the cabinet has 50 in for "
            "them.   ");
  // The document holds metres, at 0.0254 m to the inch. These two lines tie the check to the run:
  // 25,5 has to arrive as 25.5 in and 8,0e1 as 80 in.
  EXPECT_DOUBLE_EQ(doc.m_frontDoorWidthM, 25.5 * 0.0254);
  EXPECT_DOUBLE_EQ(doc.m_cabinetHeightM, 80 * 0.0254);

  App().m_frontDoorWidth = "24,5";  // 2 x 24.5 + 0.5 = 49.5 in, between 50 - 2 x 2 and 50 in
  EXPECT_FALSE(Check().Failed());
}

// A later check's message stands alone: the figures and the page belong to the door check.
TEST_F(InputChecksTest, ALaterCheckTellsNoDoorFigures) {
  Open(CabinetType::overUnder);
  App().m_upperFrontDoorHeight = "1";
  // Makes sure the upper door fault really sets page 1 first; without it the 0 expected below
  // would prove nothing.
  ASSERT_EQ(Check().page, 1);
  // The door fault is still in the model, so two checks now fail. Humidity wins although its code
  // 22 is lower than the 42 of the door, which shows that the codes are not numbered in running
  // order.
  App().m_roomHumidity = "95";
  const InputCheckOutcome outcome = Check();
  EXPECT_EQ(outcome.code, 22);
  EXPECT_EQ(outcome.section, 3);
  EXPECT_EQ(outcome.page, 0);
  // Equality with the bare text of the code shows that no figure lines from the door check were
  // carried over.
  EXPECT_EQ(outcome.message, InputCheckMessage(22));
}

// The limits themselves are allowed. The table of codes holds the other side, for example 1.01 for
// the interchanger, 95 for the humidity and 2 for the capacity multiplier.
TEST_F(InputChecksTest, BoundsPassAsWritten) {
  struct Case {
    const char* what;
    std::function<void(CAnalysisApp&)> set;
  };
  const std::vector<Case> cases = {
      {"interchanger 1.0", [](CAnalysisApp& a) { a.m_ihxEffectiveness = "1.0"; }},
      {"humidity 90 %", [](CAnalysisApp& a) { a.m_roomHumidity = "90"; }},
      {"capacity factor 1.75", [](CAnalysisApp& a) { a.m_capacityMult = "1.75"; }},
      {"capacity factor 0.25", [](CAnalysisApp& a) { a.m_capacityMult = "0.25"; }},
      {"defrost heater on for its whole interval",
       [](CAnalysisApp& a) {
         // An interval of 1 hr is 60 min, equal to the on-time, and a heater power of 0 is the
         // lowest value allowed, so two limits are tried at once.
         a.m_manualDefrost = 1;
         a.m_defrostInterval = "1";
         a.m_defrostHeaterOnTime = "60";
         a.m_defrostHeaterPower = "0";
       }},
  };
  for (const Case& c : cases) {
    // A fresh sample for each bound, so that one value on its limit is judged without those set
    // before it.
    Open(CabinetType::uprightCoilHousing);
    c.set(App());
    EXPECT_FALSE(Check().Failed()) << c.what;
  }
}

}  // namespace
