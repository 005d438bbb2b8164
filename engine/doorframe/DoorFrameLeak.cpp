// Frame positions and mullions of each case, their geometry, and the averages over the frame.
#include "engine/doorframe/DoorFrameLeak.h"
#include "core/CabinetTypes.h"

#include <algorithm>

#include "engine/doorframe/DoorFrameGrids.h"

namespace {

// Added to a front position to name the same place on the back frame: 71 is 50 + 21, the top of
// the upper section at the back.
constexpr int kBackFrame = 50;

int BaseOf(int position) {
  return position % kBackFrame;
}
bool IsBack(int position) {
  return position >= kBackFrame;
}
bool IsUpper(int position) {
  return BaseOf(position) >= 20 && BaseOf(position) < 30;
}

DoorFrameInputs::Group GroupOf(int position) {
  if (IsUpper(position)) {
    return IsBack(position) ? DoorFrameInputs::kUpperBack : DoorFrameInputs::kUpperFront;
  }
  return IsBack(position) ? DoorFrameInputs::kBack : DoorFrameInputs::kFront;
}

// Height of a door group's opening: its leaves and the gap between half doors.
double GroupHeight(const DoorFrameDoorGroup& g) {
  // halfDoors must be 0 or 1, as it serves as a multiplier. Two 28 in leaves with a 1 in gap give
  // 2 * 28 + 1 = 57; a full door gives just its own height.
  return (g.halfDoors + 1) * g.height + g.halfDoors * g.halfSeparation;
}

// The wall that ends at each frame position (all but the separator) and the class it adds to.
struct FrameWall {
  int base;
  double DoorFrameInputs::*thickness;
  double DoorFrameInputs::*resistivity;
  int frameClass;  // side jambs 0, top 1, bottom 2
};
// Positions 30 to 32, the milk cooler's, take the side wall for their top and bottom as well. The
// separators 13 and 23 are worked out in RunFramePosition.
constexpr FrameWall kFrameWalls[] = {
    {0, &DoorFrameInputs::cabSideThickness, &DoorFrameInputs::wallResistivity, 0},
    {10, &DoorFrameInputs::lowerSideThickness, &DoorFrameInputs::lowerResistivity, 0},
    {20, &DoorFrameInputs::upperSideThickness, &DoorFrameInputs::upperResistivity, 0},
    {30, &DoorFrameInputs::cabSideThickness, &DoorFrameInputs::wallResistivity, 0},
    {1, &DoorFrameInputs::cabTopThickness, &DoorFrameInputs::wallResistivity, 1},
    {21, &DoorFrameInputs::upperTopThickness, &DoorFrameInputs::upperResistivity, 1},
    {31, &DoorFrameInputs::cabSideThickness, &DoorFrameInputs::wallResistivity, 1},
    {2, &DoorFrameInputs::cabBottomThickness, &DoorFrameInputs::wallResistivity, 2},
    {12, &DoorFrameInputs::lowerBottomThickness, &DoorFrameInputs::lowerResistivity, 2},
    {32, &DoorFrameInputs::cabSideThickness, &DoorFrameInputs::wallResistivity, 2},
};

// Returns null for a base not in the table, and the caller then skips that position without a
// message.
const FrameWall* FindFrameWall(int base) {
  for (const FrameWall& w : kFrameWalls) {
    if (w.base == base) return &w;
  }
  return nullptr;
}

double InsulationConductivity(double resistivity) {
  // Turns resistance per inch into conductivity per foot: 6 gives 1 / 72 = 0.0139. Zero or
  // negative resistivity gives 0, which the grid solvers refuse with a message.
  return resistivity > 0.0 ? 1.0 / (12.0 * resistivity) : 0.0;
}

}  // namespace

void CDoorFrameLeak::ClearClasses() {
  for (int c = 0; c < kClasses; ++c) {
    m_leakTimesLength[c] = m_fractionTimesLength[c] = m_cabinetHeatUnheated[c] = m_length[c] = 0.0;
  }
}

void CDoorFrameLeak::Fail(const std::string& message) {
  m_ok = false;
  // Keeps the first message. Once m_ok is false, later positions and mullions return at once, so
  // one failure also stops the section that follows.
  if (m_message.empty()) m_message = message;
}

