/*
 * Turns the model's inputs into a flat list of label and value rows, each tagged with a section
 * code. BuildInputSummaryRows reads the cabinet type once and runs one function per section in
 * display order; these share a Rows object, which holds the current code and appends to the list.
 * The cabinet type, then flags and counts in the model, decide which rows appear. Blank rows
 * between sections depend on which neighbour adds them, so the order of the sections matters.
 * Building the list can also change the model, because Doors clears mullion flags for two cabinet
 * types.
 */
#include "mainwindow/summary/InputSummaryRows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/InputSection.h"
#include "core/InputTable.h"
#include "core/InputUse.h"
#include "core/NumberText.h"

namespace {

// Indexed by the model's cycle type number, so the order of the names is fixed by the stored
// values.
constexpr std::array<const char*, 2> kCycleTypeNames = {"Single evaporator", "Dual loop"};
// Codes 0 and 2 are full doors, 1 and 3 half doors, and 2 and 3 are glass. DoorGroup tests these
// numbers and Doors doubles a two-way choice to reach 0 or 2, so the order can't be changed here
// alone.
constexpr std::array<const char*, 5> kDoorTypeNames = {"Solid full", "Solid Half", "Glass Full",
                                                       "Glass Half", "None"};

// An index outside the table gives an empty text, not a read past the end: with the five door
// names, 4 gives "None" and 5 gives nothing. Callers can therefore pass a raw choice from the
// model.
template <std::size_t N>
std::string Name(const std::array<const char*, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : "";
}

// The rows of one model, whose inputs it reads by id.
class Rows {
 public:
  // Keeps references, so the list and the model must outlive this object, and a value changed in
  // the model while the rows are being built shows in later reads. Doors relies on that when it
  // clears the mullion flags.
  Rows(std::vector<InputSummaryRow>& rows, const CAnalysisApp& app) : m_rows(rows), m_app(app) {}
  const std::string& Text(Input id) const { return TextOf(m_app, id); }
  int Whole(Input id) const { return WholeOf(m_app, id); }
  // Stays in force until the next call, so each section function calls it before adding rows; a
  // row added earlier would be tagged with the previous section.
  void Section(int code) { m_code = code; }
  // With an empty value the row runs across both columns in the dialog. Remarks passed to Row with
  // an empty text are shown the same way.
  void Heading(const std::string& label) { m_rows.push_back({m_code, label, ""}); }
  // Takes code 0 instead of the current section's, so a separator does not belong to the section
  // around it.
  void Blank() { m_rows.push_back({0, "", ""}); }
  void Row(const std::string& label, const std::string& value) {
    m_rows.push_back({m_code, label, value});
  }
  void Row(const std::string& label, const char* value) { Row(label, std::string(value)); }
  // An input shows where the run reads it.
  void Row(const std::string& label, Input id) {
    // The input is left out when RunReads says no, so a label in a section function is a candidate
    // for the list, not a certain row. The text overloads above skip this test: a caller that
    // passes a ready-made string decides by itself whether the row belongs.
    if (RunReads(m_app, id)) Row(label, Value(id));
  }
  // A non-zero flag reads as YES. The row is added without asking RunReads, so a choice set to NO
  // is still listed.
  void YesNo(const std::string& label, Input flag) { Row(label, Whole(flag) ? "YES" : "NO"); }
  // Leaves m_code alone, so the rows after it go back to the section's own code. It also skips the
  // RunReads test that Row makes for an input.
  void Coded(int code, const std::string& label, Input id) {
    m_rows.push_back({code, label, Value(id)});
  }

 private:
  // A text as typed; a choice or count as its number.
  std::string Value(Input id) const {
    // The table entry of an input holds a pointer to a member of the model, and the pointer's type
    // tells how the input is stored. With a std::string member, "1.50" stays "1.50"; otherwise the
    // whole number is formatted, so a count of 3 becomes "3".
    if (std::holds_alternative<std::string CAnalysisApp::*>(RowOf(id).member)) return Text(id);
    return IntToString(Whole(id));
  }

