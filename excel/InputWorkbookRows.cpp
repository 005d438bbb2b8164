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

constexpr unsigned Types(std::initializer_list<int> types) {
  unsigned bits = 0;
  for (const int t : types) bits |= 1u << t;
  return bits;
}

constexpr unsigned kInteriorCoil = Types({T::uprightInteriorCoil});
constexpr unsigned kBackBar = Types({T::backBar});
constexpr unsigned kBottle = Types({T::bottleCooler});
constexpr unsigned kBaseModel = Types({T::baseModel});
constexpr unsigned kMilk = Types({T::milkCooler});
constexpr unsigned kDual = Types({T::overUnder});
constexpr unsigned kUprights = Types({T::uprightCoilHousing, T::rollInCoilHousing}) | kBackBar |
                               Types({T::worktop}) | kBaseModel;
constexpr unsigned kSingleBox = kUprights | kInteriorCoil;
constexpr unsigned kHinged = kSingleBox | kDual;
constexpr unsigned kNotBottle = kAllTypes & ~kBottle;

const EvaporatorBlock kUprightBlock = {
    Input::uprightSuperheat,      Input::uprightFanPower,       Input::uprightFanEfficiency,
    Input::uprightAirFlow,        Input::uprightFanOffWithCompressor,
    Input::uprightFanOffDoorOpen, Input::evapUserAirSide,       Input::uprightFinType,
    std::nullopt,                 197};
const EvaporatorBlock kInteriorCoilBlock = {
    Input::type2Superheat,        Input::type2FanPower,         Input::type2FanEfficiency,
    Input::type2AirFlow,          Input::type2FanOffWithCompressor,
    Input::type2FanOffDoorOpen,   Input::type2UserAirSide,      Input::type2FinType,
    Input::evapArrangementType2,  198};
const EvaporatorBlock kChestBlock = {
    Input::chestSuperheat,        Input::chestFanPower,         Input::chestFanEfficiency,
    Input::chestAirFlow,          Input::chestFanOffWithCompressor,
    Input::chestFanOffDoorOpen,   Input::chestUserAirSide,      Input::chestFinType,
    std::nullopt,                 198};
const EvaporatorBlock kMilkBlock = {
    Input::milkSuperheat,         Input::milkFanPower,          Input::milkFanEfficiency,
    Input::milkAirFlow,           Input::milkFanOffWithCompressor,
    Input::milkFanOffDoorOpen,    Input::evapUserAirSide,       Input::milkFinType,
    Input::evapArrangementMilk,   198};
const EvaporatorBlock kDualLowerBlock = {
    Input::evapSuperheat,         Input::evapFanPower,          Input::evapFanEfficiency,
    Input::evapAirFlow,           Input::evapFanOffWithCompressor,
    Input::evapFanOffDoorOpen,    Input::evapUserAirSide,       Input::evapFinType,
    std::nullopt,                 198};

struct BlockOfTypes {
  unsigned types;
  const EvaporatorBlock* block;
};
const BlockOfTypes kEvaporatorBlocks[] = {{kUprights, &kUprightBlock},
                                          {kInteriorCoil, &kInteriorCoilBlock},
                                          {kBottle, &kChestBlock},
                                          {kMilk, &kMilkBlock},
                                          {kDual, &kDualLowerBlock}};

// Tube, fin and air-side inputs of the only or lower evaporator and of the upper one.
struct EvaporatorCoil {
  int tubeRow;  // the first tube row; the fin rows start ten rows below it
  Input circuits;
  Input tubeOD, tubeWall, rowWidth;
  Input rowsNormal;
  Input pitchNormal;
  Input rowsDeep;
  Input pitchDeep;
  Input plain[4], wavy[5], bone[6];
  Input userArea, userU;
};

const EvaporatorCoil kLowerCoil = {
    207, Input::evapCircuits, Input::evapTubeOD, Input::evapTubeWall, Input::evapRowWidth,
    Input::evapRowsNormal, Input::evapPitchNormal, Input::evapRowsDeep, Input::evapPitchDeep,
    {Input::evapPlainFinThickness, Input::evapPlainFinsPerInch, Input::evapPlainFinConductivity,
     Input::evapPlainFinFraction},
    {Input::evapWavyFinThickness, Input::evapWavyFinsPerInch, Input::evapWavyFinConductivity,
     Input::evapWavyFinFraction, Input::evapWavyFinDepth},
    {Input::evapBoneFinThickness, Input::evapBoneFinsPerInch, Input::evapBoneFinConductivity,
     Input::evapBoneFinFraction, Input::evapBoneFinDepth, Input::evapBoneHalfWave},
    Input::evapUserArea, Input::evapUserUValue};

const EvaporatorCoil kUpperCoil = {
    362, Input::evapCircuitsFF, Input::evapTubeODFF, Input::evapTubeWallFF, Input::evapRowWidthFF,
    Input::evapRowsNormalFF, Input::evapPitchNormalFF, Input::evapRowsDeepFF,
    Input::evapPitchDeepFF,
    {Input::evapPlainFinThicknessFF, Input::evapPlainFinsPerInchFF,
     Input::evapPlainFinConductivityFF, Input::evapPlainFinFractionFF},
    {Input::evapWavyFinThicknessFF, Input::evapWavyFinsPerInchFF, Input::evapWavyFinConductivityFF,
     Input::evapWavyFinFractionFF, Input::evapWavyFinDepthFF},
    {Input::evapBoneFinThicknessFF, Input::evapBoneFinsPerInchFF, Input::evapBoneFinConductivityFF,
     Input::evapBoneFinFractionFF, Input::evapBoneFinDepthFF, Input::evapBoneHalfWaveFF},
    Input::evapUserAreaFF, Input::evapUserUValueFF};