DoorFrameResult CDoorFrameLeak::Compute(const DoorFrameInputs& in, int mode) {
  // Borrowed for this call and cleared at its end; the private steps read the inputs through it.
  m_in = &in;
  m_ok = true;
  m_message.clear();
  m_c2 = m_c3 = 0.0;
  ClearClasses();
  DoorFrameResult result;
  const auto runSection = [&](int caseNumber, bool fractions, DoorFrameSectionResult& out) {
    // The sums start afresh so that an average covers one section. If the case fails, out keeps
    // computed false and its zeros.
    ClearClasses();
    if (RunCase(caseNumber, fractions)) out = Average();
  };
  const bool overUnder = in.cabinetType == CabinetType::overUnder;
  switch (mode) {
    case 1:
      runSection(1, false, result.lower);
      break;
    case 2:
      runSection(2, false, result.lower);
      runSection(3, false, result.upper);
      break;
    case 6:
      runSection(6, false, result.lower);
      break;
    // Here the cabinet type picks the case, and the heater is solved too. A bottle cooler runs
    // nothing, so both results stay uncomputed.
    case 4:
      if (in.cabinetType == CabinetType::milkCooler) {
        runSection(6, true, result.lower);
      } else if (overUnder) {
        runSection(2, true, result.lower);
        runSection(3, true, result.upper);
      } else if (in.cabinetType != CabinetType::bottleCooler) {
        runSection(1, true, result.lower);
      }
      break;
    default:
      break;
  }
  result.message = m_message;
  m_in = nullptr;
  return result;
}

bool CDoorFrameLeak::RunCase(int caseNumber, bool fractions) {
  const DoorFrameInputs& in = *m_in;
  const int n = in.doorSections;
  const auto horizontalMullion = [&](int position) {
    // Two half doors meet at a horizontal mullion; a group of full doors has none.
    if (in.groups[GroupOf(position)].halfDoors) RunMullion(position, false, fractions);
  };
  switch (caseNumber) {
    case 1:
      // Runs the front frame, then the same positions offset by 50 if there are back doors.
      for (int back : {0, kBackFrame}) {
        if (back && !in.backDoors) break;
        for (int p : {0, 1, 2}) RunFramePosition(back + p, fractions);
        horizontalMullion(back);
        if (n >= 2) RunMullion(back + 1, true, fractions);
      }
      break;
    case 2:
    case 3: {
      const int section = caseNumber == 2 ? 10 : 20;
      const bool hasBack = caseNumber == 2 ? in.backDoors : in.upperBackDoors;
      for (int back : {0, kBackFrame}) {
        if (back && !hasBack) break;
        const int horizontal = caseNumber == 2 ? 2 : 1;  // the lower's bottom, the upper's top
        // The separator must come last: it uses m_c2 and m_c3, which position 12 or 21 has just
        // set for the same side. The upper back frame, for instance, runs 70, 71, 73.
        for (int p : {0, horizontal, 3}) RunFramePosition(back + section + p, fractions);
        horizontalMullion(back + section);
      }
      break;
    }
    case 6:
      for (int p : {30, 31, 32}) RunFramePosition(p, fractions);
      break;
    default:
      break;
  }
  return m_ok;
}