  std::vector<InputSummaryRow>& m_rows;
  const CAnalysisApp& m_app;
  // Zero until the first Section call, the same code that blank rows carry.
  int m_code = 0;
};

// The category is text worked out from the type number, so it goes in as a string and is listed
// whatever RunReads says; the other rows are inputs by id. The closing blank row separates this
// section from Compartments, which starts straight with its heading.
void CabinetDesign(Rows& r, int type) {
  r.Section(InputSection::kCabinetDesign);
  r.Heading("CABINET DESIGN");
  r.Row("Category", CabinetTypeName(type, CabinetNameStyle::summary));
  r.Row("Model Number", Input::strFileTitle);
  r.Row("Height of insulated cabinet  (in)", Input::cabinetHeight);
  r.Row("Width of insulated cabinet (in)", Input::cabinetWidth);
  r.Row("Depth  of insulated cabinet (in)", Input::cabinetDepth);
  r.Blank();
  r.Row("Exterior material thickness (in)", Input::exteriorThickness);
  r.Row("Exterior material conductivity (Btu/hr-ft-F)", Input::exteriorConductivity);
  r.Row("Inner material thickness (in)", Input::innerThickness);
  r.Row("Inner material conductivity (Btu/hr-ft-F)", Input::innerConductivity);
  r.Blank();
}

// Adds the compressor compartment, then housing rows for the types that have them, then one of
// three wall layouts. The over-under layout ends with a blank row and the other two do not; Doors
// makes up for the difference at its start.
void Compartments(Rows& r, int type) {
  r.Section(InputSection::kCompartments);
  r.Heading("COMPRESSOR LOCATION");
  if (r.Whole(Input::compartmentInCabinet)) {
    r.Row("Compressor compartment part of the cabinet", "YES");
    // A back bar gets a width and a remark in place of the height and the two dividing walls.
    if (type == CabinetType::backBar) {
      r.Row("Width of compartment (in)", Input::compartmentWidth);
      r.Row("   Does not cut into refrigerated space", "");
    } else {
      r.Row("Height of compartment (in)", Input::compartmentHeight);
      r.Row("   Dividing wall thickness (in)", Input::dividingWallThickness);
      r.Row("Width of compartment (in)", Input::compartmentWidth);
      r.Row("   Dividing wall thickness (in)", Input::dividingWallThickness2);
    }
  } else {
    r.Row("Compressor compartment part of the cabinet", "NO");
    // Offered just for a milk cooler whose compartment is outside the cabinet; the other types get
    // the NO row alone.
    if (type == CabinetType::milkCooler)
      r.Row("Fraction of bottom wall over compartment", Input::bottomOverCompartment);
  }
  r.Blank();
  // The three housing inputs are the same ones that the milk cooler block below lists. A type
  // matches at most one of the two blocks, so they don't appear twice.
  if (type == CabinetType::uprightCoilHousing || type == CabinetType::rollInCoilHousing) {
    r.Heading("EVAPORATOR COIL HOUSING");
    r.Row("Exterior surface area of housing (ft2)", Input::housingArea);
    r.Row("Insulation thickness (in)", Input::housingThickness);
    r.Row("Insulation resistivity (hr-ft2-F/Btu-in)", Input::housingResistivity);
    r.Blank();
  }
  if (type == CabinetType::milkCooler) {
    // The cold-wall flag changes the heading and the area label, not the input: both branches list
    // housingArea, and the rows after them are common.
    if (r.Whole(Input::coldWallCabinet)) {
      r.Heading("TOP STATIONARY MEMBER");
      r.Row("Stationary member exterior surface area (ft2)", Input::housingArea);
    } else {
      r.Heading("EVAPORATOR HOUSING");
      r.Row("Exterior surface area of housing (ft2)", Input::housingArea);
    }
    r.Row("Insulation thickness (in)", Input::housingThickness);
    r.Row("Insulation resistivity (hr-ft2-F/Btu-in)", Input::housingResistivity);
    r.Row("Fraction of top area covered", Input::housingTopFraction);
    r.Blank();
  }
  // The three layouts differ in which walls they list. A bottle cooler has no back wall row and
  // takes its bottom thickness and insulated top fraction from inputs of its own.
  if (type == CabinetType::bottleCooler) {
    r.Heading("REFRIGERATION COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", Input::storageVolume);
    r.Row("Top wall thickness (in)", Input::cabTopThickness);
    r.Row("Side wall thickness (in)", Input::cabSideThickness);
    r.Row("Bottom wall thickness (in)", Input::bottleBottomThickness);
    r.Row("Fraction of top area insulated (-)", Input::bottleTopInsulatedFraction);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", Input::wallResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", Input::cabPenetrationHeat);
  } else if (type == CabinetType::overUnder) {
    r.Heading("LOWER COMPARTMENT");
    // The lower compartment's volume here is the same input as the sole compartment's in the other
    // two layouts; the upper compartment has storageVolumeUpper.
    r.Row("Storage Volume (cu-ft)", Input::storageVolume);
    r.Row("Side wall thickness (in)", Input::lowerSideThickness);
    r.Row("Back wall thickness (in)", Input::lowerBackThickness);
    r.Row("Bottom wall thickness (in)", Input::lowerBottomThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", Input::lowerResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", Input::lowerPenetrationHeat);
    r.Blank();
    r.Heading("UPPER COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", Input::storageVolumeUpper);
    r.Row("Top wall thickness (in)", Input::upperTopThickness);
    r.Row("Side wall thickness (in)", Input::upperSideThickness);
    r.Row("Back wall thickness (in)", Input::upperBackThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", Input::upperResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", Input::upperPenetrationHeat);
    r.Blank();
    r.Heading("SEPARATING WALL BETWEEN CABINETS");
    r.Row("Distance to outside top surface (in)", Input::topDistance);
    r.Row("Wall average thickness (in)", Input::mullionWallThickness);
    r.Row("Wall resistivity (hr-ft2-F/Btu-in)", Input::mullionWallResistivity);
    r.Blank();
  } else {
    // Also serves the milk cooler, with two labels changed: its top is a lid, and cabBackThickness
    // stands for the front wall as well as the back.
    r.Heading("REFRIGERATION COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", Input::storageVolume);
    r.Row(type == CabinetType::milkCooler ? "Top lid thickness (in)" : "Top wall thickness (in)",
          Input::cabTopThickness);
    r.Row("Side wall thickness (in)", Input::cabSideThickness);
    r.Row(type == CabinetType::milkCooler ? "Front and back wall thickness (in)"
                                          : "Back wall thickness (in)",
          Input::cabBackThickness);
    r.Row("Bottom wall thickness (in)", Input::cabBottomThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", Input::wallResistivity);
    r.Row("Cabinet penetration heat leak (Btu/hr)", Input::cabPenetrationHeat);
  }
}

// One door group of the hinged-door types, with the labels it has long been shown by.
struct DoorGroupInputs {
  // Members are filled by position in the four tables below, and since the inputs share one type,
  // a swapped pair would compile and put a value under the wrong label.
  Input height, width;
  // Without an input here DoorGroup leaves the separation row out and does not read
  // separationLabel.
  std::optional<Input> separation;  // none for the upper section's doors
  Input half, glassU, frame, thickness, resistivity;
  const char *separationLabel, *frameLabel;
};

// Labels sit in the table next to the inputs because their wording and spacing vary from group to
// group.
constexpr DoorGroupInputs kFrontDoors = {
    Input::frontDoorHeight,         Input::frontDoorWidth,       Input::frontDoorSectionSeparation,
    Input::frontHalfDoorSeparation, Input::frontGlassUValue,     Input::frontFrameWidth,
    Input::frontDoorThickness,      Input::frontDoorResistivity, "  Door section seperation (in)",
    "  Glass door frame width (in)"};
constexpr DoorGroupInputs kBackDoors = {
    Input::backDoorHeight,         Input::backDoorWidth,       Input::backDoorSectionSeparation,
    Input::backHalfDoorSeparation, Input::backGlassUValue,     Input::backFrameWidth,
    Input::backDoorThickness,      Input::backDoorResistivity, "  Seperation between doors (in)",
    "  Glass door frame width(in)"};
constexpr DoorGroupInputs kUpperFrontDoors = {
    Input::upperFrontDoorHeight,     Input::upperFrontDoorWidth,       std::nullopt,
    Input::upperFrontHalfSeparation, Input::upperFrontGlassUValue,     Input::upperFrontFrameWidth,
    Input::upperFrontDoorThickness,  Input::upperFrontDoorResistivity, "",
    "  Glass door frame width(in)"};
constexpr DoorGroupInputs kUpperBackDoors = {
    Input::upperBackDoorHeight,     Input::upperBackDoorWidth,       std::nullopt,
    Input::upperBackHalfSeparation, Input::upperBackGlassUValue,     Input::upperBackFrameWidth,
    Input::upperBackDoorThickness,  Input::upperBackDoorResistivity, "",
    "  Glass door frame width (in)"};

// The door type code (0-3, as in kDoorTypeNames) picks the rows.
void DoorGroup(Rows& r, int code, const DoorGroupInputs& g) {
  r.Row("  Height (in)", g.height);
  r.Row("  Width (in)", g.width);
  // A separation lies between neighbouring sections: one section gives no row, two or more give
  // it, provided that the group has such an input.
  if (g.separation && r.Whole(Input::doorSections) > 1) r.Row(g.separationLabel, *g.separation);
  // Odd codes are the half doors and codes above 1 the glass ones, so the two tests combine: 0
  // lists thickness and resistivity, 1 puts the half-door separation before them, 2 lists the
  // U-value and frame, and 3 the separation, U-value and frame.
  if (code == 1 || code == 3) r.Row("  Half-door seperation (in)", g.half);
  if (code > 1) {
    r.Row("  Glass-pack U-value (Btu/hr-ft2-F)", g.glassU);
    r.Row(g.frameLabel, g.frame);
  } else {
    r.Row("  Average door thickness (in)", g.thickness);
    r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", g.resistivity);
  }
}

// Cleared for the types whose doors have no mullions.
constexpr std::array kMullionFlags = {Input::doorFlagB1, Input::doorFlagB2, Input::doorFlagB3,
                                      Input::doorFlagB4, Input::doorFlagC1, Input::doorFlagC2};

// Takes the model as non-const next to the read-only Rows because it clears the mullion flags on
// the way. The rows go from section count to front and back doors, upper doors for an over-under
// cabinet, mullions, heat leaks and opening schedules.
void Doors(Rows& r, CAnalysisApp& a, int type) {
  r.Section(InputSection::kDoors);
  // Compartments has already ended an over-under cabinet with a blank row; its other layouts end
  // without one, so it is added here.
  if (type == CabinetType::overUnder) {
    r.Heading("LOWER SECTION CABINET DOORS");
  } else {
    r.Blank();
    r.Heading("DOORS");
  }
  if (type == CabinetType::bottleCooler) {
    // The door count carries code 1 whatever the section's own code is, so a double-click on this
    // row looks up 1.
    r.Coded(1, "Number of sliding doors (-)", Input::doorSections);
    if (r.Whole(Input::doorSections) > 1)
      r.Coded(1, "Door Separation (in)", Input::bottleDoorSeparation);
  } else {
    r.Coded(1, "Number of door sections (-)", Input::doorSections);
  }
  if (type == CabinetType::bottleCooler) {
    // Non-zero is a solid sliding door and zero a glass one. Each side lists its own properties;
    // the frame width and lip after them are common to both.
    if (r.Whole(Input::doorLayout5)) {
      r.Row("Sliding door type", "Solid");
      if (r.Whole(Input::doorLayout5) == 1)
        r.Row("  Door Thickness (in)", Input::bottleDoorThickness);
      r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", Input::bottleDoorResistivity);
    } else {
      r.Row("Sliding door type", "Glass");
      r.Row("  Glass-pack U-value (Btu/hr-ft2-F)", Input::bottleGlassUValue);
    }
    r.Row("Door Frame Width (in)", Input::doorFrameWidth);
    r.Row("Door Frame Front Lip (in)", Input::doorFrameFrontLip);
  } else if (type == CabinetType::milkCooler) {
    // The front door of a milk cooler is not a choice, so its type is a fixed text. The back door
    // is one: with code 0, "Solid full", its three properties follow, and with another code, such
    // as 4 for "None", the type row stands alone.
    r.Row("Front door type", "Solid full");
    r.Row("  Height of door (in)", Input::milkDoorHeight2);
    r.Row("  Average door thickness (in)", Input::milkDoorThickness2);
    r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", Input::milkDoorResistivity2);
    r.Row("Back door type", Name(kDoorTypeNames, r.Whole(Input::doorLayoutBack8)));
    if (r.Whole(Input::doorLayoutBack8) == 0) {
      r.Row("  Height of door (in)", Input::milkDoorHeight);
      r.Row("  Average door thickness (in)", Input::milkDoorThickness);
      r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", Input::milkDoorResistivity);
    }
  } else if (IsCabinetType(type)) {
    // Families of cabinets keep their door choice in inputs of their own. The two locals start
    // with the general ones and are replaced below for the types that differ, so that from there
    // on one set of codes, that of kDoorTypeNames, drives the rows.
    int front = r.Whole(Input::doorLayout1);
    int back = r.Whole(Input::doorLayoutBack1);
    // The numbers are doubled to skip the half-door codes: 0 stays 0, solid full, 1 becomes 2,
    // glass full, and a back choice of 2 becomes 4, none.
    if (type == CabinetType::backBar)
      front = 2 * r.Whole(Input::doorLayout4), back = 2 * r.Whole(Input::doorLayoutBack4);
    // No back door choice is read for a worktop or base model. The code for "None" is set
    // directly, and the back door's property rows drop out.
    if (type == CabinetType::worktop || type == CabinetType::baseModel)
      front = 2 * r.Whole(Input::doorLayout6), back = 4;
    if (type == CabinetType::overUnder)
      front = r.Whole(Input::doorLayout9), back = r.Whole(Input::doorLayoutBack9);
    r.Row("Front door type", Name(kDoorTypeNames, front));
    DoorGroup(r, front, kFrontDoors);
    r.Row("Back door type", Name(kDoorTypeNames, back));
    // Code 4 is "None", for which the type row is enough. Calling DoorGroup would list glass
    // properties, since it takes codes above 1 as glass.
    if (back < 4) DoorGroup(r, back, kBackDoors);
    // This door has inputs for its size and face mullion alone; the last row refers the reader to
    // the front doors for the rest.
    if (type == CabinetType::baseModel) {
      r.Blank();
      r.Heading("DOOR OVER COMPRESSOR CABINET");
      r.Row("  Height (in)", Input::overDoorHeight);
      r.Row("  Width (in)", Input::overDoorWidth);
      r.Row("  Face mullion (in)", Input::overDoorFaceMullion);
      r.Row("  Other properties are the same as for the front doors", "");
    }
  }
  if (IsCabinetType(type)) r.Blank();
  if (type == CabinetType::overUnder) {
    r.Heading("UPPER SECTION DOORS");
    // The same input as in the lower section's count row: both sections of an over-under cabinet
    // share one number of door sections. DoorGroup reads it too, but the two upper tables have no
    // separation input, so no separation row results.
    r.Coded(1, "Number of door sections (-)", Input::doorSections);
    const int front = r.Whole(Input::doorLayoutExtra1);
    const int back = r.Whole(Input::doorLayoutExtra2);
    r.Row("Front door type", Name(kDoorTypeNames, front));
    DoorGroup(r, front, kUpperFrontDoors);
    r.Row("Back door type", Name(kDoorTypeNames, back));
    if (back < 4) DoorGroup(r, back, kUpperBackDoors);
    r.Blank();
  }
  // This has to come before the any_of test, which reads the same model: with the six flags at
  // zero the mullion block is skipped. The zeros stay in the model after the list is built.
  if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler) {
    for (Input flag : kMullionFlags) WholeOf(a, flag) = 0;
  }
  // One flag out of six is enough for the block. Inside it the vertical rows need more than one
  // door section and the horizontal ones either of two further flags, while the resistivity
  // depends on neither test.
  if (std::ranges::any_of(kMullionFlags, [&r](Input flag) { return r.Whole(flag) != 0; })) {
    r.Heading("DOOR MULLIONS");
    if (r.Whole(Input::doorSections) > 1) {
      r.Row("Vertical mullion width (in)", Input::verticalMullionWidth);
      r.Row("  Thickness (in)", Input::verticalMullionThickness);
    }
    if (r.Whole(Input::hasVerticalMullion) || r.Whole(Input::hasHorizontalMullion)) {
      r.Row("Horizontal mullion height (in)", Input::horizontalMullionHeight);
      r.Row("  Thickness (in)", Input::horizontalMullionThickness);
    }
    r.Row("Mullion resistivity (hr-ft2-F/Btu-in)", Input::mullionResistivity);
    r.Blank();
  }
  r.Heading("DOOR HEAT LEAK PATHS");
  // breakerHeatLower and gasketHeatLower stand for the whole cabinet when there is one
  // compartment, and for the lower section when there are two.
  if (type == CabinetType::overUnder) {
    r.Row("Lower section thermal break heat leak (Btu/hr-ft-100F)", Input::breakerHeatLower);
    r.Row("Lower section gasket heat leak (Btu/hr-ft-100F)", Input::gasketHeatLower);
    r.Row("Upper section thermal break heat leak (Btu/hr-ft-100F)", Input::breakerHeatUpper);
    r.Row("Upper section gasket heat leak (Btu/hr-ft-100F)", Input::gasketHeatUpper);
  } else {
    r.Row("Thermal break heat leak (Btu/hr-ft-100F)", Input::breakerHeatLower);
    r.Row("Gasket heat leak (Btu/hr-ft-100F)", Input::gasketHeatLower);
  }
  r.Blank();
  r.Heading("DOOR OPENING SCHEDULES");
  r.Row("Openings per hour (-)", Input::openingsPerHour);
  r.Row("Average time open (sec)", Input::openTime);
  r.Row("Fraction cabinet air exchanges (0-1)", Input::airExchangeFraction);
  r.Blank();
}

