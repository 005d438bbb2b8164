#include <gtest/gtest.h>

#include "tests/engine/SampleSweep.h"

namespace {

// Every sample over the temperatures a user may enter. A run either converges, with coils
// whose air and refrigerant heats balance and with the capacity warning whenever a compressor
// runs all the time, or ends with a failure and its message, never a silent success. Most
// points converge; the points that still fail (see the sweep benchmark) are counted so that
// no change makes more of them fail. Under the sanitizers only every n-th point runs.
#ifdef VEMO_SANITIZE
constexpr int kStride = 23;
#else
constexpr int kStride = 1;
#endif
constexpr double kConvergedShareFloor = 0.75;
constexpr double kBalanceLimit = 0.01;

class SampleSweep : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(SampleSweep, RunsConvergeAndBalanceOrFailWithAMessage) {
  const auto [index, fluidLibrary] = GetParam();
  const SweepSample& sample = SweepSamples()[index];
  const std::vector<SweepPoint> points = SweepPoints(sample, kStride);
  int converged = 0;
  for (const SweepPoint& point : points) {
    const SweepVerdict v = RunSweepPoint(sample, point, fluidLibrary);
    SCOPED_TRACE(std::string(sample.file) + " air " + FormatNumber(point.airF, 0) +
                 " F, cabinet " + FormatNumber(point.cabinetF, 0) + " F");
    if (v.converged) {
      ++converged;
      EXPECT_LE(v.worstBalance, kBalanceLimit);
      EXPECT_EQ(v.capacityWarning, v.dutyAtOne);
      EXPECT_TRUE(v.message.empty()) << v.message;
    } else {
      EXPECT_FALSE(v.message.empty());
    }
  }
  EXPECT_GE(converged, kConvergedShareFloor * static_cast<double>(points.size()))
      << converged << " of " << points.size();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSweep,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(
                                                                    SweepSamples().size())),
                                            ::testing::Bool()),
                         [](const auto& info) { return SampleRoutineName(info); });

}  // namespace