// The inputs of the only or lower condenser and of the upper one, laid out 137 rows apart.
struct Condenser {
  int offset;
  Input subcooling, fanPower, fanEfficiency, airFlow;
  Input circuits;
  Input tubeOD, tubeWall, rowWidth;
  Input tubesNormal;
  Input pitchNormal;
  Input rowsAlongFlow;
  Input pitchAlongFlow, airFraction;
  Input wavy[5], slit[6], plain[4], bone[6];
  Input slitsPerRow;
  Input userArea, userU;
  Input wireTubeOD, wireTubeWall, wireTubeLength;
  Input wireRowsH;
  Input wirePitchH;
  Input wireRowsW;
  Input wirePitchW, wireAirFraction, wireDiameter;
  Input wireCount;
  Input wireLength, wireConductivity;
  Input wireOneSide;
  Input microTubeWidth, microTubeHeight, microHydraulicDiameter;
  Input microChannels;
  Input microRowWidth;
  Input microRowsNormal;
  Input microPitch;
  Input microRowsAlongFlow;
  Input microTubePitch, microAirFraction;
  Input louver[6];
};

const Condenser kLowerCondenser = {
    0,
    Input::subcooling, Input::condFanPower, Input::condFanEfficiency, Input::condAirFlow,
    Input::condCircuits, Input::condTubeOD, Input::condTubeWall, Input::condRowWidth,
    Input::condTubesNormal, Input::condPitchNormal, Input::condRowsAlongFlow,
    Input::condPitchAlongFlow, Input::condAirFraction,
    {Input::condWavyFinThickness, Input::condWavyFinsPerInch, Input::condWavyFinConductivity,
     Input::condWavyFinFraction, Input::condWavyFinDepth},
    {Input::condSlitFinThickness, Input::condSlitFinsPerInch, Input::condSlitFinConductivity,
     Input::condSlitFinFraction, Input::condSlitHeight, Input::condSlitWidth},
    {Input::condPlainFinThickness, Input::condPlainFinsPerInch, Input::condPlainFinConductivity,
     Input::condPlainFinFraction},
    {Input::condBoneFinThickness, Input::condBoneFinsPerInch, Input::condBoneFinConductivity,
     Input::condBoneFinFraction, Input::condBoneFinDepth, Input::condBoneHalfWave},
    Input::condSlitsPerRow,
    Input::condUserArea, Input::condUserUValue,
    Input::wireTubeOD, Input::wireTubeWall, Input::wireTubeLength, Input::wireRowsH,
    Input::wirePitchH, Input::wireRowsW, Input::wirePitchW, Input::wireAirFraction,
    Input::wireDiameter, Input::wireCount, Input::wireLength, Input::wireConductivity,
    Input::wireOneSide,
    Input::microTubeWidth, Input::microTubeHeight, Input::microHydraulicDiameter,
    Input::microChannels, Input::microRowWidth, Input::microRowsNormal, Input::microPitch,
    Input::microRowsAlongFlow, Input::microTubePitch, Input::microAirFraction,
    {Input::louverFinThickness, Input::louverFinPitch, Input::louverFinConductivity,
     Input::louverPitch, Input::louverLength, Input::louverAngle}};

const Condenser kUpperCondenser = {
    137,
    Input::subcoolingFF, Input::condFanPowerFF, Input::condFanEfficiencyFF, Input::condAirFlowFF,
    Input::condCircuitsFF, Input::condTubeODFF, Input::condTubeWallFF, Input::condRowWidthFF,
    Input::condTubesNormalFF, Input::condPitchNormalFF, Input::condRowsAlongFlowFF,
    Input::condPitchAlongFlowFF, Input::condAirFractionFF,
    {Input::condWavyFinThicknessFF, Input::condWavyFinsPerInchFF, Input::condWavyFinConductivityFF,
     Input::condWavyFinFractionFF, Input::condWavyFinDepthFF},
    {Input::condSlitFinThicknessFF, Input::condSlitFinsPerInchFF, Input::condSlitFinConductivityFF,
     Input::condSlitFinFractionFF, Input::condSlitHeightFF, Input::condSlitWidthFF},
    {Input::condPlainFinThicknessFF, Input::condPlainFinsPerInchFF,
     Input::condPlainFinConductivityFF, Input::condPlainFinFractionFF},
    {Input::condBoneFinThicknessFF, Input::condBoneFinsPerInchFF, Input::condBoneFinConductivityFF,
     Input::condBoneFinFractionFF, Input::condBoneFinDepthFF, Input::condBoneHalfWaveFF},
    Input::condSlitsPerRowFF,
    Input::condUserAreaFF, Input::condUserUValueFF,
    Input::wireTubeODFF, Input::wireTubeWallFF, Input::wireTubeLengthFF, Input::wireRowsHFF,
    Input::wirePitchHFF, Input::wireRowsWFF, Input::wirePitchWFF, Input::wireAirFractionFF,
    Input::wireDiameterFF, Input::wireCountFF, Input::wireLengthFF, Input::wireConductivityFF,
    Input::wireOneSideFF,
    Input::microTubeWidthFF, Input::microTubeHeightFF, Input::microHydraulicDiameterFF,
    Input::microChannelsFF, Input::microRowWidthFF, Input::microRowsNormalFF, Input::microPitchFF,
    Input::microRowsAlongFlowFF, Input::microTubePitchFF, Input::microAirFractionFF,
    {Input::louverFinThicknessFF, Input::louverFinPitchFF, Input::louverFinConductivityFF,
     Input::louverPitchFF, Input::louverLengthFF, Input::louverAngleFF}};

constexpr Domain Whole(int min, int max, bool optional = false) {
  return {Domain::Whole, min, max, optional};
}
// Flags and codes a writer leaves empty where they are clear or do not apply.
constexpr Domain OptionalCode(int min, int max) { return Whole(min, max, true); }
constexpr Domain kCount = Whole(0, kMaxInputCount);
constexpr Domain kFlag = OptionalCode(0, 1);
constexpr Domain kName = {Domain::Name};
constexpr Domain kCalculated = {Domain::NumberOrCalculated};
// A row that holds a choice takes exactly the codes its input takes.
Domain CodesOf(Input id, bool optional = false) {
  const InputCode& code = RowOf(id).code;
  return Whole(code.min, code.max, optional);
}

