#pragma once

#include <string>

#include "engine/loads/CabinetLoadHandOver.h"
#include "engine/loads/DoorOpening.h"

class CCycleDoc;

// Door-layout code of one door group.
enum DoorType {
  DOOR_SOLID_FULL = 0,
  DOOR_SOLID_HALF = 1,
  DOOR_GLASS_FULL = 2,
  DOOR_GLASS_HALF = 3,
  DOOR_NONE = 4,
};

enum DefrostType { DEFROST_MANUAL = 0, DEFROST_ELECTRIC = 1, DEFROST_CYCLE = 2 };

// Inputs of one door group (front or back, lower or upper section), SI.
struct DoorGroupInputs {
  double resistivity = 0.0;  // solid door insulation, m-K/W
  double thickness = 0.0;    // m
  double glassU = 0.0;       // glass pack, W/m2-K
  double frameWidth = 0.0;   // glass door frame, m
  double height = 0.0;       // m
  double width = 0.0;        // m
};

// Steady heat loads of the cabinet that the refrigeration system has to remove: conduction
// through walls and doors, gasket and thermal-break leaks, penetrations, heaters, accessories and
// door openings. Index [0] is the cabinet or the lower section, [1] the upper section of the
// over / under model.
class CCabinetLoads {
 public:
  // The door entry tables hold four sections of half doors, front and back.
  static constexpr int kMaxDoorSections = 4;
  static constexpr int kMaxDoorEntries = 4 * kMaxDoorSections;

  // Copies and derives the inputs of the current cabinet type from the SI model; clears results.
  // Rejects a door layout that the entry tables cannot hold (see m_inputError).
  void LoadInputs(CCycleDoc& doc);
  // Door leaves, areas, gasket lengths and entry conductances from the copied inputs; part of
  // LoadInputs. Rejects more door sections than the entry tables hold.
  void DeriveDoorGeometry();

  void ComputeGeneral();       // types 1, 2, 3, 4, 6, 7
  void ComputeDualTemp();      // type 9
  void ComputeBottleCooler();  // type 5
  void ComputeMilkCooler();    // type 8

  // The loads, areas, heaters and door-open fractions the cycle solver takes before a run.
  CabinetLoadHandOver HandOver() const;

  // The document of the last LoadInputs; the compute routines write the inner sizes there too.
  CCycleDoc* m_pDoc = nullptr;
  CDoorOpening m_doorOpening;
  double m_hOuter = 0.0;  // outer skin plus outside film, W/m2-K
  double m_hInner = 0.0;  // inner skin plus inside film, W/m2-K

  // Set by LoadInputs when the inputs cannot be computed; the compute routines then leave every
  // result at 0.
  std::string m_inputError;

