// Control ids of the cabinet input pages, named after their captions or the labels beside
// them in the pages' dialog templates (resources/cabinetinput/dialogs/<template>.dlg).
#pragma once

// Cabinet Design page (template 219).
namespace cabinet_design {
// Ids are unique only within one dialog template. 1691 is a height label here, in
// compressor_compartment and in door_pages, and 2133 is the model number here but kDoorInsideEdit
// in controls_heat. An id therefore has to be looked up on the page that owns it.
constexpr int kTypeList = 1366;
// Names repeat across the namespaces as well: kHeightEdit is 1367 here and 1459 in
// compressor_compartment. Using both namespaces in one scope makes the bare name ambiguous.
constexpr int kHeightEdit = 1367;
constexpr int kWidthEdit = 1368;
constexpr int kDepthEdit = 1369;
constexpr int kSectionsEdit = 1370;
constexpr int kExteriorThicknessEdit = 1371;
constexpr int kExteriorConductivityEdit = 1372;
constexpr int kInnerThicknessEdit = 1373;
constexpr int kInnerConductivityEdit = 1374;
constexpr int kPicture = 1375;
constexpr int kBasicGroup = 1608;
constexpr int kHeightLabel = 1691;
constexpr int kWidthLabel = 1722;
constexpr int kDepthLabel = 1723;
constexpr int kExteriorThicknessLabel = 1725;
constexpr int kExteriorConductivityLabel = 1726;
constexpr int kInnerThicknessLabel = 1727;
constexpr int kInnerConductivityLabel = 1728;
constexpr int kNote = 1813;
constexpr int kSectionsLabel = 1958;
constexpr int kModelNumberEdit = 2133;
}  // namespace cabinet_design

// Wall pages of the Compartments sheet (templates 245, 248, 249, 250).
namespace compartment_walls {
// One namespace serves four templates: the kLower edits belong to 245, the kUpper edits to 248,
// the kCabinet and kBottle edits to 249, and the separating wall and distance edits to 250.
// CompartmentWalls.cpp ties each edit to one application field, so two swapped ids would still
// compile but would exchange two inputs.
constexpr int kCabinetTopWallEdit = 1466;
constexpr int kCabinetSideWallEdit = 1470;
constexpr int kCabinetBackWallEdit = 1471;
constexpr int kCabinetPenetrationHeatEdit = 1477;
constexpr int kCabinetResistivityEdit = 1479;
constexpr int kCabinetBottomWallEdit = 1480;
constexpr int kLowerSideWallEdit = 1484;
constexpr int kLowerBackWallEdit = 1485;
constexpr int kLowerBottomWallEdit = 1486;
constexpr int kLowerPenetrationHeatEdit = 1495;
constexpr int kUpperTopWallEdit = 1496;
constexpr int kUpperSideWallEdit = 1497;
constexpr int kUpperBackWallEdit = 1498;
constexpr int kUpperPenetrationHeatEdit = 1508;
constexpr int kTopWallLabel = 1509;
// Used by templates 245, 248 and 249. On the bottle cooler it captions the bottom wall instead,
// because the edit shown beside it changes.
constexpr int kBackWallLabel = 1510;
constexpr int kTopDistanceEdit = 1514;
constexpr int kSideDistanceEdit = 1515;
constexpr int kSeparatingWallEdit = 1516;
constexpr int kSeparatingResistivityEdit = 1517;
constexpr int kTopDistanceLabel = 1518;
// Template 249 has this side wall label of its own; 245 and 248 use kSectionSideWallLabel. The
// resistivity labels are split the same way.
constexpr int kSideWallLabel = 1578;
// Captions the bottom wall on 245 and 249, but the insulated top fraction when 249 shows a bottle
// cooler.
constexpr int kBottomWallLabel = 1579;
constexpr int kSeparatingWallLabel = 1760;
constexpr int kSectionSideWallLabel = 1780;
constexpr int kSeparatingResistivityLabel = 1783;
constexpr int kCabinetDetailHint = 1812;
// The same id in all four templates, so each page description names this one constant.
constexpr int kPicture = 1847;
// Kept apart from kCabinetBottomWallEdit because the two store to different fields,
// m_bottleBottomThickness and m_cabBottomThickness. Only one of them is visible for a given
// cabinet type.
constexpr int kBottleBottomWallEdit = 1880;
constexpr int kBottleTopFractionEdit = 1882;
constexpr int kCabinetResistivityLabel = 1979;
constexpr int kLowerResistivityEdit = 1980;
constexpr int kSectionResistivityLabel = 1981;
constexpr int kUpperResistivityEdit = 1982;
}  // namespace compartment_walls