class Builder {
 public:
  explicit Builder(std::vector<InputRow>& rows) : m_rows(rows) {}

  void Text(int row, unsigned types, Gate gate, const char* label, Input input,
            bool upper = false, Domain domain = {}) {
    m_rows.push_back({row, types, gate, Form::Text, label, input, upper, std::nullopt, domain});
  }
  void Integer(int row, unsigned types, Gate gate, const char* label, Input input,
               bool upper = false, Domain domain = kCount) {
    m_rows.push_back({row, types, gate, Form::Integer, label, input, upper, std::nullopt, domain});
  }
  void Flag(int row, unsigned types, Gate gate, const char* label, Input input) {
    m_rows.push_back({row, types, gate, Form::Flag, label, input, false, std::nullopt, kFlag});
  }
  void FlagBoth(int row, unsigned types, const char* label, Input input) {
    m_rows.push_back(
        {row, types, Gate::Always, Form::FlagBoth, label, input, false, std::nullopt, kFlag});
  }
  void Code(int row, unsigned types, const char* label, Domain domain, bool upper = false) {
    m_rows.push_back({row, types, Gate::Always, Form::Code, label, std::nullopt, upper,
                      std::nullopt, domain});
  }
  // A fan's motor efficiency, whose range matters only for a fan that draws power.
  void Efficiency(int row, unsigned types, Gate gate, Input efficiency, Input power,
                  bool upper = false) {
    m_rows.push_back({row, types, gate, Form::Text, "Fan motor efficiency (0-1)", efficiency,
                      upper, std::nullopt, {}, power});
  }
  void Twin(int row, const char* label, Input input, Input twin) {
    m_rows.push_back({row, kAllTypes, Gate::Always, Form::Text, label, input, false, twin});
  }

 private:
  std::vector<InputRow>& m_rows;
};

void Header(Builder& b) {
  b.Code(kRowDate, kAllTypes, "Written on", kName);
  b.Text(kRowModelName, kAllTypes, Gate::Always, "Cabinet model number", Input::strFileTitle,
         false, {Domain::Name, 0, 0, false, kMaxModelNumberLength});
  b.Integer(kRowCabinetType, kAllTypes, Gate::Always, "Cabinet type (1-9)", Input::nCabinetType,
            false, CodesOf(Input::nCabinetType));
  b.Code(kRowCabinetTypeName, kAllTypes, "Cabinet type name", kName);
  for (int line = 0; line < 5; ++line)
    b.Code(kRowDescriptionFirst + line, kAllTypes, line == 0 ? "Description, line by line" : "",
           {Domain::Name, 0, 0, false, kMaxDescriptionLength});
}

void Cabinet(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(16, kAllTypes, g, "Height of insulated cabinet (in)", Input::cabinetHeight);
  b.Text(17, kAllTypes, g, "Width of insulated cabinet (in)", Input::cabinetWidth);
  b.Text(18, kAllTypes, g, "Depth of insulated cabinet (in)", Input::cabinetDepth);
  // As many sections as the cabinet page lets each type have.
  const char* const sections = "Number of door / drawer sections (-)";
  const unsigned upToThree =
      Types({T::uprightCoilHousing, T::uprightInteriorCoil, T::rollInCoilHousing, T::worktop}) |
      kBottle;
  b.Integer(19, upToThree, g, sections, Input::doorSections, false, Whole(1, 3));
  b.Integer(19, kBackBar, g, nullptr, Input::doorSections, false, Whole(2, 3));
  b.Integer(19, kBaseModel, g, nullptr, Input::doorSections, false, Whole(1, 4));
  b.Integer(19, kMilk | kDual, g, nullptr, Input::doorSections, false, Whole(1, 1));
  b.Text(21, kAllTypes, g, "Exterior material thickness (in)", Input::exteriorThickness);
  b.Text(22, kAllTypes, g, "Exterior material conductivity (Btu/hr-ft-F)",
         Input::exteriorConductivity);
  b.Text(23, kAllTypes, g, "Inner material thickness (in)", Input::innerThickness);
  b.Text(24, kAllTypes, g, "Inner material conductivity (Btu/hr-ft-F)", Input::innerConductivity);

  const unsigned housed = Types({T::uprightCoilHousing, T::rollInCoilHousing}) | kMilk;
  b.Text(31, kMilk, g, "Fraction of top covered by panels (-)", Input::housingTopFraction);
  b.Code(kRowHousingGiven, kMilk, "Milk cooler: housing area given (1) or calculated",
         kFlag);
  b.Text(kRowHousingArea, housed, Gate::HousingGiven, "Exterior surface area of housing (ft2)",
         Input::housingArea);
  b.Text(29, housed, g, "Housing insulation thickness (in)", Input::housingThickness);
  b.Text(30, housed, g, "Housing insulation resistivity (hr-ft2-F/Btu-in)",
         Input::housingResistivity);

  const unsigned divided = kBottle | Types({T::worktop}) | kBaseModel;
  const unsigned compartment = kBackBar | divided;
  b.Text(34, compartment, g, "Height of compartment (in)", Input::compartmentHeight);
  b.Text(35, divided, g, "   Dividing wall thickness (in)", Input::dividingWallThickness);
  b.Text(36, compartment, g, "Width of compartment (in)", Input::compartmentWidth);
  b.Text(37, divided, g, "   Dividing wall thickness (in)",
         Input::dividingWallThickness2);
  b.Text(38, kMilk, g, "Fraction of bottom wall over compartment", Input::bottomOverCompartment);
  b.Text(40, kAllTypes, g, "Storage volume, only or lower section (cu-ft)", Input::storageVolume);
  b.Text(41, kDual, g, "Storage volume, upper section (cu-ft)", Input::storageVolumeUpper);
}

