#include "excel/InputWorkbookRows.h"

#include <algorithm>
#include <initializer_list>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputCountLimits.h"
#include "excel/InputWorkbookLayout.h"

namespace inputbook {

namespace {

using A = CAnalysisApp;
using Text = std::string A::*;
using Int = int A::*;

constexpr unsigned Types(std::initializer_list<int> types) {
  unsigned bits = 0;
  for (const int t : types) bits |= 1u << t;
  return bits;
}

constexpr unsigned kUprights = Types({1, 3, 4, 6, 7});
constexpr unsigned kHinged = Types({1, 2, 3, 4, 6, 7, 9});
constexpr unsigned kSingleBox = Types({1, 2, 3, 4, 6, 7});
constexpr unsigned kNotBottle = kAllTypes & ~Types({5});
constexpr unsigned kDual = Types({9});

const EvaporatorBlock kUprightBlock = {
    &A::m_uprightSuperheat,           &A::m_uprightFanPower,        &A::m_uprightFanEfficiency,
    &A::m_uprightAirFlow,             &A::m_uprightFanOffWithCompressor,
    &A::m_uprightFanOffDoorOpen,      &A::m_evapUserAirSide,        &A::m_uprightFinType,
    nullptr,                          197};
const EvaporatorBlock kInteriorCoilBlock = {
    &A::m_type2Superheat,         &A::m_type2FanPower,     &A::m_type2FanEfficiency,
    &A::m_type2AirFlow,           &A::m_type2FanOffWithCompressor,
    &A::m_type2FanOffDoorOpen,    &A::m_type2UserAirSide,  &A::m_type2FinType,
    &A::m_evapArrangementType2,   198};
const EvaporatorBlock kChestBlock = {
    &A::m_chestSuperheat,         &A::m_chestFanPower,     &A::m_chestFanEfficiency,
    &A::m_chestAirFlow,           &A::m_chestFanOffWithCompressor,
    &A::m_chestFanOffDoorOpen,    &A::m_chestUserAirSide,  &A::m_chestFinType,
    nullptr,                      198};
const EvaporatorBlock kMilkBlock = {
    &A::m_milkSuperheat,          &A::m_milkFanPower,      &A::m_milkFanEfficiency,
    &A::m_milkAirFlow,            &A::m_milkFanOffWithCompressor,
    &A::m_milkFanOffDoorOpen,     &A::m_evapUserAirSide,   &A::m_milkFinType,
    &A::m_evapArrangementMilk,    198};
const EvaporatorBlock kDualLowerBlock = {
    &A::m_evapSuperheat,          &A::m_evapFanPower,      &A::m_evapFanEfficiency,
    &A::m_evapAirFlow,            &A::m_evapFanOffWithCompressor,
    &A::m_evapFanOffDoorOpen,     &A::m_evapUserAirSide,   &A::m_evapFinType,
    nullptr,                      198};

struct BlockOfTypes {
  unsigned types;
  const EvaporatorBlock* block;
};
const BlockOfTypes kEvaporatorBlocks[] = {{kUprights, &kUprightBlock},
                                          {Types({2}), &kInteriorCoilBlock},
                                          {Types({5}), &kChestBlock},
                                          {Types({8}), &kMilkBlock},
                                          {kDual, &kDualLowerBlock}};

// Tube, fin and air-side fields of the only or lower evaporator and of the upper one.
struct EvaporatorCoil {
  int tubeRow;  // the first tube row; the fin rows start ten rows below it
  Int circuits;
  Text tubeOD, tubeWall, rowWidth;
  Int rowsNormal;
  Text pitchNormal;
  Int rowsDeep;
  Text pitchDeep;
  Text plain[4], wavy[5], bone[6];
  Text userArea, userU;
};

const EvaporatorCoil kLowerCoil = {
    207, &A::m_evapCircuits, &A::m_evapTubeOD, &A::m_evapTubeWall, &A::m_evapRowWidth,
    &A::m_evapRowsNormal, &A::m_evapPitchNormal, &A::m_evapRowsDeep, &A::m_evapPitchDeep,
    {&A::m_evapPlainFinThickness, &A::m_evapPlainFinsPerInch, &A::m_evapPlainFinConductivity,
     &A::m_evapPlainFinFraction},
    {&A::m_evapWavyFinThickness, &A::m_evapWavyFinsPerInch, &A::m_evapWavyFinConductivity,
     &A::m_evapWavyFinFraction, &A::m_evapWavyFinDepth},
    {&A::m_evapBoneFinThickness, &A::m_evapBoneFinsPerInch, &A::m_evapBoneFinConductivity,
     &A::m_evapBoneFinFraction, &A::m_evapBoneFinDepth, &A::m_evapBoneHalfWave},
    &A::m_evapUserArea, &A::m_evapUserUValue};

const EvaporatorCoil kUpperCoil = {
    362, &A::m_evapCircuitsFF, &A::m_evapTubeODFF, &A::m_evapTubeWallFF, &A::m_evapRowWidthFF,
    &A::m_evapRowsNormalFF, &A::m_evapPitchNormalFF, &A::m_evapRowsDeepFF, &A::m_evapPitchDeepFF,
    {&A::m_evapPlainFinThicknessFF, &A::m_evapPlainFinsPerInchFF,
     &A::m_evapPlainFinConductivityFF, &A::m_evapPlainFinFractionFF},
    {&A::m_evapWavyFinThicknessFF, &A::m_evapWavyFinsPerInchFF, &A::m_evapWavyFinConductivityFF,
     &A::m_evapWavyFinFractionFF, &A::m_evapWavyFinDepthFF},
    {&A::m_evapBoneFinThicknessFF, &A::m_evapBoneFinsPerInchFF, &A::m_evapBoneFinConductivityFF,
     &A::m_evapBoneFinFractionFF, &A::m_evapBoneFinDepthFF, &A::m_evapBoneHalfWaveFF},
    &A::m_evapUserAreaFF, &A::m_evapUserUValueFF};

// The fields of the only or lower condenser and of the upper one, laid out 137 rows apart.
struct Condenser {
  int offset;
  Text subcooling, fanPower, fanEfficiency, airFlow;
  Int circuits;
  Text tubeOD, tubeWall, rowWidth;
  Int tubesNormal;
  Text pitchNormal;
  Int rowsAlongFlow;
  Text pitchAlongFlow, airFraction;
  Text wavy[5], slit[6], plain[4], bone[6];
  Int slitsPerRow;
  Text userArea, userU;
  Text wireTubeOD, wireTubeWall, wireTubeLength;
  Int wireRowsH;
  Text wirePitchH;
  Int wireRowsW;
  Text wirePitchW, wireAirFraction, wireDiameter;
  Int wireCount;
  Text wireLength, wireConductivity;
  Int wireOneSide;
  Text microTubeWidth, microTubeHeight, microHydraulicDiameter;
  Int microChannels;
  Text microRowWidth;
  Int microRowsNormal;
  Text microPitch;
  Int microRowsAlongFlow;
  Text microTubePitch, microAirFraction;
  Text louver[6];
};

const Condenser kLowerCondenser = {
    0,
    &A::m_subcooling, &A::m_condFanPower, &A::m_condFanEfficiency, &A::m_condAirFlow,
    &A::m_condCircuits, &A::m_condTubeOD, &A::m_condTubeWall, &A::m_condRowWidth,
    &A::m_condTubesNormal, &A::m_condPitchNormal, &A::m_condRowsAlongFlow,
    &A::m_condPitchAlongFlow, &A::m_condAirFraction,
    {&A::m_condWavyFinThickness, &A::m_condWavyFinsPerInch, &A::m_condWavyFinConductivity,
     &A::m_condWavyFinFraction, &A::m_condWavyFinDepth},
    {&A::m_condSlitFinThickness, &A::m_condSlitFinsPerInch, &A::m_condSlitFinConductivity,
     &A::m_condSlitFinFraction, &A::m_condSlitHeight, &A::m_condSlitWidth},
    {&A::m_condPlainFinThickness, &A::m_condPlainFinsPerInch, &A::m_condPlainFinConductivity,
     &A::m_condPlainFinFraction},
    {&A::m_condBoneFinThickness, &A::m_condBoneFinsPerInch, &A::m_condBoneFinConductivity,
     &A::m_condBoneFinFraction, &A::m_condBoneFinDepth, &A::m_condBoneHalfWave},
    &A::m_condSlitsPerRow,
    &A::m_condUserArea, &A::m_condUserUValue,
    &A::m_wireTubeOD, &A::m_wireTubeWall, &A::m_wireTubeLength, &A::m_wireRowsH,
    &A::m_wirePitchH, &A::m_wireRowsW, &A::m_wirePitchW, &A::m_wireAirFraction,
    &A::m_wireDiameter, &A::m_wireCount, &A::m_wireLength, &A::m_wireConductivity,
    &A::m_wireOneSide,
    &A::m_microTubeWidth, &A::m_microTubeHeight, &A::m_microHydraulicDiameter,
    &A::m_microChannels, &A::m_microRowWidth, &A::m_microRowsNormal, &A::m_microPitch,
    &A::m_microRowsAlongFlow, &A::m_microTubePitch, &A::m_microAirFraction,
    {&A::m_louverFinThickness, &A::m_louverFinPitch, &A::m_louverFinConductivity,
     &A::m_louverPitch, &A::m_louverLength, &A::m_louverAngle}};

const Condenser kUpperCondenser = {
    137,
    &A::m_subcoolingFF, &A::m_condFanPowerFF, &A::m_condFanEfficiencyFF, &A::m_condAirFlowFF,
    &A::m_condCircuitsFF, &A::m_condTubeODFF, &A::m_condTubeWallFF, &A::m_condRowWidthFF,
    &A::m_condTubesNormalFF, &A::m_condPitchNormalFF, &A::m_condRowsAlongFlowFF,
    &A::m_condPitchAlongFlowFF, &A::m_condAirFractionFF,
    {&A::m_condWavyFinThicknessFF, &A::m_condWavyFinsPerInchFF, &A::m_condWavyFinConductivityFF,
     &A::m_condWavyFinFractionFF, &A::m_condWavyFinDepthFF},
    {&A::m_condSlitFinThicknessFF, &A::m_condSlitFinsPerInchFF, &A::m_condSlitFinConductivityFF,
     &A::m_condSlitFinFractionFF, &A::m_condSlitHeightFF, &A::m_condSlitWidthFF},
    {&A::m_condPlainFinThicknessFF, &A::m_condPlainFinsPerInchFF,
     &A::m_condPlainFinConductivityFF, &A::m_condPlainFinFractionFF},
    {&A::m_condBoneFinThicknessFF, &A::m_condBoneFinsPerInchFF, &A::m_condBoneFinConductivityFF,
     &A::m_condBoneFinFractionFF, &A::m_condBoneFinDepthFF, &A::m_condBoneHalfWaveFF},
    &A::m_condSlitsPerRowFF,
    &A::m_condUserAreaFF, &A::m_condUserUValueFF,
    &A::m_wireTubeODFF, &A::m_wireTubeWallFF, &A::m_wireTubeLengthFF, &A::m_wireRowsHFF,
    &A::m_wirePitchHFF, &A::m_wireRowsWFF, &A::m_wirePitchWFF, &A::m_wireAirFractionFF,
    &A::m_wireDiameterFF, &A::m_wireCountFF, &A::m_wireLengthFF, &A::m_wireConductivityFF,
    &A::m_wireOneSideFF,
    &A::m_microTubeWidthFF, &A::m_microTubeHeightFF, &A::m_microHydraulicDiameterFF,
    &A::m_microChannelsFF, &A::m_microRowWidthFF, &A::m_microRowsNormalFF, &A::m_microPitchFF,
    &A::m_microRowsAlongFlowFF, &A::m_microTubePitchFF, &A::m_microAirFractionFF,
    {&A::m_louverFinThicknessFF, &A::m_louverFinPitchFF, &A::m_louverFinConductivityFF,
     &A::m_louverPitchFF, &A::m_louverLengthFF, &A::m_louverAngleFF}};

constexpr Domain Whole(int min, int max, bool optional = false) {
  return {Domain::Whole, min, max, optional};
}
// Flags and codes a writer leaves empty where they are clear or do not apply.
constexpr Domain OptionalCode(int min, int max) { return Whole(min, max, true); }
constexpr Domain kCount = Whole(0, kMaxInputCount);
constexpr Domain kFlag = OptionalCode(0, 1);
constexpr Domain kName = {Domain::Name};
constexpr Domain kCalculated = {Domain::NumberOrCalculated};

class Builder {
 public:
  explicit Builder(std::vector<InputRow>& rows) : m_rows(rows) {}

