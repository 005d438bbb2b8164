// The controls of dialog templates: edit boxes, buttons, check boxes and radio buttons, static
// texts and pictures, combo boxes and list controls.
#pragma once

#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

class QComboBox;
class QListWidget;
class QTreeWidget;

// The toolkit widget of one template control, placed in pixels on its dialog.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* dialog);

// An edit box. Typed characters pass through OnChar first; a character it refuses is dropped.
class CEdit : public CWnd {
 public:
  // Nonzero to pass the character (Windows-1252 byte; control keys give their control codes).
  virtual bool OnChar(unsigned char ch);

 protected:
  void OnSubclassed() override;
};

// A push button, check box or radio button.
class CButton : public CWnd {
 public:
  void SetCheck(int check);
  void Click();
};

// A drop-down list or a simple (always open) combo box.
class CComboBox : public CWnd {
 public:
  int AddString(const std::string& text);
  void ResetContent();
  int GetCount() const;
  // -1 when nothing is selected.
  int GetCurSel() const;
  void SetCurSel(int index);
  std::string GetLBText(int index) const;

 private:
  QComboBox* Combo() const;
  QListWidget* List() const;
};

// A list control in report view: columns with headings, rows of item texts.
class CListCtrl : public CWnd {
 public:
  int InsertColumn(int index, const std::string& heading, int width);
  // Widens a column, never narrows it, so that its heading and every row's text show whole.
  void WidenColumnToFit(int index);
  int InsertItem(int index, const std::string& text);
  void SetItemText(int item, int subItem, const std::string& text);
  std::string GetItemText(int item, int subItem) const;
  int GetItemCount() const;
  void DeleteAllItems();
  // -1 when no row is selected.
  int GetSelectionMark() const;
  void SetSelectionMark(int item);

 protected:
  QTreeWidget* Tree() const;
};