void Walls(Builder& b) {
  const Gate g = Gate::Always;
  const unsigned box = kSingleBox;
  const unsigned bottle = kBottle;
  const unsigned milk = kMilk;
  b.Text(43, milk, g, "Top lid thickness (in)", Input::cabTopThickness);
  b.Text(44, box | bottle, g, "Top wall thickness (in)", Input::cabTopThickness);
  b.Text(45, box | bottle | milk, g, "Side wall thickness (in)", Input::cabSideThickness);
  b.Text(45, kDual, g, nullptr, Input::lowerSideThickness);
  b.Text(46, box, g, "Back wall thickness (in)", Input::cabBackThickness);
  b.Text(46, kDual, g, nullptr, Input::lowerBackThickness);
  b.Text(47, box | milk, g, "Bottom wall thickness (in)", Input::cabBottomThickness);
  b.Text(47, bottle, g, nullptr, Input::bottleBottomThickness);
  b.Text(47, kDual, g, nullptr, Input::lowerBottomThickness);
  b.Text(48, milk, g, "Front and back wall thickness (in)", Input::cabBackThickness);
  b.Text(49, bottle, g, "Fraction of top area insulated (-)", Input::bottleTopInsulatedFraction);
  b.Text(50, box | bottle | milk, g, "Resistivity (hr-ft2-F/Btu-in)", Input::wallResistivity);
  b.Text(50, kDual, g, nullptr, Input::lowerResistivity);
  b.Text(52, kDual, g, "Upper section top wall thickness (in)", Input::upperTopThickness);
  b.Text(53, kDual, g, "Upper section side wall thickness (in)", Input::upperSideThickness);
  b.Text(54, kDual, g, "Upper section back wall thickness (in)", Input::upperBackThickness);
  b.Text(55, kDual, g, "Upper section resistivity (hr-ft2-F/Btu-in)", Input::upperResistivity);
  b.Text(57, box | bottle | milk, g, "Cabinet penetration heat (Btu/hr)",
         Input::cabPenetrationHeat);
  b.Text(57, kDual, g, nullptr, Input::lowerPenetrationHeat);
  b.Text(58, kDual, g, "Upper section penetration heat (Btu/hr)", Input::upperPenetrationHeat);
  b.Text(60, kDual, g, "Separating wall: distance to outside top surface (in)",
         Input::topDistance);
  b.Text(61, kDual, g, "Separating wall: average thickness (in)", Input::mullionWallThickness);
  b.Text(62, kDual, g, "Separating wall: resistivity (hr-ft2-F/Btu-in)",
         Input::mullionWallResistivity);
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
  b.Text(67, h, Gate::Always, "Front door height (in)", Input::frontDoorHeight);
  b.Text(68, h, Gate::Always, "Front door width (in)", Input::frontDoorWidth);
  b.Text(69, h, Gate::Sections, "Front door section separation (in)",
         Input::frontDoorSectionSeparation);
  b.Text(70, h, Gate::FrontHalf, "Front half-door separation (in)", Input::frontHalfDoorSeparation);
  b.Text(71, h, Gate::FrontSolid, "Front average door thickness (in)", Input::frontDoorThickness);
  b.Text(72, h, Gate::FrontSolid, "Front solid door resistivity (hr-ft2-F/Btu-in)",
         Input::frontDoorResistivity);
  b.Text(73, h, Gate::FrontGlass, "Front glass-pack U-value (Btu/hr-ft2-F)",
         Input::frontGlassUValue);
  b.Text(74, h, Gate::FrontGlass, "Front glass door frame width (in)", Input::frontFrameWidth);
  b.Text(80, h, Gate::BackDoors, "Back door height (in)", Input::backDoorHeight);
  b.Text(81, h, Gate::BackDoors, "Back door width (in)", Input::backDoorWidth);
  b.Text(82, h, Gate::BackSections, "Back door section separation (in)",
         Input::backDoorSectionSeparation);
  b.Text(83, h, Gate::BackHalf, "Back half-door separation (in)", Input::backHalfDoorSeparation);
  b.Text(84, h, Gate::BackSolid, "Back average door thickness (in)", Input::backDoorThickness);
  b.Text(85, h, Gate::BackSolid, "Back solid door resistivity (hr-ft2-F/Btu-in)",
         Input::backDoorResistivity);
  b.Text(86, h, Gate::BackGlass, "Back glass-pack U-value (Btu/hr-ft2-F)", Input::backGlassUValue);
  b.Text(87, h, Gate::BackGlass, "Back glass door frame width (in)", Input::backFrameWidth);

  const unsigned t7 = kBaseModel;
  b.Text(110, t7, Gate::Always, "Door over compressor compartment: height (in)",
         Input::overDoorHeight);
  b.Text(111, t7, Gate::Always, "Door over compressor compartment: width (in)",
         Input::overDoorWidth);
  b.Text(112, t7, Gate::Always, "Door over compressor compartment: face mullion (in)",
         Input::overDoorFaceMullion);

  b.Text(91, kDual, Gate::Always, "Upper front door height (in)", Input::upperFrontDoorHeight);
  b.Text(92, kDual, Gate::Always, "Upper front door width (in)", Input::upperFrontDoorWidth);
  b.Text(93, kDual, Gate::UpperFrontHalf, "Upper front half-door separation (in)",
         Input::upperFrontHalfSeparation);
  b.Text(94, kDual, Gate::UpperFrontSolid, "Upper front average door thickness (in)",
         Input::upperFrontDoorThickness);
  b.Text(95, kDual, Gate::UpperFrontSolid, "Upper front solid door resistivity (hr-ft2-F/Btu-in)",
         Input::upperFrontDoorResistivity);
  b.Text(96, kDual, Gate::UpperFrontGlass, "Upper front glass-pack U-value (Btu/hr-ft2-F)",
         Input::upperFrontGlassUValue);
  b.Text(97, kDual, Gate::UpperFrontGlass, "Upper front glass door frame width (in)",
         Input::upperFrontFrameWidth);
  b.Text(102, kDual, Gate::UpperBackDoors, "Upper back door height (in)",
         Input::upperBackDoorHeight);
  b.Text(103, kDual, Gate::UpperBackDoors, "Upper back door width (in)", Input::upperBackDoorWidth);
  b.Text(104, kDual, Gate::UpperBackHalf, "Upper back half-door separation (in)",
         Input::upperBackHalfSeparation);
  b.Text(105, kDual, Gate::UpperBackSolid, "Upper back average door thickness (in)",
         Input::upperBackDoorThickness);
  b.Text(106, kDual, Gate::UpperBackSolid, "Upper back solid door resistivity (hr-ft2-F/Btu-in)",
         Input::upperBackDoorResistivity);
  b.Text(107, kDual, Gate::UpperBackGlass, "Upper back glass-pack U-value (Btu/hr-ft2-F)",
         Input::upperBackGlassUValue);
  b.Text(108, kDual, Gate::UpperBackGlass, "Upper back glass door frame width (in)",
         Input::upperBackFrameWidth);

  const unsigned bottle = kBottle;
  b.Text(69, bottle, Gate::SolidSections, "Bottle cooler: door separation (in)",
         Input::bottleDoorSeparation);
  b.Text(71, bottle, Gate::FrontSolid, "Bottle cooler: door thickness (in)",
         Input::bottleDoorThickness);
  b.Text(72, bottle, Gate::FrontSolid, "Bottle cooler: door resistivity (hr-ft2-F/Btu-in)",
         Input::bottleDoorResistivity);
  b.Text(73, bottle, Gate::FrontGlass, "Bottle cooler: glass-pack U-value (Btu/hr-ft2-F)",
         Input::bottleGlassUValue);
  b.Text(74, bottle, Gate::Always, "Bottle cooler: door frame width (in)", Input::doorFrameWidth);
  b.Text(75, bottle, Gate::Always, "Bottle cooler: door frame front lip (in)",
         Input::doorFrameFrontLip);

  const unsigned milk = kMilk;
  b.Text(67, milk, Gate::Always, "Milk cooler: front door height (in)", Input::milkDoorHeight2);
  b.Text(71, milk, Gate::Always, "Milk cooler: front door thickness (in)",
         Input::milkDoorThickness2);
  b.Text(72, milk, Gate::Always, "Milk cooler: front door resistivity (hr-ft2-F/Btu-in)",
         Input::milkDoorResistivity2);
  b.Text(80, milk, Gate::BackDoors, "Milk cooler: back door height (in)", Input::milkDoorHeight);
  b.Text(84, milk, Gate::BackDoors, "Milk cooler: back door thickness (in)",
         Input::milkDoorThickness);
  b.Text(85, milk, Gate::BackDoors, "Milk cooler: back door resistivity (hr-ft2-F/Btu-in)",
         Input::milkDoorResistivity);

  b.Text(114, kAllTypes, Gate::Sections, "Vertical mullion width (in)",
         Input::verticalMullionWidth);
  b.Text(115, kAllTypes, Gate::Sections, "Vertical mullion thickness (in)",
         Input::verticalMullionThickness);
  b.Text(116, kAllTypes, Gate::AnyHalf, "Horizontal mullion height (in)",
         Input::horizontalMullionHeight);
  b.Text(117, kAllTypes, Gate::AnyHalf, "Horizontal mullion thickness (in)",
         Input::horizontalMullionThickness);
  b.Text(118, kAllTypes, Gate::MullionResistivity, "Mullion resistivity (hr-ft2-F/Btu-in)",
         Input::mullionResistivity);
}

