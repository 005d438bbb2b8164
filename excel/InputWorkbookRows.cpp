/*
 * Builds the table that says what stands on which row of the input workbook, for which cabinet
 * types, in what form and within what limits, and answers questions about it. A chain of functions
 * adds entries through a Builder to one shared vector; BuildRows runs them in turn, and InputRows
 * keeps the result from its first call on. Several entries may share a row, because cabinet types
 * differ or because the choices of a run decide which input counts, so a row number alone does not
 * identify an input. BlankLabel merges the labels of such entries, while RowCarries and RowJudged
 * test one entry against a run. SectionTitles is a separate list whose row numbers have to be kept
 * in step with the table by hand.
 */
#include "excel/InputWorkbookRows.h"

#include <algorithm>
#include <initializer_list>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputCountLimits.h"
#include "core/InputTable.h"
#include "excel/InputWorkbookLayout.h"

namespace inputbook {

namespace {

namespace T = CabinetType;
using namespace typeset;

// Both limits belong to the range: Whole(1, 1) admits just 1, and Whole(0, 1) admits 0 and 1. With
// optional left false, an empty cell is not among the accepted values.
constexpr Domain Whole(int min, int max, bool optional = false) {
  return {Domain::Whole, min, max, optional};
}
// Flags and codes a writer leaves empty where they are clear or do not apply.
constexpr Domain OptionalCode(int min, int max) { return Whole(min, max, true); }
// Default for Integer rows. Zero is accepted, but unlike kFlag the domain is not optional, so a
// count that may stay empty needs a domain of its own.
constexpr Domain kCount = Whole(0, kMaxInputCount);
constexpr Domain kFlag = OptionalCode(0, 1);
constexpr Domain kName = {Domain::Name};
// Used for the thermal break and gasket heat leaks and for the anti-sweat fractions of rows 170
// and 172. The glass-door anti-sweat fractions do not use it and keep the default domain of Text.
constexpr Domain kCalculated = {Domain::NumberOrCalculated};
// A row that holds a choice takes exactly the codes its input takes.
Domain CodesOf(Input id, bool optional = false) {
  // Taking the limits from the input's own definition keeps one source for them: widening an
  // input's codes there widens the workbook row as well, with no second edit here.
  const InputCode& code = RowOf(id).code;
  return Whole(code.min, code.max, optional);
}

// Appends entries in call order and never sorts or checks for duplicates. Two calls with the same
// row and types simply give two entries, which the fin and anti-sweat rows rely on.
class Builder {
 public:
  // Holds a reference, so the vector must outlive the Builder. BuildRows sees to this by declaring
  // the vector first.
  explicit Builder(std::vector<InputRow>& rows) : m_rows(rows) {}

  // The label is kept as a bare pointer, so it must point to text that lives as long as the table,
  // such as a string literal or a static array. A null label means that the wording comes from
  // another entry on the same row.
  void Text(int row, unsigned types, const char* label, Input input, bool upper = false,
            Domain domain = {}) {
    // The members are filled by position: row, types, form, label, input, upper, twin, domain, and
    // last the input that the row follows. Inserting a member in the middle of InputRow shifts the
    // meaning of these lists.
    m_rows.push_back({row, types, Form::Text, label, input, upper, std::nullopt, domain});
  }
  void Integer(int row, unsigned types, const char* label, Input input, bool upper = false,
               Domain domain = kCount) {
    m_rows.push_back({row, types, Form::Integer, label, input, upper, std::nullopt, domain});
  }
  // Has no domain parameter: a flag takes 0, 1 or an empty cell. A yes-or-no value that must be
  // filled in goes through Integer with Whole(0, 1), as the wire-side row of the condenser does.
  void Flag(int row, unsigned types, const char* label, Input input) {
    m_rows.push_back({row, types, Form::Flag, label, input, false, std::nullopt, kFlag});
  }
  // Differs from Flag in nothing but the form stored in the entry; the domain and the other
  // members are the same.
  void FlagBoth(int row, unsigned types, const char* label, Input input) {
    m_rows.push_back({row, types, Form::FlagBoth, label, input, false, std::nullopt, kFlag});
  }
  // Stores no input, so RowCarries and RowJudged both return false for these entries. Code that
  // reads or writes such a row has to recognise it by its number, which is why the calls pass a
  // kRow constant rather than a plain number.
  void Code(int row, unsigned types, const char* label, Domain domain, bool upper = false) {
    m_rows.push_back(
        {row, types, Form::Code, label, std::nullopt, upper, std::nullopt, domain});
  }
  // A fan's motor efficiency, shown with the fan's power.
  void Efficiency(int row, unsigned types, Input efficiency, Input power, bool upper = false) {
    // The last member makes the row follow the fan's power: RowCarries asks whether the run reads
    // the power, while RowJudged still asks about the efficiency itself. The label is fixed here,
    // so the lower, upper and condenser fans share one wording.
    m_rows.push_back({row, types, Form::Text, "Fan motor efficiency (0-1)", efficiency, upper,
                      std::nullopt, {}, power});
  }
  // One cell that belongs to two inputs. The entry applies to all types and leaves the domain and
  // the followed input at their defaults; RowCarries and RowJudged look at the first input and not
  // at the twin.
  void Twin(int row, const char* label, Input input, Input twin) {
    m_rows.push_back({row, kAllTypes, Form::Text, label, input, false, twin});
  }

