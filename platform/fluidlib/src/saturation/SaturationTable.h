// The saturation line of a fluid's own equation, solved on a grid of temperatures when the
// fluid is loaded: interpolated, it starts every later saturation calculation so close to
// the answer that one or two Newton steps finish it.
#pragma once

#include <vector>

namespace fluidlib {

class HelmholtzFluid;

struct SaturationNode {
  double T = 0, lnP = 0, Dl = 0, Dv = 0;  // K, ln(kPa), mol/L
};

class SaturationTable {
 public:
  SaturationTable() = default;
  // Nodes equally spaced in T, ascending.
  explicit SaturationTable(std::vector<SaturationNode> nodes);

  bool Covers(double T) const;
  bool CoversPressure(double p) const;
  SaturationNode AtTemperature(double T) const;  // only where Covers(T)
  SaturationNode AtPressure(double p) const;     // only where CoversPressure(p)

 private:
  SaturationNode Between(std::size_t i, double T) const;

  std::vector<SaturationNode> nodes_;
};

// Solves the saturation line of fluid from its triple point to near its critical point.
SaturationTable BuildSaturationTable(const HelmholtzFluid& fluid);

}  // namespace fluidlib