void HeatLeakPaths(Builder& b) {
  const Gate g = Gate::Always;
  const unsigned bottle = kBottle;
  b.Text(121, bottle, g, "Bottle cooler: breaker thickness (in)", Input::bottleBreakerThickness);
  b.Text(122, bottle, g, "Bottle cooler: ledge depth (in)", Input::bottleLedgeDepth);
  b.Text(123, bottle, g, "Bottle cooler: support bracket thickness (in)",
         Input::bottleBracketThickness);
  b.Text(124, bottle, g, "Bottle cooler: support bracket height (in)",
         Input::bottleBracketHeight);
  b.Text(125, bottle, g, "Bottle cooler: standoff height (in)", Input::bottleStandoffHeight);
  b.Text(126, bottle, g, "Bottle cooler: breaker conductivity (Btu/hr-ft-F)",
         Input::bottleBreakerConductivity);
  b.Text(127, bottle, g, "Bottle cooler: thermal break heat leak (Btu/hr-ft-100F)",
         Input::breakerHeatLower, false, kCalculated);
  b.Text(121, kNotBottle, g, "Breaker cap width (in)", Input::flangeCapWidth);
  b.Text(122, kNotBottle, g, "Breaker thickness (in)", Input::flangeBreakerThickness);
  b.Text(123, kNotBottle, g, "Cap thickness (in)", Input::flangeCapThickness);
  b.Text(124, kNotBottle, g, "Gap between liners (in)", Input::flangeLinerGap);
  b.Text(125, kNotBottle, g, "Flange conductivity (Btu/hr-ft-F)", Input::flangeConductivity);
  b.Text(126, kNotBottle, g, "Thermal break heat leak (Btu/hr-ft-100F)", Input::breakerHeatLower,
         false, kCalculated);
  b.Text(129, kNotBottle, g, "Gasket face width (in)", Input::gasketFaceWidth);
  b.Text(129, bottle, g, "Bottle cooler: wiper total height (in)", Input::wiperTotalHeight);
  b.Text(130, kNotBottle, g, "Billows height (in)", Input::gasketBillowsHeight);
  b.Text(130, bottle, g, "Bottle cooler: wiper taper height (in)", Input::wiperTaperHeight);
  b.Text(131, kNotBottle, g, "Magnet height (in)", Input::gasketMagnetHeight);
  b.Text(131, bottle, g, "Bottle cooler: wiper taper base thickness (in)",
         Input::wiperTaperBaseThickness);
  b.Text(132, kNotBottle, g, "Gasket base thickness (in)", Input::gasketBaseThickness);
  b.Text(132, bottle, g, "Bottle cooler: wiper left taper angle (deg)",
         Input::wiperLeftTaperAngle);
  b.Text(133, kNotBottle, g, "Magnet conductivity (Btu/hr-ft-F)", Input::gasketMagnetConductivity);
  b.Text(133, bottle, g, "Bottle cooler: wiper right taper angle (deg)",
         Input::wiperRightTaperAngle);
  b.Text(134, kAllTypes, g, "Gasket conductivity (Btu/hr-ft-F)", Input::gasketConductivity);
  b.Text(135, kAllTypes, g, "Gasket heat leak (Btu/hr-ft-100F)", Input::gasketHeatLower, false,
         kCalculated);
  b.Text(127, kDual, g, "Upper section thermal break heat leak (Btu/hr-ft-100F)",
         Input::breakerHeatUpper, false, kCalculated);
  b.Text(136, kDual, g, "Upper section gasket heat leak (Btu/hr-ft-100F)",
         Input::gasketHeatUpper, false, kCalculated);
  b.Text(138, kAllTypes, g, "Door openings per hour (-)", Input::openingsPerHour);
  b.Text(139, kAllTypes, g, "Average time open (sec)", Input::openTime);
  b.Text(140, kAllTypes, g, "Fraction of air exchange (0-1)", Input::airExchangeFraction);
}

