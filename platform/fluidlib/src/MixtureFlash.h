// Flashes of a mixture at a fixed overall composition: the phase split and the full state
// from T and p, T and D, p and D, p and h, p and s.
#pragma once

#include "MixtureModel.h"
#include "MixtureSaturation.h"
#include "Substance.h"

namespace fluidlib {

class MixtureFlash {
 public:
  explicit MixtureFlash(const MixtureModel& model) : model_(model) {}

  Error TP(double T, double p, const Composition& z, FlashState& out) const;
  Error TD(double T, double D, const Composition& z, FlashState& out) const;
  Error PD(double p, double D, const Composition& z, FlashState& out) const;
  Error PH(double p, double h, const Composition& z, FlashState& out) const;
  Error PS(double p, double s, const Composition& z, FlashState& out) const;

  // Bubble (kph 1) or dew (kph 2) point; the last boundaries found start the next search.
  Error SaturationAtT(double T, const Composition& z, int kph, MixtureEquilibrium& out) const;
  Error SaturationAtP(double p, const Composition& z, int kph, MixtureEquilibrium& out) const;

 private:
  // The bubble and dew points at one temperature or pressure.
  struct Boundaries {
    bool found = false;  // false: no two-phase region there (supercritical)
    MixtureEquilibrium bubble, dew;
  };
  Error BoundariesAtT(double T, const Composition& z, Boundaries& out) const;
  Error BoundariesAtP(double p, const Composition& z, Boundaries& out) const;

  // Two-phase split at T and p inside the boundaries; K values start between them.
  Error Split(double T, double p, const Composition& z, const Boundaries& b, double position,
              FlashState& out) const;
  FlashState SinglePhase(double T, double D, const Composition& z, bool liquid) const;
  Error SinglePhaseTP(double T, double p, const Composition& z, const Boundaries& b,
                      FlashState& out) const;
  // T at fixed p on which the property (h or s) takes the value.
  Error PressureFlash(double p, double value, bool entropy, const Composition& z,
                      FlashState& out) const;

  const MixtureModel& model_;
  // Warm starts: the last boundaries found. The library's routines are not re-entrant.
  mutable MixtureEquilibrium lastBubble_, lastDew_;
  mutable Composition lastZ_{};
  mutable struct {
    bool valid = false;
    double p = 0;
    Composition z{};
    Boundaries b;
  } cacheP_;
};

}  // namespace fluidlib