// tempLowCompartment is the cabinet temperature for single-compartment types and the lower
// compartment's for an over-under cabinet; tempMediumCompartment is offered for the over-under
// cabinet alone.
void Temperatures(Rows& r, int type) {
  r.Section(InputSection::kTemperatures);
  r.Heading("COMPARTMENT TEMPERATURES");
  r.Row("Room air (F)", Input::tempRoomAir);
  r.Row("Room relative humidity (%)", Input::roomHumidity);
  r.Row("Compressor location (F)", Input::tempCompressorCompartment);
  if (type == CabinetType::overUnder) {
    r.Row("Lower compartment (F)", Input::tempLowCompartment);
    r.Row("Upper compartment (F)", Input::tempMediumCompartment);
  } else {
    r.Row("Cabinet (F)", Input::tempLowCompartment);
  }
  r.Blank();
}

// Lists one load inside the cabinet, or two for an over-under cabinet. For the other types the
// upper input is passed in but not read, so callers need no test of their own.
void InsideRows(Rows& r, int type, Input lower, Input upper) {
  if (type == CabinetType::overUnder) {
    r.Row("Inside the lower section (W)", lower);
    r.Row("Inside the upper section (W)", upper);
  } else {
    r.Row("Inside the cabinet (W)", lower);
  }
}

// Ends without a blank row. AntiSweat adds one in front of its first block or, when it has no
// block to show, at its end, so the gap appears once either way.
void Accessories(Rows& r, int type) {
  r.Section(InputSection::kAccessories);
  r.Heading("DEFROST");
  // The number selects manual at 0, electric at 1 and cycle at 2. Another number adds no type row,
  // which leaves the heading by itself.
  switch (r.Whole(Input::manualDefrost)) {
    case 0:
      r.Row("Defrost type", "Manual");
      break;
    case 1:
      r.Row("Defrost type", "Electric");
      r.Row("Timer interval (hr)", Input::defrostInterval);
      r.Row("Heater on-time (min)", Input::defrostHeaterOnTime);
      r.Row("Defrost power (W)", Input::defrostHeaterPower);
      break;
    case 2:
      r.Row("Defrost type", "Cycle");
      r.Row("Compressor shutoff (hr/day)", Input::accessoryValue4);
      break;
    default:
      break;
  }
  r.Blank();
  // Three groups of the same shape follow, told apart by the suffix of their inputs: 2 for the
  // cycle-dependent loads, none for the constant ones and 3 for those that depend on door
  // openings. The last group has no outside row.
  r.Heading("CYCLE-DEPENDENT ACCESSORIES ENERGY USE");
  r.Row("Outside the cabinet (W)", Input::accessoryOutside2);
  InsideRows(r, type, Input::accessoryInsideLower2, Input::accessoryInsideUpper2);
  r.Blank();
  r.Heading("CONSTANT ACCESSORIES ENERGY USE");
  r.Row("Outside the cabinet (W)", Input::accessoryOutside);
  InsideRows(r, type, Input::accessoryInsideLower, Input::accessoryInsideUpper);
  r.Blank();
  r.Heading("DOOR OPENING DEPENDENT ENERGY USE");
  InsideRows(r, type, Input::accessoryInsideLower3, Input::accessoryInsideUpper3);
}

