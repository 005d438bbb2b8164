// A grid of editable text cells with fixed headings, and a pair of spin arrows: the windows
// that hold a table of inputs on a form. Both report to a handler of the form that owns them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class QTableWidget;

class CGridWnd : public CWnd {
 public:
  // Makes the grid a child of `parent` at a place in pixels.
  bool Create(CWnd* parent, const CRect& pixels, int id, int rows, int columns);

  int GetRowCount() const;
  int GetColumnCount() const;
  void SetColumnHeadings(const std::vector<std::string>& texts);
  void SetRowHeadings(const std::vector<std::string>& texts);
  // The least width of a column; a column widens to show its widest text whole.
  void SetColumnWidth(int column, int pixels);

  // Texts are Windows-1252 bytes, converted only for display.
  std::string GetItemText(int row, int column) const;
  // Setting a text does not call the change handler.
  void SetItemText(int row, int column, const std::string& text);
  // A disabled cell shows its text greyed and takes no typing.
  void SetItemEnabled(int row, int column, bool enabled);
  bool IsItemEnabled(int row, int column) const;

  // Called with the cell after the user changed its text.
  std::function<void(int row, int column)> m_onCellChanged;

 private:
  QTableWidget* Table() const;
  void FitColumn(int column);
  bool m_filling = false;
  std::vector<int> m_leastWidths;
};

// Up and down arrows beside a count; the handler gets -1 for up and +1 for down, as the
// arrows of the common control report them.
class CSpinButtonCtrl : public CWnd {
 public:
  bool Create(CWnd* parent, const CRect& pixels, int id);
  void ClickUp();
  void ClickDown();

  std::function<void(int delta)> m_onDelta;
};
