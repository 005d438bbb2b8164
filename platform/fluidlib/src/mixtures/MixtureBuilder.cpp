/*
 * Matches each pair of components with its entry in the mixture file, turns the entry to the
 * components' order, and passes the result to the model as n by n arrays filled only where i < j.
 * A departure function shared by several pairs is stored once and referred to by index. A failure
 * returns null and sets error; success leaves error as it was, so a caller that tests it must pass
 * it in clear.
 */
#include "mixtures/MixtureBuilder.h"

#include <algorithm>
#include <cctype>

#include "ErrorCodes.h"

namespace fluidlib {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  // The four-iterator form makes names of different length unequal, and unsigned char keeps bytes
  // above 127 valid for tolower.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char l, unsigned char r) {
    return std::tolower(l) == std::tolower(r);
  });
}

}  // namespace

std::shared_ptr<const MixtureModel> BuildMixtureModel(
    std::vector<std::shared_ptr<const HelmholtzFluid>> components,
    const MixtureParameters& parameters, Error& error) {
  const int n = static_cast<int>(components.size());
  if (n < 2 || n > FLUIDLIB_NCMAX) {
    error = {kBadArgument,
             "a mixture needs 2 to " + std::to_string(FLUIDLIB_NCMAX) + " components"};
    return nullptr;
  }
  std::vector<double> Tc, vc;
  for (const auto& c : components) {
    Tc.push_back(c->ReducingTemperature());
    vc.push_back(1 / c->ReducingDensity());
  }
  std::vector<ReducingParameters> reducing(n * n);
  std::vector<PairDeparture> pairs(n * n);
  std::vector<MixtureDeparture> departures;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const std::string& a = components[i]->Name();
      const std::string& b = components[j]->Name();
      if (SameName(a, b)) {
        error = {kBadArgument, a + " is named twice in the mixture"};
        return nullptr;
      }
      const auto found = std::find_if(
          parameters.pairs.begin(), parameters.pairs.end(), [&](const BinaryPair& pair) {
            return (SameName(pair.fluid1, a) && SameName(pair.fluid2, b)) ||
                   (SameName(pair.fluid1, b) && SameName(pair.fluid2, a));
          });
      if (found == parameters.pairs.end()) {
        error = {kBadFluidFile,
                 "the mixture file has no interaction parameters for the pair " + a + "/" + b};
        return nullptr;
      }
      // beta belongs to the pair's order: swapping the components inverts it.
      const bool swapped = !SameName(found->fluid1, a);
      reducing[i * n + j] = {swapped ? 1 / found->betaT : found->betaT, found->gammaT,
                             swapped ? 1 / found->betaV : found->betaV, found->gammaV};
      // Such a pair keeps its default entry, and its function is not looked up, so a name the file
      // lacks is no error when F is zero.
      if (found->departure.empty() || found->F == 0) continue;
      const auto function =
          std::find_if(parameters.departures.begin(), parameters.departures.end(),
                       [&](const MixtureDeparture& d) { return d.Name() == found->departure; });
      if (function == parameters.departures.end()) {
        error = {kBadFluidFile, "the mixture file lacks the departure function " +
                                    found->departure + " of the pair " + a + "/" + b};
        return nullptr;
      }
      const auto used =
          std::find_if(departures.begin(), departures.end(),
                       [&](const MixtureDeparture& d) { return d.Name() == function->Name(); });
      // Taken before push_back, which may invalidate the iterator. For a function not yet stored
      // this is the old size, exactly the place push_back then fills.
      int index = static_cast<int>(used - departures.begin());
      if (used == departures.end()) departures.push_back(*function);
      pairs[i * n + j] = {found->F, index};
    }
  return std::make_shared<const MixtureModel>(
      std::move(components), MixtureReducing(std::move(Tc), std::move(vc), reducing),
      std::move(pairs), std::move(departures));
}

}  // namespace fluidlib
