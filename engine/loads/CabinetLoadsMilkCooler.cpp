// Milk cooler (type 8): a front panel, moveable top panels, and a back panel unless the back is
// a plain wall.
#include <algorithm>
#include <cmath>

#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"

namespace {
// Computes the loads of a chest whose front panel, top panels and optional back panel take the
// place of doors. The conductances of these panels come from LoadMilkCoolerDoors and are read by
// fixed position, not through the front and back entry counts. The walls below the panels have
// load members of their own, which the shared total includes.
constexpr double kEdge = kWallEdgeFactor;
}  // namespace

void CCabinetLoads::ComputeMilkCooler() {
  if (!m_inputError.empty()) return;
  const double tc = m_tCabinet[0];
  const double W = m_width;
  const double D = m_depth;
  const double p = m_milkPanelHeight;
  // The top is made of panels with entries of their own, so no top thickness is deducted.
  const double h = m_height - m_bottomThickness;
  const double w = W - 2.0 * m_sideThickness;
  // Front and back walls both use the back thickness.
  const double d = D - 2.0 * m_backThickness;
  const double dt = m_tRoom - tc;

  StoreInnerSize(0, h, w, d);
  SetFilmConductances();
  m_qTop[0] = 0.0;

  // Coil housing, or the stationary member over the covered part of the top.
  if (m_hasTopStationaryMember) m_housingArea = m_topCoveredFraction * W * D;
  const double area = m_housingArea;
  // The area is treated as a square and drawn in by the thickness on each side. For 1.0 m2 and
  // 0.05 m the inner side is 0.9 m, and the weighted area is 0.35 + 0.65 * 0.81 = 0.8765 m2.
  const double shrunkSide = std::sqrt(std::max(area, 0.0)) - 2.0 * m_housingThickness;
  const double housingR = m_housingThickness * m_housingResistivity + kDoorFilmsResistance;
  m_qHousing =
      housingR > 0.0 ? dt * (0.35 * area + 0.65 * shrunkSide * shrunkSide) / housingR : 0.0;

  m_qFrontDoors[0] = dt * m_entryUA[0];
  m_qFrontPanel = dt * m_entryUA[1];
  // Entries 2 and 3 are filled only when there is a back panel.
  m_qBackDoors[0] = m_hasBackDoors ? dt * m_entryUA[2] : 0.0;
  m_qBackPanel = m_hasBackDoors ? dt * m_entryUA[3] : 0.0;

  // Bottom, partly over the compressor compartment.
  const double fb = m_bottomOverCompartmentFraction;
  m_areaBottomInner = d * w;
  // Weights the two temperatures below the bottom: with a share of 0.4, 310 K and 300 K outside
  // and 275 K inside, the difference is 0.4 * 35 + 0.6 * 25 = 29 K.
  const double bottomDelta = fb * (m_tCompressorSpace - tc) + (1.0 - fb) * (m_tBelowBottom - tc);
  m_qBottom[0] = bottomDelta * WallUA(W * D, m_areaBottomInner, m_bottomThickness,
                                      m_wallResistivity, kEdge * 2.0 * (d + w));

  m_areaSidesInner = 2.0 * d * h;
  m_qSides[0] = WallLoad(m_tRoom, tc, 2.0 * m_height * D, m_areaSidesInner, m_sideThickness,
                         m_wallResistivity, 2.0 * kEdge * (2.0 * d + 2.0 * h));

  m_areaFrontInner = (h - p) * w;
  m_qFrontWall = WallLoad(m_tRoom, tc, m_milkFrontWallOuterArea, m_areaFrontInner, m_backThickness,
                          m_wallResistivity, 2.0 * kEdge * (2.0 * (h - p) + w));
  if (m_hasBackDoors) {
    m_areaBackInner = m_areaFrontInner;
    // With panels on both sides the back wall has the same outer and inner size as the front wall,
    // so its load is reused.
    m_qBackWall = m_qFrontWall;
  } else {
    m_areaBackInner = w * h;
    m_qBackWall = WallLoad(m_tRoom, tc, m_milkBackWallOuterArea, m_areaBackInner, m_backThickness,
                           m_wallResistivity, 2.0 * kEdge * (2.0 * h + w));
  }

  m_qSeparator[0] = 0.0;
  m_qGasket[0] = dt * m_gasketLeak * m_milkGasketLength * 0.01;
  m_qThermalBreak[0] = dt * m_thermalBreakLeak * m_milkGasketLength * 0.01;

  ComputeHeaterLoads(0);
  // Must follow ComputeHeaterLoads, which sets the glass-door terms that are zeroed here.
  ClearGlassDoorHeaters();
  ComputeDefrost();
  // The second argument shortens each opening by one second before the open share of the hour is
  // worked out.
  ComputeChestDoorOpenings(CDoorOpening::kModeUpright, 1.0);
  ComputeTotals(false);

  m_solverAreaBack = m_areaBackInner;
  m_solverAreaFront = m_areaFrontInner;
  m_solverAreaSides = m_areaSidesInner;
}