void TemperaturesAndHeat(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(143, kAllTypes, g, "Room air (F)", Input::tempRoomAir);
  b.Text(144, kAllTypes, g, "Room relative humidity (%)", Input::roomHumidity);
  b.Twin(145, "Compressor location (F)", Input::tempCompressorCompartment, Input::tempCondenserAir);
  b.Text(146, kAllTypes, g, "Cabinet (F)", Input::tempLowCompartment);
  b.Text(147, kDual, g, "Upper compartment (F)", Input::tempMediumCompartment);

  // The defrost kind as stored: 0 manual, 1 electric, 2 cycle.
  b.Integer(kRowElectricDefrost, kAllTypes, g, "Electric defrost (1) or manual",
            Input::manualDefrost, false, CodesOf(Input::manualDefrost, true));
  b.Text(152, kAllTypes, Gate::ElectricDefrost, "Time interval (hr)", Input::defrostInterval);
  b.Text(153, kAllTypes, Gate::ElectricDefrost, "Heater on-time (min)", Input::defrostHeaterOnTime);
  b.Text(154, kAllTypes, Gate::ElectricDefrost, "Defrost power (W)", Input::defrostHeaterPower);
  b.Text(156, kAllTypes, g, "Cycle-dependent: outside the cabinet (W)", Input::accessoryOutside2);
  b.Text(157, kAllTypes, g, "Cycle-dependent: inside the cabinet (W)",
         Input::accessoryInsideLower2);
  b.Text(158, kDual, g, "Cycle-dependent: inside the upper section (W)",
         Input::accessoryInsideUpper2);
  b.Text(160, kAllTypes, g, "Constant: outside the cabinet (W)", Input::accessoryOutside);
  b.Text(161, kAllTypes, g, "Constant: inside the cabinet (W)", Input::accessoryInsideLower);
  b.Text(162, kDual, g, "Constant: inside the upper section (W)", Input::accessoryInsideUpper);
  b.Text(164, kAllTypes, g, "Door opening dependent: inside the cabinet (W)",
         Input::accessoryInsideLower3);
  b.Text(165, kDual, g, "Door opening dependent: inside the upper section (W)",
         Input::accessoryInsideUpper3);

  b.Code(kRowAntiSweatSource, kAllTypes, "Anti-sweat heat: electric (1), vapor (2) or none (0)",
         OptionalCode(0, 2));
  const Gate e = Gate::AntiSweatElectric;
  const Gate v = Gate::AntiSweatVapor;
  b.Text(169, kAllTypes, e, "Cabinet energy rate (W)", Input::antiSweatLowerRate);
  b.Text(169, kAllTypes, v, nullptr, Input::antiSweatLowerCycleRate);
  b.Text(170, kAllTypes, e, "Fraction heat leak to cabinet (-)", Input::antiSweatLowerFraction,
         false, kCalculated);
  b.Text(170, kAllTypes, v, nullptr, Input::antiSweatLowerCycleFraction, false, kCalculated);
  b.Text(171, kDual, e, "Upper section energy rate (W)", Input::antiSweatUpperRate);
  b.Text(171, kDual, v, nullptr, Input::antiSweatUpperCycleRate);
  b.Text(172, kDual, e, "Fraction heat leak to upper section (-)", Input::antiSweatUpperFraction,
         false, kCalculated);
  b.Text(172, kDual, v, nullptr, Input::antiSweatUpperCycleFraction, false, kCalculated);
  b.Flag(kRowAntiSweatCycled, kAllTypes, e, "Cycle electric anti-sweat with compressor (1)",
         Input::antiSweatCycleWithCompressor);
  b.FlagBoth(kRowGlassAntiSweatFront, kAllTypes, "Front glass-door anti-sweat heat (1)",
             Input::antiSweatUseSource4);
  b.Text(176, kAllTypes, Gate::FrontGlassHeat, "Front glass door energy (W)",
         Input::antiSweatFrontRate);
  b.Text(177, kAllTypes, Gate::FrontGlassHeat, "Front glass door fraction heat leak to cabinet (-)",
         Input::antiSweatFrontFraction);
  b.Text(178, kDual, Gate::UpperFrontGlassHeat, "Front glass door energy: upper cabinet (W)",
         Input::antiSweatUpperFrontRate);
  b.Text(179, kDual, Gate::UpperFrontGlassHeat,
         "Front glass door fraction heat leak to upper cabinet (-)",
         Input::antiSweatUpperFrontFraction);
  b.FlagBoth(kRowGlassAntiSweatBack, kAllTypes, "Back glass-door anti-sweat heat (1)",
             Input::antiSweatUseSource3);
  b.Text(182, kAllTypes, Gate::BackGlassHeat, "Back glass door energy (W)",
         Input::antiSweatBackRate);
  b.Text(183, kAllTypes, Gate::BackGlassHeat, "Back glass door fraction heat leak to cabinet (-)",
         Input::antiSweatBackFraction);
  b.Text(184, kDual, Gate::UpperBackGlassHeat, "Back glass door energy: upper cabinet (W)",
         Input::antiSweatUpperBackRate);
  b.Text(185, kDual, Gate::UpperBackGlassHeat,
         "Back glass door fraction heat leak to upper cabinet (-)",
         Input::antiSweatUpperBackFraction);

  b.Code(kRowRefrigerant, kAllTypes, "Refrigerant (only or lower loop)", kName);
  b.Flag(kRowCyclingLoss, kAllTypes, g, "Include cycling losses (1)", Input::cyclingLoss);
  b.Text(192, kAllTypes, Gate::CyclingLoss, "Compressor cycles per hour", Input::cyclesPerHour);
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
  b.Code(kRowEvapArrangement, kAllTypes & ~(kBottle | kDual),
         "Types 2, 8: cold wall (1); types 1, 3, 4, 6, 7: air side given (1)", kFlag);
  b.Code(kRowEvapUserAirSide, kInteriorCoil | kBottle | kMilk | kDual,
         "Types 2, 5, 8, 9: air side given (1)", kFlag);
  for (const auto& [types, block] : kEvaporatorBlocks) {
    const Gate fan = Gate::EvapFan;
    b.Text(201, types, fan, "Total rated fan power (W)", block->fanPower);
    b.Efficiency(202, types, fan, block->fanEfficiency, block->fanPower);
    b.Text(203, types, fan, "Rated air flow rate (cfm)", block->airFlow);
    b.Flag(kRowEvapFanCycles, types, fan, "Fan cycles off with compressor (1)", block->fanCycles);
    b.Flag(kRowEvapFanDoorOpen, types, fan, "Fan cycles off when door open (1)",
           block->fanDoorOpen);
  }
  b.Code(kRowEvapFinCode, kAllTypes, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         CodesOf(Input::evapFinType, true));
  EvaporatorCoilRows(b, kLowerCoil, kAllTypes, false);

  const unsigned t2 = kInteriorCoil;
  const unsigned t8 = kMilk;
  const Gate cw = Gate::ColdWall;
  b.Text(228, t2, cw, "Cold wall: tube OD (in)", Input::type2TubeOD);
  b.Text(229, t2, cw, "Cold wall: tube wall thickness (in)", Input::type2TubeWall);
  b.Text(230, t2, cw, "Cold wall: liner thickness (in)", Input::type2LinerThickness);
  b.Text(231, t2, cw, "Cold wall: liner conductivity (Btu/hr-ft-F)", Input::type2LinerConductivity);
  b.Text(241, t2, cw, "Top panel total area (ft2)", Input::type2TopArea);
  b.Integer(242, t2, cw, "  Number of tube legs (-)", Input::type2TopTubes);
  b.Text(243, t2, cw, "  Depth normal to tubes (in)", Input::type2TopDepth);
  b.Text(233, t2, cw, "Side walls total area (ft2)", Input::type2SideArea);
  b.Integer(234, t2, cw, "  Number of tube legs (-)", Input::type2SideTubes);
  b.Text(235, t2, cw, "  Dimension normal to tubes (in)", Input::type2SideDimension);
  b.Text(237, t2, cw, "Back wall total area (ft2)", Input::type2BackArea);
  b.Integer(238, t2, cw, "  Number of tube legs (-)", Input::type2BackTubes);
  b.Text(239, t2, cw, "  Dimension normal to tubes (in)", Input::type2BackDimension);
  b.Text(228, t8, cw, nullptr, Input::milkTubeOD);
  b.Text(229, t8, cw, nullptr, Input::milkTubeWall);
  b.Text(230, t8, cw, nullptr, Input::milkLinerThickness);
  b.Text(231, t8, cw, nullptr, Input::milkLinerConductivity);
  b.Text(233, t8, cw, nullptr, Input::milkSideArea);
  b.Integer(234, t8, cw, nullptr, Input::milkSideTubes);
  b.Text(235, t8, cw, nullptr, Input::milkSideHeight);
  b.Text(237, t8, cw, "Milk cooler: front and rear walls total area (ft2)", Input::milkFrontArea);
  b.Integer(238, t8, cw, nullptr, Input::milkFrontTubes);
  b.Text(239, t8, cw, nullptr, Input::milkFrontDimension);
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
  b.Efficiency(253 + o, types, g, c.fanEfficiency, c.fanPower, up);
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
  b.Text(kRowMapFile, kAllTypes, g, "Compressor map file", Input::mapFile, false, kName);
  b.Text(315, kAllTypes, g, "Capacity multiplier", Input::capacityMult);
  b.Text(316, kAllTypes, g, "Power multiplier", Input::powerMult);
  b.Text(317, kAllTypes, g, "Speed multiplier", Input::speedMult);
  b.FlagBoth(kRowShellInlet, kAllTypes, "Specify compressor shell inlet temperature (1)",
             Input::ihxSpecifyInlet);
  b.Text(323, kAllTypes, Gate::IhxInlet, "Compressor shell inlet temperature (F)",
         Input::ihxShellInletTemp);
  b.Text(320, kAllTypes, Gate::IhxEffectiveness, "Interchanger effectiveness (0-1)",
         Input::ihxEffectiveness);
  b.Text(328, kAllTypes, g, "Evaporator UA multiplier (-)", Input::evapUAMult);
  b.FlagBoth(kRowEvapDropOverride, kAllTypes, "Override evaporator pressure drop (1)",
             Input::overrideEvapDP);
  b.Text(332, kAllTypes, Gate::EvapDrop, "Evaporator pressure drop (psi)", Input::evapDP);
  b.Text(329, kAllTypes, Gate::EvapDropFactor, "Evaporator pressure drop multiplier (-)",
         Input::evapDPMult);
  b.Text(335, kAllTypes, g, "Condenser UA multiplier (-)", Input::condUAMult);
  b.FlagBoth(kRowCondDropOverride, kAllTypes, "Override condenser pressure drop (1)",
             Input::overrideCondDP);
  b.Text(339, kAllTypes, Gate::CondDrop, "Condenser pressure drop (psi)", Input::condDP);
  b.Text(336, kAllTypes, Gate::CondDropFactor, "Condenser pressure drop multiplier (-)",
         Input::condDPMult);
  b.Text(342, kAllTypes, g, "Condenser tolerance (F)", Input::tolCondenserText);
  b.Text(343, kAllTypes, g, "Evaporator tolerance (F)", Input::tolEvaporatorText);
  b.Text(344, kAllTypes, g, "Loop tolerance (F)", Input::tolLoopText);
  b.Integer(345, kAllTypes, g, "Maximum allowed iterations (-)", Input::maxIterations, false,
            Whole(kMinIterations, kMaxIterations));
  b.Text(346, kAllTypes, g, "Number of desuperheating zones", Input::desuperheatZones);
}

