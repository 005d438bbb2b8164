// The mixture file (HMX.BNC): binary reducing parameters and departure functions of the
// multi-fluid model, in the library's own text format (README-mixtures.md).
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "Substance.h"
#include "mixtures/MixtureDeparture.h"

namespace fluidlib {

struct BinaryPair {
  std::string fluid1, fluid2;  // as the fluid files name them
  double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1;
  double F = 0;
  std::string departure;  // empty for none
};

struct MixtureParameters {
  std::vector<BinaryPair> pairs;
  std::vector<MixtureDeparture> departures;
};

Error ReadMixtureFile(const std::filesystem::path& file, MixtureParameters& out);

// The same from a stream; fileName names the file in messages.
Error ParseMixtureFile(std::istream& in, const std::string& fileName, MixtureParameters& out);

}  // namespace fluidlib
