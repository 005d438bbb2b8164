#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/SquareMatrix.h"

namespace {

using Rows = std::vector<std::vector<double>>;

CSquareMatrix MatrixOf(const Rows& rows, int capacity = 0) {
  const int n = static_cast<int>(rows.size());
  CSquareMatrix m(std::max(capacity, n), n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) m.SetAt(r, c, rows[r][c]);
  }
  return m;
}

double Element(const CSquareMatrix& m, int row, int column) {
  double value = 0;
  bool ok = false;
  m.GetAt(row, column, value, ok);
  EXPECT_TRUE(ok);
  return value;
}

void ExpectMatrix(const CSquareMatrix& m, const Rows& expected, double tolerance) {
  ASSERT_EQ(m.Size(), static_cast<int>(expected.size()));
  for (int r = 0; r < m.Size(); ++r) {
    for (int c = 0; c < m.Size(); ++c) {
      EXPECT_NEAR(Element(m, r, c), expected[r][c], tolerance) << "(" << r << ", " << c << ")";
    }
  }
}

void ExpectAllNaN(const CSquareMatrix& m) {
  for (int r = 0; r < m.Size(); ++r) {
    for (int c = 0; c < m.Size(); ++c) EXPECT_TRUE(std::isnan(Element(m, r, c)));
  }
}

struct InverseCase {
  const char* name;
  Rows matrix;
  Rows inverse;  // worked by hand
};

TEST(SquareMatrixTest, InvertsKnownMatrices) {
  const std::vector<InverseCase> cases = {
      {"2x2", {{4, 7}, {2, 6}}, {{0.6, -0.7}, {-0.2, 0.4}}},
      {"diagonal", {{2, 0, 0}, {0, -4, 0}, {0, 0, 0.5}}, {{0.5, 0, 0}, {0, -0.25, 0}, {0, 0, 2}}},
      // A chain of three nodes with unit conductances, each end tied to a fixed temperature.
      {"conduction chain",
       {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}},
       {{0.75, 0.5, 0.25}, {0.5, 1, 0.5}, {0.25, 0.5, 0.75}}},
      {"1x1", {{5}}, {{0.2}}},
      // Invertible, but the first pivot is zero: rows must be exchanged.
      {"permutation", {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
      // det = -1 (expanding along the last row); a zero pivot appears at the second step.
      {"late zero pivot", {{1, 2, 0}, {2, 4, 1}, {0, 1, 0}}, {{1, 0, -2}, {0, 0, 1}, {-2, 1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSquareMatrix m = MatrixOf(c.matrix);
    EXPECT_TRUE(m.Invert());
    ExpectMatrix(m, c.inverse, 1e-14);
  }
}

TEST(SquareMatrixTest, SingularMatricesAreReported) {
  const std::vector<Rows> cases = {
      {{0}},
      {{1, 2}, {2, 4}},
      {{0.1, 0.3}, {0.2, 0.6}},  // singular, though rounding leaves a tiny pivot
      {{0, 1, 1}, {0, 2, 2}, {1, 0, 0}},
      {{0, 0}, {0, 0}},
      {{1, NAN}, {0, 1}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    CSquareMatrix m = MatrixOf(cases[i]);
    EXPECT_FALSE(m.Invert());
    ExpectAllNaN(m);
  }
}

// The node matrix of a 10 x 10 grid of conductances (1 between neighbours, 0.1 to ambient).
CSquareMatrix GridConductionMatrix() {
  constexpr int kSide = 10;
  CSquareMatrix m(100, 100);
  for (int node = 0; node < 100; ++node) {
    const int x = node % kSide, y = node / kSide;
    double diagonal = 0.1;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || nx >= kSide || ny < 0 || ny >= kSide) continue;
      m.SetAt(node, ny * kSide + nx, -1);
      diagonal += 1;
    }
    m.SetAt(node, node, diagonal);
  }
  return m;
}

TEST(SquareMatrixTest, InverseTimesSavedCopyIsTheIdentity) {
  CSquareMatrix matrix = GridConductionMatrix();
  const CSquareMatrix saved(matrix);
  ASSERT_TRUE(matrix.Invert());

  CSquareMatrix product(36, 36);
  ASSERT_TRUE(product.Multiply(matrix, saved));
  EXPECT_EQ(product.Capacity(), 100);
  EXPECT_EQ(product.Size(), 100);
  for (int r = 0; r < 100; ++r) {
    for (int c = 0; c < 100; ++c) EXPECT_NEAR(Element(product, r, c), r == c ? 1 : 0, 1e-12);
  }
  // Heat spreads from any node to every other: the inverse of such a network is positive.
  EXPECT_GT(Element(matrix, 0, 99), 0);
}

TEST(SquareMatrixTest, MultiplyIntoAnOperandStillGivesTheProduct) {
  CSquareMatrix a = MatrixOf({{1, 2}, {3, 4}});
  const CSquareMatrix b = MatrixOf({{0, 1}, {1, 0}});
  ASSERT_TRUE(a.Multiply(a, b));
  ExpectMatrix(a, {{2, 1}, {4, 3}}, 0);

  CSquareMatrix small(1, 1);
  CSquareMatrix result = MatrixOf({{9, 9}, {9, 9}});
  EXPECT_FALSE(result.Multiply(a, small));
  ExpectMatrix(result, {{9, 9}, {9, 9}}, 0);
}

TEST(SquareMatrixTest, AccessIsBoundedByTheCapacity) {
  CSquareMatrix m = MatrixOf({{1, 2}, {3, 4}}, 4);
  EXPECT_TRUE(m.SetAt(3, 3, 7.5));  // beyond the size, within the capacity
  double value = -1;
  bool ok = true;
  m.GetAt(2, 0, value, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(value, 0);
  for (const auto& [row, column] : {std::pair{4, 0}, {-1, 0}, {0, 4}, {0, -1}}) {
    value = -1;
    m.GetAt(row, column, value, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(m.SetAt(row, column, 1));
  }
  EXPECT_EQ(Element(m, 3, 3), 7.5);

  m.Free();
  m.GetAt(0, 0, value, ok);
  EXPECT_FALSE(ok);
}

}  // namespace
