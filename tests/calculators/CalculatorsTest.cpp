// The door wedge, view factor and vacuum panel calculators against worked values, limits with
// a hand solution and the wedge network's energy balance.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/DoorWedge.h"
#include "calculators/VacuumPanel.h"
#include "calculators/ViewFactor.h"
#include "core/NumberText.h"

namespace {

const DoorWedgeInputs kWedge{20.0, 2.0, 3.0, 0.0131, 1.2, 1.0, false};

TEST(DoorWedge, WorkedValuesAndEnergyBalance) {
  for (const bool insulated : {false, true}) {
    DoorWedgeInputs in = kWedge;
    in.insulatedEdges = insulated;
    const DoorWedgeResult r = ComputeDoorWedge(in);
    ASSERT_TRUE(r.message.empty()) << r.message;
    EXPECT_EQ(FormatNumber(r.qWhole, -3), "0.080");
    EXPECT_EQ(FormatNumber(r.qUncovered, -3), "0.072");
    EXPECT_NEAR(r.qRoomSide + r.qCabinetSide, 0.0, 1e-9 * r.qRoomSide);
    // The wedge passes less than the whole width and more than the uncovered part alone only
    // through the flanks; it is positive and below the whole width.
    EXPECT_GT(r.qWedge, 0.0);
    EXPECT_LT(r.qWedge, r.qWhole);
  }
  // The end face adds a path.
  DoorWedgeInputs insulated = kWedge;
  insulated.insulatedEdges = true;
  EXPECT_GT(ComputeDoorWedge(kWedge).qWedge, ComputeDoorWedge(insulated).qWedge);
}

TEST(DoorWedge, WithoutOverlapAndEndFaceTheNetworkIsOneDimensional) {
  // By hand: U a with U = 1 / (dX / k + 1 / ho + 1 / hi), whatever the grading.
  DoorWedgeInputs in = kWedge;
  in.overlap = 0.0;
  in.insulatedEdges = true;
  const DoorWedgeResult r = ComputeDoorWedge(in);
  const double u = 1.0 / (0.25 / 0.0131 + 1.0 / 1.2 + 1.0);
  EXPECT_NEAR(r.qWedge, u * 20.0 / 12.0, 1e-12);
  EXPECT_DOUBLE_EQ(r.qUncovered, r.qWhole);
}

TEST(DoorWedge, UnusableInputsGiveAMessage) {
  DoorWedgeInputs zeroK = kWedge;
  zeroK.conductivity = 0.0;
  DoorWedgeInputs wideOverlap = kWedge;
  wideOverlap.overlap = 25.0;
  DoorWedgeInputs negative = kWedge;
  negative.overlap = -1.0;
  DoorWedgeInputs noFilm = kWedge;
  noFilm.innerFilm = 0.0;
  for (const DoorWedgeInputs& in : {zeroK, wideOverlap, negative, noFilm, DoorWedgeInputs{}}) {
    EXPECT_FALSE(ComputeDoorWedge(in).message.empty());
  }
}

TEST(ViewFactor, WorkedValuesAndReciprocity) {
  const ViewFactorResult parallel = ComputeViewFactor(ViewGeometry::Parallel, 1.0, 1.0, 1.0);
  EXPECT_EQ(FormatNumber(parallel.f12, -4), "0.1998");
  EXPECT_EQ(FormatNumber(parallel.f12, -3), "0.200");
  const ViewFactorResult corner = ComputeViewFactor(ViewGeometry::Orthogonal, 2.0, 2.0, 2.0);
  EXPECT_EQ(FormatNumber(corner.f12, -4), "0.2000");
  EXPECT_DOUBLE_EQ(corner.a1f12, corner.f12 * 4.0);
  // A1 F12 = A2 F21: swapping w and h of the corner gives the same A1 F12 seen from surface 2.
  const ViewFactorResult w = ComputeViewFactor(ViewGeometry::Orthogonal, 3.0, 2.0, 1.0);
  const ViewFactorResult h = ComputeViewFactor(ViewGeometry::Orthogonal, 1.0, 2.0, 3.0);
  EXPECT_NEAR(w.a1f12, h.a1f12, 1e-12);
}

// F12 = 1 / A1 x the double area integral of cos1 cos2 / (pi r^2), by the midpoint rule.
double Quadrature(ViewGeometry g, double a, double b, double c) {
  constexpr int n = 24;
  double sum = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) {
          const double x1 = (i + 0.5) * a / n, y1 = (j + 0.5) * b / n;
          if (g == ViewGeometry::Parallel) {
            const double x2 = (k + 0.5) * a / n, y2 = (l + 0.5) * b / n;
            const double r2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + c * c;
            sum += c * c / (M_PI * r2 * r2);
          } else {
            // Surface 2 stands on the common edge x = 0, up to height c.
            const double z2 = (k + 0.5) * c / n, y2 = (l + 0.5) * b / n;
            const double r2 = x1 * x1 + (y1 - y2) * (y1 - y2) + z2 * z2;
            sum += x1 * z2 / (M_PI * r2 * r2);
          }
        }
  const double dA2 = g == ViewGeometry::Parallel ? a * b / (n * n) : c * b / (n * n);
  return sum * (a * b / (n * n)) * dA2 / (a * b);
}

