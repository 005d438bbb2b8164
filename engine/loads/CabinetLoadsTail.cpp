// Steps every compute routine shares: films, inner size, heaters, defrost, door openings, sums.
#include "core/CycleDoc.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"
#include "engine/loads/CabinetLoadsWall.h"

namespace {
// Outside film of 1.2 Btu/hr-ft2-F as an area resistance, m2-K/W.
constexpr double kOutsideFilm = kInsideFilmResistance / 1.2;
// Holds the steps shared by the compute routines, from film conductances to the final sums. A
// routine first stores its inner size and sets the films, then adds wall, door and heater loads,
// runs the door-opening model and ends with ComputeTotals. Results pass between these steps
// through members, so the order matters: the opening model reads the stored volumes and surfaces,
// and the totals read everything before them. Section 0 is the lower or sole compartment and
// section 1 the upper one.
constexpr double kSecondsPerHour = 3600.0;

// The door-opening model takes Fahrenheit: 273.15 K becomes 491.67 - 459.67 = 32.
double Fahrenheit(double kelvin) {
  return kelvin * 1.8 - 459.67;
}
}  // namespace

double EffectiveOpenTime(double timeOpen, int doorEntries) {
  if (doorEntries <= 0) return 0.0;
  // The division is between integers: one entry takes 2 s off the open time, two entries take 1 s,
  // and three or more take nothing. A result below zero is returned as 0.
  const double t = timeOpen - static_cast<double>(2 / doorEntries);
  return t > 0.0 ? t : 0.0;
}

// Adds count entries starting at from; a count of 0 gives 0, so a missing door group needs no
// special case.
double CCabinetLoads::SumEntries(const double* ua, int from, int count) {
  double sum = 0.0;
  for (int i = from; i < from + count; ++i) sum += ua[i];
  return sum;
}

// Combines each metal skin with its air film. WallUA reads both results, so this has to run before
// the first wall load.
void CCabinetLoads::SetFilmConductances() {
  m_hOuter = SkinFilmConductance(m_outerSkinThickness, m_outerSkinConductivity, kOutsideFilm);
  m_hInner =
      SkinFilmConductance(m_innerSkinThickness, m_innerSkinConductivity, kInsideFilmResistance);
}

// Joins outer film, insulation with its edge conduction, and inner film into one conductance. The
// outer and inner films act on different areas because the wall thickness makes the inside
// smaller.
double CCabinetLoads::WallUA(double outerArea, double innerArea, double thickness,
                             double resistivity, double edge) const {
  return WallConductance(outerArea, m_hOuter,
                         InsulationResistance(innerArea, thickness, resistivity, edge), innerArea,
                         m_hInner);
}

// Positive when the outside is warmer, which means heat flowing into the cabinet.
double CCabinetLoads::WallLoad(double tOut, double tIn, double outerArea, double innerArea,
                               double thickness, double resistivity, double edge) const {
  return (tOut - tIn) * WallUA(outerArea, innerArea, thickness, resistivity, edge);
}

void CCabinetLoads::StoreInnerSize(int section, double h, double w, double d) {
  const bool upper = section == 1;
  const double volume = upper ? m_storageVolumeUpper : m_storageVolume;
  // All six faces of the box: 0.6 m wide, 1.5 m high and 0.5 m deep gives 2 * (0.9 + 2.1 * 0.5) =
  // 3.9 m2.
  const double surface = 2.0 * (w * h + (w + h) * d);
  // One writer fills both the members and the document, so the two copies cannot drift apart.
  const auto store = [&](double& height, double& width, double& depth, double& v, double& a) {
    height = h;
    width = w;
    depth = d;
    v = volume;
    a = surface;
  };
  if (upper) {
    store(m_innerHeightUpper, m_innerWidthUpper, m_innerDepthUpper, m_innerVolumeUpper,
          m_innerSurfaceUpper);
    // Without a document the members are still filled, and only the copy back is skipped.
    if (m_pDoc) {
      store(m_pDoc->m_innerHeightUpper, m_pDoc->m_innerWidthUpper, m_pDoc->m_innerDepthUpper,
            m_pDoc->m_innerVolumeUpper, m_pDoc->m_innerSurfaceUpper);
    }
  } else {
    store(m_innerHeight, m_innerWidth, m_innerDepth, m_innerVolume, m_innerSurface);
    if (m_pDoc) {
      store(m_pDoc->m_innerHeight, m_pDoc->m_innerWidth, m_pDoc->m_innerDepth,
            m_pDoc->m_innerVolume, m_pDoc->m_innerSurface);
    }
  }
}