// Covers three heat sources, each switched on by flags: electric heat in the cabinet, vapor-line
// heat in the cabinet, and heat in the glass doors. A block opens with a blank row, and the
// section closes with one. The printout flag swaps a few labels for the wording used on paper; it
// doesn't change which rows appear.
void AntiSweat(Rows& r, int type, bool printout) {
  r.Section(InputSection::kAntiSweat);
  // Rates are held as text, so they are parsed before they can be compared with zero.
  const auto n = [&r](Input id) { return ParseNumber(r.Text(id)); };
  if (r.Whole(Input::antiSweatUseSource1)) {
    if (type == CabinetType::overUnder) {
      // The sum decides the heading and each rate its own rows. With a lower rate of 20 and an
      // upper rate of 0, the heading and the cycling row appear, followed by the lower section's
      // two rows and none for the upper.
      if (n(Input::antiSweatLowerRate) + n(Input::antiSweatUpperRate) > 0) {
        r.Blank();
        r.Heading("CABINET ELECTRIC ANTI-SWEAT HEAT");
        r.YesNo("Cycle with compressor", Input::antiSweatCycleWithCompressor);
      }
      if (n(Input::antiSweatLowerRate) > 0) {
        r.Row(printout ? "Lower section energy rate (W)" : "Lower section energy rate(W)",
              Input::antiSweatLowerRate);
        r.Row("  Fraction heat leak to lower section (-)", Input::antiSweatLowerFraction);
      }
      if (n(Input::antiSweatUpperRate) > 0) {
        r.Row("Upper section energy rate (W)", Input::antiSweatUpperRate);
        r.Row("  Fraction heat leak to upper section (-)", Input::antiSweatUpperFraction);
      }
    } else if (n(Input::antiSweatLowerRate) > 0) {
      // One compartment needs just the lower rate. At zero the whole block is left out, heading
      // included, even though the source is switched on.
      r.Blank();
      r.Heading("CABINET ELECTRIC ANTI-SWEAT HEAT");
      r.YesNo("Cycle with compressor", Input::antiSweatCycleWithCompressor);
      r.Row("Cabinet energy rate (W)", Input::antiSweatLowerRate);
      r.Row("  Fraction heat leak to cabinet (-)", Input::antiSweatLowerFraction);
    }
  }
  if (r.Whole(Input::antiSweatUseSource2)) {
    if (type == CabinetType::overUnder) {
      // Same pattern as the electric block, with the cycle-average rates and no row for cycling
      // with the compressor.
      if (n(Input::antiSweatLowerCycleRate) + n(Input::antiSweatUpperCycleRate) > 0) {
        r.Blank();
        r.Heading("CABINET VAPOR-LINE ANTI-SWEAT HEAT");
      }
      if (n(Input::antiSweatLowerCycleRate) > 0) {
        r.Row("Lower section cycle average energy rate (W)", Input::antiSweatLowerCycleRate);
        r.Row("  Fraction heat leak to lower section (-)", Input::antiSweatLowerCycleFraction);
      }
      if (n(Input::antiSweatUpperCycleRate) > 0) {
        r.Row(printout ? "Upper section cycle average rate (W)"
                       : "Upper section cycle average energy rate (W)",
              Input::antiSweatUpperCycleRate);
        r.Row(printout ? "  Fraction heat leak to upper section cabinet (-)"
                       : "  Fraction heat leak to upper section (-)",
              Input::antiSweatUpperCycleFraction);
      }
    } else if (n(Input::antiSweatLowerCycleRate) > 0) {
      r.Blank();
      r.Heading("CABINET VAPOR-LINE ANTI-SWEAT HEAT");
      r.Row("Cabinet cycle average energy rate (W)", Input::antiSweatLowerCycleRate);
      r.Row("  Fraction heat leak to cabinet (-)", Input::antiSweatLowerCycleFraction);
    }
  }
  // Either source brings up the heading. Which doors are listed is up to the door flags, so the
  // heading can stand alone.
  if (r.Whole(Input::antiSweatUseSource4) || r.Whole(Input::antiSweatUseSource3)) {
    r.Blank();
    r.Heading("GLASS DOOR ANTI-SWEAT HEAT");
    const char* const fraction = "  Fraction heat leak to cabinet (-)";
    // Adds a door's rate and heat share as a pair, or neither when its flag is off. The flags
    // don't follow the order of the calls: A1 and A3 are the front and back doors of the lower or
    // sole section, A2 and A4 those of the upper.
    const auto door = [&](Input flag, const char* label, Input rate, Input share) {
      if (!r.Whole(flag)) return;
      r.Row(label, rate);
      r.Row(fraction, share);
    };
    if (type == CabinetType::overUnder) {
      door(Input::doorFlagA1, "Lower section front door energy rate (W)", Input::antiSweatFrontRate,
           Input::antiSweatFrontFraction);
      door(Input::doorFlagA3, "Lower section back door energy rate (W)", Input::antiSweatBackRate,
           Input::antiSweatBackFraction);
      door(Input::doorFlagA2, "Upper section front door energy rate (W)",
           Input::antiSweatUpperFrontRate, Input::antiSweatUpperFrontFraction);
      door(Input::doorFlagA4, "Upper section back door energy rate (W)",
           Input::antiSweatUpperBackRate, Input::antiSweatUpperBackFraction);
    } else {
      door(Input::doorFlagA1, "Front door energy rate (W)", Input::antiSweatFrontRate,
           Input::antiSweatFrontFraction);
      door(Input::doorFlagA3, "Back door energy rate (W)", Input::antiSweatBackRate,
           Input::antiSweatBackFraction);
    }
  }
  r.Blank();
}

// The model holds an index into the list of names that the caller passes in, so that list must be
// the one the index was chosen from: 6 is R744 among the seven built-in names of
// SummaryRefrigerantNames, but can be another refrigerant in a loaded table.
void CycleParameters(Rows& r, int type, const std::vector<std::string>& refrigerants) {
  r.Section(InputSection::kCycleParameters);
  // A negative index, or one at or past the end, gives an empty name instead of a bad read; the
  // row is still listed, without a value.
  const auto name = [&](int index) {
    return index >= 0 && index < static_cast<int>(refrigerants.size())
               ? refrigerants[static_cast<std::size_t>(index)]
               : std::string();
  };
  r.Heading("CYCLE PARAMETERS");
  if (type == CabinetType::overUnder) {
    r.Row("Low Temperature Refrigerant", name(r.Whole(Input::refrigIndex)));
    r.Row("Medium Temperature Refrigerant", name(r.Whole(Input::refrigIndexFF)));
  } else {
    r.Row("Refrigerant", name(r.Whole(Input::refrigIndex)));
  }
  r.Row("Cycle type", Name(kCycleTypeNames, r.Whole(Input::cycleType)));
  r.YesNo("Cycling losses", Input::cyclingLoss);
  // Cycles per hour belong to the cycling losses, so this row hangs on the flag shown just above
  // it.
  if (r.Whole(Input::cyclingLoss)) r.Row("Cycles per hour", Input::cyclesPerHour);
  r.Blank();
}

// The inputs that each evaporator page keeps its own, and the labels of its fan rows. The fin
// and air side are those the model computes with: the interior-coil and milk-cooler pages keep
// their own fin type, and the interior-coil page its own air side.
struct EvaporatorPage {
  // cycling and pulsing hold the two fan switches: off with the compressor, and off while the door
  // is open. The eight inputs and three labels are filled by position, so the order here and in
  // the six page tables must change together.
  Input finType, userAirSide, superheat, fanPower, fanEfficiency, airFlow, cycling, pulsing;
  const char *fanPowerLabel, *fanEfficiencyLabel, *airFlowLabel;
};