void CDoorFrameLeak::RunFramePosition(int position, bool fractions) {
  if (!m_ok) return;
  const DoorFrameInputs& in = *m_in;
  const int base = BaseOf(position);
  const DoorFrameDoorGroup& group = in.groups[GroupOf(position)];
  const int n = in.doorSections;
  const double outer = in.outerSkin;
  const double inner = in.innerSkin;

  double t = 0.0, resistivity = 0.0;
  FrameClass frameClass = kSeparator;
  if (base == 13 || base == 23) {
    // Each compartment's frame takes half the separating wall. A 2.06 in wall with 0.03 in skins
    // gives t = 1.0, and tw below becomes 1.03, exactly half, as the middle plane has no skin.
    t = (in.separatorThickness - 2.0 * inner) / 2.0;
    resistivity = in.separatorResistivity;
  } else {
    const FrameWall* wall = FindFrameWall(base);
    if (!wall) return;
    t = in.*wall->thickness;
    resistivity = in.*wall->resistivity;
    frameClass = static_cast<FrameClass>(wall->frameClass);
  }
  const bool separator = frameClass == kSeparator;
  const double tw = separator ? inner + t : outer + inner + t;

  double width = in.cabinetWidth;
  if (in.cabinetType == CabinetType::backBar) width -= in.compartmentWidth;
  // The compartment and dividing wall come off, and one side thickness is added because the jamb
  // formula deducts a wall at both ends.
  if (in.cabinetType == CabinetType::baseModel) {
    width += in.cabSideThickness - in.compartmentWidth - in.dividingWallThickness2;
  }
  const double height = in.cabinetHeight;

  double aCov = 0.0, aOpen = 0.0, length = 0.0;
  switch (base) {
    case 0:
    case 10:
    case 20:
      // The width not taken by doors and gaps is shared by the two jambs. For width 52, two 24 in
      // doors, a 1 in gap and tw 2.1, 3 in remain: aCov is (4.2 - 3) / 2 = 0.6 and aOpen 1.5.
      aCov = (2.0 * tw - (width - n * group.width - (n - 1) * group.sectionSeparation)) / 2.0;
      aOpen = tw - aCov;
      length = 2.0 * group.height;
      break;
    case 1:
    case 2: {
      // Top and bottom share the leftover height evenly even if their walls differ in thickness,
      // so positions 1 and 2 get the same exposure.
      const double both =
          (outer + inner + in.cabTopThickness) + (outer + inner + in.cabBottomThickness);
      aCov = (both - (height - GroupHeight(group))) / 2.0;
      aOpen = both / 2.0 - aCov;
      length = n * group.width;
      break;
    }
    case 12:
    case 21: {
      const bool back = IsBack(position);
      const double lower =
          GroupHeight(in.groups[back ? DoorFrameInputs::kBack : DoorFrameInputs::kFront]);
      const double upper =
          GroupHeight(in.groups[back ? DoorFrameInputs::kUpperBack : DoorFrameInputs::kUpperFront]);
      const double d = in.topDistance;
      // The height outside both doors is split evenly between top, middle and bottom: 78 - 30 - 42
      // leaves 6, so 2 in each.
      aOpen = (height - upper - lower) / 3.0;
      const double c1 = (outer + inner + in.upperTopThickness) - aOpen;
      // How far the upper door overlaps the separating wall; m_c3 is the same for the lower door.
      // With the wall 31 in below the top and 4 in thick, the 78 in example gives 30 + 2 - 31 = 1
      // and 4 + 31 - 78 + 42 + 2 = 1.
      m_c2 = upper + aOpen - d;
      m_c3 = in.separatorThickness + d - height + lower + aOpen;
      const double c4 =
          (outer + inner + in.lowerBottomThickness) - (height - 2.0 * aOpen - upper - lower);
      // The smallest overlap is taken so that one door edge missing its wall is enough to fail the
      // check below. aCov serves that check alone; the grid receives aOpen.
      aCov = std::min({c1, m_c2, m_c3, c4});
      length = n * group.width;
      break;
    }
    case 13:
    case 23:
      // Half the gap between the upper and lower doors, one half for each compartment: (4 - 1 - 1)
      // / 2 = 1 in the example above.
      aOpen = (in.separatorThickness - m_c2 - m_c3) / 2.0;
      aCov = in.separatorThickness / 2.0 - aOpen;
      length = group.width;
      break;
    case 30:
      aCov = tw - 0.001, aOpen = 0.001;
      length = 2.0 * in.milkDoorHeight;
      break;
    case 31:
      aCov = tw - 0.001, aOpen = 0.001;
      // Both side edges of the uncovered top, halved when the layout code is 0. Depth 30 with 0.4
      // covered gives 2 * 30 * 0.6 = 36, or 18 when halved.
      length = 2.0 * in.cabinetDepth * (1.0 - in.housingTopFraction);
      if (in.milkBackDoorLayout == 0) length /= 2.0;
      break;
    case 32:
      aCov = tw - 0.001, aOpen = 0.001;
      length = n * in.cabinetWidth;
      break;
    default:
      break;
  }
  // A negative value means the doors overlap or miss the walls they should close on. Exactly zero
  // is accepted.
  if (aOpen < 0.0 || aCov < 0.0) {
    Fail(frameClass == kSideJambs && base != 30
             ? "    Doors widths are inconsistent with cabinet design.    "
             : "    Doors heights are inconsistent with cabinet design.    ");
    return;
  }

  const DoorFrameSection section{t, tw, InsulationConductivity(resistivity), aOpen, separator};
  SolveRuns(frameClass, length, IsUpper(position), fractions,
            [&section](const DoorFrameBreaker& b, double tRoom, double tCabinet, bool heater) {
              return SolveFrameSection(b, section, tRoom, tCabinet, heater);
            });
}

