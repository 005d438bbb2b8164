// The list control of the compressor-map lists: rows in two alternating background colours,
// down to the empty rows of a page.
#pragma once

#include <functional>

#include "platform/ui/Controls.h"

class CStripedListCtrl : public CListCtrl {
 public:
  // The background of a row by its index.
  COLORREF RowColor(int row) const { return row % 2 == 0 ? m_clrEven : m_clrOdd; }

  // A click on a row (its index) and on a column heading (its column).
  std::function<void(int row)> m_onClick;
  std::function<void(int column)> m_onColumnClick;

  COLORREF m_clrEven = RGB(255, 250, 255);
  COLORREF m_clrOdd = RGB(255, 255, 255);

 protected:
  void OnSubclassed() override;
};