  void Text(int row, unsigned types, Gate gate, const char* label, std::string A::*field,
            bool upper = false, Domain domain = {}) {
    m_rows.push_back({row, types, gate, Form::Text, label, field, nullptr, upper, nullptr, domain});
  }
  void Integer(int row, unsigned types, Gate gate, const char* label, int A::*field,
               bool upper = false, Domain domain = kCount) {
    m_rows.push_back(
        {row, types, gate, Form::Integer, label, nullptr, field, upper, nullptr, domain});
  }
  void Flag(int row, unsigned types, Gate gate, const char* label, int A::*field) {
    m_rows.push_back({row, types, gate, Form::Flag, label, nullptr, field, false, nullptr, kFlag});
  }
  void FlagBoth(int row, unsigned types, const char* label, int A::*field) {
    m_rows.push_back(
        {row, types, Gate::Always, Form::FlagBoth, label, nullptr, field, false, nullptr, kFlag});
  }
  void Code(int row, unsigned types, const char* label, Domain domain, bool upper = false) {
    m_rows.push_back(
        {row, types, Gate::Always, Form::Code, label, nullptr, nullptr, upper, nullptr, domain});
  }
  void Twin(int row, const char* label, std::string A::*field, std::string A::*twin) {
    m_rows.push_back(
        {row, kAllTypes, Gate::Always, Form::Text, label, field, nullptr, false, twin});
  }