// Compressor Compartment page (template 231).
namespace compressor_compartment {
constexpr int kPictureLine = 1454;
constexpr int kHeightEdit = 1459;
constexpr int kWidthEdit = 1460;
constexpr int kWallHeightEdit = 1481;
constexpr int kWallWidthEdit = 1482;
constexpr int kUpperStorageVolumeEdit = 1565;
constexpr int kStorageVolumeEdit = 1566;
constexpr int kLowerHeading = 1567;
constexpr int kUpperHeading = 1568;
constexpr int kTopCoveredLabel = 1573;
constexpr int kAreaLabel = 1576;
constexpr int kInsulationThicknessLabel = 1577;
constexpr int kInsulationResistivityLabel = 1585;
// The label shares 1691 with cabinet_design::kHeightLabel, but the edits differ, so the label's id
// says nothing about which height edit is meant.
constexpr int kHeightLabel = 1691;
constexpr int kGroup = 1771;
constexpr int kWallHeading = 1773;
constexpr int kHousingNote = 1774;
constexpr int kHousingArea = 1775;
constexpr int kInsulationThicknessEdit = 1776;
constexpr int kInsulationResistivityEdit = 1777;
constexpr int kNoHousingNote = 1778;
constexpr int kDividingWallNote = 1779;
constexpr int kStorageVolumeLabel = 1784;
constexpr int kColdWallCheck = 1815;
constexpr int kViewHint = 1850;
constexpr int kPleaseEnterNote = 1871;
constexpr int kTopCoveredEdit = 1872;
constexpr int kHousingAreaStar = 1915;
constexpr int kInsulationThicknessStar = 1916;
constexpr int kResistivityStar = 1917;
constexpr int kStarLine = 1918;
constexpr int kColdWallLabel = 1920;
constexpr int kCompartmentHeading = 1974;
constexpr int kDividingHeading = 1975;
constexpr int kBottomOverCompressorEdit = 2113;
constexpr int kBottomOverCompressorLabel = 2114;
constexpr int kCalculate = 2122;
}  // namespace compressor_compartment

// Controls and defrost heat page (template 227).
namespace controls_heat {
constexpr int kManualRadio = 1418;
constexpr int kElectricRadio = 1419;
constexpr int kIntervalEdit = 1421;
constexpr int kOnTimeEdit = 1422;
constexpr int kPowerEdit = 1423;
// The cycle and constant edits each run outside, inside, upper: 1424 to 1426, then 1427 to 1429.
// Only the inside and upper ones have label ids, since 1430 to 1433 cover two labels for each
// group.
constexpr int kCycleOutsideEdit = 1424;
constexpr int kCycleInsideEdit = 1425;
constexpr int kCycleUpperEdit = 1426;
constexpr int kConstantOutsideEdit = 1427;
constexpr int kConstantInsideEdit = 1428;
constexpr int kConstantUpperEdit = 1429;
constexpr int kCycleInsideLabel = 1430;
constexpr int kCycleUpperLabel = 1431;
constexpr int kConstantInsideLabel = 1432;
constexpr int kConstantUpperLabel = 1433;
constexpr int kDoorInsideEdit = 2133;
constexpr int kDoorUpperEdit = 2135;
// The door labels stand in the reverse order of their edits: inside is 2133 with label 2137, upper
// is 2135 with label 2136. No fixed offset leads from edit to label.
constexpr int kDoorUpperLabel = 2136;
constexpr int kDoorInsideLabel = 2137;
constexpr int kRunTimeCheck = 2231;
}  // namespace controls_heat

