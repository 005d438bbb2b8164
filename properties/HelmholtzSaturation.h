// The saturation line of the own equation of state at a pressure: the bubble and dew states
// that the saturation kinds return, and from which the two-phase states and the phase of every
// flash are taken, so that all of them agree.
#pragma once

struct HelmholtzSaturatedPhase {
  double T = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0;
};

struct HelmholtzSaturation {
  double P = 0;
  HelmholtzSaturatedPhase liquid;  // bubble state
  HelmholtzSaturatedPhase vapour;  // dew state
};

// The saturation at P (kPa) of the selected fluid: temperatures from the pressure ancillaries,
// densities from the equation at that temperature and pressure, and the properties there.
// Throws HelmholtzFailure at or above the critical pressure. The states of the last few
// pressures are kept until the next fluid selection: the solver asks at few pressures often.
HelmholtzSaturation HelmholtzSaturationAt(double P);

// The states kept, in a ring.
struct HelmholtzSaturationMemory {
  static constexpr int kSize = 8;
  HelmholtzSaturation kept[kSize];
  int count = 0;
  int next = 0;
};