// The inputs that the pages of one section share: the pulsed fan and the coil.
struct EvaporatorCoil {
  // FanForcedEvaporator reads at most one of the three fin groups, picked by the page's fin type.
  // The groups are not alike: plain has four inputs, wavy adds a pattern depth, and bone adds a
  // depth and a half wave.
  Input pulsedFraction, pulsedPower;
  Input circuits, tubeOD, tubeWall, rowWidth, rowsNormal, pitchNormal, rowsDeep, pitchDeep;
  Input userArea, userU;
  Input plainThickness, plainPerInch, plainConductivity, plainFraction;
  Input wavyThickness, wavyPerInch, wavyConductivity, wavyFraction, wavyDepth;
  Input boneThickness, bonePerInch, boneConductivity, boneFraction, boneDepth, boneHalfWave;
};

// Used for the lower section of an over-under cabinet and for the one fan-forced coil of the other
// types. The members are of one type, so a swapped pair compiles; check a change against the order
// in EvaporatorCoil. A missing last entry would leave a zero input id instead of failing to build.
constexpr EvaporatorCoil kLowerCoil = {Input::evapFanPulsedFraction,
                                       Input::evapFanPulsedPower,
                                       Input::evapCircuits,
                                       Input::evapTubeOD,
                                       Input::evapTubeWall,
                                       Input::evapRowWidth,
                                       Input::evapRowsNormal,
                                       Input::evapPitchNormal,
                                       Input::evapRowsDeep,
                                       Input::evapPitchDeep,
                                       Input::evapUserArea,
                                       Input::evapUserUValue,
                                       Input::evapPlainFinThickness,
                                       Input::evapPlainFinsPerInch,
                                       Input::evapPlainFinConductivity,
                                       Input::evapPlainFinFraction,
                                       Input::evapWavyFinThickness,
                                       Input::evapWavyFinsPerInch,
                                       Input::evapWavyFinConductivity,
                                       Input::evapWavyFinFraction,
                                       Input::evapWavyFinDepth,
                                       Input::evapBoneFinThickness,
                                       Input::evapBoneFinsPerInch,
                                       Input::evapBoneFinConductivity,
                                       Input::evapBoneFinFraction,
                                       Input::evapBoneFinDepth,
                                       Input::evapBoneHalfWave};
// Member for member the FF counterpart of kLowerCoil, which lets one function list both coils of
// an over-under cabinet.
constexpr EvaporatorCoil kUpperCoil = {Input::evapFanPulsedFractionFF,
                                       Input::evapFanPulsedPowerFF,
                                       Input::evapCircuitsFF,
                                       Input::evapTubeODFF,
                                       Input::evapTubeWallFF,
                                       Input::evapRowWidthFF,
                                       Input::evapRowsNormalFF,
                                       Input::evapPitchNormalFF,
                                       Input::evapRowsDeepFF,
                                       Input::evapPitchDeepFF,
                                       Input::evapUserAreaFF,
                                       Input::evapUserUValueFF,
                                       Input::evapPlainFinThicknessFF,
                                       Input::evapPlainFinsPerInchFF,
                                       Input::evapPlainFinConductivityFF,
                                       Input::evapPlainFinFractionFF,
                                       Input::evapWavyFinThicknessFF,
                                       Input::evapWavyFinsPerInchFF,
                                       Input::evapWavyFinConductivityFF,
                                       Input::evapWavyFinFractionFF,
                                       Input::evapWavyFinDepthFF,
                                       Input::evapBoneFinThicknessFF,
                                       Input::evapBoneFinsPerInchFF,
                                       Input::evapBoneFinConductivityFF,
                                       Input::evapBoneFinFractionFF,
                                       Input::evapBoneFinDepthFF,
                                       Input::evapBoneHalfWaveFF};

// The bottle cooler's page, which Evaporator pairs with kLowerCoil.
constexpr EvaporatorPage kChestPage = {Input::chestFinType,
                                       Input::chestUserAirSide,
                                       Input::chestSuperheat,
                                       Input::chestFanPower,
                                       Input::chestFanEfficiency,
                                       Input::chestAirFlow,
                                       Input::chestFanOffWithCompressor,
                                       Input::chestFanOffDoorOpen,
                                       "Total rated fan power (W)",
                                       "Fan efficiency (0-1)",
                                       "Rated air flow rate (cfm)"};
// This page and kUpperPage differ in one label as well as in their inputs: the efficiency reads as
// a fan motor's here and as a fan's there.
constexpr EvaporatorPage kLowerPage = {Input::evapFinType,
                                       Input::evapUserAirSide,
                                       Input::evapSuperheat,
                                       Input::evapFanPower,
                                       Input::evapFanEfficiency,
                                       Input::evapAirFlow,
                                       Input::evapFanOffWithCompressor,
                                       Input::evapFanOffDoorOpen,
                                       "Total rated fan power (W)",
                                       "Fan motor efficiency (0-1)",
                                       "Rated air flow rate (cfm)"};
constexpr EvaporatorPage kUpperPage = {Input::evapFinTypeFF,
                                       Input::evapUserAirSideFF,
                                       Input::evapSuperheatFF,
                                       Input::evapFanPowerFF,
                                       Input::evapFanEfficiencyFF,
                                       Input::evapAirFlowFF,
                                       Input::evapFanOffWithCompressorFF,
                                       Input::evapFanOffDoorOpenFF,
                                       "Total rated fan power (W)",
                                       "Fan efficiency (0-1)",
                                       "Rated air flow rate (cfm)"};
constexpr EvaporatorPage kType2Page = {Input::type2FinType,
                                       Input::type2UserAirSide,
                                       Input::type2Superheat,
                                       Input::type2FanPower,
                                       Input::type2FanEfficiency,
                                       Input::type2AirFlow,
                                       Input::type2FanOffWithCompressor,
                                       Input::type2FanOffDoorOpen,
                                       "Rated fan power (W)",
                                       "Fan motor efficiency (0-1)",
                                       "Total rated air flow rate (cfm)"};
// The air side comes from evapUserAirSide, which the lower and upright pages read too, so a change
// to that input reaches all three.
constexpr EvaporatorPage kMilkPage = {Input::milkFinType,
                                      Input::evapUserAirSide,
                                      Input::milkSuperheat,
                                      Input::milkFanPower,
                                      Input::milkFanEfficiency,
                                      Input::milkAirFlow,
                                      Input::milkFanOffWithCompressor,
                                      Input::milkFanOffDoorOpen,
                                      "Rated fan power (W)",
                                      "Fan motor efficiency (0-1)",
                                      "Total rated air flow rate (cfm)"};
// The fallback page: Evaporator takes it for the types that it doesn't name.
constexpr EvaporatorPage kUprightPage = {Input::uprightFinType,
                                         Input::evapUserAirSide,
                                         Input::uprightSuperheat,
                                         Input::uprightFanPower,
                                         Input::uprightFanEfficiency,
                                         Input::uprightAirFlow,
                                         Input::uprightFanOffWithCompressor,
                                         Input::uprightFanOffDoorOpen,
                                         "Rated fan power (W)",
                                         "Fan motor efficiency (0-1)",
                                         "Total rated air flow rate (cfm)"};

