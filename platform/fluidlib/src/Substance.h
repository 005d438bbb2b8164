// What the exported routines evaluate: the fluid or mixture that SETUPdll selected.
// Pure fluids and mixtures implement the same interface, so the routines only translate
// arguments. Units are the library's: K, kPa, mol/L, J/mol, J/(mol K), m/s.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fluidlib.h"

namespace fluidlib {

using Composition = std::array<double, FLUIDLIB_NCMAX>;

// A failed evaluation: a nonzero code and a message for the caller's error text.
struct Error {
  int code = 0;
  std::string message;
  explicit operator bool() const { return code != 0; }
};

struct SaturationState {
  double T = 0, p = 0, Dl = 0, Dv = 0;
  Composition x{}, y{};  // liquid and vapour compositions
};

// A full state. q follows the library convention: < 0 subcooled, > 1 superheated or
// supercritical, between 0 and 1 two-phase (molar vapour fraction).
struct FlashState {
  double T = 0, p = 0, D = 0, Dl = 0, Dv = 0, q = 0;
  double e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  Composition x{}, y{};
};

class Substance {
 public:
  virtual ~Substance() = default;

  virtual int ComponentCount() const = 0;
  virtual double MolarMass(const Composition& z) const = 0;  // g/mol

  // kph: 1 bubble point (liquid), 2 dew point (vapour).
  virtual Error SaturationAtT(double T, const Composition& z, int kph, SaturationState& out) const = 0;
  virtual Error SaturationAtP(double p, const Composition& z, int kph, SaturationState& out) const = 0;

  virtual Error FlashTP(double T, double p, const Composition& z, FlashState& out) const = 0;
  virtual Error FlashTD(double T, double D, const Composition& z, FlashState& out) const = 0;
  virtual Error FlashPD(double p, double D, const Composition& z, FlashState& out) const = 0;
  virtual Error FlashPH(double p, double h, const Composition& z, FlashState& out) const = 0;
  virtual Error FlashPS(double p, double s, const Composition& z, FlashState& out) const = 0;

  // Single-phase density at T and p; kph 1 liquid root, 2 vapour root.
  virtual Error DensityTP(double T, double p, const Composition& z, int kph, double& D) const = 0;
  virtual Error Critical(const Composition& z, double& Tc, double& pc, double& Dc) const = 0;

  // Viscosity in uPa s, thermal conductivity in W/(m K), of a single-phase state.
  virtual Error Transport(double T, double D, const Composition& z, double& eta, double& tcx) const = 0;
};

}  // namespace fluidlib