  // Inputs copied from the SI model.
  int m_cabinetType = 0;
  double m_depth = 0.0;
  double m_height = 0.0;
  double m_width = 0.0;
  double m_innerSkinThickness = 0.0;
  double m_innerSkinConductivity = 0.0;
  double m_outerSkinThickness = 0.0;
  double m_outerSkinConductivity = 0.0;
  double m_tRoom = 0.0;
  double m_tCompressorSpace = 0.0;
  double m_tCabinet[2] = {};
  double m_tBelowBottom = 0.0;
  int m_hasElectricAntiSweat = 0;
  int m_hasVaporAntiSweat = 0;
  int m_antiSweatCycleWithCompressor = 0;
  double m_elecAsPowerUpper = 0.0;
  double m_elecAsFracUpper = 0.0;
  double m_elecAsPower = 0.0;
  double m_elecAsFrac = 0.0;
  double m_vaporAsPowerUpper = 0.0;
  double m_vaporAsFracUpper = 0.0;
  double m_vaporAsPower = 0.0;
  double m_vaporAsFrac = 0.0;
  int m_hasFrontDoorAntiSweat = 0;
  int m_hasBackDoorAntiSweat = 0;
  double m_frontDoorAsPowerUpper = 0.0;
  double m_frontDoorAsFracUpper = 0.0;
  double m_frontDoorAsPower = 0.0;
  double m_frontDoorAsFrac = 0.0;
  double m_backDoorAsPowerUpper = 0.0;
  double m_backDoorAsFracUpper = 0.0;
  double m_backDoorAsPower = 0.0;
  double m_backDoorAsFrac = 0.0;
  double m_accessoryInUpper = 0.0;
  double m_accessoryIn = 0.0;
  double m_accessoryOut = 0.0;
  double m_cycAccessoryOut = 0.0;
  double m_defrostIntervalHours = 0.0;
  double m_defrostHeaterMinutes = 0.0;
  double m_defrostPower = 0.0;
  double m_doorAccessoryIn = 0.0;
  double m_doorAccessoryInUpper = 0.0;
  int m_defrostType = DEFROST_MANUAL;
  int m_nDoorSections = 0;
  DoorGroupInputs m_frontDoor;
  DoorGroupInputs m_backDoor;
  DoorGroupInputs m_upperFrontDoor;
  DoorGroupInputs m_upperBackDoor;
  double m_overDoorHeight = 0.0;  // door over the compressor cabinet (type 7), m
  double m_overDoorWidth = 0.0;
  double m_openingsUpper = 0.0;
  double m_openings = 0.0;
  double m_roomRHPercent = 0.0;
  double m_timeOpenUpper = 0.0;  // s
  double m_timeOpen = 0.0;
  int m_frontDoorType = DOOR_NONE;
  int m_backDoorType = DOOR_NONE;
  int m_upperFrontDoorType = DOOR_NONE;
  int m_upperBackDoorType = DOOR_NONE;
  int m_hasBackDoors = 0;
  int m_hasBackDoorsUpper = 0;
  // Thermal-break and gasket leaks per length of door edge and per 100 K, W/m-K.
  double m_thermalBreakLeak = 0.0;
  double m_gasketLeak = 0.0;
  double m_thermalBreakLeakUpper = 0.0;
  double m_gasketLeakUpper = 0.0;
  double m_compHeight = 0.0;
  double m_compWidth = 0.0;
  int m_hasCompCompartment = 0;
  double m_dividingWallThickness = 0.0;
  double m_dividingWallThickness2 = 0.0;
  double m_housingArea = 0.0;
  double m_housingResistivity = 0.0;
  double m_housingThickness = 0.0;
  double m_topCoveredFraction = 0.0;
  int m_hasTopStationaryMember = 0;  // milk cooler: stationary member instead of a coil housing
  double m_bottomOverCompartmentFraction = 0.0;  // milk cooler
  int m_milkWallSide = 0;
  double m_storageVolume = 0.0;  // m3
  double m_storageVolumeUpper = 0.0;
  double m_airExchangeFraction = 0.0;
  // Walls of the cabinet, or of the lower compartment of type 9.
  double m_backThickness = 0.0;  // milk cooler: front and back walls
  double m_bottomThickness = 0.0;
  double m_sideThickness = 0.0;
  double m_topThickness = 0.0;
  double m_wallResistivity = 0.0;
  double m_bottomResistivity = 0.0;
  double m_penetrationHeat = 0.0;  // W
  // Upper compartment of type 9.
  double m_upperBackThickness = 0.0;
  double m_upperSideThickness = 0.0;
  double m_upperTopThickness = 0.0;
  double m_upperResistivity = 0.0;
  double m_upperPenetrationHeat = 0.0;
  // Separating wall of type 9.
  double m_separatorTopDistance = 0.0;
  double m_separatorResistivity = 0.0;
  double m_separatorThickness = 0.0;
  // Horizontal bottle cooler.
  double m_topInsulatedFraction = 0.0;
  int m_slidingDoorSolid = 0;
  double m_slidingDoorResistivity = 0.0;
  double m_slidingDoorThickness = 0.0;
  double m_slidingDoorGlassU = 0.0;
  double m_slidingDoorFrameWidth = 0.0;
  double m_slidingDoorSeparation = 0.0;
  // Milk cooler front panel.
  double m_milkPanelHeight = 0.0;
  double m_milkPanelThickness = 0.0;
  double m_milkPanelResistivity = 0.0;

  // Door geometry derived by LoadInputs.
  double m_frontDoorArea = 0.0;
  double m_backDoorArea = 0.0;
  double m_frontDoorAreaUpper = 0.0;
  double m_backDoorAreaUpper = 0.0;
  double m_frontDoorPerimeter = 0.0;
  double m_backDoorPerimeter = 0.0;
  double m_frontDoorPerimeterUpper = 0.0;
  double m_backDoorPerimeterUpper = 0.0;
  double m_slidingDoorFrameLength = 0.0;   // bottle cooler
  double m_slidingDoorGasketLength = 0.0;  // bottle cooler: the door width
  double m_milkGasketLength = 0.0;
  double m_milkFrontWallOuterArea = 0.0;
  double m_milkBackWallOuterArea = 0.0;
  int m_nDoorEntries = 0;
  int m_nDoorEntriesUpper = 0;
  int m_nFrontEntries = 0;
  int m_nBackEntries = 0;
  int m_nFrontEntriesUpper = 0;
  int m_nBackEntriesUpper = 0;
  double m_entryUA[kMaxDoorEntries] = {};  // W/K
  double m_entryUAUpper[kMaxDoorEntries] = {};

