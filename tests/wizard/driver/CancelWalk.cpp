#include "CancelWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <type_traits>

#include "SheetDriver.h"
#include "core/AnalysisApp.h"
#include "core/InputTable.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"

namespace {

std::variant<std::string, int> ValueOf(const InputField& field) {
  return std::visit([](auto member) -> std::variant<std::string, int> { return App().*member; },
                    field);
}

// The field of a row; nothing for a number the model keeps as a double.
std::optional<InputField> FieldOf(const InputRow& row) {
  return std::visit(
      [](auto member) -> std::optional<InputField> {
        if constexpr (std::is_same_v<decltype(member), double CAnalysisApp::*>) {
          return std::nullopt;
        } else {
          return InputField(member);
        }
      },
      row.member);
}

// The input of a field, for a message.
std::string Describe(const InputField& field) {
  for (const InputRow& row : InputTable()) {
    if (FieldOf(row) != field) continue;
    return "input " + std::to_string(static_cast<int>(row.id)) +
           (row.quantity.name ? std::string(" (") + row.quantity.name + ")" : "");
  }
  return "a field of no input row";
}

// A text of the same number that differs byte for byte: "05.4" for "5.4", "-07" for "-7".
std::string SameNumberOtherText(std::string text) {
  text.insert(text.starts_with('-') ? 1 : 0, "0");
  return text;
}

}  // namespace

std::vector<FieldValue> ModelValues(const std::vector<InputField>& extra) {
  std::vector<FieldValue> values;
  for (const InputRow& row : InputTable()) {
    if (const std::optional<InputField> field = FieldOf(row)) {
      values.push_back({*field, ValueOf(*field)});
    }
  }
  for (const InputField& field : extra) {
    const bool held = std::any_of(values.begin(), values.end(),
                                  [&field](const FieldValue& v) { return v.field == field; });
    if (!held) values.push_back({field, ValueOf(field)});
  }
  return values;
}

void ExpectUnchanged(const std::vector<FieldValue>& kept, const std::string& sheet) {
  for (const FieldValue& entry : kept) {
    EXPECT_EQ(ValueOf(entry.field), entry.value)
        << sheet << ": " << Describe(entry.field) << " is not restored by Cancel";
  }
}

bool AnyChanged(const std::vector<FieldValue>& kept) {
  return std::any_of(kept.begin(), kept.end(),
                     [](const FieldValue& e) { return ValueOf(e.field) != e.value; });
}

std::vector<CPropertyPage*> WalkTyping(CPropertySheet& sheet, const ScriptedPrompts& prompts,
                                       const std::string& name) {
  std::vector<CPropertyPage*> passed;
  for (;;) {
    CPropertyPage* page = sheet.GetActivePage();
    passed.push_back(page);
    for (const ControlTemplate& control : page->TemplateControls()) {
      if (control.kind != ControlKind::Edit || !IsShown(*page, control.id) ||
          !page->GetDlgItem(control.id)->IsWindowEnabled()) {
        continue;
      }
      const std::string text = page->GetDlgItemText(control.id);
      if (!text.empty()) TypeInto(*page, control.id, SameNumberOtherText(text));
    }
    const auto refused = [&](const char* button) {
      const std::string why = prompts.m_messages.empty() ? "" : prompts.m_messages.back().text;
      ADD_FAILURE() << name << ": " << button << " refused on page " << page->GetWindowText()
                    << " " << why;
      return passed;
    };
    if (!IsShown(sheet, ID_WIZNEXT)) {
      // Finish would end the sheet: Back is how the last page stores with the sheet open.
      CWnd* back = sheet.GetDlgItem(ID_WIZBACK);
      if (!back || !back->IsWindowEnabled()) return passed;
      PressAndSettle(sheet, ID_WIZBACK);
      return sheet.GetActivePage() == page ? refused("Back") : passed;
    }
    PressAndSettle(sheet, ID_WIZNEXT);
    if (sheet.GetActivePage() == page) return refused("Next");
  }
}
