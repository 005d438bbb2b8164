// Liquid line, suction-line interchanger, expansion and suction gas; the cold-wall
// conductances; keeping the two loops' results apart.
#include <algorithm>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/cycle/CycleSolver.h"
#include "properties/RefrigState.h"

// Returns the enthalpy the interchanger moves per unit of mass. The condenser outlet point,
// m_massFlow and m_cpLiquid must be set beforehand, as must the temperature of the suction point,
// which serves as a starting guess.
double CCycleSolver::CycleStatePoints(double effectiveness, double pLiquid, double hLiquid,
                                      double pEvapOut, double hEvapOut) {
  const CCycleDoc& doc = *m_pDoc;
  // State 6 is state 5 at the given pressure and enthalpy.
  m_T[SP_LIQUID_LINE] = m_T[SP_COND_OUTLET];
  m_s[SP_LIQUID_LINE] = m_s[SP_COND_OUTLET];
  m_rho[SP_LIQUID_LINE] = m_rho[SP_COND_OUTLET];
  m_x[SP_LIQUID_LINE] = m_x[SP_COND_OUTLET];
  m_P[SP_LIQUID_LINE] = pLiquid;
  m_h[SP_LIQUID_LINE] = hLiquid;
  m_h[SP_EVAP_OUTLET] = hEvapOut;

  // Suction vapour heated up to the liquid temperature: the most the interchanger can give.
  const double hHot = StateTP(m_T[SP_LIQUID_LINE], pEvapOut).h;
  // With hHot 430, hEvapOut 390, a flow of 2 and an effectiveness of 0.5, the maximum duty is 80,
  // the actual duty 40 and dh 20.
  m_hxDutyMax = (hHot - hEvapOut) * m_massFlow;
  m_hxDuty = m_hxDutyMax * effectiveness;
  double dh = (hHot - hEvapOut) * effectiveness;
  if (doc.m_ihxSpecifyInlet2) {
    // A specified inlet temperature replaces the effectiveness result. It is capped at the liquid
    // temperature, since the suction gas cannot be heated above the stream that warms it.
    const double tInlet = std::min(doc.m_ihxShellInletTempK, m_T[SP_LIQUID_LINE]);
    dh = StateTP(tInlet, pEvapOut).h - hEvapOut;
    m_hxDuty = dh * m_massFlow;
  }

  const double hLiquidOut = hLiquid - dh;
  // The liquid gives up the same dh that the suction gas gains below, which keeps the exchange
  // balanced. The temperature passed in is an estimate from the liquid's specific heat.
  RefrigStateValues liquid =
      State(STATE_PH_ALT, m_T[SP_LIQUID_LINE] - dh / m_cpLiquid, pLiquid, 0, hLiquidOut, 0);
  // Put the known pressure and enthalpy back, so that the stored point holds exactly these and not
  // what the call left in the slots.
  liquid.P = pLiquid;
  liquid.h = hLiquidOut;
  Store(SP_IHX_LIQUID_OUT, liquid);
  // Expansion is taken at constant enthalpy.
  m_h[SP_EVAP_INLET] = m_h[SP_IHX_LIQUID_OUT];

  RefrigStateValues suction =
      State(STATE_PH, m_T[SP_SUCTION_AFTER_IHX], pEvapOut, 0, hEvapOut + dh, 0);
  suction.P = pEvapOut;
  suction.h = hEvapOut + dh;
  Store(SP_SUCTION_AFTER_IHX, suction);
  return dh;
}

// Sums area over resistance for each face that carries a cold wall; a face left at zero area adds
// nothing. Each area is capped at the cabinet's own, so oversized input cannot enlarge the wall.
void CCycleSolver::ComputeWallHeatTerms() {
  const CCycleDoc& doc = *m_pDoc;
  const CAnalysisApp& app = *m_pApp;
  // Air-film resistances (m2 K/W) outside and inside.
  const double rOut = doc.m_exteriorThicknessM / doc.m_exteriorConductivitySi + 0.14685666666666666;
  const double rIn = doc.m_innerThicknessM / doc.m_innerConductivitySi + 0.176228;
  const double rTop = doc.m_cabTopThicknessM * doc.m_wallResistivitySi;
  const double rSide = doc.m_cabSideThicknessM * doc.m_wallResistivitySi;
  const double rBack = doc.m_cabBackThicknessM * doc.m_wallResistivitySi;

  double aTop = 0, aSide = 0, aBack = 0, aFront = 0;
  if (doc.m_nCabinetType == CabinetType::uprightInteriorCoil && app.m_evapArrangementType2 == 1) {
    aTop = std::min(doc.m_type2TopAreaM2, m_areaTop);
    aSide = std::min(doc.m_type2SideAreaM2, m_areaSides);
    aBack = std::min(doc.m_type2BackAreaM2, m_areaBack);
  } else if (doc.m_nCabinetType == CabinetType::milkCooler && app.m_evapArrangementMilk == 1) {
    if (app.m_milkWallSide == 0) {
      aSide = std::min(doc.m_milkSideAreaM2, m_areaSides);
      aFront = std::min(doc.m_milkFrontAreaM2, 2.0 * m_areaFront);
    } else {
      aSide = std::min(doc.m_milkSideAreaM2, m_areaSides + m_areaBack);
      aFront = std::min(doc.m_milkFrontAreaM2, m_areaFront);
    }
  } else {
    // Clear both terms, or values from an earlier arrangement would remain in use.
    m_coldWallUA = 0.0;
    m_coldWallUACab = 0.0;
    return;
  }
  // For a top of 0.5 m2 with rTop 2.0 and rOut 0.147, the term is 0.5 / 2.147 = 0.233. The second
  // sum adds rIn to the path, and with 0.176 the same face gives 0.215.
  m_coldWallUA = aTop / (rTop + rOut) + aSide / (rSide + rOut) + aBack / (rBack + rOut) +
                 aFront / (rBack + rOut);
  m_coldWallUACab = aTop / (rTop + rOut + rIn) + aSide / (rSide + rOut + rIn) +
                    aBack / (rBack + rOut + rIn) + aFront / (rBack + rOut + rIn);
}

// Stage 0 must come first: it saves the state that any other stage brings back. Assigning through
// the base reference copies only the CycleLoopState part of the solver.
void CCycleSolver::PrepareCycleFF(int stage) {
  CycleLoopState& working = *this;
  if (stage == 0) {
    m_savedLower = working;
    m_dutyCycleSaved = m_dutyCycle;
    return;
  }
  // Keep the finished loop before the next line overwrites the working fields.
  m_upperLoop = working;
  working = m_savedLower;
  m_dutyCycle = m_dutyCycleSaved;
}