void CCabinetLoads::ComputeDoorLeaks(int section) {
  const bool upper = section == 1;
  const double dt = m_tRoom - m_tCabinet[section];
  const double* ua = upper ? m_entryUAUpper : m_entryUA;
  const int front = upper ? m_nFrontEntriesUpper : m_nFrontEntries;
  const int back = upper ? m_nBackEntriesUpper : m_nBackEntries;
  m_qFrontDoors[section] = dt * SumEntries(ua, 0, front);
  // Back leaves start right behind the front ones, the order in which DeriveDoorGeometry appended
  // them.
  m_qBackDoors[section] = dt * SumEntries(ua, front, back);
  // Gasket and thermal break run round every door leaf; their inputs are per 100 K.
  const double perimeter = upper ? m_frontDoorPerimeterUpper + m_backDoorPerimeterUpper
                                 : m_frontDoorPerimeter + m_backDoorPerimeter;
  // The factor 0.01 turns the per-100 K input into a per-kelvin one: 25 K, 8 W/m and 10 m give 25
  // * 8 * 10 * 0.01 = 20 W.
  m_qGasket[section] = dt * (upper ? m_gasketLeakUpper : m_gasketLeak) * perimeter * 0.01;
  m_qThermalBreak[section] =
      dt * (upper ? m_thermalBreakLeakUpper : m_thermalBreakLeak) * perimeter * 0.01;
}

void CCabinetLoads::ComputeHeaterLoads(int section) {
  const bool upper = section == 1;
  m_qPenetration[section] = upper ? m_upperPenetrationHeat : m_penetrationHeat;
  if (m_hasElectricAntiSweat) {
    const double power = upper ? m_elecAsPowerUpper : m_elecAsPower;
    // The fraction is the part of the heater power that reaches the cabinet, while the full power
    // is recorded separately as electricity use.
    m_qElecAntiSweat[section] = (upper ? m_elecAsFracUpper : m_elecAsFrac) * power;
    m_elecAntiSweatPower[section] += power;
  } else {
    m_qElecAntiSweat[section] = 0.0;
  }
  m_qVaporAntiSweat[section] =
      m_hasVaporAntiSweat
          ? (upper ? m_vaporAsFracUpper * m_vaporAsPowerUpper : m_vaporAsFrac * m_vaporAsPower)
          : 0.0;
  // The glass-door heaters draw their full power all day; their share warms the cabinet.
  double glass = 0.0;
  // Heat and power are gathered side by side so that front and back heaters can add up, whichever
  // of them is present.
  double glassPower = 0.0;
  if (m_hasFrontDoorAntiSweat) {
    const double power = upper ? m_frontDoorAsPowerUpper : m_frontDoorAsPower;
    glass += (upper ? m_frontDoorAsFracUpper : m_frontDoorAsFrac) * power;
    glassPower += power;
  }
  if (m_hasBackDoorAntiSweat) {
    const double power = upper ? m_backDoorAsPowerUpper : m_backDoorAsPower;
    glass += (upper ? m_backDoorAsFracUpper : m_backDoorAsFrac) * power;
    glassPower += power;
  }
  m_qGlassDoorAntiSweat[section] = glass;
  m_glassDoorAntiSweatPower[section] = glassPower;
  m_qAccessories[section] = upper ? m_accessoryInUpper : m_accessoryIn;
}

