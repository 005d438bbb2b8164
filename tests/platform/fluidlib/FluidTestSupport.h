// Fluid files for the tests: the library's own fluids/ folder in the source tree.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FluidFile.h"

namespace fluidlib::test {

// Every fluid file the library ships, by the base names the program uses.
inline const char* const kFluidFiles[] = {"R134a", "R152a", "propane", "isobutan", "CO2",
                                          "R125",  "R143a", "R32",     "R1234yf"};

inline void UseSourceFluidFolder() {
  static const bool set = [] {
    const auto folder = std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() /
                        "platform" / "fluidlib" / "fluids";
    return setenv("VEMO_FLUID_DIR", folder.c_str(), 1) == 0;
  }();
  (void)set;
}

inline std::shared_ptr<const HelmholtzFluid> LoadFluid(const std::string& name) {
  UseSourceFluidFolder();
  Error error;
  const auto file = FindFluidFile(name, error);
  if (error) return nullptr;
  return ReadFluidFile(file, error);
}

}  // namespace fluidlib::test
