// Flashes of a mixture at a fixed overall composition: the phase split and the full state
// from T and p, T and D, p and D, p and h, p and s.
#pragma once

#include <string>

#include "Substance.h"
#include "mixtures/MixtureBoundaryTable.h"
#include "mixtures/MixtureModel.h"
#include "mixtures/MixtureSaturation.h"
#include "mixtures/MixtureTwoPhaseNewton.h"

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
    // Only the dew point is known: at low pressure the bubble point may lie below the range
    // while the dew point does not, and a vapour state needs no bubble point.
    bool vapourSideOnly = false;
    MixtureEquilibrium bubble, dew;
  };
  // Bubble or dew point at T (atT) or p, from the kept boundaries and history when they
  // serve, else searched for.
  Error Saturation(bool atT, double value, const Composition& z, int kph,
                   MixtureEquilibrium& out) const;
  Error BoundariesAtT(double T, const Composition& z, Boundaries& out) const;
  Error BelowRange(double p) const;
  Error NoConvergence(const std::string& what) const;
  // A feed whose boundaries coincide (a pure limit): two-phase states by the lever rule
  // between the saturated liquid and vapour, vapour fraction q.
  FlashState Lever(const Boundaries& b, const Composition& z, double q) const;
  Error Stable(const Boundaries& b, const Composition& z, const FlashState& s) const;
  Error BoundariesAtP(double p, const Composition& z, Boundaries& out) const;
  Error FindBoundaries(bool atT, double value, const Composition& z, Boundaries& out) const;

  // Where the last split of a search converged, to start the next one from.
  // The last two, so that ln K can be extrapolated along T at fixed p or along ln p at
  // fixed T.
  struct SplitStart {
    bool valid = false, hasPrevious = false;
    Composition lnK{}, previousLnK{};
    double Dl = 0, Dv = 0, T = 0, p = 0, previousT = 0, previousP = 0;
    Composition Extrapolated(double T, double p, const Boundaries& b, const Composition& z) const;
    void Record(const Composition& lnK, double Dl, double Dv, double T, double p);
  };
  // Two-phase split at T and p inside the boundaries; K values start between them at the
  // position given (0 bubble, 1 dew), or where start says.
  Error Split(double T, double p, const Composition& z, const Boundaries& b, double position,
              FlashState& out, SplitStart* start = nullptr) const;
  // ln K of component i between the bubble (0) and dew (1) points' incipient phases.
  static double InterpolatedLnK(const Boundaries& b, const Composition& z, int i, double position);
  FlashState OnePhase(double T, double D, const Composition& z, bool liquid) const;
  Error SinglePhaseTP(double T, double p, const Composition& z, const Boundaries& b,
                      FlashState& out) const;
  // A two-phase state at p with the property's value estimated from the feed's boundary
  // lines (the boundaries at p interpolated, the split placed between them by the value);
  // false where the lines do not reach p or the value lies outside or near their ends.
  bool TwoPhaseStartFromTable(double p, double value, bool entropy, const Composition& z,
                              TwoPhasePoint& start) const;
  // T at fixed p on which the property (h or s) takes the value.
  Error PressureFlash(double p, double value, bool entropy, const Composition& z,
                      FlashState& out) const;

  const MixtureModel& model_;
  // Warm starts and the boundaries last found at one pressure and at one temperature, with
  // the last two-phase state at that pressure. The library's routines are not re-entrant.
  struct Cache {
    bool valid = false;
    double key = 0;  // p or T
    Composition z{};
    Boundaries b;
    // The last two-phase state: T, h and s at this key, and where it lay between the
    // boundaries (0 bubble, 1 dew), which carries over to the next key of the same z.
    SplitStart split;
    double splitT = 0, splitH = 0, splitS = 0, splitSlopeH = 0, splitSlopeS = 0;
    double placeT = -1, placeH = 0, placeS = 0;
    // The boundaries at the key the split start was carried from.
    bool carried = false;
    Boundaries carriedFrom;
    bool Holds(double k, const Composition& c) const { return valid && key == k && z == c; }
    void Store(double k, const Composition& c, const Boundaries& boundaries) {
      const bool carry = valid && z == c;
      Cache next;
      if (carry) {
        next.split = split;
        next.placeT = placeT;
        next.placeH = placeH;
        next.placeS = placeS;
        next.splitSlopeH = splitSlopeH;
        next.splitSlopeS = splitSlopeS;
        next.carried = true;
        next.carriedFrom = b;
      }
      *this = next;
      valid = true;
      key = k;
      z = c;
      b = boundaries;
    }
  };
  mutable Cache atP_, atT_;
  // The last three bubble points and the last three dew points found, of one feed.
  struct History {
    bool valid = false, hasPrevious = false, hasOlder = false;
    Composition z{};
    MixtureEquilibrium last, previous, older;
    MixtureEquilibrium StartAt(double T, double p) const;
    void Record(const Composition& feed, const MixtureEquilibrium& found);
  };
  History& HistoryOf(int kph) const;
  mutable History bubbles_, dews_;
  // The last two two-phase states of one feed that a pressure flash found, to start the next
  // at another pressure from.
  struct TwoPhaseHistory {
    bool valid = false, hasPrevious = false;
    Composition z{};
    TwoPhasePoint last, previous;
    // Along ln p through the last two (or at the last one); false without a state of feed.
    bool StartAt(double p, const Composition& feed, TwoPhasePoint& start) const;
    void Record(const Composition& feed, const TwoPhasePoint& found);
  };
  mutable TwoPhaseHistory twoPhase_;
  // The boundary lines of the last feed flashed.
  mutable MixtureBoundaryTable table_;
};

}  // namespace fluidlib