 private:
  std::vector<InputRow>& m_rows;
};

void Header(Builder& b) {
  b.Code(kRowDate, kAllTypes, "Written on", kName);
  b.Text(kRowModelName, kAllTypes, Gate::Always, "Cabinet model number", &A::m_strFileTitle, false,
         {Domain::Name, 0, 0, false, kMaxModelNumberLength});
  b.Integer(kRowCabinetType, kAllTypes, Gate::Always, "Cabinet type (1-9)", &A::m_nCabinetType,
            false, Whole(1, 9));
  b.Code(kRowCabinetTypeName, kAllTypes, "Cabinet type name", kName);
  for (int line = 0; line < 5; ++line)
    b.Code(kRowDescriptionFirst + line, kAllTypes, line == 0 ? "Description, line by line" : "",
           {Domain::Name, 0, 0, false, kMaxDescriptionLength});
}

void Cabinet(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(16, kAllTypes, g, "Height of insulated cabinet (in)", &A::m_cabinetHeight);
  b.Text(17, kAllTypes, g, "Width of insulated cabinet (in)", &A::m_cabinetWidth);
  b.Text(18, kAllTypes, g, "Depth of insulated cabinet (in)", &A::m_cabinetDepth);
  // As many sections as the cabinet page lets each type have.
  const char* const sections = "Number of door / drawer sections (-)";
  b.Integer(19, Types({1, 2, 3, 5, 6}), g, sections, &A::m_doorSections, false, Whole(1, 3));
  b.Integer(19, Types({4}), g, nullptr, &A::m_doorSections, false, Whole(2, 3));
  b.Integer(19, Types({7}), g, nullptr, &A::m_doorSections, false, Whole(1, 4));
  b.Integer(19, Types({8, 9}), g, nullptr, &A::m_doorSections, false, Whole(1, 1));
  b.Text(21, kAllTypes, g, "Exterior material thickness (in)", &A::m_exteriorThickness);
  b.Text(22, kAllTypes, g, "Exterior material conductivity (Btu/hr-ft-F)",
         &A::m_exteriorConductivity);
  b.Text(23, kAllTypes, g, "Inner material thickness (in)", &A::m_innerThickness);
  b.Text(24, kAllTypes, g, "Inner material conductivity (Btu/hr-ft-F)", &A::m_innerConductivity);

  const unsigned housed = Types({1, 3, 8});
  b.Text(31, Types({8}), g, "Fraction of top covered by panels (-)", &A::m_housingTopFraction);
  b.Code(kRowHousingGiven, Types({8}), "Milk cooler: housing area given (1) or calculated",
         kFlag);
  b.Text(kRowHousingArea, housed, Gate::HousingGiven, "Exterior surface area of housing (ft2)",
         &A::m_housingArea);
  b.Text(29, housed, g, "Housing insulation thickness (in)", &A::m_housingThickness);
  b.Text(30, housed, g, "Housing insulation resistivity (hr-ft2-F/Btu-in)",
         &A::m_housingResistivity);

  b.Text(34, Types({4, 5, 6, 7}), g, "Height of compartment (in)", &A::m_compartmentHeight);
  b.Text(35, Types({5, 6, 7}), g, "   Dividing wall thickness (in)", &A::m_dividingWallThickness);
  b.Text(36, Types({4, 5, 6, 7}), g, "Width of compartment (in)", &A::m_compartmentWidth);
  b.Text(37, Types({5, 6, 7}), g, "   Dividing wall thickness (in)",
         &A::m_dividingWallThickness2);
  b.Text(38, Types({8}), g, "Fraction of bottom wall over compartment", &A::m_bottomOverCompartment);
  b.Text(40, kAllTypes, g, "Storage volume, only or lower section (cu-ft)", &A::m_storageVolume);
  b.Text(41, kDual, g, "Storage volume, upper section (cu-ft)", &A::m_storageVolumeUpper);
}

void Walls(Builder& b) {
  const Gate g = Gate::Always;
  const unsigned box = kSingleBox;
  const unsigned bottle = Types({5});
  const unsigned milk = Types({8});
  b.Text(43, milk, g, "Top lid thickness (in)", &A::m_cabTopThickness);
  b.Text(44, box | bottle, g, "Top wall thickness (in)", &A::m_cabTopThickness);
  b.Text(45, box | bottle | milk, g, "Side wall thickness (in)", &A::m_cabSideThickness);
  b.Text(45, kDual, g, nullptr, &A::m_lowerSideThickness);
  b.Text(46, box, g, "Back wall thickness (in)", &A::m_cabBackThickness);
  b.Text(46, kDual, g, nullptr, &A::m_lowerBackThickness);
  b.Text(47, box | milk, g, "Bottom wall thickness (in)", &A::m_cabBottomThickness);
  b.Text(47, bottle, g, nullptr, &A::m_bottleBottomThickness);
  b.Text(47, kDual, g, nullptr, &A::m_lowerBottomThickness);
  b.Text(48, milk, g, "Front and back wall thickness (in)", &A::m_cabBackThickness);
  b.Text(49, bottle, g, "Fraction of top area insulated (-)", &A::m_bottleTopInsulatedFraction);
  b.Text(50, box | bottle | milk, g, "Resistivity (hr-ft2-F/Btu-in)", &A::m_wallResistivity);
  b.Text(50, kDual, g, nullptr, &A::m_lowerResistivity);
  b.Text(52, kDual, g, "Upper section top wall thickness (in)", &A::m_upperTopThickness);
  b.Text(53, kDual, g, "Upper section side wall thickness (in)", &A::m_upperSideThickness);
  b.Text(54, kDual, g, "Upper section back wall thickness (in)", &A::m_upperBackThickness);
  b.Text(55, kDual, g, "Upper section resistivity (hr-ft2-F/Btu-in)", &A::m_upperResistivity);
  b.Text(57, box | bottle | milk, g, "Cabinet penetration heat (Btu/hr)",
         &A::m_cabPenetrationHeat);
  b.Text(57, kDual, g, nullptr, &A::m_lowerPenetrationHeat);
  b.Text(58, kDual, g, "Upper section penetration heat (Btu/hr)", &A::m_upperPenetrationHeat);
  b.Text(60, kDual, g, "Separating wall: distance to outside top surface (in)",
         &A::m_topDistance);
  b.Text(61, kDual, g, "Separating wall: average thickness (in)", &A::m_mullionWallThickness);
  b.Text(62, kDual, g, "Separating wall: resistivity (hr-ft2-F/Btu-in)",
         &A::m_mullionWallResistivity);
}

void Doors(Builder& b) {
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

  const unsigned h = kHinged;
  b.Text(67, h, Gate::Always, "Front door height (in)", &A::m_frontDoorHeight);
  b.Text(68, h, Gate::Always, "Front door width (in)", &A::m_frontDoorWidth);
  b.Text(69, h, Gate::Sections, "Front door section separation (in)",
         &A::m_frontDoorSectionSeparation);
  b.Text(70, h, Gate::FrontHalf, "Front half-door separation (in)", &A::m_frontHalfDoorSeparation);
  b.Text(71, h, Gate::FrontSolid, "Front average door thickness (in)", &A::m_frontDoorThickness);
  b.Text(72, h, Gate::FrontSolid, "Front solid door resistivity (hr-ft2-F/Btu-in)",
         &A::m_frontDoorResistivity);
  b.Text(73, h, Gate::FrontGlass, "Front glass-pack U-value (Btu/hr-ft2-F)",
         &A::m_frontGlassUValue);
  b.Text(74, h, Gate::FrontGlass, "Front glass door frame width (in)", &A::m_frontFrameWidth);
  b.Text(80, h, Gate::BackDoors, "Back door height (in)", &A::m_backDoorHeight);
  b.Text(81, h, Gate::BackDoors, "Back door width (in)", &A::m_backDoorWidth);
  b.Text(82, h, Gate::BackSections, "Back door section separation (in)",
         &A::m_backDoorSectionSeparation);
  b.Text(83, h, Gate::BackHalf, "Back half-door separation (in)", &A::m_backHalfDoorSeparation);
  b.Text(84, h, Gate::BackSolid, "Back average door thickness (in)", &A::m_backDoorThickness);
  b.Text(85, h, Gate::BackSolid, "Back solid door resistivity (hr-ft2-F/Btu-in)",
         &A::m_backDoorResistivity);
  b.Text(86, h, Gate::BackGlass, "Back glass-pack U-value (Btu/hr-ft2-F)", &A::m_backGlassUValue);
  b.Text(87, h, Gate::BackGlass, "Back glass door frame width (in)", &A::m_backFrameWidth);

  const unsigned t7 = Types({7});
  b.Text(110, t7, Gate::Always, "Door over compressor compartment: height (in)",
         &A::m_overDoorHeight);
  b.Text(111, t7, Gate::Always, "Door over compressor compartment: width (in)",
         &A::m_overDoorWidth);
  b.Text(112, t7, Gate::Always, "Door over compressor compartment: face mullion (in)",
         &A::m_overDoorFaceMullion);

  b.Text(91, kDual, Gate::Always, "Upper front door height (in)", &A::m_upperFrontDoorHeight);
  b.Text(92, kDual, Gate::Always, "Upper front door width (in)", &A::m_upperFrontDoorWidth);
  b.Text(93, kDual, Gate::UpperFrontHalf, "Upper front half-door separation (in)",
         &A::m_upperFrontHalfSeparation);
  b.Text(94, kDual, Gate::UpperFrontSolid, "Upper front average door thickness (in)",
         &A::m_upperFrontDoorThickness);
  b.Text(95, kDual, Gate::UpperFrontSolid, "Upper front solid door resistivity (hr-ft2-F/Btu-in)",
         &A::m_upperFrontDoorResistivity);
  b.Text(96, kDual, Gate::UpperFrontGlass, "Upper front glass-pack U-value (Btu/hr-ft2-F)",
         &A::m_upperFrontGlassUValue);
  b.Text(97, kDual, Gate::UpperFrontGlass, "Upper front glass door frame width (in)",
         &A::m_upperFrontFrameWidth);
  b.Text(102, kDual, Gate::UpperBackDoors, "Upper back door height (in)", &A::m_upperBackDoorHeight);
  b.Text(103, kDual, Gate::UpperBackDoors, "Upper back door width (in)", &A::m_upperBackDoorWidth);
  b.Text(104, kDual, Gate::UpperBackHalf, "Upper back half-door separation (in)",
         &A::m_upperBackHalfSeparation);
  b.Text(105, kDual, Gate::UpperBackSolid, "Upper back average door thickness (in)",
         &A::m_upperBackDoorThickness);
  b.Text(106, kDual, Gate::UpperBackSolid, "Upper back solid door resistivity (hr-ft2-F/Btu-in)",
         &A::m_upperBackDoorResistivity);
  b.Text(107, kDual, Gate::UpperBackGlass, "Upper back glass-pack U-value (Btu/hr-ft2-F)",
         &A::m_upperBackGlassUValue);
  b.Text(108, kDual, Gate::UpperBackGlass, "Upper back glass door frame width (in)",
         &A::m_upperBackFrameWidth);

  const unsigned bottle = Types({5});
  b.Text(69, bottle, Gate::SolidSections, "Bottle cooler: door separation (in)",
         &A::m_bottleDoorSeparation);
  b.Text(71, bottle, Gate::FrontSolid, "Bottle cooler: door thickness (in)",
         &A::m_bottleDoorThickness);
  b.Text(72, bottle, Gate::FrontSolid, "Bottle cooler: door resistivity (hr-ft2-F/Btu-in)",
         &A::m_bottleDoorResistivity);
  b.Text(73, bottle, Gate::FrontGlass, "Bottle cooler: glass-pack U-value (Btu/hr-ft2-F)",
         &A::m_bottleGlassUValue);
  b.Text(74, bottle, Gate::Always, "Bottle cooler: door frame width (in)", &A::m_doorFrameWidth);
  b.Text(75, bottle, Gate::Always, "Bottle cooler: door frame front lip (in)",
         &A::m_doorFrameFrontLip);

  const unsigned milk = Types({8});
  b.Text(67, milk, Gate::Always, "Milk cooler: front door height (in)", &A::m_milkDoorHeight2);
  b.Text(71, milk, Gate::Always, "Milk cooler: front door thickness (in)",
         &A::m_milkDoorThickness2);
  b.Text(72, milk, Gate::Always, "Milk cooler: front door resistivity (hr-ft2-F/Btu-in)",
         &A::m_milkDoorResistivity2);
  b.Text(80, milk, Gate::BackDoors, "Milk cooler: back door height (in)", &A::m_milkDoorHeight);
  b.Text(84, milk, Gate::BackDoors, "Milk cooler: back door thickness (in)",
         &A::m_milkDoorThickness);
  b.Text(85, milk, Gate::BackDoors, "Milk cooler: back door resistivity (hr-ft2-F/Btu-in)",
         &A::m_milkDoorResistivity);

  b.Text(114, kAllTypes, Gate::Sections, "Vertical mullion width (in)",
         &A::m_verticalMullionWidth);
  b.Text(115, kAllTypes, Gate::Sections, "Vertical mullion thickness (in)",
         &A::m_verticalMullionThickness);
  b.Text(116, kAllTypes, Gate::AnyHalf, "Horizontal mullion height (in)",
         &A::m_horizontalMullionHeight);
  b.Text(117, kAllTypes, Gate::AnyHalf, "Horizontal mullion thickness (in)",
         &A::m_horizontalMullionThickness);
  b.Text(118, kAllTypes, Gate::MullionResistivity, "Mullion resistivity (hr-ft2-F/Btu-in)",
         &A::m_mullionResistivity);
}

void HeatLeakPaths(Builder& b) {
  const Gate g = Gate::Always;
  const unsigned bottle = Types({5});
  b.Text(121, bottle, g, "Bottle cooler: breaker thickness (in)", &A::m_bottleBreakerThickness);
  b.Text(122, bottle, g, "Bottle cooler: ledge depth (in)", &A::m_bottleLedgeDepth);
  b.Text(123, bottle, g, "Bottle cooler: support bracket thickness (in)",
         &A::m_bottleBracketThickness);
  b.Text(124, bottle, g, "Bottle cooler: support bracket height (in)",
         &A::m_bottleBracketHeight);
  b.Text(125, bottle, g, "Bottle cooler: standoff height (in)", &A::m_bottleStandoffHeight);
  b.Text(126, bottle, g, "Bottle cooler: breaker conductivity (Btu/hr-ft-F)",
         &A::m_bottleBreakerConductivity);
  b.Text(127, bottle, g, "Bottle cooler: thermal break heat leak (Btu/hr-ft-100F)",
         &A::m_breakerHeatLower, false, kCalculated);
  b.Text(121, kNotBottle, g, "Breaker cap width (in)", &A::m_flangeCapWidth);
  b.Text(122, kNotBottle, g, "Breaker thickness (in)", &A::m_flangeBreakerThickness);
  b.Text(123, kNotBottle, g, "Cap thickness (in)", &A::m_flangeCapThickness);
  b.Text(124, kNotBottle, g, "Gap between liners (in)", &A::m_flangeLinerGap);
  b.Text(125, kNotBottle, g, "Flange conductivity (Btu/hr-ft-F)", &A::m_flangeConductivity);
  b.Text(126, kNotBottle, g, "Thermal break heat leak (Btu/hr-ft-100F)", &A::m_breakerHeatLower,
         false, kCalculated);
  b.Text(129, kNotBottle, g, "Gasket face width (in)", &A::m_gasketFaceWidth);
  b.Text(129, bottle, g, "Bottle cooler: wiper total height (in)", &A::m_wiperTotalHeight);
  b.Text(130, kNotBottle, g, "Billows height (in)", &A::m_gasketBillowsHeight);
  b.Text(130, bottle, g, "Bottle cooler: wiper taper height (in)", &A::m_wiperTaperHeight);
  b.Text(131, kNotBottle, g, "Magnet height (in)", &A::m_gasketMagnetHeight);
  b.Text(131, bottle, g, "Bottle cooler: wiper taper base thickness (in)",
         &A::m_wiperTaperBaseThickness);
  b.Text(132, kNotBottle, g, "Gasket base thickness (in)", &A::m_gasketBaseThickness);
  b.Text(132, bottle, g, "Bottle cooler: wiper left taper angle (deg)",
         &A::m_wiperLeftTaperAngle);
  b.Text(133, kNotBottle, g, "Magnet conductivity (Btu/hr-ft-F)", &A::m_gasketMagnetConductivity);
  b.Text(133, bottle, g, "Bottle cooler: wiper right taper angle (deg)",
         &A::m_wiperRightTaperAngle);
  b.Text(134, kAllTypes, g, "Gasket conductivity (Btu/hr-ft-F)", &A::m_gasketConductivity);
  b.Text(135, kAllTypes, g, "Gasket heat leak (Btu/hr-ft-100F)", &A::m_gasketHeatLower, false,
         kCalculated);
  b.Text(127, kDual, g, "Upper section thermal break heat leak (Btu/hr-ft-100F)",
         &A::m_breakerHeatUpper, false, kCalculated);
  b.Text(136, kDual, g, "Upper section gasket heat leak (Btu/hr-ft-100F)",
         &A::m_gasketHeatUpper, false, kCalculated);
  b.Text(138, kAllTypes, g, "Door openings per hour (-)", &A::m_openingsPerHour);
  b.Text(139, kAllTypes, g, "Average time open (sec)", &A::m_openTime);
  b.Text(140, kAllTypes, g, "Fraction of air exchange (0-1)", &A::m_airExchangeFraction);
}

void TemperaturesAndHeat(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(143, kAllTypes, g, "Room air (F)", &A::m_tempRoomAir);
  b.Text(144, kAllTypes, g, "Room relative humidity (%)", &A::m_roomHumidity);
  b.Twin(145, "Compressor location (F)", &A::m_tempCompressorCompartment, &A::m_tempCondenserAir);
  b.Text(146, kAllTypes, g, "Cabinet (F)", &A::m_tempLowCompartment);
  b.Text(147, kDual, g, "Upper compartment (F)", &A::m_tempMediumCompartment);

  // The defrost kind as stored: 0 manual, 1 electric, 2 cycle.
  b.Integer(kRowElectricDefrost, kAllTypes, g, "Electric defrost (1) or manual",
            &A::m_manualDefrost, false, OptionalCode(0, 2));
  b.Text(152, kAllTypes, Gate::ElectricDefrost, "Time interval (hr)", &A::m_defrostInterval);
  b.Text(153, kAllTypes, Gate::ElectricDefrost, "Heater on-time (min)", &A::m_defrostHeaterOnTime);
  b.Text(154, kAllTypes, Gate::ElectricDefrost, "Defrost power (W)", &A::m_defrostHeaterPower);
  b.Text(156, kAllTypes, g, "Cycle-dependent: outside the cabinet (W)", &A::m_accessoryOutside2);
  b.Text(157, kAllTypes, g, "Cycle-dependent: inside the cabinet (W)",
         &A::m_accessoryInsideLower2);
  b.Text(158, kDual, g, "Cycle-dependent: inside the upper section (W)",
         &A::m_accessoryInsideUpper2);
  b.Text(160, kAllTypes, g, "Constant: outside the cabinet (W)", &A::m_accessoryOutside);
  b.Text(161, kAllTypes, g, "Constant: inside the cabinet (W)", &A::m_accessoryInsideLower);
  b.Text(162, kDual, g, "Constant: inside the upper section (W)", &A::m_accessoryInsideUpper);
  b.Text(164, kAllTypes, g, "Door opening dependent: inside the cabinet (W)",
         &A::m_accessoryInsideLower3);
  b.Text(165, kDual, g, "Door opening dependent: inside the upper section (W)",
         &A::m_accessoryInsideUpper3);

  b.Code(kRowAntiSweatSource, kAllTypes, "Anti-sweat heat: electric (1), vapor (2) or none (0)",
         OptionalCode(0, 2));
  const Gate e = Gate::AntiSweatElectric;
  const Gate v = Gate::AntiSweatVapor;
  b.Text(169, kAllTypes, e, "Cabinet energy rate (W)", &A::m_antiSweatLowerRate);
  b.Text(169, kAllTypes, v, nullptr, &A::m_antiSweatLowerCycleRate);
  b.Text(170, kAllTypes, e, "Fraction heat leak to cabinet (-)", &A::m_antiSweatLowerFraction,
         false, kCalculated);
  b.Text(170, kAllTypes, v, nullptr, &A::m_antiSweatLowerCycleFraction, false, kCalculated);
  b.Text(171, kDual, e, "Upper section energy rate (W)", &A::m_antiSweatUpperRate);
  b.Text(171, kDual, v, nullptr, &A::m_antiSweatUpperCycleRate);
  b.Text(172, kDual, e, "Fraction heat leak to upper section (-)", &A::m_antiSweatUpperFraction,
         false, kCalculated);
  b.Text(172, kDual, v, nullptr, &A::m_antiSweatUpperCycleFraction, false, kCalculated);
  b.Flag(kRowAntiSweatCycled, kAllTypes, e, "Cycle electric anti-sweat with compressor (1)",
         &A::m_antiSweatCycleWithCompressor);
  b.FlagBoth(kRowGlassAntiSweatFront, kAllTypes, "Front glass-door anti-sweat heat (1)",
             &A::m_antiSweatUseSource4);
  b.Text(176, kAllTypes, Gate::FrontGlassHeat, "Front glass door energy (W)",
         &A::m_antiSweatFrontRate);
  b.Text(177, kAllTypes, Gate::FrontGlassHeat, "Front glass door fraction heat leak to cabinet (-)",
         &A::m_antiSweatFrontFraction);
  b.Text(178, kDual, Gate::UpperFrontGlassHeat, "Front glass door energy: upper cabinet (W)",
         &A::m_antiSweatUpperFrontRate);
  b.Text(179, kDual, Gate::UpperFrontGlassHeat,
         "Front glass door fraction heat leak to upper cabinet (-)",
         &A::m_antiSweatUpperFrontFraction);
  b.FlagBoth(kRowGlassAntiSweatBack, kAllTypes, "Back glass-door anti-sweat heat (1)",
             &A::m_antiSweatUseSource3);
  b.Text(182, kAllTypes, Gate::BackGlassHeat, "Back glass door energy (W)",
         &A::m_antiSweatBackRate);
  b.Text(183, kAllTypes, Gate::BackGlassHeat, "Back glass door fraction heat leak to cabinet (-)",
         &A::m_antiSweatBackFraction);
  b.Text(184, kDual, Gate::UpperBackGlassHeat, "Back glass door energy: upper cabinet (W)",
         &A::m_antiSweatUpperBackRate);
  b.Text(185, kDual, Gate::UpperBackGlassHeat,
         "Back glass door fraction heat leak to upper cabinet (-)",
         &A::m_antiSweatUpperBackFraction);

  b.Code(kRowRefrigerant, kAllTypes, "Refrigerant (only or lower loop)", kName);
  b.Flag(kRowCyclingLoss, kAllTypes, g, "Include cycling losses (1)", &A::m_cyclingLoss);
  b.Text(192, kAllTypes, Gate::CyclingLoss, "Compressor cycles per hour", &A::m_cyclesPerHour);
}

void EvaporatorCoilRows(Builder& b, const EvaporatorCoil& c, unsigned types, bool upper) {
  const int t = c.tubeRow;
  const Gate tube = upper ? Gate::Always : Gate::EvapTube;
  b.Integer(t, types, tube, "Number of refrigerant circuits (-)", c.circuits, upper);
  b.Text(t + 1, types, tube, "Tube OD (in)", c.tubeOD, upper);
  b.Text(t + 2, types, tube, "Tube wall thickness (in)", c.tubeWall, upper);
  b.Text(t + 3, types, tube, "Width of tube row (in)", c.rowWidth, upper);
  b.Integer(t + 4, types, tube, "Number of rows normal to air flow", c.rowsNormal, upper);
  b.Text(t + 5, types, tube, "   Pitch (in)", c.pitchNormal, upper);
  b.Integer(t + 6, types, tube, "Number of rows deep", c.rowsDeep, upper);
  b.Text(t + 7, types, tube, "   Pitch (in)", c.pitchDeep, upper);

  const int f = t + 10;
  static const char* const kFinLabels[] = {"Fin thickness (in)",
                                           "Fins per inch (-)",
                                           "Fin thermal conductivity (Btu/hr-ft-F)",
                                           "Fraction of tube width finned (-)",
                                           "Fin pattern depth, peak to valley (in)",
                                           "One-half wave length, Xf (in)"};
  for (int i = 0; i < 4; ++i) b.Text(f + i, types, Gate::EvapPlain, kFinLabels[i], c.plain[i], upper);
  for (int i = 0; i < 5; ++i) b.Text(f + i, types, Gate::EvapWavy, kFinLabels[i], c.wavy[i], upper);
  for (int i = 0; i < 6; ++i) b.Text(f + i, types, Gate::EvapBone, kFinLabels[i], c.bone[i], upper);
  b.Text(f + 7, types, Gate::EvapUser, "Air-side effective area (ft2)", c.userArea, upper);
  b.Text(f + 8, types, Gate::EvapUser, "Air-side U-value (Btu/hr-ft2-F)", c.userU, upper);
}

void Evaporator(Builder& b) {
  for (const auto& [types, block] : kEvaporatorBlocks)
    b.Text(kRowEvapSuperheat, types, Gate::Always, "Exit superheat (F)", block->superheat);
  b.Code(kRowEvapArrangement, kAllTypes & ~Types({5, 9}),
         "Types 2, 8: cold wall (1); types 1, 3, 4, 6, 7: air side given (1)", kFlag);
  b.Code(kRowEvapUserAirSide, Types({2, 5, 8, 9}), "Types 2, 5, 8, 9: air side given (1)", kFlag);
  for (const auto& [types, block] : kEvaporatorBlocks) {
    const Gate fan = Gate::EvapFan;
    b.Text(201, types, fan, "Total rated fan power (W)", block->fanPower);
    b.Text(202, types, fan, "Fan motor efficiency (0-1)", block->fanEfficiency);
    b.Text(203, types, fan, "Rated air flow rate (cfm)", block->airFlow);
    b.Flag(kRowEvapFanCycles, types, fan, "Fan cycles off with compressor (1)", block->fanCycles);
    b.Flag(kRowEvapFanDoorOpen, types, fan, "Fan cycles off when door open (1)",
           block->fanDoorOpen);
  }
  b.Code(kRowEvapFinCode, kAllTypes, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         OptionalCode(0, 2));
  EvaporatorCoilRows(b, kLowerCoil, kAllTypes, false);

  const unsigned t2 = Types({2});
  const unsigned t8 = Types({8});
  const Gate cw = Gate::ColdWall;
  b.Text(228, t2, cw, "Cold wall: tube OD (in)", &A::m_type2TubeOD);
  b.Text(229, t2, cw, "Cold wall: tube wall thickness (in)", &A::m_type2TubeWall);
  b.Text(230, t2, cw, "Cold wall: liner thickness (in)", &A::m_type2LinerThickness);
  b.Text(231, t2, cw, "Cold wall: liner conductivity (Btu/hr-ft-F)", &A::m_type2LinerConductivity);
  b.Text(241, t2, cw, "Top panel total area (ft2)", &A::m_type2TopArea);
  b.Integer(242, t2, cw, "  Number of tube legs (-)", &A::m_type2TopTubes);
  b.Text(243, t2, cw, "  Depth normal to tubes (in)", &A::m_type2TopDepth);
  b.Text(233, t2, cw, "Side walls total area (ft2)", &A::m_type2SideArea);
  b.Integer(234, t2, cw, "  Number of tube legs (-)", &A::m_type2SideTubes);
  b.Text(235, t2, cw, "  Dimension normal to tubes (in)", &A::m_type2SideDimension);
  b.Text(237, t2, cw, "Back wall total area (ft2)", &A::m_type2BackArea);
  b.Integer(238, t2, cw, "  Number of tube legs (-)", &A::m_type2BackTubes);
  b.Text(239, t2, cw, "  Dimension normal to tubes (in)", &A::m_type2BackDimension);
  b.Text(228, t8, cw, nullptr, &A::m_milkTubeOD);
  b.Text(229, t8, cw, nullptr, &A::m_milkTubeWall);
  b.Text(230, t8, cw, nullptr, &A::m_milkLinerThickness);
  b.Text(231, t8, cw, nullptr, &A::m_milkLinerConductivity);
  b.Text(233, t8, cw, nullptr, &A::m_milkSideArea);
  b.Integer(234, t8, cw, nullptr, &A::m_milkSideTubes);
  b.Text(235, t8, cw, nullptr, &A::m_milkSideHeight);
  b.Text(237, t8, cw, "Milk cooler: front and rear walls total area (ft2)", &A::m_milkFrontArea);
  b.Integer(238, t8, cw, nullptr, &A::m_milkFrontTubes);
  b.Text(239, t8, cw, nullptr, &A::m_milkFrontDimension);
}

void CondenserRows(Builder& b, const Condenser& c, unsigned types) {
  const int o = c.offset;
  const bool up = o != 0;
  const Gate g = Gate::Always;
  b.Text(246 + o, types, g, "Subcooling (F)", c.subcooling, up);
  b.Code(kRowCondKind + o, types, "Wire and tube (0), tube and fin (1), microchannel (2)",
         OptionalCode(0, 2), up);
  b.Code(kRowCondUserAirSide + o, types, "Air side given (1)", kFlag, up);
  b.Code(kRowCondFinCode + o, types, "Fin: plain (1), smooth wavy (2), herringbone (3), slit (4)",
         OptionalCode(1, 4), up);
  b.Text(252 + o, types, g, "Rated fan power (W)", c.fanPower, up);
  b.Text(253 + o, types, g, "Fan motor efficiency (0-1)", c.fanEfficiency, up);
  b.Text(254 + o, types, g, "Rated air flow rate (cfm)", c.airFlow, up);

  const Gate tube = Gate::CondTube;
  b.Integer(256 + o, types, tube, "Number of refrigerant flow circuits (-)", c.circuits, up);
  b.Text(257 + o, types, tube, "Tube OD (in)", c.tubeOD, up);
  b.Text(258 + o, types, tube, "Tube wall thickness (in)", c.tubeWall, up);
  b.Text(259 + o, types, tube, "Width of tube row (in)", c.rowWidth, up);
  b.Integer(260 + o, types, tube, "Number of tubes normal to air flow (-)", c.tubesNormal, up);
  b.Text(261 + o, types, tube, "   Pitch (in)", c.pitchNormal, up);
  b.Integer(262 + o, types, tube, "Number of rows along air flow (-)", c.rowsAlongFlow, up);
  b.Text(263 + o, types, tube, "   Pitch (in)", c.pitchAlongFlow, up);
  b.Text(264 + o, types, tube, "Fraction of air through condenser (-)", c.airFraction, up);

  static const char* const kFinLabels[] = {"Fin thickness (in)", "Fins per inch (-)",
                                           "Fin thermal conductivity (Btu/hr-ft-F)",
                                           "Fraction of tube finned (-)"};
  for (int i = 0; i < 4; ++i) {
    b.Text(267 + o + i, types, Gate::CondWavy, kFinLabels[i], c.wavy[i], up);
    b.Text(267 + o + i, types, Gate::CondSlit, nullptr, c.slit[i], up);
    b.Text(267 + o + i, types, Gate::CondPlain, nullptr, c.plain[i], up);
    b.Text(267 + o + i, types, Gate::CondBone, nullptr, c.bone[i], up);
  }
  b.Text(271 + o, types, Gate::CondWavy, "Fin pattern depth, peak to valley (in)", c.wavy[4], up);
  b.Text(271 + o, types, Gate::CondBone, nullptr, c.bone[4], up);
  b.Text(272 + o, types, Gate::CondBone, "Herringbone: one-half wavelength, Xf (in)", c.bone[5],
         up);
  b.Text(273 + o, types, Gate::CondSlit, "Slit fin: slit height, Sh (in)", c.slit[4], up);
  b.Text(274 + o, types, Gate::CondSlit, "Slit fin: slit width, Sw (in)", c.slit[5], up);
  b.Integer(275 + o, types, Gate::CondSlit, "Slit fin: number of slits per row (-)",
            c.slitsPerRow, up);
  b.Text(277 + o, types, Gate::CondUser, "Air-side effective area (ft2)", c.userArea, up);
  b.Text(278 + o, types, Gate::CondUser, "Air-side U-value (Btu/hr-ft2-F)", c.userU, up);

  const Gate w = Gate::CondWire;
  b.Text(280 + o, types, w, "Wire and tube: tube OD (in)", c.wireTubeOD, up);
  b.Text(281 + o, types, w, "Wire and tube: tube wall thickness (in)", c.wireTubeWall, up);
  b.Text(282 + o, types, w, "Length of tube along L direction (in)", c.wireTubeLength, up);
  b.Integer(283 + o, types, w, "Number of tube rows along the H direction", c.wireRowsH, up);
  b.Text(284 + o, types, w, "   Pitch (in)", c.wirePitchH, up);
  b.Integer(285 + o, types, w, "Number of tube rows along the W direction", c.wireRowsW, up);
  b.Text(286 + o, types, w, "   Pitch (in)", c.wirePitchW, up);
  b.Text(287 + o, types, w, "Fraction of air through exchanger (-)", c.wireAirFraction, up);
  b.Text(289 + o, types, w, "Wire diameter (in)", c.wireDiameter, up);
  b.Integer(290 + o, types, w, "Number of wires on one side (-)", c.wireCount, up);
  b.Text(291 + o, types, w, "Wire length (in)", c.wireLength, up);
  b.Text(292 + o, types, w, "Wire thermal conductivity (Btu/hr-ft-F)", c.wireConductivity, up);
  b.Integer(293 + o, types, w, "Wires on one side only (0) or on two sides (1)", c.wireOneSide,
            up, Whole(0, 1));

  const Gate m = Gate::CondMicro;
  b.Text(295 + o, types, m, "Microchannel: outer width of tube (in)", c.microTubeWidth, up);
  b.Text(296 + o, types, m, "Microchannel: height of tube (in)", c.microTubeHeight, up);
  b.Text(297 + o, types, m, "Hydraulic diameter for flow channels (in)",
         c.microHydraulicDiameter, up);
  b.Integer(298 + o, types, m, "Number of flow channels per tube (-)", c.microChannels, up);
  b.Text(299 + o, types, m, "Width of tube row (in)", c.microRowWidth, up);
  b.Integer(300 + o, types, m, "Number of rows normal to air flow (-)", c.microRowsNormal, up);
  b.Text(301 + o, types, m, "   Pitch (in)", c.microPitch, up);
  b.Integer(302 + o, types, m, "Number of rows along air flow (-)", c.microRowsAlongFlow, up);
  b.Text(303 + o, types, m, "   Pitch (in)", c.microTubePitch, up);
  b.Text(304 + o, types, m, "Fraction of air through exchanger (-)", c.microAirFraction, up);
  static const char* const kLouverLabels[] = {
      "Louver fin thickness (in)", "Fin pitch, Fp (in)", "Fin thermal conductivity (Btu/hr-ft-F)",
      "Louver pitch, Lp (in)",     "Louver length, L1 (in)", "Louver angle (deg)"};
  for (int i = 0; i < 6; ++i) b.Text(306 + o + i, types, m, kLouverLabels[i], c.louver[i], up);
}

void CompressorAndFactors(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(kRowMapFile, kAllTypes, g, "Compressor map file", &A::m_mapFile, false, kName);
  b.Text(315, kAllTypes, g, "Capacity multiplier", &A::m_capacityMult);
  b.Text(316, kAllTypes, g, "Power multiplier", &A::m_powerMult);
  b.Text(317, kAllTypes, g, "Speed multiplier", &A::m_speedMult);
  b.FlagBoth(kRowShellInlet, kAllTypes, "Specify compressor shell inlet temperature (1)",
             &A::m_ihxSpecifyInlet);
  b.Text(323, kAllTypes, Gate::IhxInlet, "Compressor shell inlet temperature (F)",
         &A::m_ihxShellInletTemp);
  b.Text(320, kAllTypes, Gate::IhxEffectiveness, "Interchanger effectiveness (0-1)",
         &A::m_ihxEffectiveness);
  b.Text(328, kAllTypes, g, "Evaporator UA multiplier (-)", &A::m_evapUAMult);
  b.FlagBoth(kRowEvapDropOverride, kAllTypes, "Override evaporator pressure drop (1)",
             &A::m_overrideEvapDP);
  b.Text(332, kAllTypes, Gate::EvapDrop, "Evaporator pressure drop (psi)", &A::m_evapDP);
  b.Text(329, kAllTypes, Gate::EvapDropFactor, "Evaporator pressure drop multiplier (-)",
         &A::m_evapDPMult);
  b.Text(335, kAllTypes, g, "Condenser UA multiplier (-)", &A::m_condUAMult);
  b.FlagBoth(kRowCondDropOverride, kAllTypes, "Override condenser pressure drop (1)",
             &A::m_overrideCondDP);
  b.Text(339, kAllTypes, Gate::CondDrop, "Condenser pressure drop (psi)", &A::m_condDP);
  b.Text(336, kAllTypes, Gate::CondDropFactor, "Condenser pressure drop multiplier (-)",
         &A::m_condDPMult);
  b.Text(342, kAllTypes, g, "Condenser tolerance (F)", &A::m_tolCondenserText);
  b.Text(343, kAllTypes, g, "Evaporator tolerance (F)", &A::m_tolEvaporatorText);
  b.Text(344, kAllTypes, g, "Loop tolerance (F)", &A::m_tolLoopText);
  b.Integer(345, kAllTypes, g, "Maximum allowed iterations (-)", &A::m_maxIterations, false,
            Whole(kMinIterations, kMaxIterations));
  b.Text(346, kAllTypes, g, "Number of desuperheating zones", &A::m_desuperheatZones);
}

void UpperSection(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(351, kDual, g, "Exit superheat (F)", &A::m_evapSuperheatFF);
  b.Text(356, kDual, g, "Total rated fan power (W)", &A::m_evapFanPowerFF);
  b.Text(357, kDual, g, "Fan motor efficiency (0-1)", &A::m_evapFanEfficiencyFF);
  b.Text(358, kDual, g, "Rated air flow rate (cfm)", &A::m_evapAirFlowFF);
  b.Flag(kRowUpperFanCycles, kDual, g, "Fan cycles off with compressor (1)",
         &A::m_evapFanOffWithCompressorFF);
  b.Flag(kRowUpperFanDoorOpen, kDual, g, "Fan cycles off when door open (1)",
         &A::m_evapFanOffDoorOpenFF);
  b.Code(kRowUpperEvapUserAirSide, kDual, "Air side given (1)", kFlag);
  b.Code(kRowUpperEvapFinCode, kDual, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         OptionalCode(0, 4));
  EvaporatorCoilRows(b, kUpperCoil, kDual, true);
  CondenserRows(b, kUpperCondenser, kDual);
  b.Text(kRowUpperMapFile, kDual, g, "Compressor map file", &A::m_mapFileFF, false, kName);
  b.Text(452, kDual, g, "Capacity multiplier", &A::m_capacityMultFF);
  b.Text(453, kDual, g, "Power multiplier", &A::m_powerMultFF);
  b.Text(454, kDual, g, "Speed multiplier", &A::m_speedMultFF);
  b.Text(457, kDual, Gate::IhxEffectiveness, "Interchanger effectiveness (0-1)",
         &A::m_ihxEffectivenessFF);
  b.Text(462, kDual, g, "Evaporator UA multiplier (-)", &A::m_evapUAMultFF);
  b.Text(465, kDual, Gate::EvapDrop, "Evaporator pressure drop (psi)", &A::m_evapDPFF);
  b.Text(463, kDual, Gate::EvapDropFactor, "Evaporator pressure drop multiplier (-)",
         &A::m_evapDPMultFF);
  b.Text(468, kDual, g, "Condenser UA multiplier (-)", &A::m_condUAMultFF);
  b.Text(471, kDual, Gate::CondDrop, "Condenser pressure drop (psi)", &A::m_condDPFF);
  b.Text(469, kDual, Gate::CondDropFactor, "Condenser pressure drop multiplier (-)",
         &A::m_condDPMultFF);
  b.Code(kRowUpperRefrigerant, kDual, "Refrigerant (upper loop)", kName);
  b.Text(kRowFanPulseFraction, kAllTypes, Gate::FanPulse, "Fraction of time fan pulsed (-)",
         &A::m_evapFanPulsedFraction);
  b.Text(kRowFanPulsePower, kAllTypes, Gate::FanPulse, "Total rated fan power when pulsed (W)",
         &A::m_evapFanPulsedPower);
  b.Text(kRowUpperFanPulseFraction, kDual, Gate::UpperFanPulse,
         "Upper section: fraction of time fan pulsed (-)", &A::m_evapFanPulsedFractionFF);
  b.Text(kRowUpperFanPulsePower, kDual, Gate::UpperFanPulse,
         "Upper section: total rated fan power when pulsed (W)", &A::m_evapFanPulsedPowerFF);
}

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
  CondenserRows(b, kLowerCondenser, kAllTypes);
  CompressorAndFactors(b);
  UpperSection(b);
  return rows;
}

bool FanForcedCycling(const Layout& layout, const CAnalysisApp& app) {
  const EvaporatorBlock* block = EvaporatorBlockOf(layout.type);
  return block && layout.evapKind != 0 && app.*block->fanCycles == 1;
}

}  // namespace