// For cabinets without glass doors; it clears section 0 only.
void CCabinetLoads::ClearGlassDoorHeaters() {
  m_qGlassDoorAntiSweat[0] = 0.0;
  m_glassDoorAntiSweatPower[0] = 0.0;
}

void CCabinetLoads::ComputeDefrost() {
  m_defrostAvgPower = 0.0;
  // A zero interval would divide by zero, so it leaves the average at 0, as do the other defrost
  // types.
  if (m_defrostType == DEFROST_ELECTRIC && m_defrostIntervalHours > 0.0) {
    // Spreads the heater's energy over the interval: 20 minutes every 6 hours at 500 W averages 20
    // / 60 / 6 * 500, about 27.8 W.
    m_defrostAvgPower = m_defrostHeaterMinutes / 60.0 / m_defrostIntervalHours * m_defrostPower;
  }
}

// Feeds the opening model and sorts its answers into sections. It needs the volumes and surfaces
// from StoreInnerSize, and its own arguments come lower first.
void CCabinetLoads::RunDoorOpening(int mode, double openFractionPerDoorLower,
                                   double openFractionPerDoorUpper) {
  m_doorOpening.m_tRoomF = Fahrenheit(m_tRoom);
  m_doorOpening.m_tUpperF = Fahrenheit(m_tCabinet[1]);
  m_doorOpening.m_tLowerF = Fahrenheit(m_tCabinet[0]);
  m_doorOpening.m_roomRH = m_roomRHPercent * 0.01;
  m_doorOpening.m_openingsUpper = m_openingsUpper;
  m_doorOpening.m_openingsLower = m_openings;
  m_doorOpening.m_openFractionUpper = openFractionPerDoorUpper;
  m_doorOpening.m_openFractionLower = openFractionPerDoorLower;
  m_doorOpening.m_mode = mode;
  // This list puts the upper value before the lower one in both pairs, the reverse of the argument
  // order above.
  m_doorOpening.ComputeLoads({m_innerVolumeUpper, m_innerVolume, m_innerSurfaceUpper,
                              m_innerSurface, m_airExchangeFraction});

  const CDoorOpening& d = m_doorOpening;
  m_qDoorSensible[1] = d.m_qSensUpper;
  // The lower compartment takes the same sensible term as the upper one: the second sensible
  // value equals the latent value above freezing, which the condensation load already holds.
  m_qDoorSensible[0] = d.m_qSensLower;
  m_qDoorCondensation = d.m_qCondLower;
  // The model returns condensation and frost as one sum, so the frost is the remainder: 12 W
  // together with 9 W of condensation leaves 3 W.
  m_qDoorFrost = d.m_qCondFrostLower - d.m_qCondLower;
  m_qDoorCondensationUpper = d.m_qCondUpper;
  m_qDoorFrostUpper = d.m_qCondFrostUpper - d.m_qCondUpper;
}

void CCabinetLoads::ComputeUprightDoorOpenings(int mode, bool twoSections) {
  const double tLower = EffectiveOpenTime(m_timeOpen, m_nDoorEntries);
  // Sums the open time over all leaves: 3 leaves opened 10 times an hour for 12 s give 3 * 10 * 12
  // / 3600 = 0.1. The model below gets the share of a single leaf instead, here about 0.033.
  m_doorOpenFraction = m_nDoorEntries * m_openings * tLower / kSecondsPerHour;
  m_qDoorAccessories[0] = m_doorOpenFraction * m_doorAccessoryIn;
  double perDoorUpper = 0.0;
  if (twoSections) {
    const double tUpper = EffectiveOpenTime(m_timeOpenUpper, m_nDoorEntriesUpper);
    m_doorOpenFractionUpper = m_nDoorEntriesUpper * m_openingsUpper * tUpper / kSecondsPerHour;
    m_qDoorAccessories[1] = m_doorOpenFractionUpper * m_doorAccessoryInUpper;
    perDoorUpper = tUpper * m_openingsUpper / kSecondsPerHour;
  } else {
    // Cleared so that a cabinet with one section shows no upper door activity.
    m_doorOpenFractionUpper = 0.0;
    m_qDoorAccessories[1] = 0.0;
  }
  RunDoorOpening(mode, tLower * m_openings / kSecondsPerHour, perDoorUpper);
}

