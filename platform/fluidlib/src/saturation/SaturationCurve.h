// A pure fluid's saturation curve as piecewise Chebyshev expansions in T of the vapour
// pressure and the two saturated densities (superancillary functions), fitted to its
// equation of state so closely that they stand for it; each file is checked against the
// equation when it is loaded.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

class ChebyshevPieces {
 public:
  struct Piece {
    double Tmin, Tmax;
    std::vector<double> c;
  };
  void Add(Piece piece) { pieces_.push_back(std::move(piece)); }
  bool Contiguous() const;
  double Tmin() const { return pieces_.front().Tmin; }
  double Tmax() const { return pieces_.back().Tmax; }
  bool Empty() const { return pieces_.empty(); }
  std::size_t Size() const { return pieces_.size(); }
  const Piece& operator[](std::size_t i) const { return pieces_[i]; }
  std::size_t Find(double T) const;  // T within [Tmin, Tmax]
  // The same, tried first in piece hint (the expansions of one curve usually share pieces).
  std::size_t Find(double T, std::size_t hint) const {
    return hint < pieces_.size() && T >= pieces_[hint].Tmin &&
                   (T < pieces_[hint].Tmax || hint + 1 == pieces_.size())
               ? hint
               : Find(T);
  }
  double Value(double T) const { return ValueIn(Find(T), T); }
  double ValueIn(std::size_t piece, double T) const;
  // The value and its derivative in T.
  double ValueIn(std::size_t piece, double T, double& dT) const;

 private:
  std::vector<Piece> pieces_;
};

struct SaturationPoint {
  double T = 0, p = 0, Dl = 0, Dv = 0;  // K, kPa, mol/L
};

class SaturationCurve {
 public:
  SaturationCurve(ChebyshevPieces pressure, ChebyshevPieces liquid, ChebyshevPieces vapour,
                  double Tupper);

  // Where the curve is used: from its lowest temperature to Tupper, below the critical point.
  bool Covers(double T) const { return T >= pressure_.Tmin() && T <= Tupper_; }
  bool CoversPressure(double p) const { return p >= pLow_ && p <= pHigh_; }
  // fluid: the equation the curve belongs to.
  SaturationPoint AtTemperature(const HelmholtzFluid& fluid, double T) const;
  SaturationPoint AtPressure(const HelmholtzFluid& fluid, double p) const;

  const ChebyshevPieces& Pressure() const { return pressure_; }
  const ChebyshevPieces& Liquid() const { return liquid_; }
  const ChebyshevPieces& Vapour() const { return vapour_; }
  // At the lowest pressures some expansions of p are less exact, relatively, than the vapour
  // density's: there the pressure is the equation's at the curve's vapour density.
  void UseVapourPressure(std::size_t piece) { vapourPressure_[piece] = true; }
  void Finish(const HelmholtzFluid& fluid);  // after the pieces' choices: the pressure range

 private:
  double PressureIn(const HelmholtzFluid& fluid, std::size_t piece, double T, double& dpdT) const;

  ChebyshevPieces pressure_, liquid_, vapour_;
  double Tupper_, pLow_ = 0, pHigh_ = 0;
  std::vector<char> vapourPressure_;
  std::vector<double> pieceLowPressure_;  // the pressure at each piece's Tmin
  // Each piece's ends (Tmin and the lower of Tmax and Tupper): ln p and dT / d ln p, for the
  // start of the search for T at a pressure.
  struct PieceEnds {
    double lnLow, lnHigh, slopeLow, slopeHigh;
  };
  std::vector<PieceEnds> ends_;
};

// Reads "<fluid>.sat" beside the fluid file, if there is one, and checks it against the
// fluid's equation; nullptr (and no error) without a file, an error if it does not fit.
std::unique_ptr<SaturationCurve> ReadSaturationCurve(const std::filesystem::path& fluidFile,
                                                     const HelmholtzFluid& fluid, Error& error);

// Gives a freshly read fluid (nothing else holds it yet) the curve of its file, if it has one.
void AttachSaturationCurve(const std::filesystem::path& fluidFile,
                           std::shared_ptr<const HelmholtzFluid>& fluid, Error& error);

}  // namespace fluidlib
