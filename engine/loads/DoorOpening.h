#pragma once

// Volumes and inner surfaces of the compartments whose doors open, and the share of the
// compartment air that one opening exchanges.
struct DoorOpeningCompartments {
  double volumeUpper = 0.0;          // m3
  double volumeLower = 0.0;          // m3, cabinet or lower compartment
  double surfaceUpper = 0.0;         // m2
  double surfaceLower = 0.0;         // m2
  double airExchangeFraction = 0.0;  // 0 to 1
};

// Loads that door openings add: exchanged room air (sensible, condensation, frost), convection
// onto the inner surfaces while a door stands open and the moisture that settles there.
// Works in inch-pound units inside and gives its results in W.
class CDoorOpening {
 public:
  enum Mode { kModeDualTemp = 1, kModeUpright = 4, kModeChest = 5 };

  // Per-pound enthalpy differences for room air (Ta, Wa) brought to a condensation state
  // (Tc, Wc) in a compartment at Ts.
  void ExchangeEnthalpies(double ta, double wa, double tc, double wc, double ts);
  void ComputeLoads(const DoorOpeningCompartments& compartments);

  // Written by ExchangeEnthalpies (Btu/lb).
  double m_psySensible = 0.0;
  double m_psySensibleCorrected = 0.0;
  double m_psyLatent = 0.0;
  double m_psyFrost = 0.0;

  // Inputs, set by the caller before ComputeLoads.
  double m_tRoomF = 0.0;
  double m_tUpperF = 0.0;
  double m_tLowerF = 0.0;
  double m_roomRH = 0.0;         // 0 to 1
  double m_openingsUpper = 0.0;  // per hour
  double m_openingsLower = 0.0;
  double m_openFractionUpper = 0.0;  // of the time one door stands open
  double m_openFractionLower = 0.0;
  int m_mode = kModeUpright;

  // Air-exchange loads (Btu/hr): condensation, sensible, condensation plus frost, second sensible.
  double m_exchangeUpper[4] = {};
  double m_exchangeLower[4] = {};
  double m_convUpper = 0.0;  // convection while open, Btu/hr
  double m_convLower = 0.0;
  double m_depositUpper = 0.0;  // moisture deposit while open, Btu/hr
  double m_depositLower = 0.0;

  // Results (W).
  double m_qSensUpper = 0.0;
  double m_qCondUpper = 0.0;
  double m_qSens2Upper = 0.0;
  double m_qCondFrostUpper = 0.0;
  double m_qSensLower = 0.0;
  double m_qSens2Lower = 0.0;
  double m_qCondLower = 0.0;
  double m_qCondFrostLower = 0.0;

 private:
  struct PerPound {
    double condensation = 0.0;
    double sensible = 0.0;
    double condensationFrost = 0.0;
    double secondSensible = 0.0;
  };
  PerPound CompartmentPerPound(double tRoom, double wRoom, double tComp, double wComp,
                               double wDirect, double w32);
};