TEST(ViewFactor, ClosedFormsAgreeWithTheDefiningIntegral) {
  EXPECT_NEAR(ComputeViewFactor(ViewGeometry::Parallel, 2.0, 1.0, 1.0).f12,
              Quadrature(ViewGeometry::Parallel, 2.0, 1.0, 1.0), 1e-3);
  EXPECT_NEAR(ComputeViewFactor(ViewGeometry::Orthogonal, 3.0, 2.0, 1.0).f12,
              Quadrature(ViewGeometry::Orthogonal, 3.0, 2.0, 1.0), 5e-3);
}

TEST(ViewFactor, ZeroEdges) {
  const ViewFactorResult none = ComputeViewFactor(ViewGeometry::Parallel, 0.0, 0.0, 0.0);
  EXPECT_TRUE(none.message.empty());
  EXPECT_EQ(none.f12, 0.0);
  EXPECT_FALSE(ComputeViewFactor(ViewGeometry::Parallel, 1.0, 1.0, 0.0).message.empty());
  EXPECT_FALSE(ComputeViewFactor(ViewGeometry::Orthogonal, 1.0, 0.0, 1.0).message.empty());
}

VacuumPanelInputs Panel() {
  VacuumPanelInputs in;
  in.side1Cm = 100.0;
  in.side2Cm = 60.0;
  in.insulationCm = 5.0;
  in.foamResistivity = 0.45;
  in.panelResistivity = 5.0;
  in.coverage = 0.8;
  in.panelFraction = 0.5;
  in.enclosureMm = 0.1;
  in.enclosureConductivity = 200.0;
  in.linerThickness = 0.001;
  in.linerConductivity = 160.0;
  in.shellThickness = 0.0007;
  in.shellConductivity = 45.0;
  return in;
}

TEST(VacuumPanel, ParallelPathsByHandWhenTheShuntIsIncluded) {
  VacuumPanelInputs in = Panel();
  in.shuntIncluded = true;
  // Area-weighted conductance of panel-plus-foam and plain foam, back to per cm.
  const double p = 0.8;
  const double perPanel = 2.5 * 0.45 + 2.5 * 5.0;  // m2-C/W over the 5 cm
  const double perFoam = 5.0 * 0.45;
  const double expected = 1.0 / (p / perPanel + (1.0 - p) / perFoam) / 5.0;
  EXPECT_NEAR(ComputeVacuumPanel(in).netResistivity, expected, 2e-4 * expected);
  in.coverage = 0.0;
  EXPECT_NEAR(ComputeVacuumPanel(in).netResistivity, 0.45, 1e-4);
}

TEST(VacuumPanel, EnclosureShuntLowersTheResistivity) {
  VacuumPanelInputs in = Panel();
  const double shunted = ComputeVacuumPanel(in).netResistivity;
  in.enclosureConductivity = 0.0;  // held at the floor: almost no shunt
  const double thin = ComputeVacuumPanel(in).netResistivity;
  in.shuntIncluded = true;
  const double ideal = ComputeVacuumPanel(in).netResistivity;
  EXPECT_LT(shunted, thin);
  EXPECT_NEAR(thin, ideal, 0.01 * ideal);
  EXPECT_GE(shunted, 0.45);
  VacuumPanelInputs zero = Panel();
  zero.side1Cm = 0.0;
  EXPECT_FALSE(ComputeVacuumPanel(zero).message.empty());
}

}  // namespace
