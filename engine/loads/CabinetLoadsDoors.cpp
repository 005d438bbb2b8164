// Door leaves of every cabinet type: areas, gasket lengths and the conductance of each entry.
#include <algorithm>
#include <string>

#include "core/CabinetTypes.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"

namespace {

// Turns the door inputs of a cabinet into net leaf areas, gasket perimeters and one conductance
// per leaf. DeriveDoorGeometry checks the section count, clears the old results and picks a path
// by cabinet type: the hinged layouts append through AppendDoorGroup, while the bottle and milk
// coolers fill their entries in their own methods. This struct pairs an entry array with a
// reference to its counter member, so a second group lands right behind the first. The load
// routines read the entries by position, which makes the front-before-back order part of the
// contract.
struct DoorEntryTable {
  double* ua;
  int& count;
};

bool IsHalfDoor(int code) {
  return code == DOOR_SOLID_HALF || code == DOOR_GLASS_HALF;
}
bool IsGlassDoor(int code) {
  return code == DOOR_GLASS_FULL || code == DOOR_GLASS_HALF;
}

double SolidLeafConductance(double area, double thickness, double resistivity) {
  const double r = thickness * resistivity + kDoorFilmsResistance;
  return r > 0.0 ? area / r : 0.0;
}

// Appends the leaves of one door group; returns how many were appended.
int AppendDoorGroup(const DoorGroupInputs& door, int code, int sections, bool forceFull,
                    DoorEntryTable table, double& area, double& perimeter) {
  // Half doors put two leaves in a section, so 3 sections give 6 leaves, unless forceFull keeps
  // one leaf per section.
  const int leavesPerSection = (!forceFull && IsHalfDoor(code)) ? 2 : 1;
  const int leaves = leavesPerSection * sections;
  // The perimeter uses the full leaf size, frame included, because it drives the gasket and
  // thermal break heat. Two leaves of 1.5 by 0.7 m give 2 * 2 * 2.2 = 8.8 m.
  perimeter = 2.0 * leaves * (door.height + door.width);
  // A framed glass door conducts through its glass inside the frame.
  const bool glass = IsGlassDoor(code);
  const double frame = glass ? 2.0 * door.frameWidth : 0.0;
  // The frame comes off both sides of each dimension: a 0.7 m glass door with a 0.05 m frame
  // counts 0.6 m of glass.
  area = leaves * (door.height - frame) * (door.width - frame);
  for (int i = 0; i < leaves; ++i) {
    // With zero leaves the loop body does not run, so this division cannot meet a zero divisor.
    const double leafArea = area / leaves;
    table.ua[table.count++] =
        glass ? door.glassU * leafArea
              : SolidLeafConductance(leafArea, door.thickness, door.resistivity);
  }
  return leaves;
}

}  // namespace

void CCabinetLoads::DeriveDoorGeometry() {
  // The milk cooler's panels do not depend on the number of door sections.
  if (m_cabinetType != CabinetType::milkCooler &&
      (m_nDoorSections < 0 || m_nDoorSections > kMaxDoorSections)) {
    // The message doubles as a stop flag: the compute routines return at once while it is not
    // empty.
    m_inputError = "   The number of door sections must be between 0 and " +
                   std::to_string(kMaxDoorSections) + ".   ";
    return;
  }
  // Counters and sums must be back at zero before the groups below append to them, otherwise a
  // repeated call would continue behind the old entries.
  m_inputError.clear();
  m_frontDoorArea = m_backDoorArea = m_frontDoorAreaUpper = m_backDoorAreaUpper = 0.0;
  m_frontDoorPerimeter = m_backDoorPerimeter = 0.0;
  m_frontDoorPerimeterUpper = m_backDoorPerimeterUpper = 0.0;
  m_nDoorEntries = m_nDoorEntriesUpper = 0;
  m_nFrontEntries = m_nBackEntries = m_nFrontEntriesUpper = m_nBackEntriesUpper = 0;
  for (int i = 0; i < kMaxDoorEntries; ++i) m_entryUA[i] = m_entryUAUpper[i] = 0.0;
  const int n = m_nDoorSections;
  // The table refers to m_nDoorEntries itself, so each append advances the member.
  DoorEntryTable lower{m_entryUA, m_nDoorEntries};
  switch (m_cabinetType) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::overUnder:
      // Front leaves go in first; ComputeDoorLeaks takes the back leaves from index
      // m_nFrontEntries onward. Half doors on both sides need four entries per section.
      m_nFrontEntries = AppendDoorGroup(m_frontDoor, m_frontDoorType, n, false, lower,
                                        m_frontDoorArea, m_frontDoorPerimeter);
      if (m_hasBackDoors) {
        m_nBackEntries = AppendDoorGroup(m_backDoor, m_backDoorType, n, false, lower,
                                         m_backDoorArea, m_backDoorPerimeter);
      }
      break;
    case CabinetType::baseModel: {
      // One leaf per section is forced here, even for a half-door code. The extra leaf over the
      // doors is added below with its own size.
      AppendDoorGroup(m_frontDoor, m_frontDoorType, n, true, lower, m_frontDoorArea,
                      m_frontDoorPerimeter);
      double hc = m_overDoorHeight;
      double wc = m_overDoorWidth;
      // The perimeter is taken before the frame is deducted, as in AppendDoorGroup.
      m_frontDoorPerimeter += 2.0 * (hc + wc);
      const bool glass = IsGlassDoor(m_frontDoorType);
      if (glass) {
        hc -= 2.0 * m_frontDoor.frameWidth;
        wc -= 2.0 * m_frontDoor.frameWidth;
      }
      m_frontDoorArea += hc * wc;
      m_entryUA[m_nDoorEntries++] =
          glass ? wc * m_frontDoor.glassU * hc
                : SolidLeafConductance(wc * hc, m_frontDoor.thickness, m_frontDoor.resistivity);
      // The n section leaves and the extra leaf all count as front entries, so its heat is summed
      // with theirs.
      m_nFrontEntries = n + 1;
      break;
    }
    case CabinetType::bottleCooler: LoadBottleCoolerDoors(); break;
    case CabinetType::milkCooler: LoadMilkCoolerDoors(); break;
    default:
      break;
  }
  // The upper compartment has its own table, counters and areas, with the same section count n as
  // the lower one.
  if (m_cabinetType == CabinetType::overUnder) {
    DoorEntryTable upper{m_entryUAUpper, m_nDoorEntriesUpper};
    m_nFrontEntriesUpper = AppendDoorGroup(m_upperFrontDoor, m_upperFrontDoorType, n, false, upper,
                                           m_frontDoorAreaUpper, m_frontDoorPerimeterUpper);
    if (m_hasBackDoorsUpper) {
      m_nBackEntriesUpper = AppendDoorGroup(m_upperBackDoor, m_upperBackDoorType, n, false, upper,
                                            m_backDoorAreaUpper, m_backDoorPerimeterUpper);
    }
  }
}

