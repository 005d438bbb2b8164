// A mixture behind the library's routines: the multi-fluid model with its flashes.
#pragma once

#include <memory>

#include "Substance.h"
#include "mixtures/MixtureFlash.h"
#include "mixtures/MixtureModel.h"

namespace fluidlib {

class MixtureSubstance final : public Substance {
 public:
  explicit MixtureSubstance(std::shared_ptr<const MixtureModel> model)
      : model_(std::move(model)), flash_(*model_) {}

  int ComponentCount() const override { return model_->Size(); }
  double MolarMass(const Composition& z) const override { return model_->MolarMass(z); }

  Error SaturationAtT(double T, const Composition& z, int kph, SaturationState& out) const override;
  Error SaturationAtP(double p, const Composition& z, int kph, SaturationState& out) const override;

  Error FlashTP(double T, double p, const Composition& z, FlashState& out) const override {
    return flash_.TP(T, p, z, out);
  }
  Error FlashTD(double T, double D, const Composition& z, FlashState& out) const override {
    return flash_.TD(T, D, z, out);
  }
  Error FlashPD(double p, double D, const Composition& z, FlashState& out) const override {
    return flash_.PD(p, D, z, out);
  }
  Error FlashPH(double p, double h, const Composition& z, FlashState& out) const override {
    return flash_.PH(p, h, z, out);
  }
  Error FlashPS(double p, double s, const Composition& z, FlashState& out) const override {
    return flash_.PS(p, s, z, out);
  }

  Error DensityTP(double T, double p, const Composition& z, int kph, double& D) const override;
  // An estimate: the pseudo-critical point of the reducing functions, Tc = Tr(z),
  // Dc = Dr(z), pc = p(Tc, Dc), not the true critical point of the mixture.
  Error Critical(const Composition& z, double& Tc, double& pc, double& Dc) const override;
  Error Transport(double T, double D, const Composition& z, double& eta,
                  double& tcx) const override;

 private:
  std::shared_ptr<const MixtureModel> model_;
  MixtureFlash flash_;
};

}  // namespace fluidlib
