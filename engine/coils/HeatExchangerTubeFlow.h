// Refrigerant flow in the coil tubes: single-phase friction and heat transfer, the two-phase
// friction multiplier, bend losses and the overall conductance per tube length.
#pragma once

struct TubeFlowFactors {
  double friction = 0;  // Darcy friction factor
  double nusselt = 0;
};

// Laminar below Re 2000 (64/Re, Nu 3.66), else Blasius-type friction and Dittus-Boelter.
TubeFlowFactors SinglePhaseTubeFlow(double re, double pr);

// Base of the Martinelli parameter, (rhoV/rhoL)^0.5 (muL/muV)^0.1.
double MartinelliBase(double rhoV, double rhoL, double muL, double muV);

// Two-phase gradient from the liquid-alone gradient at quality x: phi2 = 1 + 5/X + 1/X^2 with
// X = ((1-x)/x)^0.9 base. At x = 1 there is no liquid and the gradient is 0.
double TwoPhaseGradient(double liquidGradient, double x, double martinelliBase);

// Pressure loss of one return bend, from the vapour Reynolds number, the inside diameter (m)
// and the two-phase gradient.
double BendLoss(double reVapour, double diameterM, double twoPhaseGradient);

// Overall coefficient per air-side area from three conductances per tube length (wall,
// refrigerant film, air side) and the air-side area per length. A film conductance of 0 gives 0.
double OverallCoefficient(double wallPerLength, double filmPerLength, double airPerLength,
                          double areaPerLength);

// Single-phase refrigerant in a tube, inch-pound units: mass flux lb/(h ft2), diameter ft,
// density lb/ft3, viscosity lb/(ft h), conductivity Btu/(h ft F).
struct SinglePhaseInTube {
  double reynolds = 0;
  double coefficient = 0;    // film coefficient, Btu/(h ft2 F)
  double gradientPsiFt = 0;  // friction pressure gradient, psi/ft
};

SinglePhaseInTube SinglePhaseFlow(double massFlux, double diameter, double density,
                                  double viscosity, double conductivity, double prandtl);