// Counts the chest as one opening, without multiplying by the number of entries, so the same
// fraction serves both the accessories and the opening model.
void CCabinetLoads::ComputeChestDoorOpenings(int mode, double secondsSaved) {
  double t = m_timeOpen - secondsSaved;
  // An opening shorter than the saved seconds counts as no opening, not as a negative load.
  if (t < 0.0) t = 0.0;
  m_doorOpenFraction = t * m_openings / kSecondsPerHour;
  m_doorOpenFractionUpper = 0.0;
  m_qDoorAccessories[0] = m_doorOpenFraction * m_doorAccessoryIn;
  m_qDoorAccessories[1] = 0.0;
  RunDoorOpening(mode, m_doorOpenFraction, 0.0);
}

// The milk cooler's panels and front and back walls are 0 for every other type, and its top,
// back, compressor-compartment and glass-door terms are 0, so one sum serves all types.
void CCabinetLoads::ComputeTotals(bool twoSections) {
  // Zeroed first because the loop leaves index 1 alone when there is a single section.
  m_qTotal[1] = 0.0;
  for (int i = 0; i < (twoSections ? 2 : 1); ++i) {
    const bool upper = i == 1;
    // The vapor anti-sweat heat is not part of this sum; HandOver passes it on in its own field.
    double q = m_qTop[i] + m_qSides[i] + m_qBack[i] + m_qFrontDoors[i] + m_qBackDoors[i] +
               m_qBottom[i] + m_qCompCompartment[i] + m_qSeparator[i] + m_qGasket[i] +
               m_qThermalBreak[i] + m_qPenetration[i] + m_qAccessories[i] + m_qDoorAccessories[i] +
               m_qElecAntiSweat[i] + m_qGlassDoorAntiSweat[i] + m_qDoorSensible[i];
    if (upper) {
      q += m_qDoorCondensationUpper + m_qDoorFrostUpper;
    } else {
      q += m_qHousing + m_qFrontPanel + m_qBackPanel + m_qFrontWall + m_qBackWall +
           m_qDoorCondensation + m_qDoorFrost;
    }
    // Heat from a heater that cycles with the compressor is taken out again, so the total holds
    // just the loads that do not depend on compressor running. HandOver still reports that heat
    // separately.
    if (m_antiSweatCycleWithCompressor) q -= m_qElecAntiSweat[i];
    m_qTotal[i] = q;
  }
}

// Gathers the results by value, so later changes to this object do not reach the copy. Call it
// after a compute routine has finished, since it calculates nothing itself.
CabinetLoadHandOver CCabinetLoads::HandOver() const {
  CabinetLoadHandOver h;
  h.areaBack = m_solverAreaBack;
  h.areaFront = m_solverAreaFront;
  h.areaSides = m_solverAreaSides;
  h.areaTop = m_solverAreaTop;
  h.loadTotal = m_qTotal[0];
  h.loadUpper = m_qTotal[1];
  h.doorFrost = m_qDoorFrost;
  h.doorFrostUpper = m_qDoorFrostUpper;
  h.defrostPower = m_defrostAvgPower;
  h.elecAntiSweatHeat = m_qElecAntiSweat[0];
  h.elecAntiSweatHeatUpper = m_qElecAntiSweat[1];
  h.vaporAntiSweatHeat = m_qVaporAntiSweat[0];
  h.vaporAntiSweatHeatUpper = m_qVaporAntiSweat[1];
  h.doorOpenFraction = m_doorOpenFraction;
  h.doorOpenFractionUpper = m_doorOpenFractionUpper;
  return h;
}