 private:
  std::vector<InputRow>& m_rows;
};

void Header(Builder& b) {
  b.Code(kRowDate, kAllTypes, "Written on", kName);
  // The fifth member of the domain limits the length of the text; the two zeros and the false
  // before it merely fill the places of the range and the optional mark.
  b.Text(kRowModelName, kAllTypes, "Cabinet model number", Input::strFileTitle,
         false, {Domain::Name, 0, 0, false, kMaxModelNumberLength});
  // The domain comes from the input's own codes and is not optional, so an empty cell is not
  // accepted for the type. The types mask of the other entries depends on this value.
  b.Integer(kRowCabinetType, kAllTypes, "Cabinet type (1-9)", Input::nCabinetType,
            false, CodesOf(Input::nCabinetType));
  b.Code(kRowCabinetTypeName, kAllTypes, "Cabinet type name", kName);
  // Five consecutive rows form one description. Only the first has a label; the other four carry
  // an empty string, which BlankLabel skips, so it returns an empty text for them.
  for (int line = 0; line < 5; ++line)
    b.Code(kRowDescriptionFirst + line, kAllTypes, line == 0 ? "Description, line by line" : "",
           {Domain::Name, 0, 0, false, kMaxDescriptionLength});
}

void Cabinet(Builder& b) {
  b.Text(16, kAllTypes, "Height of insulated cabinet (in)", Input::cabinetHeight);
  b.Text(17, kAllTypes, "Width of insulated cabinet (in)", Input::cabinetWidth);
  b.Text(18, kAllTypes, "Depth of insulated cabinet (in)", Input::cabinetDepth);
  // As many sections as the cabinet page lets each type have.
  const char* const sections = "Number of door / drawer sections (-)";
  // Types are bits in a mask, so sets are joined with | and several groups can share one entry.
  const unsigned upToThree =
      TypeSet({T::uprightCoilHousing, T::uprightInteriorCoil, T::rollInCoilHousing, T::worktop}) |
      kBottle;
  // Row 19 has four entries for the same input because the permitted range depends on the type: 3
  // sections pass for a worktop, 1 fails for a back bar, 4 passes for the base model alone, and
  // milk and dual cabinets take exactly 1. The later entries have null labels and lean on this one
  // for the wording; removing it would leave the row without a label.
  b.Integer(19, upToThree, sections, Input::doorSections, false, Whole(1, 3));
  b.Integer(19, kBackBar, nullptr, Input::doorSections, false, Whole(2, 3));
  b.Integer(19, kBaseModel, nullptr, Input::doorSections, false, Whole(1, 4));
  b.Integer(19, kMilk | kDual, nullptr, Input::doorSections, false, Whole(1, 1));
  b.Text(21, kAllTypes, "Exterior material thickness (in)", Input::exteriorThickness);
  b.Text(22, kAllTypes, "Exterior material conductivity (Btu/hr-ft-F)",
         Input::exteriorConductivity);
  b.Text(23, kAllTypes, "Inner material thickness (in)", Input::innerThickness);
  b.Text(24, kAllTypes, "Inner material conductivity (Btu/hr-ft-F)", Input::innerConductivity);

  // Milk coolers share the housing rows 29 and 30 with the two coil-housing types, but rows 31 and
  // kRowHousingGiven are theirs alone.
  const unsigned housed = TypeSet({T::uprightCoilHousing, T::rollInCoilHousing}) | kMilk;
  // Row 31 is added before 29 and 30: the table is not in row order, so code that walks it must
  // not expect rising row numbers.
  b.Text(31, kMilk, "Fraction of top covered by panels (-)", Input::housingTopFraction);
  b.Code(kRowHousingGiven, kMilk, "Milk cooler: housing area given (1) or calculated",
         kFlag);
  b.Text(kRowHousingArea, housed, "Exterior surface area of housing (ft2)",
         Input::housingArea);
  b.Text(29, housed, "Housing insulation thickness (in)", Input::housingThickness);
  b.Text(30, housed, "Housing insulation resistivity (hr-ft2-F/Btu-in)",
         Input::housingResistivity);

  // Back bars have a compartment height and width but no dividing walls, so they are left out here
  // and joined in for the compartment rows below.
  const unsigned divided = kBottle | TypeSet({T::worktop}) | kBaseModel;
  const unsigned compartment = kBackBar | divided;
  b.Text(34, compartment, "Height of compartment (in)", Input::compartmentHeight);
  b.Text(35, divided, "   Dividing wall thickness (in)", Input::dividingWallThickness);
  b.Text(36, compartment, "Width of compartment (in)", Input::compartmentWidth);
  b.Text(37, divided, "   Dividing wall thickness (in)",
         Input::dividingWallThickness2);
  b.Text(38, kMilk, "Fraction of bottom wall over compartment", Input::bottomOverCompartment);
  b.Text(40, kAllTypes, "Storage volume, only or lower section (cu-ft)", Input::storageVolume);
  b.Text(41, kDual, "Storage volume, upper section (cu-ft)", Input::storageVolumeUpper);
}

void Walls(Builder& b) {
  // The four groups reuse rows 43 to 58 with inputs of their own. Row 47, for instance, stands for
  // cabBottomThickness, bottleBottomThickness or lowerBottomThickness depending on the type, under
  // the single label of its first entry.
  const unsigned box = kSingleBox;
  const unsigned bottle = kBottle;
  const unsigned milk = kMilk;
  // The same input can also stand on different rows: cabTopThickness is on row 43 for milk coolers
  // and on row 44 for box and bottle types. Looking up the row of an input therefore needs the
  // cabinet type too.
  b.Text(43, milk, "Top lid thickness (in)", Input::cabTopThickness);
  b.Text(44, box | bottle, "Top wall thickness (in)", Input::cabTopThickness);
  b.Text(45, box | bottle | milk, "Side wall thickness (in)", Input::cabSideThickness);
  b.Text(45, kDual, nullptr, Input::lowerSideThickness);
  b.Text(46, box, "Back wall thickness (in)", Input::cabBackThickness);
  b.Text(46, kDual, nullptr, Input::lowerBackThickness);
  b.Text(47, box | milk, "Bottom wall thickness (in)", Input::cabBottomThickness);
  b.Text(47, bottle, nullptr, Input::bottleBottomThickness);
  b.Text(47, kDual, nullptr, Input::lowerBottomThickness);
  // Milk coolers give the front and back walls as one thickness and keep it in cabBackThickness,
  // which box types have on row 46.
  b.Text(48, milk, "Front and back wall thickness (in)", Input::cabBackThickness);
  b.Text(49, bottle, "Fraction of top area insulated (-)", Input::bottleTopInsulatedFraction);
  b.Text(50, box | bottle | milk, "Resistivity (hr-ft2-F/Btu-in)", Input::wallResistivity);
  b.Text(50, kDual, nullptr, Input::lowerResistivity);
  b.Text(52, kDual, "Upper section top wall thickness (in)", Input::upperTopThickness);
  b.Text(53, kDual, "Upper section side wall thickness (in)", Input::upperSideThickness);
  b.Text(54, kDual, "Upper section back wall thickness (in)", Input::upperBackThickness);
  b.Text(55, kDual, "Upper section resistivity (hr-ft2-F/Btu-in)", Input::upperResistivity);
  b.Text(57, box | bottle | milk, "Cabinet penetration heat (Btu/hr)",
         Input::cabPenetrationHeat);
  b.Text(57, kDual, nullptr, Input::lowerPenetrationHeat);
  b.Text(58, kDual, "Upper section penetration heat (Btu/hr)", Input::upperPenetrationHeat);
  b.Text(60, kDual, "Separating wall: distance to outside top surface (in)",
         Input::topDistance);
  b.Text(61, kDual, "Separating wall: average thickness (in)", Input::mullionWallThickness);
  b.Text(62, kDual, "Separating wall: resistivity (hr-ft2-F/Btu-in)",
         Input::mullionWallResistivity);
}

void Doors(Builder& b) {
  // The door kind is spread over several cells, glass or solid, half or full, present or not.
  // These entries name no input, so turning the flags into a door kind and back is work for the
  // code that reads and writes the rows.
  b.Code(kRowFrontGlass, kAllTypes, "Front doors glass (1) or solid (0)", kFlag);
  b.Code(kRowFrontHalf, kAllTypes, "Front doors half (1) or full (0)", kFlag);
  b.Code(kRowBackDoors, kAllTypes, "Back doors (1) or none (0)", kFlag);
  b.Code(kRowBackGlass, kAllTypes, "Back doors glass (1) or solid (0)", kFlag);
  b.Code(kRowBackHalf, kAllTypes, "Back doors half (1) or full (0)", kFlag);
  b.Code(kRowUpperFrontGlass, kDual, "Upper front doors glass (1) or solid (0)", kFlag);
  b.Code(kRowUpperFrontHalf, kDual, "Upper front doors half (1) or full (0)", kFlag);
  b.Code(kRowUpperBackDoors, kDual, "Upper back doors (1) or none (0)", kFlag);
  b.Code(kRowUpperBackGlass, kDual, "Upper back doors glass (1) or solid (0)", kFlag);
  b.Code(kRowUpperBackHalf, kDual, "Upper back doors half (1) or full (0)", kFlag);

  // Rows 67 to 74 and 80 to 87 are laid out for hinged doors. Bottle and milk coolers claim some
  // of the same row numbers further down with inputs of their own, so a change of row here has to
  // be checked against those entries.
  const unsigned h = kHinged;
  b.Text(67, h, "Front door height (in)", Input::frontDoorHeight);
  b.Text(68, h, "Front door width (in)", Input::frontDoorWidth);
  b.Text(69, h, "Front door section separation (in)",
         Input::frontDoorSectionSeparation);
  b.Text(70, h, "Front half-door separation (in)", Input::frontHalfDoorSeparation);
  b.Text(71, h, "Front average door thickness (in)", Input::frontDoorThickness);
  b.Text(72, h, "Front solid door resistivity (hr-ft2-F/Btu-in)",
         Input::frontDoorResistivity);
  b.Text(73, h, "Front glass-pack U-value (Btu/hr-ft2-F)",
         Input::frontGlassUValue);
  b.Text(74, h, "Front glass door frame width (in)", Input::frontFrameWidth);
  b.Text(80, h, "Back door height (in)", Input::backDoorHeight);
  b.Text(81, h, "Back door width (in)", Input::backDoorWidth);
  b.Text(82, h, "Back door section separation (in)",
         Input::backDoorSectionSeparation);
  b.Text(83, h, "Back half-door separation (in)", Input::backHalfDoorSeparation);
  b.Text(84, h, "Back average door thickness (in)", Input::backDoorThickness);
  b.Text(85, h, "Back solid door resistivity (hr-ft2-F/Btu-in)",
         Input::backDoorResistivity);
  b.Text(86, h, "Back glass-pack U-value (Btu/hr-ft2-F)", Input::backGlassUValue);
  b.Text(87, h, "Back glass door frame width (in)", Input::backFrameWidth);

  const unsigned t7 = kBaseModel;
  b.Text(110, t7, "Door over compressor compartment: height (in)",
         Input::overDoorHeight);
  b.Text(111, t7, "Door over compressor compartment: width (in)",
         Input::overDoorWidth);
  b.Text(112, t7, "Door over compressor compartment: face mullion (in)",
         Input::overDoorFaceMullion);

  b.Text(91, kDual, "Upper front door height (in)", Input::upperFrontDoorHeight);
  b.Text(92, kDual, "Upper front door width (in)", Input::upperFrontDoorWidth);
  b.Text(93, kDual, "Upper front half-door separation (in)",
         Input::upperFrontHalfSeparation);
  b.Text(94, kDual, "Upper front average door thickness (in)",
         Input::upperFrontDoorThickness);
  b.Text(95, kDual, "Upper front solid door resistivity (hr-ft2-F/Btu-in)",
         Input::upperFrontDoorResistivity);
  b.Text(96, kDual, "Upper front glass-pack U-value (Btu/hr-ft2-F)",
         Input::upperFrontGlassUValue);
  b.Text(97, kDual, "Upper front glass door frame width (in)",
         Input::upperFrontFrameWidth);
  b.Text(102, kDual, "Upper back door height (in)",
         Input::upperBackDoorHeight);
  b.Text(103, kDual, "Upper back door width (in)", Input::upperBackDoorWidth);
  b.Text(104, kDual, "Upper back half-door separation (in)",
         Input::upperBackHalfSeparation);
  b.Text(105, kDual, "Upper back average door thickness (in)",
         Input::upperBackDoorThickness);
  b.Text(106, kDual, "Upper back solid door resistivity (hr-ft2-F/Btu-in)",
         Input::upperBackDoorResistivity);
  b.Text(107, kDual, "Upper back glass-pack U-value (Btu/hr-ft2-F)",
         Input::upperBackGlassUValue);
  b.Text(108, kDual, "Upper back glass door frame width (in)",
         Input::upperBackFrameWidth);

  // These labels name the bottle cooler because they share rows with the hinged doors.
  // BlankLabel(71) yields "Front average door thickness (in) / Bottle cooler: door thickness (in)
  // / Milk cooler: front door thickness (in)", which would be ambiguous without the prefixes.
  const unsigned bottle = kBottle;
  b.Text(69, bottle, "Bottle cooler: door separation (in)",
         Input::bottleDoorSeparation);
  b.Text(71, bottle, "Bottle cooler: door thickness (in)",
         Input::bottleDoorThickness);
  b.Text(72, bottle, "Bottle cooler: door resistivity (hr-ft2-F/Btu-in)",
         Input::bottleDoorResistivity);
  b.Text(73, bottle, "Bottle cooler: glass-pack U-value (Btu/hr-ft2-F)",
         Input::bottleGlassUValue);
  b.Text(74, bottle, "Bottle cooler: door frame width (in)", Input::doorFrameWidth);
  b.Text(75, bottle, "Bottle cooler: door frame front lip (in)",
         Input::doorFrameFrontLip);

  const unsigned milk = kMilk;
  // The inputs ending in 2 belong to the front door rows and those without a digit to the back
  // door rows. Pairing them the other way round would exchange the two doors.
  b.Text(67, milk, "Milk cooler: front door height (in)", Input::milkDoorHeight2);
  b.Text(71, milk, "Milk cooler: front door thickness (in)",
         Input::milkDoorThickness2);
  b.Text(72, milk, "Milk cooler: front door resistivity (hr-ft2-F/Btu-in)",
         Input::milkDoorResistivity2);
  b.Text(80, milk, "Milk cooler: back door height (in)", Input::milkDoorHeight);
  b.Text(84, milk, "Milk cooler: back door thickness (in)",
         Input::milkDoorThickness);
  b.Text(85, milk, "Milk cooler: back door resistivity (hr-ft2-F/Btu-in)",
         Input::milkDoorResistivity);

  b.Text(114, kAllTypes, "Vertical mullion width (in)",
         Input::verticalMullionWidth);
  b.Text(115, kAllTypes, "Vertical mullion thickness (in)",
         Input::verticalMullionThickness);
  b.Text(116, kAllTypes, "Horizontal mullion height (in)",
         Input::horizontalMullionHeight);
  b.Text(117, kAllTypes, "Horizontal mullion thickness (in)",
         Input::horizontalMullionThickness);
  b.Text(118, kAllTypes, "Mullion resistivity (hr-ft2-F/Btu-in)",
         Input::mullionResistivity);
}

void HeatLeakPaths(Builder& b) {
  const unsigned bottle = kBottle;
  // Rows 121 to 133 describe different parts for bottle coolers and for the rest. Bottle coolers
  // have one more breaker row, so their thermal break heat leak is on row 127, while
  // breakerHeatLower is on row 126 for other types.
  b.Text(121, bottle, "Bottle cooler: breaker thickness (in)", Input::bottleBreakerThickness);
  b.Text(122, bottle, "Bottle cooler: ledge depth (in)", Input::bottleLedgeDepth);
  b.Text(123, bottle, "Bottle cooler: support bracket thickness (in)",
         Input::bottleBracketThickness);
  b.Text(124, bottle, "Bottle cooler: support bracket height (in)",
         Input::bottleBracketHeight);
  b.Text(125, bottle, "Bottle cooler: standoff height (in)", Input::bottleStandoffHeight);
  b.Text(126, bottle, "Bottle cooler: breaker conductivity (Btu/hr-ft-F)",
         Input::bottleBreakerConductivity);
  b.Text(127, bottle, "Bottle cooler: thermal break heat leak (Btu/hr-ft-100F)",
         Input::breakerHeatLower, false, kCalculated);
  b.Text(121, kNotBottle, "Breaker cap width (in)", Input::flangeCapWidth);
  b.Text(122, kNotBottle, "Breaker thickness (in)", Input::flangeBreakerThickness);
  b.Text(123, kNotBottle, "Cap thickness (in)", Input::flangeCapThickness);
  b.Text(124, kNotBottle, "Gap between liners (in)", Input::flangeLinerGap);
  b.Text(125, kNotBottle, "Flange conductivity (Btu/hr-ft-F)", Input::flangeConductivity);
  b.Text(126, kNotBottle, "Thermal break heat leak (Btu/hr-ft-100F)", Input::breakerHeatLower,
         false, kCalculated);
  b.Text(129, kNotBottle, "Gasket face width (in)", Input::gasketFaceWidth);
  b.Text(129, bottle, "Bottle cooler: wiper total height (in)", Input::wiperTotalHeight);
  b.Text(130, kNotBottle, "Billows height (in)", Input::gasketBillowsHeight);
  b.Text(130, bottle, "Bottle cooler: wiper taper height (in)", Input::wiperTaperHeight);
  b.Text(131, kNotBottle, "Magnet height (in)", Input::gasketMagnetHeight);
  b.Text(131, bottle, "Bottle cooler: wiper taper base thickness (in)",
         Input::wiperTaperBaseThickness);
  b.Text(132, kNotBottle, "Gasket base thickness (in)", Input::gasketBaseThickness);
  b.Text(132, bottle, "Bottle cooler: wiper left taper angle (deg)",
         Input::wiperLeftTaperAngle);
  b.Text(133, kNotBottle, "Magnet conductivity (Btu/hr-ft-F)", Input::gasketMagnetConductivity);
  b.Text(133, bottle, "Bottle cooler: wiper right taper angle (deg)",
         Input::wiperRightTaperAngle);
  b.Text(134, kAllTypes, "Gasket conductivity (Btu/hr-ft-F)", Input::gasketConductivity);
  b.Text(135, kAllTypes, "Gasket heat leak (Btu/hr-ft-100F)", Input::gasketHeatLower, false,
         kCalculated);
  // Row 127 is taken twice, by bottle coolers for their breaker leak and by dual cabinets for the
  // upper section. The type masks keep the two apart, and the merged label names both.
  b.Text(127, kDual, "Upper section thermal break heat leak (Btu/hr-ft-100F)",
         Input::breakerHeatUpper, false, kCalculated);
  b.Text(136, kDual, "Upper section gasket heat leak (Btu/hr-ft-100F)",
         Input::gasketHeatUpper, false, kCalculated);
  b.Text(138, kAllTypes, "Door openings per hour (-)", Input::openingsPerHour);
  b.Text(139, kAllTypes, "Average time open (sec)", Input::openTime);
  b.Text(140, kAllTypes, "Fraction of air exchange (0-1)", Input::airExchangeFraction);
}

void TemperaturesAndHeat(Builder& b) {
  b.Text(143, kAllTypes, "Room air (F)", Input::tempRoomAir);
  b.Text(144, kAllTypes, "Room relative humidity (%)", Input::roomHumidity);
  // One temperature in the workbook stands for both the compressor compartment and the air at the
  // condenser.
  b.Twin(145, "Compressor location (F)", Input::tempCompressorCompartment, Input::tempCondenserAir);
  b.Text(146, kAllTypes, "Cabinet (F)", Input::tempLowCompartment);
  b.Text(147, kDual, "Upper compartment (F)", Input::tempMediumCompartment);

  // The defrost kind as stored: 0 manual, 1 electric, 2 cycle.
  b.Integer(kRowElectricDefrost, kAllTypes, "Electric defrost (1) or manual",
            Input::manualDefrost, false, CodesOf(Input::manualDefrost, true));
  b.Text(152, kAllTypes, "Time interval (hr)", Input::defrostInterval);
  b.Text(153, kAllTypes, "Heater on-time (min)", Input::defrostHeaterOnTime);
  b.Text(154, kAllTypes, "Defrost power (W)", Input::defrostHeaterPower);
  b.Text(156, kAllTypes, "Cycle-dependent: outside the cabinet (W)", Input::accessoryOutside2);
  b.Text(157, kAllTypes, "Cycle-dependent: inside the cabinet (W)",
         Input::accessoryInsideLower2);
  b.Text(158, kDual, "Cycle-dependent: inside the upper section (W)",
         Input::accessoryInsideUpper2);
  b.Text(160, kAllTypes, "Constant: outside the cabinet (W)", Input::accessoryOutside);
  b.Text(161, kAllTypes, "Constant: inside the cabinet (W)", Input::accessoryInsideLower);
  b.Text(162, kDual, "Constant: inside the upper section (W)", Input::accessoryInsideUpper);
  b.Text(164, kAllTypes, "Door opening dependent: inside the cabinet (W)",
         Input::accessoryInsideLower3);
  b.Text(165, kDual, "Door opening dependent: inside the upper section (W)",
         Input::accessoryInsideUpper3);

  // The source of the heat has no input in this entry, so its three codes are written out here
  // instead of being taken from an input through CodesOf.
  b.Code(kRowAntiSweatSource, kAllTypes, "Anti-sweat heat: electric (1), vapor (2) or none (0)",
         OptionalCode(0, 2));
  // Rows 169 to 172 each hold a pair of inputs for the same types, a plain one and a Cycle one.
  // The mask cannot tell them apart; RowCarries does, by asking for each whether the run reads it.
  // Code that stops at the first entry of a row may therefore pick the wrong one of the pair.
  b.Text(169, kAllTypes, "Cabinet energy rate (W)", Input::antiSweatLowerRate);
  b.Text(169, kAllTypes, nullptr, Input::antiSweatLowerCycleRate);
  b.Text(170, kAllTypes, "Fraction heat leak to cabinet (-)", Input::antiSweatLowerFraction,
         false, kCalculated);
  b.Text(170, kAllTypes, nullptr, Input::antiSweatLowerCycleFraction, false, kCalculated);
  b.Text(171, kDual, "Upper section energy rate (W)", Input::antiSweatUpperRate);
  b.Text(171, kDual, nullptr, Input::antiSweatUpperCycleRate);
  b.Text(172, kDual, "Fraction heat leak to upper section (-)", Input::antiSweatUpperFraction,
         false, kCalculated);
  b.Text(172, kDual, nullptr, Input::antiSweatUpperCycleFraction, false, kCalculated);
  b.Flag(kRowAntiSweatCycled, kAllTypes, "Cycle electric anti-sweat with compressor (1)",
         Input::antiSweatCycleWithCompressor);
  // Source4 is the front glass and Source3, on the row further down, is the back glass. The
  // numbers run against the order of the rows, so take care when copying one block to the other.
  b.FlagBoth(kRowGlassAntiSweatFront, kAllTypes, "Front glass-door anti-sweat heat (1)",
             Input::antiSweatUseSource4);
  b.Text(176, kAllTypes, "Front glass door energy (W)",
         Input::antiSweatFrontRate);
  b.Text(177, kAllTypes, "Front glass door fraction heat leak to cabinet (-)",
         Input::antiSweatFrontFraction);
  b.Text(178, kDual, "Front glass door energy: upper cabinet (W)",
         Input::antiSweatUpperFrontRate);
  b.Text(179, kDual, "Front glass door fraction heat leak to upper cabinet (-)",
         Input::antiSweatUpperFrontFraction);
  b.FlagBoth(kRowGlassAntiSweatBack, kAllTypes, "Back glass-door anti-sweat heat (1)",
             Input::antiSweatUseSource3);
  b.Text(182, kAllTypes, "Back glass door energy (W)",
         Input::antiSweatBackRate);
  b.Text(183, kAllTypes, "Back glass door fraction heat leak to cabinet (-)",
         Input::antiSweatBackFraction);
  b.Text(184, kDual, "Back glass door energy: upper cabinet (W)",
         Input::antiSweatUpperBackRate);
  b.Text(185, kDual, "Back glass door fraction heat leak to upper cabinet (-)",
         Input::antiSweatUpperBackFraction);

  b.Code(kRowRefrigerant, kAllTypes, "Refrigerant (only or lower loop)", kName);
  b.Flag(kRowCyclingLoss, kAllTypes, "Include cycling losses (1)", Input::cyclingLoss);
  b.Text(192, kAllTypes, "Compressor cycles per hour", Input::cyclesPerHour);
}

// The first tube row of the only or lower evaporator and of the upper one; the fin rows start
// ten rows below it.
void EvaporatorCoilRows(Builder& b, unsigned types, bool upper) {
  const EvaporatorCoil& c = EvaporatorCoilOf(upper);
  // The lower coil fills rows 207 to 214, its fins 217 to 222 and its given air side 224 and 225;
  // the upper coil does the same from 362, ending at 380. Rows in between, such as 215, 216 and
  // 223, get no entry. A row added here appears in both coils and must be free in both places.
  const int t = upper ? 362 : 207;
  b.Integer(t, types, "Number of refrigerant circuits (-)", c.circuits, upper);
  b.Text(t + 1, types, "Tube OD (in)", c.tubeOD, upper);
  b.Text(t + 2, types, "Tube wall thickness (in)", c.tubeWall, upper);
  b.Text(t + 3, types, "Width of tube row (in)", c.rowWidth, upper);
  b.Integer(t + 4, types, "Number of rows normal to air flow", c.rowsNormal, upper);
  b.Text(t + 5, types, "   Pitch (in)", c.pitchNormal, upper);
  b.Integer(t + 6, types, "Number of rows deep", c.rowsDeep, upper);
  b.Text(t + 7, types, "   Pitch (in)", c.pitchDeep, upper);

  const int f = t + 10;
  // The order of the labels must match the order of the inputs in c.plain, c.wavy and c.bone,
  // since one index picks both. The shorter fin kinds use the first labels of the list.
  static const char* const kFinLabels[] = {"Fin thickness (in)",
                                           "Fins per inch (-)",
                                           "Fin thermal conductivity (Btu/hr-ft-F)",
                                           "Fraction of tube width finned (-)",
                                           "Fin pattern depth, peak to valley (in)",
                                           "One-half wave length, Xf (in)"};
  // The three fin kinds overlap on the same rows. Row 217 gets three entries with one wording,
  // which BlankLabel prints once; row 221 has the pattern depth for wavy and herringbone fins, and
  // row 222 the half wave length for herringbone alone.
  for (int i = 0; i < 4; ++i) b.Text(f + i, types, kFinLabels[i], c.plain[i], upper);
  for (int i = 0; i < 5; ++i) b.Text(f + i, types, kFinLabels[i], c.wavy[i], upper);
  for (int i = 0; i < 6; ++i) b.Text(f + i, types, kFinLabels[i], c.bone[i], upper);
  b.Text(f + 7, types, "Air-side effective area (ft2)", c.userArea, upper);
  b.Text(f + 8, types, "Air-side U-value (Btu/hr-ft2-F)", c.userU, upper);
}

void Evaporator(Builder& b) {
  // Each block pairs a set of types with the inputs those types use, so one row gets an entry per
  // block, each with a different input.
  for (const auto& [types, block] : EvaporatorBlocks())
    b.Text(kRowEvapSuperheat, types, "Exit superheat (F)", block->superheat);
  // By the labels, types 2 and 8 use both of the next two rows: this one for the cold wall and the
  // following one for a given air side. Types 1, 3, 4, 6 and 7 state the air side here, and types
  // 5 and 9 have the second row alone. AirSideRowOf makes the same distinction and has to change
  // together with these masks.
  b.Code(kRowEvapArrangement, kAllTypes & ~(kBottle | kDual),
         "Types 2, 8: cold wall (1); types 1, 3, 4, 6, 7: air side given (1)", kFlag);
  b.Code(kRowEvapUserAirSide, kInteriorCoil | kBottle | kMilk | kDual,
         "Types 2, 5, 8, 9: air side given (1)", kFlag);
  for (const auto& [types, block] : EvaporatorBlocks()) {
    b.Text(201, types, "Total rated fan power (W)", block->fanPower);
    b.Efficiency(202, types, block->fanEfficiency, block->fanPower);
    b.Text(203, types, "Rated air flow rate (cfm)", block->airFlow);
    b.Flag(kRowEvapFanCycles, types, "Fan cycles off with compressor (1)", block->fanCycles);
    b.Flag(kRowEvapFanDoorOpen, types, "Fan cycles off when door open (1)",
           block->fanDoorOpen);
  }
  // The range comes from evapFinType, but the entry does not name that input, so the fin code is
  // still handled by row number like any other Code row.
  b.Code(kRowEvapFinCode, kAllTypes, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         CodesOf(Input::evapFinType, true));
  EvaporatorCoilRows(b, kAllTypes, false);

  const unsigned t2 = kInteriorCoil;
  const unsigned t8 = kMilk;
  // Types with an interior coil and milk coolers share rows 228 to 239, though with separate
  // inputs. The top panel rows 241 to 243 are for the interior coil alone, even though they are
  // added before the side walls.
  b.Text(228, t2, "Cold wall: tube OD (in)", Input::type2TubeOD);
  b.Text(229, t2, "Cold wall: tube wall thickness (in)", Input::type2TubeWall);
  b.Text(230, t2, "Cold wall: liner thickness (in)", Input::type2LinerThickness);
  b.Text(231, t2, "Cold wall: liner conductivity (Btu/hr-ft-F)", Input::type2LinerConductivity);
  b.Text(241, t2, "Top panel total area (ft2)", Input::type2TopArea);
  b.Integer(242, t2, "  Number of tube legs (-)", Input::type2TopTubes);
  b.Text(243, t2, "  Depth normal to tubes (in)", Input::type2TopDepth);
  b.Text(233, t2, "Side walls total area (ft2)", Input::type2SideArea);
  b.Integer(234, t2, "  Number of tube legs (-)", Input::type2SideTubes);
  b.Text(235, t2, "  Dimension normal to tubes (in)", Input::type2SideDimension);
  b.Text(237, t2, "Back wall total area (ft2)", Input::type2BackArea);
  b.Integer(238, t2, "  Number of tube legs (-)", Input::type2BackTubes);
  b.Text(239, t2, "  Dimension normal to tubes (in)", Input::type2BackDimension);
  // Null labels borrow the wording of the interior-coil entries on the same rows. Row 237 has its
  // own label because the area means something else there: front and rear walls together instead
  // of the back wall.
  b.Text(228, t8, nullptr, Input::milkTubeOD);
  b.Text(229, t8, nullptr, Input::milkTubeWall);
  b.Text(230, t8, nullptr, Input::milkLinerThickness);
  b.Text(231, t8, nullptr, Input::milkLinerConductivity);
  b.Text(233, t8, nullptr, Input::milkSideArea);
  b.Integer(234, t8, nullptr, Input::milkSideTubes);
  b.Text(235, t8, nullptr, Input::milkSideHeight);
  b.Text(237, t8, "Milk cooler: front and rear walls total area (ft2)", Input::milkFrontArea);
  b.Integer(238, t8, nullptr, Input::milkFrontTubes);
  b.Text(239, t8, nullptr, Input::milkFrontDimension);
}

// The upper condenser's rows lie 137 rows below the lower one's.
void CondenserRows(Builder& b, unsigned types, bool upper) {
  const CondenserInputs& c = CondenserOf(upper);
  // The shift applies to the kRow constants as well: subcooling moves from 246 to 383, and the
  // upper condenser kind is on kRowCondKind + 137. Code looking for an upper condenser code must
  // add the same offset, and the section titles at 245 and 382 follow it too.
  const int o = upper ? 137 : 0;
  const bool up = upper;
  b.Text(246 + o, types, "Subcooling (F)", c.subcooling, up);
  b.Code(kRowCondKind + o, types, "Wire and tube (0), tube and fin (1), microchannel (2)",
         OptionalCode(0, 2), up);
  b.Code(kRowCondUserAirSide + o, types, "Air side given (1)", kFlag, up);
  // Condenser fin codes start at 1 for plain, while the evaporator's start at 0 for plain, so a
  // code cannot be carried over from one to the other.
  b.Code(kRowCondFinCode + o, types, "Fin: plain (1), smooth wavy (2), herringbone (3), slit (4)",
         OptionalCode(1, 4), up);
  b.Text(252 + o, types, "Rated fan power (W)", c.fanPower, up);
  b.Efficiency(253 + o, types, c.fanEfficiency, c.fanPower, up);
  b.Text(254 + o, types, "Rated air flow rate (cfm)", c.airFlow, up);
  b.Integer(256 + o, types, "Number of refrigerant flow circuits (-)", c.circuits, up);
  b.Text(257 + o, types, "Tube OD (in)", c.tubeOD, up);
  b.Text(258 + o, types, "Tube wall thickness (in)", c.tubeWall, up);
  b.Text(259 + o, types, "Width of tube row (in)", c.rowWidth, up);
  b.Integer(260 + o, types, "Number of tubes normal to air flow (-)", c.tubesNormal, up);
  b.Text(261 + o, types, "   Pitch (in)", c.pitchNormal, up);
  b.Integer(262 + o, types, "Number of rows along air flow (-)", c.rowsAlongFlow, up);
  b.Text(263 + o, types, "   Pitch (in)", c.pitchAlongFlow, up);
  b.Text(264 + o, types, "Fraction of air through condenser (-)", c.airFraction, up);

  static const char* const kFinLabels[] = {"Fin thickness (in)", "Fins per inch (-)",
                                           "Fin thermal conductivity (Btu/hr-ft-F)",
                                           "Fraction of tube finned (-)"};
  // Four fin kinds share each of these rows, and only the wavy entry brings a label. Which of the
  // four inputs counts is a matter of the run's choices, not of the cabinet type.
  for (int i = 0; i < 4; ++i) {
    b.Text(267 + o + i, types, kFinLabels[i], c.wavy[i], up);
    b.Text(267 + o + i, types, nullptr, c.slit[i], up);
    b.Text(267 + o + i, types, nullptr, c.plain[i], up);
    b.Text(267 + o + i, types, nullptr, c.bone[i], up);
  }
  // From index 4 on, the arrays no longer agree. For wavy and herringbone fins it is the pattern
  // depth on row 271, but for slit fins it is the slit height on row 273. That is why these
  // entries are written out instead of lengthening the loop above.
  b.Text(271 + o, types, "Fin pattern depth, peak to valley (in)", c.wavy[4], up);
  b.Text(271 + o, types, nullptr, c.bone[4], up);
  b.Text(272 + o, types, "Herringbone: one-half wavelength, Xf (in)", c.bone[5],
         up);
  b.Text(273 + o, types, "Slit fin: slit height, Sh (in)", c.slit[4], up);
  b.Text(274 + o, types, "Slit fin: slit width, Sw (in)", c.slit[5], up);
  b.Integer(275 + o, types, "Slit fin: number of slits per row (-)",
            c.slitsPerRow, up);
  b.Text(277 + o, types, "Air-side effective area (ft2)", c.userArea, up);
  b.Text(278 + o, types, "Air-side U-value (Btu/hr-ft2-F)", c.userU, up);
  b.Text(280 + o, types, "Wire and tube: tube OD (in)", c.wireTubeOD, up);
  b.Text(281 + o, types, "Wire and tube: tube wall thickness (in)", c.wireTubeWall, up);
  b.Text(282 + o, types, "Length of tube along L direction (in)", c.wireTubeLength, up);
  b.Integer(283 + o, types, "Number of tube rows along the H direction", c.wireRowsH, up);
  b.Text(284 + o, types, "   Pitch (in)", c.wirePitchH, up);
  b.Integer(285 + o, types, "Number of tube rows along the W direction", c.wireRowsW, up);
  b.Text(286 + o, types, "   Pitch (in)", c.wirePitchW, up);
  b.Text(287 + o, types, "Fraction of air through exchanger (-)", c.wireAirFraction, up);
  b.Text(289 + o, types, "Wire diameter (in)", c.wireDiameter, up);
  b.Integer(290 + o, types, "Number of wires on one side (-)", c.wireCount, up);
  b.Text(291 + o, types, "Wire length (in)", c.wireLength, up);
  b.Text(292 + o, types, "Wire thermal conductivity (Btu/hr-ft-F)", c.wireConductivity, up);
  // By its label, 0 means one side and 1 means two sides, which is the reverse of what the input's
  // name suggests. Since the domain is not optional, an empty cell is not taken as 0.
  b.Integer(293 + o, types, "Wires on one side only (0) or on two sides (1)", c.wireOneSide,
            up, Whole(0, 1));
  b.Text(295 + o, types, "Microchannel: outer width of tube (in)", c.microTubeWidth, up);
  b.Text(296 + o, types, "Microchannel: height of tube (in)", c.microTubeHeight, up);
  b.Text(297 + o, types, "Hydraulic diameter for flow channels (in)",
         c.microHydraulicDiameter, up);
  b.Integer(298 + o, types, "Number of flow channels per tube (-)", c.microChannels, up);
  b.Text(299 + o, types, "Width of tube row (in)", c.microRowWidth, up);
  b.Integer(300 + o, types, "Number of rows normal to air flow (-)", c.microRowsNormal, up);
  b.Text(301 + o, types, "   Pitch (in)", c.microPitch, up);
  b.Integer(302 + o, types, "Number of rows along air flow (-)", c.microRowsAlongFlow, up);
  b.Text(303 + o, types, "   Pitch (in)", c.microTubePitch, up);
  b.Text(304 + o, types, "Fraction of air through exchanger (-)", c.microAirFraction, up);
  // The labels follow the index order of c.louver, which fills rows 306 to 311, or 443 to 448 for
  // the upper condenser.
  static const char* const kLouverLabels[] = {
      "Louver fin thickness (in)", "Fin pitch, Fp (in)", "Fin thermal conductivity (Btu/hr-ft-F)",
      "Louver pitch, Lp (in)",     "Louver length, L1 (in)", "Louver angle (deg)"};
  for (int i = 0; i < 6; ++i) b.Text(306 + o + i, types, kLouverLabels[i], c.louver[i], up);
}

void CompressorAndFactors(Builder& b) {
  // A file name goes in as text, but with the name domain in place of the default one.
  b.Text(kRowMapFile, kAllTypes, "Compressor map file", Input::mapFile, false, kName);
  b.Text(315, kAllTypes, "Capacity multiplier", Input::capacityMult);
  b.Text(316, kAllTypes, "Power multiplier", Input::powerMult);
  b.Text(317, kAllTypes, "Speed multiplier", Input::speedMult);
  b.FlagBoth(kRowShellInlet, kAllTypes, "Specify compressor shell inlet temperature (1)",
             Input::ihxSpecifyInlet);
  b.Text(323, kAllTypes, "Compressor shell inlet temperature (F)",
         Input::ihxShellInletTemp);
  b.Text(320, kAllTypes, "Interchanger effectiveness (0-1)",
         Input::ihxEffectiveness);
  b.Text(328, kAllTypes, "Evaporator UA multiplier (-)", Input::evapUAMult);
  b.FlagBoth(kRowEvapDropOverride, kAllTypes, "Override evaporator pressure drop (1)",
             Input::overrideEvapDP);
  b.Text(332, kAllTypes, "Evaporator pressure drop (psi)", Input::evapDP);
  b.Text(329, kAllTypes, "Evaporator pressure drop multiplier (-)",
         Input::evapDPMult);
  b.Text(335, kAllTypes, "Condenser UA multiplier (-)", Input::condUAMult);
  b.FlagBoth(kRowCondDropOverride, kAllTypes, "Override condenser pressure drop (1)",
             Input::overrideCondDP);
  b.Text(339, kAllTypes, "Condenser pressure drop (psi)", Input::condDP);
  b.Text(336, kAllTypes, "Condenser pressure drop multiplier (-)",
         Input::condDPMult);
  b.Text(342, kAllTypes, "Condenser tolerance (F)", Input::tolCondenserText);
  b.Text(343, kAllTypes, "Evaporator tolerance (F)", Input::tolEvaporatorText);
  b.Text(344, kAllTypes, "Loop tolerance (F)", Input::tolLoopText);
  // The iteration limits replace the usual count domain, so a value that would pass as a count can
  // still be outside the range here.
  b.Integer(345, kAllTypes, "Maximum allowed iterations (-)", Input::maxIterations, false,
            Whole(kMinIterations, kMaxIterations));
  b.Text(346, kAllTypes, "Number of desuperheating zones", Input::desuperheatZones);
}

void UpperSection(Builder& b) {
  b.Text(351, kDual, "Exit superheat (F)", Input::evapSuperheatFF);
  b.Text(356, kDual, "Total rated fan power (W)", Input::evapFanPowerFF);
  b.Efficiency(357, kDual, Input::evapFanEfficiencyFF, Input::evapFanPowerFF);
  b.Text(358, kDual, "Rated air flow rate (cfm)", Input::evapAirFlowFF);
  b.Flag(kRowUpperFanCycles, kDual, "Fan cycles off with compressor (1)",
         Input::evapFanOffWithCompressorFF);
  b.Flag(kRowUpperFanDoorOpen, kDual, "Fan cycles off when door open (1)",
         Input::evapFanOffDoorOpenFF);
  b.Code(kRowUpperEvapUserAirSide, kDual, "Air side given (1)", kFlag);
  b.Code(kRowUpperEvapFinCode, kDual, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         CodesOf(Input::evapFinTypeFF, true));
  // The two shared functions mark their entries as upper and choose the upper inputs through the
  // same argument. The rows written out directly in this function name the upper inputs themselves
  // and leave the mark false.
  EvaporatorCoilRows(b, kDual, true);
  CondenserRows(b, kDual, true);
  b.Text(kRowUpperMapFile, kDual, "Compressor map file", Input::mapFileFF, false, kName);
  b.Text(452, kDual, "Capacity multiplier", Input::capacityMultFF);
  b.Text(453, kDual, "Power multiplier", Input::powerMultFF);
  b.Text(454, kDual, "Speed multiplier", Input::speedMultFF);
  b.Text(457, kDual, "Interchanger effectiveness (0-1)",
         Input::ihxEffectivenessFF);
  b.Text(462, kDual, "Evaporator UA multiplier (-)", Input::evapUAMultFF);
  b.Text(465, kDual, "Evaporator pressure drop (psi)", Input::evapDPFF);
  b.Text(463, kDual, "Evaporator pressure drop multiplier (-)",
         Input::evapDPMultFF);
  b.Text(468, kDual, "Condenser UA multiplier (-)", Input::condUAMultFF);
  b.Text(471, kDual, "Condenser pressure drop (psi)", Input::condDPFF);
  b.Text(469, kDual, "Condenser pressure drop multiplier (-)",
         Input::condDPMultFF);
  b.Code(kRowUpperRefrigerant, kDual, "Refrigerant (upper loop)", kName);
  // The first two pulsing rows apply to all types although they are added here, so this function
  // must run for the table to be complete even where no cabinet has an upper section.
  b.Text(kRowFanPulseFraction, kAllTypes, "Fraction of time fan pulsed (-)",
         Input::evapFanPulsedFraction);
  b.Text(kRowFanPulsePower, kAllTypes, "Total rated fan power when pulsed (W)",
         Input::evapFanPulsedPower);
  b.Text(kRowUpperFanPulseFraction, kDual, "Upper section: fraction of time fan pulsed (-)", Input::evapFanPulsedFractionFF);
  b.Text(kRowUpperFanPulsePower, kDual, "Upper section: total rated fan power when pulsed (W)", Input::evapFanPulsedPowerFF);
}

// The order of the calls becomes the order of the table. It decides which label comes first when
// BlankLabel joins several, so moving a call or an entry can change the wording shown for a shared
// row.
std::vector<InputRow> BuildRows() {
  std::vector<InputRow> rows;
  Builder b(rows);
  Header(b);
  Cabinet(b);
  Walls(b);
  Doors(b);
  HeatLeakPaths(b);
  TemperaturesAndHeat(b);
  Evaporator(b);
  CondenserRows(b, kAllTypes, false);
  CompressorAndFactors(b);
  UpperSection(b);
  return rows;
}

}  // namespace

// The table is built on the first call and then shared; the language makes that initialisation
// happen once even with several threads. The reference stays valid until the program ends its
// static objects.
const std::vector<InputRow>& InputRows() {
  static const std::vector<InputRow> rows = BuildRows();
  return rows;
}

const std::vector<SectionTitle>& SectionTitles() {
  // Rows are listed in rising order, and none of them coincides with a row given as a plain number
  // in the functions above: the condenser title is on 245 and its first entry on 246. Moving a
  // block of rows means moving its title here as well.
  static const std::vector<SectionTitle> titles = {
      {1, "VEMO INPUT DATA"},
      {6, "DESCRIPTION"},
      {15, "CABINET DESIGN"},
      {26, "EVAPORATOR HOUSING"},
      {33, "COMPRESSOR COMPARTMENT AND STORAGE VOLUMES"},
      {42, "WALLS"},
      {64, "DOORS"},
      {76, "BACK DOORS"},
      {88, "UPPER SECTION DOORS"},
      {109, "DOOR OVER COMPRESSOR COMPARTMENT"},
      {113, "DOOR MULLIONS"},
      {120, "DOOR HEAT LEAK PATHS"},
      {137, "DOOR OPENINGS"},
      {142, "TEMPERATURES"},
      {149, "DEFROST"},
      {155, "ACCESSORIES"},
      {167, "ANTI-SWEAT HEAT"},
      {188, "REFRIGERANT AND CYCLING"},
      {194, "EVAPORATOR"},
      {206, "EVAPORATOR TUBES AND FINS"},
      {227, "COLD-WALL EVAPORATOR TUBING"},
      {245, "CONDENSER"},
      {255, "CONDENSER TUBES AND FINS"},
      {279, "WIRE AND TUBE CONDENSER"},
      {294, "MICROCHANNEL CONDENSER"},
      {313, "COMPRESSOR"},
      {319, "INTERCHANGER"},
      {327, "COMPONENT ADJUSTMENT FACTORS"},
      {341, "CONVERGENCE"},
      {350, "UPPER SECTION EVAPORATOR"},
      {382, "UPPER SECTION CONDENSER"},
      {450, "UPPER SECTION COMPRESSOR"},
      {456, "UPPER SECTION INTERCHANGER"},
      {461, "UPPER SECTION ADJUSTMENT FACTORS"},
      {473, "UPPER SECTION REFRIGERANT"},
      {477, "EVAPORATOR FAN PULSING"},
  };
  return titles;
}

// Collects the label for a row regardless of cabinet type, for a sheet that is not yet tied to
// one. Row 237 gives "Back wall total area (ft2) / Milk cooler: front and rear walls total area
// (ft2)"; a row without any label gives an empty string.
std::string BlankLabel(int row) {
  std::vector<std::string> labels;
  for (const InputRow& r : InputRows()) {
    // The null test must come before the look at the first character, since many entries share a
    // row's label by passing a null pointer.
    if (r.row != row || !r.label || !*r.label) continue;
    // Compares the text and not the pointers, so equal wording written in two places is still
    // shown once. The first occurrence fixes the position.
    if (std::find(labels.begin(), labels.end(), r.label) == labels.end()) labels.push_back(r.label);
  }
  std::string text;
  for (const std::string& label : labels) text += (text.empty() ? "" : " / ") + label;
  return text;
}

// Tells whether the entry has a place in the workbook for this run. Entries with a followed input
// are decided by that input: an efficiency is carried as soon as the fan's power is read.
bool RowCarries(const InputRow& row, const InputChoices& choices, const CAnalysisApp& app) {
  // The test of row.input has to come first, because the dereference inside value_or is evaluated
  // even when a followed input is present.
  return row.input && RunReads(choices, app, row.follows.value_or(*row.input));
}

// Ignores the followed input. If a run reads the fan's power but not its efficiency, RowCarries is
// true and this is false, so the value is present without being judged. For entries that follow
// nothing, both give the same answer.
bool RowJudged(const InputRow& row, const InputChoices& choices, const CAnalysisApp& app) {
  return row.input && RunReads(choices, app, *row.input);
}

int AirSideRowOf(const EvaporatorBlockInputs& block) {
  // Compares addresses, not contents. The argument must be the block object that
  // UprightEvaporatorBlock refers to; a copy with equal members would be given
  // kRowEvapUserAirSide.
  return &block == &UprightEvaporatorBlock() ? kRowEvapArrangement : kRowEvapUserAirSide;
}

}  // namespace inputbook
