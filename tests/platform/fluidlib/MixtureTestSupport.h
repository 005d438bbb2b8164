// Mixtures for the tests, built from the source tree's fluid and mixture files.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "FluidTestSupport.h"
#include "mixtures/MixtureBuilder.h"
#include "mixtures/MixtureFactory.h"
#include "mixtures/MixtureFile.h"

namespace fluidlib::test {

inline std::unique_ptr<Substance> LoadMixture(std::initializer_list<std::string> names,
                                              Error& error) {
  std::vector<std::shared_ptr<const HelmholtzFluid>> components;
  for (const std::string& name : names) components.push_back(LoadFluid(name));
  return MakeMixture(std::move(components), FluidFolder() / "HMX.BNC", error);
}

// The model alone, for the searches that take one.
inline std::shared_ptr<const MixtureModel> LoadMixtureModel(std::initializer_list<std::string> names) {
  std::vector<std::shared_ptr<const HelmholtzFluid>> components;
  for (const std::string& name : names) components.push_back(LoadFluid(name));
  MixtureParameters parameters;
  Error error = ReadMixtureFile(FluidFolder() / "HMX.BNC", parameters);
  if (error) return nullptr;
  return BuildMixtureModel(std::move(components), parameters, error);
}

inline std::unique_ptr<Substance> LoadMixture(std::initializer_list<std::string> names) {
  Error error;
  return LoadMixture(names, error);
}

// A blend of named fluids at one composition, for tables of cases.
struct Blend {
  const char* name;
  std::initializer_list<std::string> fluids;
  Composition z;
  double Tc = 0;  // K, the published critical temperature of the blend, where known
};

// The built-in blends' mole fractions.
inline const Composition kR404A{0.35782, 0.03826, 0.60392};  // R125, R134a, R143a
inline const Composition kR507A{0.41184, 0.58816};           // R125, R143a
inline const Composition kR410A{0.69761, 0.30239};           // R32, R125
inline const Composition kR407C{0.38111, 0.17956, 0.43933};  // R32, R125, R134a

// The blends of the program's refrigerant list, with their critical temperatures from the
// pseudo-pure equations of state (E. W. Lemmon, Int. J. Thermophys. 24, 991-1006 (2003)).
inline const Blend kListBlends[] = {{"R404A", {"R125", "R134a", "R143a"}, kR404A, 345.27},
                                    {"R507A", {"R125", "R143a"}, kR507A, 343.765},
                                    {"R410A", {"R32", "R125"}, kR410A, 344.494},
                                    {"R407C", {"R32", "R125", "R134a"}, kR407C, 359.345}};

inline double PsigToKPa(double psig) {
  return (psig + 14.696) * 6.894757;
}

}  // namespace fluidlib::test