void CDoorFrameLeak::RunMullion(int position, bool vertical, bool fractions) {
  if (!m_ok) return;
  const DoorFrameInputs& in = *m_in;
  const DoorFrameDoorGroup& group = in.groups[GroupOf(position)];
  const int n = in.doorSections;
  DoorFrameMullion mullion;
  double length = 0.0;
  if (vertical) {
    mullion = {in.verticalMullionThickness, in.verticalMullionWidth, 0.0,
               group.sectionSeparation / 2.0};
    // The grid models half a mullion, hence the factor 2. Three door sections 57 in high have two
    // mullions: 2 * 2 * 57 = 228.
    length = 2.0 * (n - 1) * group.height;
  } else {
    mullion = {in.horizontalMullionThickness, in.horizontalMullionHeight, 0.0,
               group.halfSeparation / 2.0};
    length = 2.0 * n * group.width;
  }
  mullion.conductivity = InsulationConductivity(in.mullionResistivity);

  SolveRuns(vertical ? kVerticalMullion : kHorizontalMullion, length, IsUpper(position), fractions,
            [&mullion](const DoorFrameBreaker& b, double tRoom, double tCabinet, bool heater) {
              return SolveMullion(b, mullion, tRoom, tCabinet, heater);
            });
}

void CDoorFrameLeak::SolveRuns(int frameClass, double length, bool upper, bool fractions,
                               const GridSolver& solve) {
  const DoorFrameInputs& in = *m_in;
  const double tCabinet = upper ? in.tUpper : in.tCabinet;
  // The leak is divided by this difference later, so equal temperatures must stop here.
  if (in.tRoom == tCabinet) {
    Fail("   Room and cabinet temperatures must differ to estimate the heat leak.   ");
    return;
  }
  const DoorFrameBreaker breaker{in.linerGap,
                                 in.capWidth,
                                 in.capThickness,
                                 in.breakerThickness,
                                 in.breakerConductivity,
                                 in.innerSkin,
                                 in.exteriorConductivity};
  // One network gives the flows without and, for fractions, with the heater.
  const DoorFrameGridHeat heat = solve(breaker, in.tRoom, tCabinet, fractions);
  if (!heat.error.empty()) {
    Fail(heat.error);
    return;
  }
  // The unheated flows go in first because the heater pass subtracts the cabinet heat stored by
  // this call.
  AddToClass(frameClass, heat.qRoomUnheated, heat.qCabinetUnheated, heat.qPlainWall, length,
             tCabinet, false);
  if (fractions) {
    AddToClass(frameClass, heat.qRoom, heat.qCabinet, heat.qPlainWall, length, tCabinet, true);
  }
}

void CDoorFrameLeak::AddToClass(int frameClass, double qRoom, double qCabinet, double qPlainWall,
                                double length, double tCabinet, bool heater) {
  if (!heater) {
    // Averages the room and cabinet flows, takes off the plain wall and scales to 100 F. Flows of
    // 1.3 and 1.1, a wall of 0.7 and 50 F give 0.5 * 100 / 50 = 1.0, weighted by length.
    m_leakTimesLength[frameClass] +=
        ((qRoom + qCabinet) / 2.0 - qPlainWall) * 100.0 / (m_in->tRoom - tCabinet) * length;
    // Overwritten, not summed: it holds the latest position's heat for the heater pass that
    // follows.
    m_cabinetHeatUnheated[frameClass] = qCabinet;
    m_length[frameClass] += length;
  } else {
    // The heater adds one unit of heat, so the rise in cabinet heat is itself the fraction.
    m_fractionTimesLength[frameClass] += (qCabinet - m_cabinetHeatUnheated[frameClass]) * length;
  }
}

DoorFrameSectionResult CDoorFrameLeak::Average() const {
  DoorFrameSectionResult r;
  r.computed = true;
  double leak = 0.0, fraction = 0.0, length = 0.0;
  for (int c = 0; c < kClasses; ++c) {
    // Longer runs weigh more: a leak of 1.0 over 114 in and 2.0 over 38 in average (114 + 76) /
    // 152 = 1.25. Lengths may stay in inches because the unit cancels.
    leak += m_leakTimesLength[c];
    fraction += m_fractionTimesLength[c];
    length += m_length[c];
  }
  // A frame of no length leaks nothing.
  if (length != 0.0) {
    r.heatLeak = leak / length;
    r.fraction = fraction / length;
  }
  return r;
}