// Adds the rows of a fan-driven coil in the order category, fan, tubes, fins. The page supplies
// what differs between cabinet types, and the coil what the pages of one section share. No blank
// row is added at the end: the caller or the next section puts it there.
void FanForcedEvaporator(Rows& r, const EvaporatorPage& page, const EvaporatorCoil& f) {
  // The fin type number is the index, so this order has to agree with the EVAP_FIN constants in
  // the switch below.
  static constexpr std::array<const char*, 3> kFins = {"plain fin", "smooth wavy fin",
                                                       "herringbone fin"};
  const bool userAirSide = r.Whole(page.userAirSide) != 0;
  // With a user-given area the fin type is not named. Otherwise its name is joined on, so index 2
  // gives "Fan-forced, tube and herringbone fin", and a number outside the table leaves the text
  // without a fin name.
  r.Row("Category", userAirSide ? std::string("User specified area and heat transfer")
                                : "Fan-forced, tube and " + Name(kFins, r.Whole(page.finType)));
  r.Row("Exit superheat (F)", page.superheat);
  r.Blank();
  r.Row(page.fanPowerLabel, page.fanPower);
  r.Row(page.fanEfficiencyLabel, page.fanEfficiency);
  r.Row(page.airFlowLabel, page.airFlow);
  r.YesNo("Cycle off with compressor", page.cycling);
  // The pulsed fraction and power come from the coil set, not the page, and are offered when the
  // fan goes off with the compressor.
  if (r.Whole(page.cycling)) {
    r.Row("  Fraction of time fan pulsed(-)", f.pulsedFraction);
    r.Row("  Total rated fan power when pulsed (W)", f.pulsedPower);
  }
  r.YesNo("Cycle off if door open", page.pulsing);
  r.Blank();
  r.Row("Number of refrigerant flow circuits", f.circuits);
  r.Row("Tube OD (in)", f.tubeOD);
  r.Row("Tube wall thickness (in)", f.tubeWall);
  r.Row("Width of tube row (in)", f.rowWidth);
  r.Row("Number of rows normal to air flow", f.rowsNormal);
  r.Row("   Pitch (in)", f.pitchNormal);
  r.Row("Number of rows deep", f.rowsDeep);
  r.Row("   Pitch (in)", f.pitchDeep);
  r.Blank();
  // A given area and U-value take the place of the fin geometry, so the function leaves before the
  // fin rows.
  if (userAirSide) {
    r.Row("Air-side effective area (ft2)", f.userArea);
    r.Row("Air-side U-value (Btu/hr-ft2-F)", f.userU);
    return;
  }
  // The four rows that the fin types have in common; what a type adds comes after them in its
  // case.
  const auto common = [&](Input t, Input p, Input k, Input fr) {
    r.Row("Fin thickness (in)", t);
    r.Row("Fins per inch (-)", p);
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)", k);
    r.Row("Fraction of tube width finned (-)", fr);
  };
  switch (r.Whole(page.finType)) {
    case EVAP_FIN_PLAIN:
      common(f.plainThickness, f.plainPerInch, f.plainConductivity, f.plainFraction);
      break;
    case EVAP_FIN_WAVY:
      common(f.wavyThickness, f.wavyPerInch, f.wavyConductivity, f.wavyFraction);
      r.Row("Fin pattern depth, peak to valley (in)", f.wavyDepth);
      break;
    case EVAP_FIN_HERRINGBONE:
      common(f.boneThickness, f.bonePerInch, f.boneConductivity, f.boneFraction);
      r.Row("Fin pattern depth, peak to valley (in)", f.boneDepth);
      r.Row("One-half wave length, Xf (in)", f.boneHalfWave);
      break;
    // A number that matches no fin type ends the list after the tube rows.
    default:
      break;
  }
}

// Shared first part of the two cold-wall evaporators, for which no fan or fin rows are listed. The
// panels differ by cabinet, so the caller adds their areas and tube counts after the closing blank
// row.
void ColdWallRows(Rows& r, Input superheat, Input tubeOD, Input tubeWall, Input linerThickness,
                  Input linerConductivity) {
  r.Row("Category", "Cold-wall");
  r.Row("Exit superheat (F)", superheat);
  r.Blank();
  r.Row("Tube OD (in)", tubeOD);
  r.Row("Tube wall thickness (in)", tubeWall);
  r.Row("Liner thickness (in)", linerThickness);
  r.Row("Liner conductivity (Btu/hr-ft-F)", linerConductivity);
  r.Blank();
}

// Picks the evaporator by cabinet type: the fixed cases leave early, the two types with a
// cold-wall option ask the model, and what remains is fan-forced with a page picked at the end. No
// path ends with a blank row; Condenser begins with one.
void Evaporator(Rows& r, int type) {
  r.Section(InputSection::kEvaporator);
  // Without a cabinet type there is no evaporator to describe, so not even a heading is added.
  if (type == CabinetType::none) return;
  if (type == CabinetType::bottleCooler) {
    r.Heading("EVAPORATOR");
    FanForcedEvaporator(r, kChestPage, kLowerCoil);
    return;
  }
  if (type == CabinetType::overUnder) {
    r.Heading("LOWER SECTION EVAPORATOR");
    // The two calls differ in their tables alone. Page and coil must be changed together, or one
    // section's fan would be listed over the other's tubes.
    FanForcedEvaporator(r, kLowerPage, kLowerCoil);
    r.Blank();
    r.Heading("UPPER SECTION EVAPORATOR");
    FanForcedEvaporator(r, kUpperPage, kUpperCoil);
    return;
  }
  r.Heading("EVAPORATOR");
  // An arrangement of 1 is the cold-wall coil. Another number drops through to the fan-forced rows
  // at the end, and the milk cooler below works the same way with inputs of its own.
  if (type == CabinetType::uprightInteriorCoil && r.Whole(Input::evapArrangementType2) == 1) {
    ColdWallRows(r, Input::type2Superheat, Input::type2TubeOD, Input::type2TubeWall,
                 Input::type2LinerThickness, Input::type2LinerConductivity);
    r.Row("Top panel total area (ft2)", Input::type2TopArea);
    r.Row("  Number of tube legs (-)", Input::type2TopTubes);
    r.Row("  Depth normal to tubes (in)", Input::type2TopDepth);
    r.Row("Side walls total area (ft2)", Input::type2SideArea);
    r.Row("  Number of tube legs (-)", Input::type2SideTubes);
    r.Row("  Dimension normal to tubes (in)", Input::type2SideDimension);
    r.Row("Back wall total area (ft2)", Input::type2BackArea);
    r.Row("  Number of tube legs (-)", Input::type2BackTubes);
    r.Row("  Dimension normal to tubes (in)", Input::type2BackDimension);
    return;
  }
  if (type == CabinetType::milkCooler && r.Whole(Input::evapArrangementMilk) == 1) {
    ColdWallRows(r, Input::milkSuperheat, Input::milkTubeOD, Input::milkTubeWall,
                 Input::milkLinerThickness, Input::milkLinerConductivity);
    r.Row("Side walls total area (ft2)", Input::milkSideArea);
    r.Row("  Number of tube legs (-)", Input::milkSideTubes);
    r.Row("  Height normal to tubes (in)", Input::milkSideHeight);
    r.Row("Front and rear walls total area (m2)", Input::milkFrontArea);
    r.Row("  Number of tube legs (-)", Input::milkFrontTubes);
    r.Row("  Height normal to tubes (in)", Input::milkFrontDimension);
    return;
  }
  // The upright interior coil and the milk cooler get here when they aren't cold-wall. Whichever
  // page is picked, the tubes and fins come from kLowerCoil.
  const EvaporatorPage& page = type == CabinetType::uprightInteriorCoil ? kType2Page
                               : type == CabinetType::milkCooler        ? kMilkPage
                                                                        : kUprightPage;
  FanForcedEvaporator(r, page, kLowerCoil);
}

