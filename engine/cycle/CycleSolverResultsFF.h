// The upper loop's results of a dual-loop run.
#pragma once

#include "engine/cycle/CycleSolverLoopState.h"

struct CycleLoopResultsFF {
  // The upper loop's working fields as it converged. Its coil models' areas are not among them:
  // the loop writes those below itself, and m_upperLoop's stay the lower loop's.
  CycleLoopState m_upperLoop;
  double m_condAreaModelFF = 0;
  double m_evapAreaModel1 = 0;
};
