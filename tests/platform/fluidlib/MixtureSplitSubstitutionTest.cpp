// The split of a feed by successive substitution: it settles on the feed's own tie line or
// says that it did not.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"
#include "mixtures/MixtureSplitSubstitution.h"

namespace fluidlib {
namespace {

// R-507A at 210 K lies next to its azeotropic composition, within a glide of mK, and at the
// same T and p a second tie line lies on the other side of it, with R125 the more volatile
// component (ln K about +0.0091 and -0.0094). Substitution started there stays there: the
// feed's vapour fraction on that line is about -20, so it is no split of the feed. From the
// ratios between the boundaries it settles on the feed's own line, the TP flash's state.
TEST(MixtureSplitSubstitution, RefusesATieLineOnTheOtherSideOfTheAzeotrope) {
  const test::Blend& r507a = test::kListBlends[1];
  const auto model = test::LoadMixtureModel(r507a.fluids);
  const auto mixture = test::LoadMixture(r507a.fluids);
  ASSERT_TRUE(model && mixture);
  const double T = 210;
  SaturationState bubble, dew;
  ASSERT_FALSE(mixture->SaturationAtT(T, r507a.z, 1, bubble));
  ASSERT_FALSE(mixture->SaturationAtT(T, r507a.z, 2, dew));
  const double p = std::sqrt(bubble.p * dew.p);
  FlashState tp;
  ASSERT_FALSE(mixture->FlashTP(T, p, r507a.z, tp));

  SplitRatios own{{std::log(bubble.y[0] / r507a.z[0]), std::log(bubble.y[1] / r507a.z[1])},
                  bubble.Dl,
                  dew.Dv};
  FlashState split;
  ASSERT_TRUE(SubstituteSplit(*model, T, p, r507a.z, own, split));
  EXPECT_NEAR(split.q, tp.q, 1e-6);
  EXPECT_NEAR(split.h, tp.h, 1e-3);

  SplitRatios other{{0.0091, -0.0094}, tp.Dl, tp.Dv};
  EXPECT_FALSE(SubstituteSplit(*model, T, p, r507a.z, other, split))
      << "a split with vapour fraction " << split.q << " and h " << split.h << " J/mol";
}

}  // namespace
}  // namespace fluidlib
