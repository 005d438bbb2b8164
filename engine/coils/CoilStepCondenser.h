// Condenser coil step of a cycle-solver pass: splits the coil into subcooling, two-phase and
// desuperheating zones by effectiveness-NTU and moves the condensing temperature so that the
// coil's heat matches the refrigerant's enthalpy change. Heats kJ/h, capacity rates kJ/(h K),
// U W/(m2 K), areas m2, airflow L/s, temperatures K.
#pragma once

#include "engine/coils/CoilStepStatePoint.h"
#include "engine/coils/CondenserModelBase.h"

class CCycleDoc;

// The coil codes of the condensers. A tube-and-fin coil's code is its loop's first code plus its
// CondenserFinType; the lower loop's microchannel coil has one code.
namespace CondenserCoilCode {
enum : int {
  none = 0,  // a static or hot-wall condenser of the lower loop
  lowerTubeFin = 1,
  lowerMicrochannel = 7,
  upperTubeFin = 8,  // the upper loop's, whatever its configuration
};
}  // namespace CondenserCoilCode

// The coil code of the loop's condenser.
int SelectCondenserCoilCode(const CCycleDoc& doc, int loop);

// Whether the solver runs a coil step for the code: not for none, nor for the lower loop's
// louvered fin.
bool HasCondenserCoilStep(int code);

// What the set-up loads for a coil code: the solver's coil inputs.
struct CondenserCoilSetUp {
  int loop = 0;
  double dpDesuperheat = 0;  // full-area zone drops, kPa
  double dpTwoPhase = 0;
  double dpSubcool = 0;
  double uDesuperheat = 0;  // zone coefficients
  double uTwoPhase = 0;
  double uSubcool = 0;
  double area = 0;
  double airflow = 0;
  double fanHeat = 0;      // fan power / fan efficiency, W
  double airInK = 0;       // entering air
  double subcoolingK = 0;  // set subcooling at the condenser exit
};

// Loads the coil of `code` from the last ratings of the lower and upper condenser models
// (CCondenserModel::m_rating, CCondenserModelFF::m_rating) and the document. A fan efficiency
// of 0 counts as 1, so that the fan heat stays finite.
CondenserCoilSetUp SetUpCondenserCoil(int code, const CondenserRating& lower,
                                      const CondenserRating& upper, const CCycleDoc& doc);

// The solver's pass values that the step reads.
struct CondenserCoilPass {
  double pDischarge = 0;  // kPa
  double massFlow = 0;    // kmol/h
  double hCondInlet = 0;  // J/mol
  CoilStatePoint state2;  // condenser inlet
  // Area fractions of the previous pass.
  double fracDesuperheat = 0;
  double fracTwoPhase = 0;
  double fracSubcool = 0;
};

struct CondenserCoilResult {
  CoilStatePoint state3;  // saturated vapour after the desuperheating zone
  CoilStatePoint state4;  // saturated liquid
  CoilStatePoint state5;  // subcooled liquid at the exit
  double cpLiquid = 0;    // cp of state 5, J/(mol K)
  double airCapacity = 0;
  double fracDesuperheat = 0;
  double fracTwoPhase = 0;
  double fracSubcool = 0;
  double qDesuperheat = 0;
  double qTwoPhase = 0;
  double qSubcool = 0;
  double heat = 0;
  double uMean = 0;  // fraction-weighted U x 3.6
  double tCondNew = 0;
  double airIn = 0;
  double airAfterSubcool = 0;
  double airAfterTwoPhase = 0;
  double airOut = 0;
  double airInC = 0;
  double airOutC = 0;
};

// Returns 0; COIL_COND_ZERO_ELEMENT when the coil has no area, airflow, U-value or refrigerant
// flow; COIL_PROPERTY_ERROR when a state call failed. On failure `out` is not complete.
int CondenserCoilModel(const CondenserCoilSetUp& coil, const CondenserCoilPass& pass,
                       CondenserCoilResult& out);
