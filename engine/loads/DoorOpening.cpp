/*
 * Works out the heat and moisture that door openings bring into two compartments. ComputeLoads
 * turns the temperatures into humidity ratios, has CompartmentPerPound pick the condensing,
 * freezing or dry case for each compartment, and scales the per-pound results by the air exchanged
 * per hour. It then adds convection and moisture deposit for the time the doors stand open, and
 * converts the sums to watts. ExchangeEnthalpies hands its results over in the m_psy members, so
 * they must be copied before its next call.
 */
#include "engine/loads/DoorOpening.h"

#include <initializer_list>

#include "engine/loads/DoorOpeningPsychrometrics.h"

namespace {
constexpr double kFreezingF = 32.0;
constexpr double kCubicFeetPerCubicMetre = 35.31466;
constexpr double kSquareFeetPerSquareMetre = 10.76391;
constexpr double kWattsPerBtuHour = 0.2929973630237328;
}  // namespace

void CDoorOpening::ExchangeEnthalpies(double ta, double wa, double tc, double wc, double ts) {
  const double dW = wa - wc;
  const double wMix = dW < 0.0 ? wc : wa;
  m_psySensible = (0.24 + 0.444 * wMix) * (ta - ts);
  // The correction vanishes when the condensation state is at the compartment temperature (tc ==
  // ts). With tc at 32 F and ts at 0 F it is dW x -32 x 0.444, which lowers the sensible part.
  m_psySensibleCorrected = m_psySensible + dW * (ts - tc) * 0.444;
  m_psyLatent = dW * (1061.0 + 0.444 * ts);
  m_psyFrost = dW * (158.9 - 0.488 * tc + 1061.0 + 0.444 * ts);
}

// wComp decides the case below freezing and serves the frozen compartment's second call;
// wDirect is the saturation ratio the single-call cases use, and above freezing it also decides
// whether room air condenses, so that the load does not jump where the test changes.
CDoorOpening::PerPound CDoorOpening::CompartmentPerPound(double tRoom, double wRoom, double tComp,
                                                         double wComp, double wDirect, double w32) {
  PerPound q;
  const bool aboveFreezing = tComp > kFreezingF;
  if (aboveFreezing && wRoom > wDirect) {
    ExchangeEnthalpies(tRoom, wRoom, tComp, wDirect, tComp);
    q.sensible = m_psySensible;
    q.condensation = q.condensationFrost = q.secondSensible = m_psyLatent;
  } else if (!aboveFreezing && wRoom > wComp) {
    // At or below freezing the first call condenses the vapour at 32 F and the second takes the
    // air to the compartment's own state for the frost figure. The second overwrites the m_psy
    // members, so the first results are copied before it.
    ExchangeEnthalpies(tRoom, wRoom, kFreezingF, w32, tComp);
    q.sensible = m_psySensibleCorrected;
    q.condensation = m_psyLatent;
    ExchangeEnthalpies(tRoom, wRoom, tComp, wComp, tComp);
    q.secondSensible = m_psySensibleCorrected;
    q.condensationFrost = m_psyFrost;
  } else {
    ExchangeEnthalpies(tRoom, wRoom, tComp, wDirect, tComp);
    q.sensible = m_psySensible;
  }
  return q;
}

void CDoorOpening::ComputeLoads(const DoorOpeningCompartments& compartments) {
  const double tr = m_tRoomF;
  const double wr = HumidityRatio(tr, m_roomRH);
  const double w32 = HumidityRatio(kFreezingF, 1.0);
  const double wu = HumidityRatio(m_tUpperF, 1.0);
  const double wl = HumidityRatio(m_tLowerF, 1.0);

  const PerPound upper = CompartmentPerPound(tr, wr, m_tUpperF, wu, wu, w32);
  const PerPound lower = CompartmentPerPound(tr, wr, m_tLowerF, wl, w32, w32);

  const double rankine = tr + 459.67;
  const double rho = SatVaporDensity(tr) + (rankine > 0.0 ? 492.0 / rankine * 0.0807 : 0.0);
  const double x = compartments.airExchangeFraction;
  const auto exchange = [&](double volumeM3, double openings, const PerPound& q, double* out) {
    // Pounds of air per hour: 100 ft3 at 0.075 lb/ft3 with 2 openings an hour and a share of 0.5
    // give 7.5. Times Btu/lb this is Btu/hr.
    const double perHour = volumeM3 * kCubicFeetPerCubicMetre * rho * openings * x;
    out[0] = perHour * q.condensation;
    out[1] = perHour * q.sensible;
    out[2] = perHour * q.condensationFrost;
    out[3] = perHour * q.secondSensible;
  };
  exchange(compartments.volumeUpper, m_openingsUpper, upper, m_exchangeUpper);
  exchange(compartments.volumeLower, m_openingsLower, lower, m_exchangeLower);

  const double areaUpper = compartments.surfaceUpper * kSquareFeetPerSquareMetre;
  const double areaLower = compartments.surfaceLower * kSquareFeetPerSquareMetre;
  m_convUpper = (tr - m_tUpperF) * areaUpper * m_openFractionUpper * 0.76;
  m_convLower = (tr - m_tLowerF) * areaLower * m_openFractionLower * 0.99;

  const double roomVapour = SatVaporDensity(tr) * m_roomRH;
  m_depositUpper =
      areaUpper * (roomVapour - SatVaporDensity(kFreezingF)) * m_openFractionUpper * 57510.8;
  m_depositLower =
      areaLower * (roomVapour - SatVaporDensity(m_tLowerF)) * m_openFractionLower * 74920.2;
  // A room drier than the reference density would make the deposit negative and cut the
  // condensation load; it counts as no deposit.
  if (m_depositUpper < 0.0) m_depositUpper = 0.0;
  if (m_depositLower < 0.0) m_depositLower = 0.0;

  if (m_mode == kModeChest) {
    // Clearing the upper results keeps values of an earlier call in another mode from lingering.
    m_qSensUpper = m_qCondUpper = m_qSens2Upper = m_qCondFrostUpper = 0.0;
    m_qSensLower = m_qSens2Lower = 0.45 * m_convLower;
    m_qCondLower = 0.45 * m_depositLower + 0.25 * m_exchangeLower[0];
    m_qCondFrostLower = 0.45 * m_depositLower + 0.25 * m_exchangeLower[2];
  } else {
    m_qSensUpper = m_exchangeUpper[1] + m_convUpper;
    m_qSens2Upper = m_exchangeUpper[3] + m_convUpper;
    m_qCondUpper = m_depositUpper + m_exchangeUpper[0];
    m_qCondFrostUpper = m_depositUpper + m_exchangeUpper[2];
    m_qSensLower = m_exchangeLower[1] + m_convLower;
    m_qSens2Lower = m_exchangeLower[3] + m_convLower;
    m_qCondLower = m_depositLower + m_exchangeLower[0];
    m_qCondFrostLower = m_depositLower + m_exchangeLower[2];
  }

  // Converting in place works because both branches above have just assigned all eight in Btu/hr.
  // The exchange, convection and deposit members stay in Btu/hr.
  for (double* q : {&m_qSensUpper, &m_qCondUpper, &m_qSens2Upper, &m_qCondFrostUpper, &m_qSensLower,
                    &m_qSens2Lower, &m_qCondLower, &m_qCondFrostLower}) {
    *q *= kWattsPerBtuHour;
  }
}
