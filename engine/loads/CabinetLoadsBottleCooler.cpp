// Horizontal bottle cooler (type 5): sliding doors in a partly insulated top, the compressor
// compartment always inside at one end.
#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"
#include "engine/loads/CabinetLoadsWall.h"

namespace {
constexpr double kEdge = kWallEdgeFactor;
}  // namespace

// The inner height loses only the bottom thickness, while width and depth lose a side wall at both
// ends.
void CCabinetLoads::ComputeBottleCooler() {
  if (!m_inputError.empty()) return;
  const double tc = m_tCabinet[0];
  const double W = m_width;
  const double D = m_depth;
  const double H = m_height;
  const double f = m_topInsulatedFraction;
  const double side = m_sideThickness;
  const double h = H - m_bottomThickness;
  const double w = W - 2.0 * side;
  const double d = D - 2.0 * side;

  StoreInnerSize(0, h, w, d);
  SetFilmConductances();

  // Insulated part of the top.
  const double topDepth = f * D - side;
  // The insulated strip touches one long wall, so it loses one side thickness: 0.5 * 0.7 - 0.05 =
  // 0.30 m. Its edge length below counts three sides and leaves out the one facing the doors.
  m_areaTopInner = topDepth * w;
  m_qTop[0] = WallLoad(m_tRoom, tc, f * W * D, m_areaTopInner, m_topThickness, m_wallResistivity,
                       kEdge * (2.0 * topDepth + w));

  m_qFrontDoors[0] = (m_tRoom - tc) * SumEntries(m_entryUA, 0, m_nDoorEntries);
  m_qBackDoors[0] = 0.0;
  m_qHousing = 0.0;

  // Compressor compartment.
  const double a = m_dividingWallThickness + m_compHeight - m_bottomThickness;
  const double b = m_compWidth - side + m_dividingWallThickness2;
  m_areaCompWall = (b + a) * w;
  // Each thickness is weighted by the length of its own wall: with a 0.4, b 0.2, upright wall 0.04
  // and horizontal wall 0.07, the mean is (0.016 + 0.014) / 0.6 = 0.05.
  const double meanThickness =
      a + b != 0.0 ? (a * m_dividingWallThickness2 + b * m_dividingWallThickness) / (a + b) : 0.0;
  // Conductance (A_i / t2 + 0.27 d) / (r t_m / t2), written without dividing by t2.
  const double spread = m_areaCompWall + kEdge * d * m_dividingWallThickness2;
  // The -1 flags a compartment with no usable surface, which then gets zero conductance instead of
  // a division by zero.
  const double insulation = spread > 0.0 ? m_bottomResistivity * meanThickness / spread : -1.0;
  const double compUA = insulation >= 0.0
                            ? WallConductance((m_compHeight + m_compWidth) * W, m_hOuter,
                                              insulation, m_areaCompWall, m_hInner)
                            : 0.0;
  m_qCompCompartment[0] = (m_tCompressorSpace - tc) * compUA;

  // Bottom beside the compartment.
  const double db = W - side - m_compWidth - m_dividingWallThickness2;
  // Only one side wall is taken off because the compartment fills the other end; db equals w - b.
  m_areaBottomInner = db * d;
  m_qBottom[0] = WallLoad(m_tBelowBottom, tc, (W - m_compWidth) * D, m_areaBottomInner,
                          m_bottomThickness, m_bottomResistivity, kEdge * 2.0 * (db + d));

  // Front, back and both ends in one term.
  m_areaSidesInner = 2.0 * w * h + (2.0 * h - a) * d - 2.0 * b * a;
  // Front and back each lose a corner of b by a, and the end at the compartment is only h - a
  // high. The outer area drops the matching corners and end strip.
  m_qSides[0] =
      WallLoad(m_tRoom, tc, 2.0 * (W + D) * H - (2.0 * m_compWidth + D) * m_compHeight,
               m_areaSidesInner, side, m_wallResistivity, kEdge * ((h - a) + 2.0 * (db + d) + h));

  m_qSeparator[0] = 0.0;
  // The leak values are per 100 K, hence the 0.01: 20 K over 2 m at 8 gives 3.2 W.
  m_qGasket[0] = (m_tRoom - tc) * m_slidingDoorGasketLength * m_gasketLeak * 0.01;
  m_qThermalBreak[0] = (m_tRoom - tc) * m_thermalBreakLeak * m_slidingDoorFrameLength * 0.01;

  ComputeHeaterLoads(0);
  ClearGlassDoorHeaters();
  ComputeDefrost();
  ComputeChestDoorOpenings(CDoorOpening::kModeChest, 2.0);
  // Runs last, after the section's load terms have been set; false means there is no upper
  // section.
  ComputeTotals(false);
}
