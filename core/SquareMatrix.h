// A dense square matrix of doubles for the heat-conduction networks of the heat-leak models:
// element access, product and in-place inversion.
#pragma once

#include <vector>

class CSquareMatrix {
 public:
  CSquareMatrix() = default;
  // Allocates a block of capacity x capacity with size rows and columns in use.
  CSquareMatrix(int capacity, int size);

  // Drops the block and allocates capacity x capacity zeros; the size is kept within it.
  void Allocate(int capacity, int size);
  void Free();
  int Capacity() const { return m_nCapacity; }
  int Size() const { return m_nSize; }

  // Element access within the capacity (not only the size); out of it, ok is false and the
  // value is left as it was, or SetAt writes nothing and returns false.
  void GetAt(int row, int column, double& value, bool& ok) const;
  bool SetAt(int row, int column, double value);

  // Inverts the size x size matrix in place (Crout's LU decomposition, then both triangles
  // inverted and multiplied). Returns false for a matrix that is singular to working
  // precision; its elements are then all NaN.
  bool Invert();

  // this = a x b over a's size, growing the capacity when needed. Returns false and changes
  // nothing when b's capacity is below a's size.
  bool Multiply(const CSquareMatrix& a, const CSquareMatrix& b);

 private:
  double& At(int row, int column) { return m_data[row * m_nCapacity + column]; }
  double At(int row, int column) const { return m_data[row * m_nCapacity + column]; }
  bool InBounds(int row, int column) const;
  void SwapRows(int first, int second);
  void SwapColumns(int first, int second);
  void FillWithNaN();

  int m_nCapacity = 0;
  int m_nSize = 0;
  std::vector<double> m_data;  // row r, column c at r x capacity + c
};