void CCabinetLoads::LoadBottleCoolerDoors() {
  const int n = m_nDoorSections;
  const double frame = m_slidingDoorFrameWidth;
  // An insulated top that leaves no opening leaves no door and no frame (the checks refuse it).
  const double openDepth = std::max(0.0, (1.0 - m_topInsulatedFraction) * m_depth - frame);
  // Frames come off both ends and one separation off each gap between neighbours: 1.5 m with 0.05
  // m frames, 3 leaves and 0.02 m gaps leaves 1.4 - 0.04 = 1.36 m.
  const double openWidth =
      std::max(0.0, (m_width - 2.0 * frame) - (n - 1) * m_slidingDoorSeparation);
  m_frontDoorArea = openDepth * openWidth;
  // Two depth runs per leaf plus one run of the width: 3 leaves, 0.25 m deep over 1.36 m, give 1.5
  // + 1.36 = 2.86 m.
  m_slidingDoorFrameLength = m_frontDoorArea > 0.0 ? 2.0 * n * openDepth + openWidth : 0.0;
  m_slidingDoorGasketLength = openWidth;
  for (int i = 0; i < n; ++i) {
    const double leafArea = m_frontDoorArea / n;
    m_entryUA[m_nDoorEntries++] =
        m_slidingDoorSolid == 1
            ? SolidLeafConductance(leafArea, m_slidingDoorThickness, m_slidingDoorResistivity)
            : leafArea * m_slidingDoorGlassU;
  }
  m_nFrontEntries = n;
}

void CCabinetLoads::LoadMilkCoolerDoors() {
  const double p = m_milkPanelHeight;
  const double uncoveredTop = (1.0 - m_topCoveredFraction) * m_width * m_depth;
  const double panelArea = p * m_width;
  m_milkFrontWallOuterArea = (m_height - p) * m_width;
  m_milkBackWallOuterArea = m_hasBackDoors ? m_milkFrontWallOuterArea : m_width * m_height;
  m_frontDoorArea = panelArea;

  // ComputeMilkCooler reads these entries by fixed index: 0 front panel, 1 top or its front half,
  // 2 back panel, 3 back half of the top. A changed order must be changed there too.
  const double panelUA =
      SolidLeafConductance(panelArea, m_milkPanelThickness, m_milkPanelResistivity);
  const double topUA = SolidLeafConductance(uncoveredTop, m_topThickness, m_wallResistivity);
  const double openTopDepth = (1.0 - m_topCoveredFraction) * m_depth;
  // Base run of one panel: its two upright edges plus the inner width.
  m_milkGasketLength = 2.0 * p + m_width - 2.0 * m_sideThickness;
  if (!m_hasBackDoors) {
    m_milkGasketLength += 2.0 * openTopDepth;
    m_entryUA[0] = panelUA;
    m_entryUA[1] = topUA;
    m_nDoorEntries = 2;
  } else {
    // With panels on both sides, each half of the top adds two runs of half the open depth, which
    // is one openTopDepth per side. For a base run of 1.9 m and 0.6 m of open depth this gives 2 *
    // 2.5 = 5.0 m, against 3.1 m with a plain back wall.
    m_milkGasketLength = 2.0 * (openTopDepth + m_milkGasketLength);
    m_entryUA[0] = panelUA;
    m_entryUA[1] = topUA / 2.0;
    m_entryUA[2] = panelUA;
    m_entryUA[3] = topUA / 2.0;
    m_nDoorEntries = 4;
  }
}