void UpperSection(Builder& b) {
  const Gate g = Gate::Always;
  b.Text(351, kDual, g, "Exit superheat (F)", Input::evapSuperheatFF);
  b.Text(356, kDual, g, "Total rated fan power (W)", Input::evapFanPowerFF);
  b.Efficiency(357, kDual, g, Input::evapFanEfficiencyFF, Input::evapFanPowerFF);
  b.Text(358, kDual, g, "Rated air flow rate (cfm)", Input::evapAirFlowFF);
  b.Flag(kRowUpperFanCycles, kDual, g, "Fan cycles off with compressor (1)",
         Input::evapFanOffWithCompressorFF);
  b.Flag(kRowUpperFanDoorOpen, kDual, g, "Fan cycles off when door open (1)",
         Input::evapFanOffDoorOpenFF);
  b.Code(kRowUpperEvapUserAirSide, kDual, "Air side given (1)", kFlag);
  b.Code(kRowUpperEvapFinCode, kDual, "Fin: plain (0), smooth wavy (1), herringbone (2)",
         CodesOf(Input::evapFinTypeFF, true));
  EvaporatorCoilRows(b, kUpperCoil, kDual, true);
  CondenserRows(b, kUpperCondenser, kDual);
  b.Text(kRowUpperMapFile, kDual, g, "Compressor map file", Input::mapFileFF, false, kName);
  b.Text(452, kDual, g, "Capacity multiplier", Input::capacityMultFF);
  b.Text(453, kDual, g, "Power multiplier", Input::powerMultFF);
  b.Text(454, kDual, g, "Speed multiplier", Input::speedMultFF);
  b.Text(457, kDual, Gate::IhxEffectiveness, "Interchanger effectiveness (0-1)",
         Input::ihxEffectivenessFF);
  b.Text(462, kDual, g, "Evaporator UA multiplier (-)", Input::evapUAMultFF);
  b.Text(465, kDual, Gate::EvapDrop, "Evaporator pressure drop (psi)", Input::evapDPFF);
  b.Text(463, kDual, Gate::EvapDropFactor, "Evaporator pressure drop multiplier (-)",
         Input::evapDPMultFF);
  b.Text(468, kDual, g, "Condenser UA multiplier (-)", Input::condUAMultFF);
  b.Text(471, kDual, Gate::CondDrop, "Condenser pressure drop (psi)", Input::condDPFF);
  b.Text(469, kDual, Gate::CondDropFactor, "Condenser pressure drop multiplier (-)",
         Input::condDPMultFF);
  b.Code(kRowUpperRefrigerant, kDual, "Refrigerant (upper loop)", kName);
  b.Text(kRowFanPulseFraction, kAllTypes, Gate::FanPulse, "Fraction of time fan pulsed (-)",
         Input::evapFanPulsedFraction);
  b.Text(kRowFanPulsePower, kAllTypes, Gate::FanPulse, "Total rated fan power when pulsed (W)",
         Input::evapFanPulsedPower);
  b.Text(kRowUpperFanPulseFraction, kDual, Gate::UpperFanPulse,
         "Upper section: fraction of time fan pulsed (-)", Input::evapFanPulsedFractionFF);
  b.Text(kRowUpperFanPulsePower, kDual, Gate::UpperFanPulse,
         "Upper section: total rated fan power when pulsed (W)", Input::evapFanPulsedPowerFF);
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
  return block && layout.evapKind != 0 && WholeOf(app, block->fanCycles) == 1;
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
  const auto Set = [&app](Input choice) { return WholeOf(app, choice) == 1; };
  const int defrost = WholeOf(app, Input::manualDefrost);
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
    case Gate::ElectricDefrost: return defrost == 1 || defrost == 2;
    case Gate::AntiSweatElectric: return l.antiSweat == 1;
    case Gate::AntiSweatVapor: return l.antiSweat == 2;
    case Gate::FrontGlassHeat: return Set(Input::antiSweatUseSource4) && l.frontGlass;
    case Gate::UpperFrontGlassHeat: return Set(Input::antiSweatUseSource4) && l.upperFrontGlass;
    case Gate::BackGlassHeat: return Set(Input::antiSweatUseSource3) && l.backDoors && l.backGlass;
    case Gate::UpperBackGlassHeat:
      return Set(Input::antiSweatUseSource3) && l.upperBackDoors && l.upperBackGlass;
    case Gate::CyclingLoss: return Set(Input::cyclingLoss);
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
    case Gate::IhxEffectiveness: return !Set(Input::ihxSpecifyInlet);
    case Gate::IhxInlet: return Set(Input::ihxSpecifyInlet);
    case Gate::EvapDropFactor: return !Set(Input::overrideEvapDP);
    case Gate::EvapDrop: return Set(Input::overrideEvapDP);
    case Gate::CondDropFactor: return !Set(Input::overrideCondDP);
    case Gate::CondDrop: return Set(Input::overrideCondDP);
    case Gate::FanPulse: return FanForcedCycling(l, app);
    case Gate::UpperFanPulse: return Set(Input::evapFanOffWithCompressorFF);
  }
  return false;
}

}  // namespace inputbook
