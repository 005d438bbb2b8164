#include "core/SquareMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

CSquareMatrix::CSquareMatrix(int capacity, int size) {
  Allocate(capacity, size);
}

void CSquareMatrix::Allocate(int capacity, int size) {
  m_nCapacity = std::max(capacity, 0);
  m_nSize = std::clamp(size, 0, m_nCapacity);
  m_data.assign(static_cast<std::size_t>(m_nCapacity) * m_nCapacity, 0.0);
}

void CSquareMatrix::Free() {
  m_data = {};
  m_nCapacity = 0;
  m_nSize = 0;
}

bool CSquareMatrix::InBounds(int row, int column) const {
  return row >= 0 && row < m_nCapacity && column >= 0 && column < m_nCapacity;
}

void CSquareMatrix::GetAt(int row, int column, double& value, bool& ok) const {
  ok = InBounds(row, column);
  if (ok) value = At(row, column);
}

bool CSquareMatrix::SetAt(int row, int column, double value) {
  if (!InBounds(row, column)) return false;
  At(row, column) = value;
  return true;
}

bool CSquareMatrix::Multiply(const CSquareMatrix& a, const CSquareMatrix& b) {
  const int n = a.m_nSize;
  if (b.m_nCapacity < n) return false;
  if (&a == this || &b == this) {
    const CSquareMatrix left(a), right(b);
    return Multiply(left, right);
  }
  if (m_nCapacity < n) Allocate(n, n);
  m_nSize = n;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < n; ++k) sum += a.At(i, k) * b.At(k, j);
      At(i, j) = sum;
    }
  }
  return true;
}

void CSquareMatrix::SwapRows(int first, int second) {
  for (int c = 0; c < m_nSize; ++c) std::swap(At(first, c), At(second, c));
}

void CSquareMatrix::SwapColumns(int first, int second) {
  for (int r = 0; r < m_nSize; ++r) std::swap(At(r, first), At(r, second));
}

void CSquareMatrix::FillWithNaN() {
  for (int r = 0; r < m_nSize; ++r) {
    for (int c = 0; c < m_nSize; ++c) At(r, c) = std::numeric_limits<double>::quiet_NaN();
  }
}

bool CSquareMatrix::Invert() {
  const int n = m_nSize;
  if (n == 0) return true;

  // A pivot no larger than rounding noise of the matrix's largest element means the matrix is
  // singular to working precision.
  double largest = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) largest = std::max(largest, std::abs(At(r, c)));
  }
  const double negligible = n * std::numeric_limits<double>::epsilon() * largest;

  // Rows are exchanged only where a pivot is unusable, so the conduction networks (diagonally
  // dominant) take the plain Crout path and nothing is allocated for them.
  std::vector<std::pair<int, int>> exchanges;
  auto usablePivot = [&](int i) {
    if (std::abs(At(i, i)) > negligible) return true;
    int best = i;
    for (int j = i + 1; j < n; ++j) {
      if (std::abs(At(j, i)) > std::abs(At(best, i))) best = j;
    }
    if (!(std::abs(At(best, i)) > negligible)) return false;
    SwapRows(i, best);
    exchanges.emplace_back(i, best);
    return true;
  };

  // Crout's decomposition: L in the lower triangle with its diagonal, U in the strict upper
  // triangle with an implied unit diagonal.
  if (!usablePivot(0)) {
    FillWithNaN();
    return false;
  }
  for (int c = 1; c < n; ++c) At(0, c) = At(0, c) / At(0, 0);
  for (int i = 1; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < i; ++k) sum += At(j, k) * At(k, i);
      At(j, i) = At(j, i) - sum;
    }
    if (!usablePivot(i)) {
      FillWithNaN();
      return false;
    }
    for (int j = i + 1; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < i; ++k) sum += At(i, k) * At(k, j);
      At(i, j) = (At(i, j) - sum) / At(i, i);
    }
  }

  // L inverted in place.
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      double x = 1;
      if (j != i) {
        double sum = 0;
        for (int k = i; k < j; ++k) sum += At(j, k) * At(k, i);
        x = -sum;
      }
      At(j, i) = x / At(j, j);
    }
  }
  // U inverted in place.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      double sum = 0;
      for (int k = i; k < j; ++k) sum += At(k, j) * (k == i ? 1 : At(i, k));
      At(i, j) = -sum;
    }
  }
  // The inverse is U^-1 L^-1.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = std::max(i, j); k < n; ++k) sum += (k == j ? 1 : At(j, k)) * At(k, i);
      At(j, i) = sum;
    }
  }
  // Exchanged rows of the matrix are exchanged columns of its inverse, undone in reverse.
  for (auto exchange = exchanges.rbegin(); exchange != exchanges.rend(); ++exchange) {
    SwapColumns(exchange->first, exchange->second);
  }

  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (!std::isfinite(At(r, c))) {
        FillWithNaN();
        return false;
      }
    }
  }
  return true;
}