const std::vector<InputRow>& InputRows() {
  static const std::vector<InputRow> rows = BuildRows();
  return rows;
}

const std::vector<SectionTitle>& SectionTitles() {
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

std::string BlankLabel(int row) {
  std::vector<std::string> labels;
  for (const InputRow& r : InputRows()) {
    if (r.row != row || !r.label || !*r.label) continue;
    if (std::find(labels.begin(), labels.end(), r.label) == labels.end()) labels.push_back(r.label);
  }
  std::string text;
  for (const std::string& label : labels) text += (text.empty() ? "" : " / ") + label;
  return text;
}

const EvaporatorBlock* EvaporatorBlockOf(int type) {
  for (const auto& [types, block] : kEvaporatorBlocks)
    if (IsCabinetType(type) && (types & TypeBit(type))) return block;
  return nullptr;
}

bool GateHolds(const InputRow& row, const Layout& l, const CAnalysisApp& app) {
  const int evap = row.upper ? l.evapKindUpper : l.evapKind;
  const int cond = row.upper ? l.condKindUpper : l.condKind;
  const bool several = l.sections > 1;
  const bool anyHalf = l.frontHalf || l.upperFrontHalf || l.backHalf || l.upperBackHalf;
  switch (row.gate) {
    case Gate::Always: return true;
    case Gate::Sections: return several;
    case Gate::FrontHalf: return l.frontHalf;
    case Gate::FrontSolid: return !l.frontGlass;
    case Gate::FrontGlass: return l.frontGlass;
    case Gate::BackDoors: return l.backDoors;
    case Gate::BackSections: return l.backDoors && several;
    case Gate::BackHalf: return l.backDoors && l.backHalf;
    case Gate::BackSolid: return l.backDoors && !l.backGlass;
    case Gate::BackGlass: return l.backDoors && l.backGlass;
    case Gate::UpperFrontHalf: return l.upperFrontHalf;
    case Gate::UpperFrontSolid: return !l.upperFrontGlass;
    case Gate::UpperFrontGlass: return l.upperFrontGlass;
    case Gate::UpperBackDoors: return l.upperBackDoors;
    case Gate::UpperBackHalf: return l.upperBackDoors && l.upperBackHalf;
    case Gate::UpperBackSolid: return l.upperBackDoors && !l.upperBackGlass;
    case Gate::UpperBackGlass: return l.upperBackDoors && l.upperBackGlass;
    case Gate::SolidSections: return !l.frontGlass && several;
    case Gate::AnyHalf: return anyHalf;
    case Gate::MullionResistivity: return anyHalf || several;
    case Gate::HousingGiven: return l.type != CabinetType::milkCooler || l.housingGiven;
    // A timed defrost of either kind keeps its interval, on-time and power.
    case Gate::ElectricDefrost: return app.m_manualDefrost == 1 || app.m_manualDefrost == 2;
    case Gate::AntiSweatElectric: return l.antiSweat == 1;
    case Gate::AntiSweatVapor: return l.antiSweat == 2;
    case Gate::FrontGlassHeat: return app.m_antiSweatUseSource4 == 1 && l.frontGlass;
    case Gate::UpperFrontGlassHeat: return app.m_antiSweatUseSource4 == 1 && l.upperFrontGlass;
    case Gate::BackGlassHeat: return app.m_antiSweatUseSource3 == 1 && l.backDoors && l.backGlass;
    case Gate::UpperBackGlassHeat:
      return app.m_antiSweatUseSource3 == 1 && l.upperBackDoors && l.upperBackGlass;
    case Gate::CyclingLoss: return app.m_cyclingLoss == 1;
    case Gate::EvapFan: return l.evapKind != 0;
    case Gate::EvapTube: return evap > 0;
    case Gate::EvapPlain: return evap == 1;
    case Gate::EvapWavy: return evap == 2;
    case Gate::EvapBone: return evap == 3;
    case Gate::EvapUser: return evap == 5;
    case Gate::ColdWall: return l.evapKind == 0;
    case Gate::CondTube: return (cond >= 2 && cond <= 5) || cond == 7;
    case Gate::CondWavy: return cond == 2;
    case Gate::CondSlit: return cond == 3;
    case Gate::CondPlain: return cond == 4;
    case Gate::CondBone: return cond == 5;
    case Gate::CondUser: return cond == 7;
    case Gate::CondWire: return cond == 1;
    case Gate::CondMicro: return cond == 6;
    case Gate::IhxEffectiveness: return app.m_ihxSpecifyInlet != 1;
    case Gate::IhxInlet: return app.m_ihxSpecifyInlet == 1;
    case Gate::EvapDropFactor: return app.m_overrideEvapDP != 1;
    case Gate::EvapDrop: return app.m_overrideEvapDP == 1;
    case Gate::CondDropFactor: return app.m_overrideCondDP != 1;
    case Gate::CondDrop: return app.m_overrideCondDP == 1;
    case Gate::FanPulse: return FanForcedCycling(l, app);
    case Gate::UpperFanPulse: return app.m_evapFanOffWithCompressorFF == 1;
  }
  return false;
}

}  // namespace inputbook