  // Results (W unless noted).
  double m_solverAreaBack = 0.0;  // m2
  double m_solverAreaFront = 0.0;
  double m_solverAreaSides = 0.0;
  double m_solverAreaTop = 0.0;
  double m_qTop[2] = {};
  double m_qHousing = 0.0;
  double m_qSides[2] = {};
  double m_qBack[2] = {};
  double m_qFrontDoors[2] = {};
  double m_qBackDoors[2] = {};
  double m_qBottom[2] = {};
  double m_qCompCompartment[2] = {};
  double m_qSeparator[2] = {};
  double m_qFrontPanel = 0.0;
  double m_qBackPanel = 0.0;
  double m_qFrontWall = 0.0;
  double m_qBackWall = 0.0;
  double m_qTotal[2] = {};
  double m_qGasket[2] = {};
  double m_qThermalBreak[2] = {};
  double m_qPenetration[2] = {};
  double m_qAccessories[2] = {};
  double m_qDoorAccessories[2] = {};
  double m_defrostAvgPower = 0.0;
  double m_qElecAntiSweat[2] = {};
  double m_elecAntiSweatPower[2] = {};
  double m_qVaporAntiSweat[2] = {};
  double m_qGlassDoorAntiSweat[2] = {};
  double m_glassDoorAntiSweatPower[2] = {};  // what the glass-door heaters draw
  double m_qDoorSensible[2] = {};
  double m_qDoorCondensation = 0.0;
  double m_qDoorFrost = 0.0;
  double m_qDoorCondensationUpper = 0.0;
  double m_qDoorFrostUpper = 0.0;
  double m_areaTopInner = 0.0;  // m2
  double m_areaSidesInner = 0.0;
  double m_areaFrontInner = 0.0;
  double m_areaBackInner = 0.0;
  double m_areaSeparator = 0.0;
  double m_areaTopInnerUpper = 0.0;
  double m_areaSidesInnerUpper = 0.0;
  double m_areaBackInnerUpper = 0.0;
  double m_areaBottomInner = 0.0;
  double m_areaCompWall = 0.0;

  // Inner size of the cabinet or lower compartment and of the upper compartment (m, m3, m2).
  double m_innerHeight = 0.0;
  double m_innerWidth = 0.0;
  double m_innerDepth = 0.0;
  double m_innerVolume = 0.0;
  double m_innerSurface = 0.0;
  double m_innerHeightUpper = 0.0;
  double m_innerWidthUpper = 0.0;
  double m_innerDepthUpper = 0.0;
  double m_innerVolumeUpper = 0.0;
  double m_innerSurfaceUpper = 0.0;

  // Fractions of time the doors stand open, read by the evaporator fan model.
  double m_doorOpenFraction = 0.0;
  double m_doorOpenFractionUpper = 0.0;

 private:
  void LoadBottleCoolerDoors();
  void LoadMilkCoolerDoors();

  static double SumEntries(const double* ua, int from, int count);
  void SetFilmConductances();
  double WallUA(double outerArea, double innerArea, double thickness, double resistivity,
                double edge) const;
  double WallLoad(double tOut, double tIn, double outerArea, double innerArea, double thickness,
                  double resistivity, double edge) const;
  // Inner size of section i, also into the document for the door-opening model's readers.
  void StoreInnerSize(int section, double h, double w, double d);
  // Conduction through the door leaves, gasket and thermal break of an upright section.
  void ComputeDoorLeaks(int section);

  // Common tail of every compute routine for section i.
  void ComputeHeaterLoads(int section);
  // Cabinet types without glass doors have no glass-door heaters.
  void ClearGlassDoorHeaters();
  void ComputeDefrost();
  void RunDoorOpening(int mode, double openFractionPerDoorLower, double openFractionPerDoorUpper);
  // Open fractions from the door entries of each section (upright cabinets).
  void ComputeUprightDoorOpenings(int mode, bool twoSections);
  // Open fraction of a single lid or panel whatever the number of doors.
  void ComputeChestDoorOpenings(int mode, double secondsSaved);
  void ComputeTotals(bool twoSections);
};

// Open time per opening less what the door count saves: 2 s for one door entry, 1 s for two,
// none for three or more (whole seconds), never below 0. No entries: 0.
double EffectiveOpenTime(double timeOpen, int doorEntries);
