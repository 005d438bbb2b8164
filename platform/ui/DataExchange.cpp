#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Prompts.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

template <typename Number>
bool ParseWhole(const std::string& text, Number& value) {
  std::string trimmed = Trimmed(text);
  if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
  if (trimmed.empty()) return false;
  const char* last = trimmed.data() + trimmed.size();
  const auto [end, error] = std::from_chars(trimmed.data(), last, value);
  return error == std::errc() && end == last;
}

std::atomic<bool>& Strictness() {
  static std::atomic<bool> strict = [] {
    const char* setting = std::getenv("VEMO_STRICT_BINDINGS");
    return setting && std::string_view(setting) == "1";
  }();
  return strict;
}

// The button of a bound check box or radio button, nullptr (a fault) for any other control.
QAbstractButton* ButtonOf(CDataExchange* pDX, int id, const char* binding) {
  CWnd* control = pDX->Control(id, binding);
  if (!control) return nullptr;
  auto* button = qobject_cast<QAbstractButton*>(control->Widget());
  if (!button) pDX->BindingFault(id, binding, "is not a button");
  return button;
}

}  // namespace

bool StrictBindings() {
  return Strictness();
}

void SetStrictBindings(bool strict) {
  Strictness() = strict;
}

void CDataExchange::Fail(int controlId, const std::string& message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  if (CWnd* control = m_pDlgWnd->GetDlgItem(controlId)) {
    control->SetFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control->Widget())) edit->selectAll();
  }
  m_bFailed = true;
}

void DDV_Fault(CDataExchange* pDX, int id, const std::string& fault) {
  if (pDX->m_bSaveAndValidate && !pDX->m_bFailed && !fault.empty()) pDX->Fail(id, fault);
}

CWnd* CDataExchange::Control(int controlId, const char* binding) const {
  if (m_bFailed) return nullptr;
  CWnd* control = m_pDlgWnd->GetDlgItem(controlId);
  if (!control) BindingFault(controlId, binding, "does not exist");
  return control;
}

void CDataExchange::BindingFault(int controlId, const char* binding,
                                 const std::string& fault) const {
  if (!StrictBindings()) return;
  throw MissingControlError(std::string(binding) + ": control " + std::to_string(controlId) +
                            " of dialog " + std::to_string(m_pDlgWnd->TemplateId()) + " \"" +
                            m_pDlgWnd->TemplateCaption() + "\" " + fault);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
  CWnd* control = pDX->Control(id, "DDX_Text");
  if (!control) return;
  if (pDX->m_bSaveAndValidate) {
    value = control->GetWindowText();
  } else {
    control->SetWindowText(value);
  }
}

namespace {

// Shows a number in its control, or reads it back; a text that does not parse fails the exchange.
template <typename Number>
void ExchangeNumber(CDataExchange* pDX, int id, Number& value, const char* failure) {
  CWnd* control = pDX->Control(id, "DDX_Text");
  if (!control) return;
  if (!pDX->m_bSaveAndValidate) {
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
      // The framework shows a double with 15 significant digits.
      result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    } else {
      result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    control->SetWindowText(std::string(buffer, result.ptr));
    return;
  }
  Number parsed{};
  if (!ParseWhole(control->GetWindowText(), parsed)) {
    pDX->Fail(id, failure);
    return;
  }
  value = parsed;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  ExchangeNumber(pDX, id, value, "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  ExchangeNumber(pDX, id, value, "Please enter a number.");
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  QAbstractButton* button = ButtonOf(pDX, id, "DDX_Check");
  if (!button) return;
  button->setCheckable(true);
  if (pDX->m_bSaveAndValidate) {
    value = button->isChecked() ? 1 : 0;
  } else {
    button->setChecked(value != 0);
  }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  if (pDX->m_bFailed) return;
  // The group runs from the radio button with the id to the next group start in the template.
  CDialog* dialog = pDX->m_pDlgWnd;
  const auto& controls = dialog->TemplateControls();
  std::size_t first = controls.size();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].id == id && controls[i].kind == ControlKind::Radio) first = i;
  }
  if (first == controls.size()) {
    pDX->BindingFault(id, "DDX_Radio", dialog->GetDlgItem(id) ? "is not a radio button"
                                                                : "does not exist");
    return;
  }
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (std::size_t i = first; i < controls.size(); ++i) {
    if (i > first && (controls[i].groupStart || controls[i].kind != ControlKind::Radio)) break;
    if (QAbstractButton* button = ButtonOf(pDX, controls[i].id, "DDX_Radio")) {
      button->setCheckable(true);
      if (pDX->m_bSaveAndValidate) {
        if (button->isChecked()) value = index;
      } else {
        button->setChecked(index == value);
      }
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
  CWnd* control = pDX->Control(id, "DDX_CBIndex");
  if (!control) return;
  if (auto* combo = qobject_cast<QComboBox*>(control->Widget())) {
    if (pDX->m_bSaveAndValidate) {
      value = combo->currentIndex();
    } else {
      combo->setCurrentIndex(value);
    }
  } else if (auto* list = qobject_cast<QListWidget*>(control->Widget())) {
    if (pDX->m_bSaveAndValidate) {
      value = list->currentRow();
    } else {
      list->setCurrentRow(value);
    }
  } else {
    pDX->BindingFault(id, "DDX_CBIndex", "is neither a combo box nor a list");
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (control.IsWindow()) return;
  CWnd* window = pDX->Control(id, "DDX_Control");
  if (window) control.Subclass(*window);
}