// Anti-Sweat Heat page (template 226).
namespace anti_sweat_heat {
// The electric edits run 1384 to 1387 as energy, fraction, upper energy, upper fraction. The vapor
// edits don't follow that run: their energy is 1398, after the other three at 1392 to 1394.
constexpr int kElectricEnergyEdit = 1384;
constexpr int kElectricFractionEdit = 1385;
constexpr int kElectricUpperEnergyEdit = 1386;
constexpr int kElectricUpperFractionEdit = 1387;
constexpr int kVaporFractionEdit = 1392;
constexpr int kVaporUpperEnergyEdit = 1393;
constexpr int kVaporUpperFractionEdit = 1394;
constexpr int kVaporEnergyEdit = 1398;
constexpr int kElectricCheck = 1405;
constexpr int kVaporCheck = 1406;
constexpr int kUpperEnergyLabel = 1408;
constexpr int kUpperFractionLabel = 1409;
constexpr int kEnergyLabel = 1410;
constexpr int kFractionLabel = 1411;
// Each back glass id is its front glass id plus one, the check boxes included: 1959 and 1960, 1961
// and 1962, up to 1967 and 1968.
constexpr int kFrontGlassEnergyEdit = 1959;
constexpr int kBackGlassEnergyEdit = 1960;
constexpr int kFrontCheck = 1961;
constexpr int kBackCheck = 1962;
constexpr int kFrontGlassFractionEdit = 1963;
constexpr int kBackGlassFractionEdit = 1964;
constexpr int kFrontGlassUpperEnergyEdit = 1965;
constexpr int kBackGlassUpperEnergyEdit = 1966;
constexpr int kFrontGlassUpperFractionEdit = 1967;
constexpr int kBackGlassUpperFractionEdit = 1968;
constexpr int kCycledCheck = 2134;
}  // namespace anti_sweat_heat

// Door pages of the bottle cooler (419), milk cooler (447), door mullions (455) and over / under
// model (485).
namespace door_pages {
constexpr int kMilkDoorHeightLabel = 1691;
// The prefix tells the template: kBottle is 419, kMilk 447, kMullion 455 and kOver 485. The door
// thickness and resistivity labels carry none.
constexpr int kBottleDoorSeparationEdit = 1902;
constexpr int kDoorThicknessLabel = 1911;
// The front and back heights, 1921 and 1952, are not neighbours, unlike the other front and back
// pairs in 1944 to 1949.
constexpr int kMilkFrontHeightEdit = 1921;
constexpr int kDoorResistivityLabel = 1943;
constexpr int kMilkFrontList = 1944;
constexpr int kMilkBackList = 1945;
constexpr int kMilkFrontThicknessEdit = 1946;
constexpr int kMilkBackThicknessEdit = 1947;
constexpr int kMilkFrontResistivityEdit = 1948;
constexpr int kMilkBackResistivityEdit = 1949;
constexpr int kMilkBackHeightEdit = 1952;
constexpr int kBottleDoorThicknessEdit = 1955;
constexpr int kBottleDoorResistivityEdit = 1956;
constexpr int kMullionVerticalThicknessEdit = 2019;
constexpr int kMullionHorizontalThicknessEdit = 2020;
constexpr int kMullionVerticalWidthEdit = 2021;
constexpr int kMullionHorizontalHeightEdit = 2023;
constexpr int kMullionResistivityEdit = 2040;
constexpr int kBottleFrameWidthEdit = 2062;
// The kOver ids run from 2092 to 2098 and then jump to 2111; 2100, inside the gap, is a bottle
// cooler edit.
constexpr int kOverTypeEdit = 2092;
constexpr int kOverDoorHeightEdit = 2093;
constexpr int kOverDoorWidthEdit = 2094;
constexpr int kOverDoorThicknessEdit = 2095;
constexpr int kOverDoorResistanceEdit = 2096;
constexpr int kOverGlassPackUEdit = 2097;
constexpr int kOverGlassFrameWidthEdit = 2098;
constexpr int kBottleFrameLipEdit = 2100;
constexpr int kOverFaceMullionWidthEdit = 2111;
}  // namespace door_pages
