// Every state of a wide grid of temperature and pressure, liquid, two-phase, vapour and
// supercritical, comes back from the enthalpy and entropy flashes at its own temperature.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"

namespace fluidlib {
namespace {

using test::Blend;

TEST(MixtureSweep, PressureFlashesReturnTheTemperatureFlashState) {
  const Blend blends[] = {
      {"R-404A", {"R125", "R134a", "R143a"}, test::kR404A},
      {"R-507A", {"R125", "R143a"}, test::kR507A},
      {"R32/R134a, wide glide", {"R32", "R134a"}, {0.3, 0.7}},
  };
  for (const Blend& blend : blends) {
    const auto mixture = test::LoadMixture(blend.fluids);
    ASSERT_TRUE(mixture) << blend.name;
    for (double T = 200; T <= 400; T += 7.3) {
      for (double p = 50; p <= 6000; p *= 1.37) {
        SCOPED_TRACE(std::string(blend.name) + " at " + std::to_string(T) + " K, " +
                     std::to_string(p) + " kPa");
        FlashState tp, ph, ps;
        ASSERT_FALSE(mixture->FlashTP(T, p, blend.z, tp));
        ASSERT_FALSE(mixture->FlashPH(p, tp.h, blend.z, ph));
        ASSERT_FALSE(mixture->FlashPS(p, tp.s, blend.z, ps));
        EXPECT_NEAR(ph.T, T, 1e-5);
        EXPECT_NEAR(ps.T, T, 1e-5);
        EXPECT_EQ(ph.q > 0 && ph.q<1, tp.q> 0 && tp.q < 1);
      }
    }
  }
}

}  // namespace
}  // namespace fluidlib
