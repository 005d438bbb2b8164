/*
 * Sums the power terms used by the correlations and finds a fluid's coefficient set by name,
 * ignoring letter case, in a fixed table of pointers.
 */
#include "transport/TransportData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace fluidlib {

double SumPowers(const std::vector<PowerTerm>& terms, double x) {
  double sum = 0;
  for (const auto& [c, t] : terms) sum += c * std::pow(x, t);
  return sum;
}

const FluidTransport* FindFluidTransport(std::string_view fluidName) {
  // Only addresses are stored, and these are constant expressions, so the table does not depend on
  // the order in which the data objects are initialised.
  static constexpr std::array kAll{
      &kR134aTransport,   &kR152aTransport,     &kR125Transport,
      &kR1234yfTransport, &kR143aTransport,     &kR32Transport,
      &kPropaneTransport, &kIsobutaneTransport, &kCarbonDioxideTransport};
  const auto sameName = [&](const FluidTransport* data) {
    // The casts are needed because std::tolower is undefined for negative char values.
    return std::ranges::equal(data->name, fluidName, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto found = std::ranges::find_if(kAll, sameName);
  return found == kAll.end() ? nullptr : *found;
}

}  // namespace fluidlib
