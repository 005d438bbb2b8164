#pragma once

#include <vector>

#include "core/CabinetTypes.h"
#include "engine/loads/CabinetLoads.h"

// The factory-default cabinet in SI, converted by hand from the default input texts
// (in x 0.0254, F x 5/9 + 255.37, hr-ft2-F/Btu-in x 6.93, Btu/hr-ft-F / 0.5777893,
// Btu/hr-ft2-F / 0.176228, Btu/hr-ft-100F x 1.7307, ft2 / 10.76391, cu-ft x 0.001 / 0.035315).
namespace cabinet_fixture {

constexpr double kInch = 0.0254;
inline double Kelvin(double f) {
  return f * (5.0 / 9.0) + 255.37;
}
constexpr double kResistivity = 6.37 * 6.93;

// The top wall of the default worktop (type 6) at 90 F room and 38 F cabinet, in W, worked by
// hand (python) from the default inputs: inner area 27.24 in x 16.48 in, outer 32 in x 26 in;
// 0.040 in steel skins with films of 1.2 (outside) and 1.0 Btu/hr-ft2-F (inside): 6.808 and
// 5.674 W/m2-K; 6.03 in of insulation at 44.14 m-K/W over the inner area plus the edges
// 0.27 x (2 x 27.24 + 16.48) in: 18.57 K/W. U A = 0.05142 W/K over 52 F (28.89 K).
constexpr double kWorktopTopWall = 1.485;
constexpr double kWorktopTopWallTolerance = 0.0005;

inline DoorGroupInputs DefaultDoor(double heightIn, double glassUEnglish) {
  return {kResistivity, 3.0 * kInch,      glassUEnglish / 0.176228,
          1.5 * kInch,  heightIn * kInch, 23.0 * kInch};
}

// Inputs of a cabinet of the given type as LoadInputs copies them from the default model, with
// its door geometry derived.
inline CCabinetLoads DefaultCabinet(int type, int doorSections = 1) {
  CCabinetLoads c;
  c.m_cabinetType = type;
  c.m_depth = 32.0 * kInch;
  c.m_height = 62.25 * kInch;
  c.m_width = 26.0 * kInch;
  c.m_innerSkinThickness = c.m_outerSkinThickness = 0.040 * kInch;
  c.m_innerSkinConductivity = c.m_outerSkinConductivity = 24.0 / 0.5777893;
  c.m_tRoom = Kelvin(90.0);
  c.m_tCompressorSpace = Kelvin(100.0);
  c.m_tCabinet[0] = Kelvin(38.0);
  c.m_tCabinet[1] = Kelvin(41.0);
  c.m_tBelowBottom = (type >= CabinetType::backBar && type <= CabinetType::baseModel)
                         ? c.m_tCompressorSpace
                         : c.m_tRoom;
  c.m_vaporAsPower = 4.0;
  c.m_vaporAsFrac = 0.3;
  c.m_cycAccessoryOut = 1.5;
  c.m_defrostIntervalHours = 10.0;
  c.m_defrostHeaterMinutes = 10.0;
  c.m_defrostPower = 450.0;
  c.m_defrostType = DEFROST_ELECTRIC;
  c.m_nDoorSections = doorSections;
  c.m_frontDoor = c.m_backDoor = DefaultDoor(60.0, 0.45);
  c.m_upperFrontDoor = c.m_upperBackDoor = DefaultDoor(30.0, 0.48);
  c.m_overDoorHeight = 12.75 * kInch;
  c.m_overDoorWidth = 16.50 * kInch;
  c.m_openings = c.m_openingsUpper = 0.0;
  c.m_roomRHPercent = 50.0;
  c.m_timeOpen = c.m_timeOpenUpper = 6.0;
  c.m_thermalBreakLeak = 5.5 * 1.7307;
  c.m_thermalBreakLeakUpper = 5.0 * 1.7307;
  c.m_gasketLeak = c.m_gasketLeakUpper = 1.9 * 1.7307;
  c.m_compHeight = 3.6 * kInch;
  c.m_compWidth = 11.0 * kInch;
  c.m_dividingWallThickness = c.m_dividingWallThickness2 = 3.0 * kInch;
  c.m_housingArea = 5.0 / 10.76391;
  c.m_housingResistivity = kResistivity;
  c.m_housingThickness = 3.0 * kInch;
  c.m_topCoveredFraction = 0.4;
  c.m_bottomOverCompartmentFraction = 0.25;
  c.m_storageVolume = c.m_storageVolumeUpper = 10.0 * 0.001 / 0.035315;
  c.m_airExchangeFraction = 0.5;
  if (type == CabinetType::overUnder) {
    c.m_backThickness = c.m_bottomThickness = c.m_sideThickness = 3.0 * kInch;
  } else {
    c.m_backThickness = c.m_sideThickness = 4.76 * kInch;
    c.m_bottomThickness = (type == CabinetType::bottleCooler ? 2.54 : 5.08) * kInch;
    c.m_topThickness = 6.03 * kInch;
  }
  c.m_wallResistivity = c.m_bottomResistivity = kResistivity;
  c.m_upperBackThickness = c.m_upperSideThickness = c.m_upperTopThickness = 3.0 * kInch;
  c.m_upperResistivity = kResistivity;
  c.m_separatorTopDistance = 40.0 * kInch;
  c.m_separatorResistivity = 3.6 * 6.93;
  c.m_separatorThickness = 3.0 * kInch;
  c.m_topInsulatedFraction = 0.4;
  c.m_slidingDoorResistivity = kResistivity;
  c.m_slidingDoorThickness = 3.0 * kInch;
  c.m_slidingDoorGlassU = 0.50 / 0.176228;
  c.m_slidingDoorFrameWidth = 1.5 * kInch;
  c.m_slidingDoorSeparation = 2.0 * kInch;
  c.m_milkPanelHeight = 20.0 * kInch;
  c.m_milkPanelThickness = 4.0 * kInch;
  c.m_milkPanelResistivity = kResistivity;
  // Door-layout codes 0 everywhere: solid full doors front and back (type 6 and 7 have none at
  // the back, the milk cooler a back panel).
  c.m_frontDoorType = DOOR_SOLID_FULL;
  c.m_backDoorType = (type == CabinetType::worktop || type == CabinetType::baseModel)
                         ? DOOR_NONE
                         : DOOR_SOLID_FULL;
  c.m_upperFrontDoorType = c.m_upperBackDoorType =
      type == CabinetType::overUnder ? DOOR_SOLID_FULL : DOOR_NONE;
  c.m_hasBackDoors = c.m_backDoorType != DOOR_NONE ? 1 : 0;
  c.m_hasBackDoorsUpper = type == CabinetType::overUnder ? 1 : 0;
  c.DeriveDoorGeometry();
  return c;
}

inline void Compute(CCabinetLoads& c) {
  switch (c.m_cabinetType) {
    case 5:
      c.ComputeBottleCooler();
      break;
    case 8:
      c.ComputeMilkCooler();
      break;
    case 9:
      c.ComputeDualTemp();
      break;
    default:
      c.ComputeGeneral();
      break;
  }
}

// Every result a report, the workbook or the solver reads.
inline std::vector<double> AllResults(const CCabinetLoads& c) {
  std::vector<double> v = {c.m_solverAreaBack,
                           c.m_solverAreaFront,
                           c.m_solverAreaSides,
                           c.m_solverAreaTop,
                           c.m_qHousing,
                           c.m_qFrontPanel,
                           c.m_qBackPanel,
                           c.m_qFrontWall,
                           c.m_qBackWall,
                           c.m_defrostAvgPower,
                           c.m_qDoorCondensation,
                           c.m_qDoorFrost,
                           c.m_qDoorCondensationUpper,
                           c.m_qDoorFrostUpper,
                           c.m_areaTopInner,
                           c.m_areaSidesInner,
                           c.m_areaFrontInner,
                           c.m_areaBackInner,
                           c.m_areaSeparator,
                           c.m_areaTopInnerUpper,
                           c.m_areaSidesInnerUpper,
                           c.m_areaBackInnerUpper,
                           c.m_areaBottomInner,
                           c.m_areaCompWall,
                           c.m_doorOpenFraction,
                           c.m_doorOpenFractionUpper,
                           c.m_innerVolume,
                           c.m_innerSurface,
                           c.m_innerSurfaceUpper,
                           c.m_hOuter,
                           c.m_hInner};
  for (int i = 0; i < 2; ++i) {
    for (double q :
         {c.m_qTop[i], c.m_qSides[i], c.m_qBack[i], c.m_qFrontDoors[i], c.m_qBackDoors[i],
          c.m_qBottom[i], c.m_qCompCompartment[i], c.m_qSeparator[i], c.m_qTotal[i], c.m_qGasket[i],
          c.m_qThermalBreak[i], c.m_qPenetration[i], c.m_qAccessories[i], c.m_qDoorAccessories[i],
          c.m_qElecAntiSweat[i], c.m_elecAntiSweatPower[i], c.m_qVaporAntiSweat[i],
          c.m_qGlassDoorAntiSweat[i], c.m_qDoorSensible[i]}) {
      v.push_back(q);
    }
  }
  for (int i = 0; i < CCabinetLoads::kMaxDoorEntries; ++i) {
    v.push_back(c.m_entryUA[i]);
    v.push_back(c.m_entryUAUpper[i]);
  }
  return v;
}

// The constant load of a section as the reports list its lines.
inline double SumOfComponents(const CCabinetLoads& c, int i) {
  double q = c.m_qTop[i] + c.m_qSides[i] + c.m_qBack[i] + c.m_qFrontDoors[i] + c.m_qBackDoors[i] +
             c.m_qBottom[i] + c.m_qCompCompartment[i] + c.m_qSeparator[i] + c.m_qGasket[i] +
             c.m_qThermalBreak[i] + c.m_qPenetration[i] + c.m_qAccessories[i] +
             c.m_qDoorAccessories[i] + c.m_qGlassDoorAntiSweat[i] + c.m_qDoorSensible[i];
  if (!c.m_antiSweatCycleWithCompressor) q += c.m_qElecAntiSweat[i];
  if (i == 0) {
    q += c.m_qHousing + c.m_qDoorCondensation + c.m_qDoorFrost;
    if (c.m_cabinetType == CabinetType::milkCooler)
      q += c.m_qFrontPanel + c.m_qBackPanel + c.m_qFrontWall + c.m_qBackWall;
  } else {
    q += c.m_qDoorCondensationUpper + c.m_qDoorFrostUpper;
  }
  return q;
}

}  // namespace cabinet_fixture
