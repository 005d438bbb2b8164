// Copies the inputs of the current cabinet type from the SI model and derives the door leaves.
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/loads/CabinetLoads.h"

// Loads the object for one run: it wipes the earlier state, copies the document's SI values into
// members and ends by deriving the door leaves. It must run before a compute routine, since those
// read the members and not the document. Some document fields feed different members depending on
// the cabinet type, so the type is read first and steers the choices for width, wall build-up and
// door codes. A bad section count does not stop the copying; it leaves a message in m_inputError,
// which the compute routines test.
void CCabinetLoads::LoadInputs(CCycleDoc& doc) {
  // Every field starts again from 0, so no result of an earlier run survives into this one.
  *this = CCabinetLoads{};
  // Set after the reset, which would clear it. StoreInnerSize writes the inner sizes back through
  // this pointer, so the document must outlive the computation.
  m_pDoc = &doc;
  const int type = doc.m_nCabinetType;
  m_cabinetType = type;

  m_depth = doc.m_cabinetDepthM;
  m_height = doc.m_cabinetHeightM;
  m_width = doc.m_cabinetWidthM;
  // The worktop's compressor compartment stands beside the insulated cabinet.
  if (type == CabinetType::backBar) m_width -= doc.m_compartmentWidthM;
  m_innerSkinThickness = doc.m_innerThicknessM;
  m_innerSkinConductivity = doc.m_innerConductivitySi;
  m_outerSkinThickness = doc.m_exteriorThicknessM;
  m_outerSkinConductivity = doc.m_exteriorConductivitySi;
  m_tRoom = doc.m_tempRoomAirK;
  m_tCompressorSpace = doc.m_tempCompressorCompartmentK;
  // Index 0 is the lower or sole compartment and index 1 the upper one, an order kept by the
  // result arrays.
  m_tCabinet[0] = doc.m_tempLowCompartmentK;
  m_tCabinet[1] = doc.m_tempMediumCompartmentK;
  // Types with a compressor compartment have its air below the bottom; the others have room air
  // there.
  m_tBelowBottom = HasCompressorCompartment(type) ? m_tCompressorSpace : m_tRoom;

  m_hasElectricAntiSweat = doc.m_antiSweatUseSource1;
  m_hasVaporAntiSweat = doc.m_antiSweatUseSource2;
  m_antiSweatCycleWithCompressor = doc.m_antiSweatCycleWithCompressor;
  m_elecAsPowerUpper = doc.m_antiSweatUpperRate;
  m_elecAsFracUpper = doc.m_antiSweatUpperFraction;
  m_elecAsPower = doc.m_antiSweatLowerRate;
  m_elecAsFrac = doc.m_antiSweatLowerFraction;
  // The document's cycle rates and fractions feed the vapor heater, the plain ones above feed the
  // electric heater. Swapping them would move heat into or out of the summed load, because the
  // vapor share is handed over separately.
  m_vaporAsPowerUpper = doc.m_antiSweatUpperCycleRate;
  m_vaporAsFracUpper = doc.m_antiSweatUpperCycleFraction;
  m_vaporAsPower = doc.m_antiSweatLowerCycleRate;
  m_vaporAsFrac = doc.m_antiSweatLowerCycleFraction;
  // Source 4 belongs to the front doors and source 3 to the back doors, so the numbers do not
  // follow the front-then-back order.
  m_hasFrontDoorAntiSweat = doc.m_antiSweatUseSource4;
  m_hasBackDoorAntiSweat = doc.m_antiSweatUseSource3;
  m_frontDoorAsPowerUpper = doc.m_antiSweatUpperFrontRate;
  m_frontDoorAsFracUpper = doc.m_antiSweatUpperFrontFraction;
  m_frontDoorAsPower = doc.m_antiSweatFrontRate;
  m_frontDoorAsFrac = doc.m_antiSweatFrontFraction;
  m_backDoorAsPowerUpper = doc.m_antiSweatUpperBackRate;
  m_backDoorAsFracUpper = doc.m_antiSweatUpperBackFraction;
  m_backDoorAsPower = doc.m_antiSweatBackRate;
  m_backDoorAsFrac = doc.m_antiSweatBackFraction;

  m_accessoryInUpper = doc.m_accessoryInsideUpper;
  m_accessoryIn = doc.m_accessoryInsideLower;
  m_accessoryOut = doc.m_accessoryOutside;
  m_cycAccessoryOut = doc.m_accessoryOutside2;
  // The interval is in hours and the heater time on the next line in minutes; ComputeDefrost
  // brings them together.
  m_defrostIntervalHours = doc.m_defrostInterval;
  m_defrostHeaterMinutes = doc.m_defrostHeaterOnTime;
  m_defrostPower = doc.m_defrostHeaterPower;
  m_doorAccessoryIn = doc.m_accessoryInsideLower3;
  m_doorAccessoryInUpper = doc.m_accessoryInsideUpper3;
  m_defrostType = doc.m_manualDefrost;

  m_nDoorSections = doc.m_doorSections;
  // The braces fill DoorGroupInputs by position: resistivity, thickness, glass conductance, frame
  // width, height, width. All values are plain numbers, so a changed member order would compile
  // and give wrong leaves.
  m_frontDoor = {doc.m_frontDoorResistivitySi, doc.m_frontDoorThicknessM, doc.m_frontGlassUValueSi,
                 doc.m_frontFrameWidthM,       doc.m_frontDoorHeightM,    doc.m_frontDoorWidthM};
  m_backDoor = {doc.m_backDoorResistivitySi, doc.m_backDoorThicknessM, doc.m_backGlassUValueSi,
                doc.m_backFrameWidthM,       doc.m_backDoorHeightM,    doc.m_backDoorWidthM};
  m_upperFrontDoor = {doc.m_upperFrontDoorResistivitySi, doc.m_upperFrontDoorThicknessM,
                      doc.m_upperFrontGlassUValueSi,     doc.m_upperFrontFrameWidthM,
                      doc.m_upperFrontDoorHeightM,       doc.m_upperFrontDoorWidthM};
  m_upperBackDoor = {doc.m_upperBackDoorResistivitySi, doc.m_upperBackDoorThicknessM,
                     doc.m_upperBackGlassUValueSi,     doc.m_upperBackFrameWidthM,
                     doc.m_upperBackDoorHeightM,       doc.m_upperBackDoorWidthM};
  m_overDoorHeight = doc.m_overDoorHeightM;
  m_overDoorWidth = doc.m_overDoorWidthM;
  // Both compartments share one opening rate, and further down one open time; the separate members
  // let the door-opening step treat each section alike.
  m_openingsUpper = doc.m_openingsPerHour;
  m_openings = doc.m_openingsPerHour;
  // Kept in percent here and turned into a fraction when it is passed to the door-opening model.
  m_roomRHPercent = doc.m_roomHumidity;
  m_timeOpenUpper = doc.m_openTime;
  m_timeOpen = doc.m_openTime;

  // These leak inputs are per metre and per 100 K, which is why the formulas that use them
  // multiply by 0.01.
  m_thermalBreakLeak = doc.m_breakerHeatLowerSi;
  m_gasketLeak = doc.m_gasketHeatLowerSi;
  m_thermalBreakLeakUpper = doc.m_breakerHeatUpperSi;
  m_gasketLeakUpper = doc.m_gasketHeatUpperSi;

  m_compHeight = doc.m_compartmentHeightM;
  m_compWidth = doc.m_compartmentWidthM;
  m_hasCompCompartment = doc.m_compartmentInCabinet;
  m_dividingWallThickness = doc.m_dividingWallThicknessM;
  m_dividingWallThickness2 = doc.m_dividingWallThickness2M;
  m_housingArea = doc.m_housingAreaM2;
  m_housingResistivity = doc.m_housingResistivitySi;
  m_housingThickness = doc.m_housingThicknessM;
  // The milk cooler uses this share twice: it sets the stationary area of the top, and the rest is
  // the part closed by moveable panels.
  m_topCoveredFraction = doc.m_housingTopFraction;
  m_hasTopStationaryMember = doc.m_coldWallCabinet;
  m_bottomOverCompartmentFraction = doc.m_bottomOverCompartment;
  m_milkWallSide = doc.m_milkWallSide;
  // The storage volumes are inputs. StoreInnerSize passes them on as they are and does not work
  // them out from the inner dimensions.
  m_storageVolume = doc.m_storageVolumeM3;
  m_storageVolumeUpper = doc.m_storageVolumeUpperM3;
  m_airExchangeFraction = doc.m_airExchangeFraction;

  // The lower compartment of the over / under type has its own wall fields. Its m_topThickness
  // stays at 0, as the separator takes the place of a top there.
  if (type == CabinetType::overUnder) {
    m_backThickness = doc.m_lowerBackThicknessM;
    m_bottomThickness = doc.m_lowerBottomThicknessM;
    m_sideThickness = doc.m_lowerSideThicknessM;
    m_wallResistivity = doc.m_lowerResistivitySi;
    m_penetrationHeat = doc.m_lowerPenetrationHeatW;
  } else {
    m_backThickness = doc.m_cabBackThicknessM;
    m_bottomThickness = type == CabinetType::bottleCooler ? doc.m_bottleBottomThicknessM
                                                          : doc.m_cabBottomThicknessM;
    m_sideThickness = doc.m_cabSideThicknessM;
    m_topThickness = doc.m_cabTopThicknessM;
    m_wallResistivity = doc.m_wallResistivitySi;
    m_penetrationHeat = doc.m_cabPenetrationHeatW;
  }
  // Follows the choice above, so it must stay after the branch to pick up the right wall
  // resistivity.
  m_bottomResistivity = m_wallResistivity;
  // The upper and separator values are copied for all types, but the dual-temperature routine is
  // what uses them.
  m_upperBackThickness = doc.m_upperBackThicknessM;
  m_upperSideThickness = doc.m_upperSideThicknessM;
  m_upperTopThickness = doc.m_upperTopThicknessM;
  m_upperResistivity = doc.m_upperResistivitySi;
  m_upperPenetrationHeat = doc.m_upperPenetrationHeatW;
  m_separatorTopDistance = doc.m_topDistanceM;
  m_separatorResistivity = doc.m_mullionWallResistivitySi;
  m_separatorThickness = doc.m_mullionWallThicknessM;

  m_topInsulatedFraction = doc.m_bottleTopInsulatedFraction;
  // The value 1 selects the insulated leaf formula in LoadBottleCoolerDoors; other values select
  // glass.
  m_slidingDoorSolid = doc.m_doorLayout5;
  m_slidingDoorResistivity = doc.m_bottleDoorResistivitySi;
  m_slidingDoorThickness = doc.m_bottleDoorThicknessM;
  m_slidingDoorGlassU = doc.m_bottleGlassUValueSi;
  m_slidingDoorFrameWidth = doc.m_doorFrameWidthM;
  m_slidingDoorSeparation = doc.m_bottleDoorSeparationM;
  m_milkPanelHeight = doc.m_milkDoorHeight2M;
  m_milkPanelThickness = doc.m_milkDoorThickness2M;
  m_milkPanelResistivity = doc.m_milkDoorResistivity2Si;

  // Door-layout codes of the cabinet type's Doors pages; back panels and none-codes decide
  // whether a back door group exists.
  switch (type) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
      m_frontDoorType = doc.m_doorLayout1;
      m_backDoorType = doc.m_doorLayoutBack1;
      break;
    case CabinetType::backBar:
      // Doubling the page's layout number means that only even door codes can come out of this
      // branch and the next.
      m_frontDoorType = doc.m_doorLayout4 * 2;
      m_backDoorType = doc.m_doorLayoutBack4 * 2;
      break;
    case CabinetType::worktop:
    case CabinetType::baseModel:
      m_frontDoorType = doc.m_doorLayout6 * 2;
      // With no back door code, ComputeGeneral keeps the load of the insulated back wall.
      m_backDoorType = DOOR_NONE;
      break;
    case CabinetType::milkCooler:
      // Both codes are fixed for this type; whether a back panel exists is decided below from
      // m_milkWallSide.
      m_frontDoorType = DOOR_SOLID_FULL;
      m_backDoorType = DOOR_SOLID_FULL;
      break;
    case CabinetType::overUnder:
      m_frontDoorType = doc.m_doorLayout9;
      m_backDoorType = doc.m_doorLayoutBack9;
      m_upperFrontDoorType = doc.m_doorLayoutExtra1;
      m_upperBackDoorType = doc.m_doorLayoutExtra2;
      break;
    default:
      break;
  }
  // A non-zero m_milkWallSide means a plain back wall and so no back panel. For the other types
  // the door code decides.
  m_hasBackDoors = type == CabinetType::milkCooler ? (m_milkWallSide ? 0 : 1)
                                                   : (m_backDoorType != DOOR_NONE ? 1 : 0);
  m_hasBackDoorsUpper = type == CabinetType::overUnder && m_upperBackDoorType != DOOR_NONE ? 1 : 0;

  // Has to be last: it reads the door codes, sizes, thicknesses and flags set above.
  DeriveDoorGeometry();
}
