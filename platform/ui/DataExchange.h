// Data exchange between dialog controls and members, with the framework's failure messages.
#pragma once

#include <stdexcept>
#include <string>

class CDialog;
class CWnd;

// A binding whose control the dialog does not have, or whose control is of another kind: a
// mistyped id that would lose an input. The program lets such a binding pass without a sign; with
// strict bindings it throws this. The test processes run strict (VEMO_STRICT_BINDINGS=1).
class MissingControlError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};
bool StrictBindings();
void SetStrictBindings(bool strict);

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, bool save) : m_pDlgWnd(dialog), m_bSaveAndValidate(save) {}

  // Tells the user, puts the focus on the control and fails the whole exchange.
  void Fail(int controlId, const std::string& message);
  // The control, or nullptr when the exchange already failed or there is no such control (which
  // throws MissingControlError with strict bindings; binding names the caller in the message).
  CWnd* Control(int controlId, const char* binding = "exchange") const;
  // Throws MissingControlError with strict bindings: the control is missing or not what the
  // binding needs.
  void BindingFault(int controlId, const char* binding, const std::string& fault) const;

  CDialog* m_pDlgWnd;
  bool m_bSaveAndValidate;
  bool m_bFailed = false;
};

// While saving, fails the exchange on the control with the message, when there is one: a
// check of the caller's (a text's length, say) that names the field itself.
void DDV_Fault(CDataExchange* pDX, int id, const std::string& fault);

void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The index of the checked radio button of the group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
// Binds a member window object (an edit class, a list) to the dialog's control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
