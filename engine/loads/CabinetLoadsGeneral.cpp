// Upright, roll-in, back bar, worktop and base cabinets (types 1, 2, 3, 4, 6 and 7).
#include "core/CabinetTypes.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/loads/CabinetLoadsConstants.h"
#include "engine/loads/CabinetLoadsWall.h"

namespace {
// Computes the loads of single-compartment cabinets, including a compressor compartment that may
// cut a step out of the insulated space. The inner size and films are set first, then each wall
// gets its outer area, inner area and edge length, reduced where the compartment takes its place.
// The walls facing the compartment are added as a load of their own. Shared steps then supply the
// heaters, defrost and door openings before the totals are summed.
constexpr double kEdge = kWallEdgeFactor;
}  // namespace

void CCabinetLoads::ComputeGeneral() {
  if (!m_inputError.empty()) return;
  const int type = m_cabinetType;
  const double tc = m_tCabinet[0];
  const double W = m_width;
  const double D = m_depth;
  const double H = m_height;
  const double h = H - m_topThickness - m_bottomThickness;
  const double w = W - 2.0 * m_sideThickness;
  // Relies on the entry count from DeriveDoorGeometry: with back doors there is no back wall
  // thickness to deduct.
  const double d = m_nBackEntries > 0 ? D : D - m_backThickness;
  const bool backDoors = m_hasBackDoors != 0;

  StoreInnerSize(0, h, w, d);
  SetFilmConductances();

  // Top.
  m_areaTopInner = d * w;
  // Upright cabinets have the compressor space above them, the other types room air.
  const double topOutside = IsUprightCabinet(type) ? m_tCompressorSpace : m_tRoom;
  m_qTop[0] = WallLoad(topOutside, tc, D * W, m_areaTopInner, m_topThickness, m_wallResistivity,
                       backDoors ? kEdge * 2.0 * d : kEdge * (2.0 * d + w));

  // Coil housing.
  m_qHousing = 0.0;
  if (type == CabinetType::uprightCoilHousing || type == CabinetType::rollInCoilHousing) {
    const double r = m_housingThickness * m_housingResistivity + kDoorFilmsResistance;
    if (r > 0.0) m_qHousing = m_housingArea / r * (m_tCompressorSpace - tc);
  }

  ComputeDoorLeaks(0);

  // Compressor compartment cutting into the cabinet.
  const bool inside = m_hasCompCompartment != 0 && type != CabinetType::backBar;
  double a = 0.0, b = 0.0, db = 0.0, hp = h;
  if (inside) {
    // Height of the step above the inner floor: a 0.30 m compartment under a 0.04 m dividing wall,
    // with a 0.05 m bottom, gives 0.29 m.
    a = m_dividingWallThickness + m_compHeight - m_bottomThickness;
    if (type != CabinetType::baseModel) {
      // Here b is the inner depth lost to the step and db the depth that remains; without back
      // doors they add up to d. For the base model the compartment sits at one side, so b and db
      // split the inner width w instead.
      db = D - m_compWidth - m_dividingWallThickness2;
      b = m_compWidth - m_backThickness + m_dividingWallThickness2;
    } else {
      b = m_dividingWallThickness2 + m_compWidth - m_sideThickness;
      db = W - m_sideThickness - m_compWidth - m_dividingWallThickness2;
    }
    hp = h - a;
  }

  // Bottom.
  double bottomOuter = W * D, bottomInner = d * w;
  double bottomEdge = backDoors ? kEdge * 2.0 * d : kEdge * (2.0 * d + w);
  if (inside && type != CabinetType::baseModel) {
    bottomOuter = (D - m_compWidth) * W;
    bottomInner = db * w;
    bottomEdge = backDoors ? kEdge * 2.0 * db : kEdge * (2.0 * db + w);
  } else if (inside) {
    bottomOuter = (W - m_compWidth) * D;
    bottomInner = db * d;
    bottomEdge = kEdge * (2.0 * d + db);
  }
  m_areaBottomInner = bottomInner;
  m_qBottom[0] = WallLoad(m_tBelowBottom, tc, bottomOuter, bottomInner, m_bottomThickness,
                          m_bottomResistivity, bottomEdge);

  // Side walls, both together.
  double sideOuter = 2.0 * D * H, sideInner = 2.0 * d * h;
  double sideEdge = 2.0 * kEdge * (2.0 * d + h);
  if (inside) {
    if (type == CabinetType::worktop) {
      // The step runs the full width and so shows on both side walls; in the base model it takes
      // area from one side wall only.
      sideOuter -= 2.0 * m_compWidth * m_compHeight;
      sideInner -= 2.0 * b * a;
    } else if (type == CabinetType::baseModel) {
      sideOuter -= D * m_compHeight;
      sideInner -= a * d;
    }
    sideEdge =
        type == CabinetType::baseModel ? kEdge * (4.0 * d + hp + h) : 2.0 * kEdge * (hp + db + d);
  }
  m_areaSidesInner = sideInner;
  // backBar takes the mean of the two surroundings: 310 K and 298 K give 304 K.
  const double sideOutside =
      type == CabinetType::backBar ? (m_tCompressorSpace + m_tRoom) / 2.0 : m_tRoom;
  m_qSides[0] =
      WallLoad(sideOutside, tc, sideOuter, sideInner, m_sideThickness, m_wallResistivity, sideEdge);

  // Back wall.
  double backOuter = W * H, backInner = w * h;
  double backEdge = kEdge * (2.0 * w + 2.0 * h);
  if (inside) {
    if (type == CabinetType::worktop) {
      backOuter -= W * m_compHeight;
      backInner = hp * w;
    } else if (type == CabinetType::baseModel) {
      backOuter -= m_compWidth * m_compHeight;
      backInner -= b * a;
    }
    backEdge =
        type == CabinetType::baseModel ? kEdge * (hp + db + w + h) : kEdge * (2.0 * hp + 2.0 * w);
  }
  m_areaBackInner = backInner;
  m_qBack[0] =
      WallLoad(m_tRoom, tc, backOuter, backInner, m_backThickness, m_wallResistivity, backEdge);
  // The inner area stays stored while the load is dropped, since back doors are already counted by
  // ComputeDoorLeaks.
  if (m_backDoorType != DOOR_NONE) m_qBack[0] = 0.0;

  // Walls between the compressor compartment and the cabinet.
  m_qCompCompartment[0] = 0.0;
  m_areaCompWall = 0.0;
  if (inside) {
    // The step runs along the depth in the base model and along the width otherwise.
    const double x = type == CabinetType::baseModel ? d : w;
    const double X = type == CabinetType::baseModel ? D : W;
    m_areaCompWall = (b + a) * x;
    const double outer = (m_compHeight + m_compWidth) * X;
    // Each face is weighted by its length: a = 0.3 with 0.04 m and b = 0.5 with 0.06 m give 0.042
    // / 0.8 = 0.0525 m. The test keeps a step of zero length from dividing by zero.
    const double meanThickness =
        a + b != 0.0 ? (a * m_dividingWallThickness2 + b * m_dividingWallThickness) / (a + b) : 0.0;
    const double ua = WallConductance(
        outer, m_hOuter,
        InsulationResistance(m_areaCompWall, meanThickness, m_bottomResistivity, 0.0),
        m_areaCompWall, m_hInner);
    m_qCompCompartment[0] = (m_tCompressorSpace - tc) * ua;
  }

  m_qSeparator[0] = 0.0;

  ComputeHeaterLoads(0);
  ComputeDefrost();
  ComputeUprightDoorOpenings(CDoorOpening::kModeUpright, false);
  // Must follow the steps above, whose results it sums.
  ComputeTotals(false);

  m_solverAreaTop = m_areaTopInner;
  m_solverAreaBack = m_areaBackInner;
  m_solverAreaSides = m_areaSidesInner;
}
