// A table of cells for showing data, all of them fixed: no cell can be edited and no row or
// column resized by the mouse. Rows and columns stretch to fill the window exactly.
#pragma once

#include <string>

#include "platform/ui/Wnd.h"

class QTableWidget;

class CGridCtrl : public CWnd {
 public:
  // Creates the grid as a visible child of `parent` over `rect` (parent coordinates).
  bool Create(const CRect& rect, CWnd& parent, int id = 0);

  // False when the table cannot be had at that size.
  bool SetRowCount(int rows);
  bool SetColumnCount(int columns);
  int GetRowCount() const;
  int GetColumnCount() const;

  void SetItemText(int row, int column, const std::string& text);
  std::string GetItemText(int row, int column) const;
  void SetItemBkColour(int row, int column, COLORREF color);
  COLORREF GetItemBkColour(int row, int column) const;
  // Whether a cell takes typed text (never, in this grid).
  bool IsCellEditable(int row, int column) const;
  // Whether the user may drag a row or column edge.
  bool IsResizable() const;

  // Shares the window's client size out over the columns, then the rows, then the columns
  // again; the remainder goes a pixel each to the first ones.
  void ExpandToFit();

  COLORREF m_fixedBkColour = RGB(255, 255, 255);

 private:
  QTableWidget* Table() const;
};