// The fan-forced and microchannel condenser blocks of the lower (or only) or the upper loop.
void CondenserBlock(Rows& r, bool upper, bool microchannel) {
  // Both loops have the same set of inputs, the upper one under FF names, so a row states the pair
  // and upper selects one. The labels are the same for both loops; the heading that the caller
  // adds tells them apart.
  const auto pick = [upper](Input lower, Input upperInput) { return upper ? upperInput : lower; };
  // Subcooling and fan rows are common to the coil kinds but come after a category row that
  // differs, so each path calls this once it has added its own.
  const auto fans = [&] {
    r.Row("Subcooling (F)", pick(Input::subcooling, Input::subcoolingFF));
    r.Blank();
    r.Row("Rated fan power (W)", pick(Input::condFanPower, Input::condFanPowerFF));
    r.Row("Fan motor efficiency (0-1)", pick(Input::condFanEfficiency, Input::condFanEfficiencyFF));
    r.Row("Rated air flow rate (cfm)", pick(Input::condAirFlow, Input::condAirFlowFF));
    r.Blank();
  };
  // The microchannel rows are complete in themselves. Returning at their end keeps the fin type
  // and air-side choice of a tube coil from being read.
  if (microchannel) {
    r.Row("Category", "Microchannel with louver fin");
    fans();
    r.Row("Outer width of tube (in)", pick(Input::microTubeWidth, Input::microTubeWidthFF));
    r.Row("Height of tube (in)", pick(Input::microTubeHeight, Input::microTubeHeightFF));
    r.Row("Hydraulic diameter for flow channels (in)",
          pick(Input::microHydraulicDiameter, Input::microHydraulicDiameterFF));
    r.Row("Number of flow channels per tube (-)",
          pick(Input::microChannels, Input::microChannelsFF));
    r.Row("Width of tube row (in)", pick(Input::microRowWidth, Input::microRowWidthFF));
    r.Row("Number of rows normal to air flow (-)",
          pick(Input::microRowsNormal, Input::microRowsNormalFF));
    r.Row("  Pitch (in)", pick(Input::microPitch, Input::microPitchFF));
    r.Row("Number of rows along air flow (-)",
          pick(Input::microRowsAlongFlow, Input::microRowsAlongFlowFF));
    r.Row("  Pitch (in)", pick(Input::microTubePitch, Input::microTubePitchFF));
    r.Row("Fraction of air through exchanger (-)",
          pick(Input::microAirFraction, Input::microAirFractionFF));
    r.Blank();
    r.Row("Fin thickness (in)", pick(Input::louverFinThickness, Input::louverFinThicknessFF));
    r.Row("Fin pitch, Fp (in)", pick(Input::louverFinPitch, Input::louverFinPitchFF));
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)",
          pick(Input::louverFinConductivity, Input::louverFinConductivityFF));
    r.Row("Louver pitch, Lp (in)", pick(Input::louverPitch, Input::louverPitchFF));
    r.Row("Louver length, L1 (in)", pick(Input::louverLength, Input::louverLengthFF));
    r.Row("Louver angle (deg)", pick(Input::louverAngle, Input::louverAngleFF));
    return;
  }
  // By CondenserFinType; the louvered fin has no words.
  static constexpr std::array<const char*, COND_FIN_LOUVER> kFins = {
      "wire fin", "smooth wavy fin", "slit fin", "plain fin", "herringbone fin"};
  // The louvered fin's number equals the size of kFins, so Name finds it out of range and the
  // category ends without a fin name.
  const int finType = r.Whole(pick(Input::condFinType, Input::condFinTypeFF));
  const int userAirSide = r.Whole(pick(Input::condUserAirSide, Input::condUserAirSideFF));
  r.Row("Category", userAirSide ? std::string("User specified area and heat transfer")
                                : "Fan-forced, tube and " + Name(kFins, finType));
  fans();
  // A wire coil has its own tube, row and air-fraction inputs, so it lists those and returns
  // before the tube rows of the finned coils.
  if (finType == COND_FIN_WIRE) {
    const int direction = r.Whole(pick(Input::wireDirection, Input::wireDirectionFF));
    // 1 is L and 2 is H; the remaining numbers, 0 included, read as W.
    r.Row("Air flow direction", direction == 1   ? "L-direction"
                                : direction == 2 ? "H-direction"
                                                 : "W-direction");
    r.Row("Tube OD (in)", pick(Input::wireTubeOD, Input::wireTubeODFF));
    r.Row("Tube wall thickness (in)", pick(Input::wireTubeWall, Input::wireTubeWallFF));
    r.Row("Lenght of tube along L direction (in)",
          pick(Input::wireTubeLength, Input::wireTubeLengthFF));
    r.Row("Number of rows normal to air flow (-)", pick(Input::wireRowsH, Input::wireRowsHFF));
    r.Row("  Pitch (in)", pick(Input::wirePitchH, Input::wirePitchHFF));
    r.Row("Number of rows along air flow (-)", pick(Input::wireRowsW, Input::wireRowsWFF));
    r.Row("  Pitch (in)", pick(Input::wirePitchW, Input::wirePitchWFF));
    r.Row("Fraction of air through exchanger (-)",
          pick(Input::wireAirFraction, Input::wireAirFractionFF));
    r.Blank();
    r.Row("Wire diameter (in)", pick(Input::wireDiameter, Input::wireDiameterFF));
    r.Row("Number of wires on one side (-)", pick(Input::wireCount, Input::wireCountFF));
    r.Row("Wire length (in)", pick(Input::wireLength, Input::wireLengthFF));
    r.Row("Wire thermal conductivity (Btu/hr-ft-F)",
          pick(Input::wireConductivity, Input::wireConductivityFF));
    r.Row(r.Whole(pick(Input::wireOneSide, Input::wireOneSideFF)) == 1 ? "Wires on two sides"
                                                                       : "Wires on one side only",
          "");
    return;
  }
  // From here to the blank row the tubes are listed for the finned coils and for a coil with a
  // user-given area alike.
  r.Row("Number of refrigerant circuits (-)", pick(Input::condCircuits, Input::condCircuitsFF));
  r.Row("Tube OD (in)", pick(Input::condTubeOD, Input::condTubeODFF));
  r.Row("Tube wall thickness (in)", pick(Input::condTubeWall, Input::condTubeWallFF));
  r.Row("Width of tube row (in)", pick(Input::condRowWidth, Input::condRowWidthFF));
  r.Row("Number of tubes normal to air flow (-)",
        pick(Input::condTubesNormal, Input::condTubesNormalFF));
  r.Row("  Pitch (in)", pick(Input::condPitchNormal, Input::condPitchNormalFF));
  r.Row("Number of rows along air flow (-)",
        pick(Input::condRowsAlongFlow, Input::condRowsAlongFlowFF));
  r.Row("  Pitch (in)", pick(Input::condPitchAlongFlow, Input::condPitchAlongFlowFF));
  r.Row("Fraction of air through condenser (-)",
        pick(Input::condAirFraction, Input::condAirFractionFF));
  r.Blank();
  // The area and U-value replace the fin details, so the fin type plays no further part.
  if (userAirSide) {
    r.Row("Air-side effective area (ft2)", pick(Input::condUserArea, Input::condUserAreaFF));
    r.Row("Air-side U-value (Btu/hr-ft2-F)", pick(Input::condUserUValue, Input::condUserUValueFF));
    return;
  }
  // Takes the fraction's label as well, because the herringbone case words it differently from the
  // other three. The callers resolve pick first, so this works for both loops.
  const auto common = [&](Input t, Input p, Input k, Input fr, const char* fractionLabel) {
    r.Row("Fin thickness (in)", t);
    r.Row("Fins per inch (-)", p);
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)", k);
    r.Row(fractionLabel, fr);
  };
  const char* const finned = "Fraction of tube finned (-)";
  switch (finType) {
    case COND_FIN_WAVY:
      common(pick(Input::condWavyFinThickness, Input::condWavyFinThicknessFF),
             pick(Input::condWavyFinsPerInch, Input::condWavyFinsPerInchFF),
             pick(Input::condWavyFinConductivity, Input::condWavyFinConductivityFF),
             pick(Input::condWavyFinFraction, Input::condWavyFinFractionFF), finned);
      r.Row("Fin pattern depth, peak to valley (in)",
            pick(Input::condWavyFinDepth, Input::condWavyFinDepthFF));
      break;
    case COND_FIN_SLIT:
      common(pick(Input::condSlitFinThickness, Input::condSlitFinThicknessFF),
             pick(Input::condSlitFinsPerInch, Input::condSlitFinsPerInchFF),
             pick(Input::condSlitFinConductivity, Input::condSlitFinConductivityFF),
             pick(Input::condSlitFinFraction, Input::condSlitFinFractionFF), finned);
      r.Row("Slit height, Sh (in)", pick(Input::condSlitHeight, Input::condSlitHeightFF));
      r.Row("Slit width, Sw (in)", pick(Input::condSlitWidth, Input::condSlitWidthFF));
      r.Row("Number of slits per row (-)", pick(Input::condSlitsPerRow, Input::condSlitsPerRowFF));
      break;
    case COND_FIN_PLAIN:
      common(pick(Input::condPlainFinThickness, Input::condPlainFinThicknessFF),
             pick(Input::condPlainFinsPerInch, Input::condPlainFinsPerInchFF),
             pick(Input::condPlainFinConductivity, Input::condPlainFinConductivityFF),
             pick(Input::condPlainFinFraction, Input::condPlainFinFractionFF), finned);
      break;
    case COND_FIN_HERRINGBONE:
      common(pick(Input::condBoneFinThickness, Input::condBoneFinThicknessFF),
             pick(Input::condBoneFinsPerInch, Input::condBoneFinsPerInchFF),
             pick(Input::condBoneFinConductivity, Input::condBoneFinConductivityFF),
             pick(Input::condBoneFinFraction, Input::condBoneFinFractionFF),
             "Fraction of tube width finned (-)");
      r.Row("Fin pattern depth, peak to valley (in)",
            pick(Input::condBoneFinDepth, Input::condBoneFinDepthFF));
      r.Row("One-half wavelength, Xf (in)",
            pick(Input::condBoneHalfWave, Input::condBoneHalfWaveFF));
      break;
    // The louvered fin has no case, so its list ends with the tube rows.
    default:
      break;
  }
}

