// Over / under dual-temperature model (type 9): an upper and a lower compartment with a
// separating wall between them.
#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"

namespace {
// Computes the heat loads of two stacked compartments that exchange heat through a separating
// wall. Index 0 of the result arrays is the lower compartment and index 1 the upper one. Inner
// sizes and film conductances come first because the wall loads rest on them; then come the upper
// walls, the separator, the lower walls, and last the door openings and totals. The door entries
// and back-door flags must already be in place from LoadInputs.
constexpr double kEdge = kWallEdgeFactor;
}  // namespace

void CCabinetLoads::ComputeDualTemp() {
  if (!m_inputError.empty()) return;
  const double tl = m_tCabinet[0];
  const double tu = m_tCabinet[1];
  const double W = m_width;
  const double D = m_depth;
  const bool backDoors = m_hasBackDoors != 0;
  const bool backDoorsUpper = m_hasBackDoorsUpper != 0;

  // Total height less everything that is not lower inner space: 2.0 m with the separator 0.8 m
  // down and 0.05 m thick over a 0.06 m bottom leaves 1.09 m.
  const double hl = m_height - m_separatorTopDistance - m_separatorThickness - m_bottomThickness;
  const double wl = W - 2.0 * m_sideThickness;
  // Back doors replace the insulated back wall, so its thickness is not taken off the depth.
  const double dl = m_nBackEntries > 0 ? D : D - m_backThickness;
  // The separator distance is measured from the outer top, hence only the top's thickness comes
  // off.
  const double hu = m_separatorTopDistance - m_upperTopThickness;
  const double wu = W - 2.0 * m_upperSideThickness;
  const double du = m_nBackEntriesUpper > 0 ? D : D - m_upperBackThickness;

  StoreInnerSize(0, hl, wl, dl);
  StoreInnerSize(1, hu, wu, du);
  SetFilmConductances();

  // Upper compartment.
  m_areaTopInnerUpper = du * wu;
  // The edge length counts both side joints and the back joint; the back joint drops out when
  // doors replace that wall.
  m_qTop[1] =
      WallLoad(m_tCompressorSpace, tu, D * W, m_areaTopInnerUpper, m_upperTopThickness,
               m_upperResistivity, backDoorsUpper ? kEdge * 2.0 * du : kEdge * (2.0 * du + wu));
  m_qTop[0] = 0.0;

  m_areaBackInnerUpper = wu * hu;
  // The outer height stops at the separator, so the separator's own thickness is in neither
  // compartment's outer area.
  m_qBack[1] = WallLoad(m_tRoom, tu, (hu + m_upperTopThickness) * W, m_areaBackInnerUpper,
                        m_upperBackThickness, m_upperResistivity, kEdge * (2.0 * hu + wu));
  // The doors' heat enters through ComputeDoorLeaks, so keeping the wall load would count the back
  // twice.
  if (backDoorsUpper) m_qBack[1] = 0.0;

  ComputeDoorLeaks(1);

  m_areaSidesInnerUpper = 2.0 * du * hu;
  m_qSides[1] = WallLoad(m_tRoom, tu, 2.0 * (hu + m_upperTopThickness) * D, m_areaSidesInnerUpper,
                         m_upperSideThickness, m_upperResistivity,
                         backDoorsUpper ? 2.0 * kEdge * du : 2.0 * kEdge * (du + hu));
  m_qBottom[1] = 0.0;
  m_qCompCompartment[1] = 0.0;

  // Separating wall, an inside film on each face.
  m_areaSeparator = du * wu;
  const double separatorResistance =
      m_separatorResistivity * m_separatorThickness + 2.0 * kInsideFilmResistance;
  // Positive when the lower compartment is the warmer one. The lower side gets the same value with
  // its sign reversed, so the exchange cancels over the whole cabinet.
  m_qSeparator[1] =
      separatorResistance > 0.0 ? (tl - tu) * m_areaSeparator / separatorResistance : 0.0;
  m_qSeparator[0] = -m_qSeparator[1];

  ComputeHeaterLoads(1);

  // Lower compartment.
  m_areaBottomInner = dl * wl;
  m_qBottom[0] =
      WallLoad(m_tBelowBottom, tl, W * D, m_areaBottomInner, m_bottomThickness, m_wallResistivity,
               backDoors ? kEdge * 2.0 * dl : kEdge * (2.0 * dl + wl));

  m_areaBackInner = wl * hl;
  m_qBack[0] = WallLoad(m_tRoom, tl, (hl + m_bottomThickness) * W, m_areaBackInner, m_backThickness,
                        m_wallResistivity, kEdge * (2.0 * hl + wl));
  if (backDoors) m_qBack[0] = 0.0;

  m_areaSidesInner = 2.0 * dl * hl;
  m_qSides[0] =
      WallLoad(m_tRoom, tl, 2.0 * (hl + m_bottomThickness) * D, m_areaSidesInner, m_sideThickness,
               m_wallResistivity, backDoors ? 2.0 * kEdge * dl : 2.0 * kEdge * (hl + dl));
  m_qCompCompartment[0] = 0.0;
  m_areaCompWall = 0.0;

  ComputeDoorLeaks(0);
  ComputeHeaterLoads(0);
  ComputeDefrost();

  // Totals come last because they add up the door-opening results as well as the wall and heater
  // loads.
  ComputeUprightDoorOpenings(CDoorOpening::kModeDualTemp, true);
  ComputeTotals(true);
}
