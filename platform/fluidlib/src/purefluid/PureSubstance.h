// A pure fluid behind the library's routines.
#pragma once

#include <memory>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

// Implements Substance for one component. The composition arguments are there for the shared
// interface: they are checked where an Error can be returned, but do not influence the results.
class PureSubstance final : public Substance {
 public:
  explicit PureSubstance(std::shared_ptr<const HelmholtzFluid> fluid);

  int ComponentCount() const override { return 1; }
  // Ignores the composition altogether, without even the check for a finite number, as there is no
  // Error to return.
  double MolarMass(const Composition&) const override { return fluid_->MolarMass(); }

  Error SaturationAtT(double T, const Composition& z, int kph, SaturationState& out) const override;
  Error SaturationAtP(double p, const Composition& z, int kph, SaturationState& out) const override;

  Error FlashTP(double T, double p, const Composition& z, FlashState& out) const override;
  Error FlashTD(double T, double D, const Composition& z, FlashState& out) const override;
  Error FlashPD(double p, double D, const Composition& z, FlashState& out) const override;
  Error FlashPH(double p, double h, const Composition& z, FlashState& out) const override;
  Error FlashPS(double p, double s, const Composition& z, FlashState& out) const override;

  Error DensityTP(double T, double p, const Composition& z, int kph, double& D) const override;
  Error Critical(const Composition& z, double& Tc, double& pc, double& Dc) const override;
  Error Transport(double T, double D, const Composition& z, double& eta,
                  double& tcx) const override;

 private:
  // Shared ownership keeps the fluid alive as long as this object; the methods read it through a
  // const pointer and must never find it null.
  std::shared_ptr<const HelmholtzFluid> fluid_;
};

}  // namespace fluidlib