// Configuration 1 is the fan-forced coil and 3 the microchannel one; with another number the
// heading has no rows under it. The opening blank row closes off Evaporator, and Compressor does
// the same for this section.
void Condenser(Rows& r, int type, bool printout) {
  r.Section(InputSection::kCondenser);
  r.Blank();
  // Paper and screen word the over-under heading differently; the rows under it are the same.
  r.Heading(type == CabinetType::overUnder
                ? (printout ? "LOWER SECTION CABINET CONDENSER" : "LOWER SECTION CONDENSER")
                : "CONDENSER");
  if (r.Whole(Input::condConfig) == 1) CondenserBlock(r, false, false);
  if (r.Whole(Input::condConfig) == 3) CondenserBlock(r, false, true);
  // The upper loop has a configuration input of its own, so the loops can be of different kinds:
  // in a dual loop, 1 below and 3 above give a fan-forced block, then a microchannel one.
  if (type == CabinetType::overUnder && r.Whole(Input::condConfigFF) == 1) {
    r.Blank();
    r.Heading(printout ? "UPPSE SECTION CONDENSER" : "UPPER SECTION CONDENSER");
    CondenserBlock(r, true, false);
  }
  if (r.Whole(Input::cycleType) == CycleType::dualLoop && r.Whole(Input::condConfigFF) == 3) {
    r.Blank();
    r.Heading("UPPER SECTION CONDENSER");
    CondenserBlock(r, true, true);
  }
}

// A blank row comes first because Condenser ends without one, and another last because
// Interchanger starts straight with its heading.
void Compressor(Rows& r) {
  r.Section(InputSection::kCompressor);
  r.Blank();
  r.Heading("COMPRESSOR");
  // The cycle type decides here, not the cabinet type: a dual loop lists two compressors, each
  // with a map and three multipliers.
  if (r.Whole(Input::cycleType) == CycleType::dualLoop) {
    r.Row("Lower section compressor map", Input::mapFile);
    r.Row("Lower section capacity multiplier", Input::capacityMult);
    r.Row("Lower section power multiplier", Input::powerMult);
    r.Row("Lower section speed multiplier", Input::speedMult);
    r.Blank();
    r.Row("Upper section compressor map", Input::mapFileFF);
    r.Row("Upper section capacity multiplier", Input::capacityMultFF);
    r.Row("Upper section power multiplier", Input::powerMultFF);
    r.Row("Upper section speed multiplier", Input::speedMultFF);
  } else {
    // Until a map is chosen the row says so in words, whatever mapFile holds. As a ready-made
    // string the value is listed without the RunReads test.
    r.Row("Compressor map",
          r.Whole(Input::mapChosen) ? r.Text(Input::mapFile) : std::string("Not selected"));
    r.Row("Capacity multiplier", Input::capacityMult);
    r.Row("Power multiplier", Input::powerMult);
    r.Row("Speed multiplier", Input::speedMult);
  }
  r.Blank();
}

// Either the shell inlet temperature or the effectiveness is given, and the other is a result. The
// flag decides which: the given one shows its input, the other the word "Calculated".
void Interchanger(Rows& r, int type) {
  r.Section(InputSection::kInterchanger);
  r.Heading("INTERCHANGER");
  const std::string calculated = "Calculated";
  const bool specifyInlet = r.Whole(Input::ihxSpecifyInlet) != 0;
  // Both sides of the choice are existing strings, so e1 and e2 are references and not copies;
  // calculated has to stay a named variable that lives as long as they do.
  const std::string& e1 = specifyInlet ? calculated : r.Text(Input::ihxEffectiveness);
  const std::string& e2 = specifyInlet ? calculated : r.Text(Input::ihxEffectivenessFF);
  // The cycle type asks for the single row and the cabinet type for the pair, in two separate
  // tests. The texts are passed ready-made, so RunReads is not asked.
  if (r.Whole(Input::cycleType) == CycleType::singleEvaporator)
    r.Row("Interchanger effectiveness", e1);
  if (type == CabinetType::overUnder) {
    r.Row("Lower section interchanger effectiveness", e1);
    r.Row("Upper section interchanger effectiveness", e2);
  }
  // The unit is in the label just when an input follows; next to the word "Calculated" it is left
  // off.
  if (specifyInlet) {
    r.Row("Compressor shell inlet temperature (F)", Input::ihxShellInletTemp);
  } else {
    r.Row("Compressor shell inlet temperature", calculated);
  }
  r.Blank();
}

// Does not depend on the cabinet type, so it takes no type argument. Inputs that the run doesn't
// read still drop out by way of Row.
void Tolerances(Rows& r) {
  r.Section(InputSection::kTolerances);
  r.Heading("SOLUTION TOLERANCES");
  r.Row("Condenser tolerance (F)", Input::tolCondenserText);
  r.Row("Evaporator tolerance (F)", Input::tolEvaporatorText);
  r.Row("Loop tolerance (F)", Input::tolLoopText);
  r.Row("Maximum allowed iterations (-)", Input::maxIterations);
  r.Row("Number of desuperheating zones", Input::desuperheatZones);
  r.Blank();
}

// Lists a UA multiplier, a pressure drop and a drop multiplier for each coil. One-section types
// get one set for the evaporator and one for the condenser, an over-under cabinet two of each. A
// type that fits neither test gets the heading alone. As the last section it adds no closing blank
// row.
void AdjustmentFactors(Rows& r, int type) {
  r.Section(InputSection::kAdjustmentFactors);
  r.Heading("COMPONENT ADJUSTMENT FACTORS");
  // A given drop replaces the coil's own; the multiplier still scales the drop that the coil
  // holds against its limit.
  const auto dropRow = [&](const std::string& prefix, const char* part, Input drop, Input mult) {
    // The prefix brings its own trailing space: "Lower section " and "evaporator" give "Lower
    // section evaporator pressure drop (psi)". One-section types have no prefix and pass a
    // capitalised part instead.
    r.Row(prefix + part + " pressure drop (psi)", drop);
    r.Row(prefix + part + " pressure drop multiplier", mult);
  };
  if (HasOneSection(type)) {
    r.Row("Evaporator UA multiplier", Input::evapUAMult);
    dropRow("", "Evaporator", Input::evapDP, Input::evapDPMult);
    r.Row("Condenser UA multiplier", Input::condUAMult);
    dropRow("", "Condenser", Input::condDP, Input::condDPMult);
  } else if (type == CabinetType::overUnder) {
    r.Row("Lower section evaporator UA multiplier", Input::evapUAMult);
    dropRow("Lower section ", "evaporator", Input::evapDP,
            Input::evapDPMult);
    r.Row("Upper section evaporator UA multiplier", Input::evapUAMultFF);
    dropRow("Upper section ", "evaporator", Input::evapDPFF,
            Input::evapDPMultFF);
    r.Blank();
    r.Row("Lower section condenser UA multiplier", Input::condUAMult);
    dropRow("Lower section ", "condenser", Input::condDP, Input::condDPMult);
    r.Row("Upper section condenser UA multiplier", Input::condUAMultFF);
    dropRow("Upper section ", "condenser", Input::condDPFF,
            Input::condDPMultFF);
  }
}

}  // namespace

// The app can't be const because Doors writes to it. A caller gets a new list on each call;
// printout changes some labels for paper, but neither the order nor the number of rows.
std::vector<InputSummaryRow> BuildInputSummaryRows(CAnalysisApp& app,
                                                   const std::vector<std::string>& refrigerants,
                                                   bool printout) {
  std::vector<InputSummaryRow> list;
  // Fills list by reference, so list is declared first and returned once the last section is in.
  Rows r(list, app);
  // Read once and passed on, so that the sections agree on the type.
  const int type = r.Whole(Input::nCabinetType);
  CabinetDesign(r, type);
  Compartments(r, type);
  // The one section that is given the model for writing; the others see it through Rows, which
  // holds it as const.
  Doors(r, app, type);
  Temperatures(r, type);
  Accessories(r, type);
  AntiSweat(r, type, printout);
  CycleParameters(r, type, refrigerants);
  Evaporator(r, type);
  Condenser(r, type, printout);
  Compressor(r);
  Interchanger(r, type);
  Tolerances(r);
  AdjustmentFactors(r, type);
  return list;
}
