// Bindings to a control the dialog does not have, or to a control of another kind: the test
// processes stop on them, the program lets them pass as it always has.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Prompts.h"

namespace {

// Drives a small dialog whose data exchange runs one injected binding between two good ones, so a
// case can name a missing control or one of the wrong kind without a dialog class of its own.
// Strictness is a global switch, which a scope object sets for one test and then puts back. A
// table pairs bindings with their expected messages, and two parameterised tests run every row:
// strict, where the exchange throws, and lenient, where it carries on. The remaining tests cover
// the switch's initial value, a modal run and a text that does not parse.
const char* const kTemplate = R"(
DIALOG 9010 0 0 200 100 "Bindings"
CONTROL edit   1001  80 10 40 12 ""
CONTROL radio  1010  10 70 40 10 "A" group
CONTROL radio  1011  60 70 40 10 "B"
CONTROL check  1020  10 84 40 10 "On" group
CONTROL combo  1030  10 40 80 60 ""
)";

// Declared ahead because Binding takes a reference to the dialog and the dialog in turn stores a
// Binding.
class BindingDialog;
using Binding = std::function<void(CDataExchange*, BindingDialog&)>;

// Good bindings first, then the one under test, then one more good one.
class BindingDialog : public CDialog {
 public:
  // No exchange happens here; the first one runs inside Create, so strictness must be set before
  // that call.
  explicit BindingDialog(Binding binding)
      : CDialog(*ParseDialogTemplate(kTemplate), nullptr), m_binding(std::move(binding)) {}
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 1001, m_count);
    // Its place in the middle matters: a throw here skips the check box below, while a lenient
    // pass must still reach it.
    m_binding(pDX, *this);
    DDX_Check(pDX, 1020, m_flag);
  }
  Binding m_binding;
  // The lenient test saves 7 and 0 over these starting values, so a member that was never written
  // would show.
  int m_count = 3;
  int m_flag = 1;
  std::string m_text;
  int m_number = 0;
  double m_real = 0.0;
  CEdit m_edit;
};

class StrictBindingsScope {
 public:
  // The initialiser reads the old setting before the body changes it; the other order would save
  // the new value.
  explicit StrictBindingsScope(bool strict) : m_was(StrictBindings()) { SetStrictBindings(strict); }
  // Restores the setting even when a failed ASSERT leaves the test early, so later tests do not
  // inherit it.
  ~StrictBindingsScope() { SetStrictBindings(m_was); }

 private:
  bool m_was;
};

struct Mistyped {
  const char* name;
  Binding binding;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Mistyped; without it a failing case would be printed as raw bytes.
void PrintTo(const Mistyped& mistyped, std::ostream* out) {
  *out << mistyped.name;
}

// Rows are of two sorts: ids that must stay out of kTemplate, such as 1012 just after the radios
// 1010 and 1011, and ids that exist as another kind, such as check box 1020 bound as a radio.
const Mistyped kMistyped[] = {
    {"TextOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_Text(pDX, 1002, d.m_text); },
     R"(DDX_Text: control 1002 of dialog 9010 "Bindings" does not exist)"},
    {"IntOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_Text(pDX, 1101, d.m_number); },
     R"(DDX_Text: control 1101 of dialog 9010 "Bindings" does not exist)"},
    {"DoubleOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_Text(pDX, 1100, d.m_real); },
     R"(DDX_Text: control 1100 of dialog 9010 "Bindings" does not exist)"},
    {"CheckOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_Check(pDX, 1021, d.m_number); },
     R"(DDX_Check: control 1021 of dialog 9010 "Bindings" does not exist)"},
    {"CheckOfAnEdit", [](CDataExchange* pDX, BindingDialog& d) { DDX_Check(pDX, 1001, d.m_number); },
     R"(DDX_Check: control 1001 of dialog 9010 "Bindings" is not a button)"},
    {"RadioOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_Radio(pDX, 1012, d.m_number); },
     R"(DDX_Radio: control 1012 of dialog 9010 "Bindings" does not exist)"},
    {"RadioOfACheckBox", [](CDataExchange* pDX, BindingDialog& d) { DDX_Radio(pDX, 1020, d.m_number); },
     R"(DDX_Radio: control 1020 of dialog 9010 "Bindings" is not a radio button)"},
    {"IndexOfAMissingControl", [](CDataExchange* pDX, BindingDialog& d) { DDX_CBIndex(pDX, 1031, d.m_number); },
     R"(DDX_CBIndex: control 1031 of dialog 9010 "Bindings" does not exist)"},
    {"IndexOfAnEdit", [](CDataExchange* pDX, BindingDialog& d) { DDX_CBIndex(pDX, 1001, d.m_number); },
     R"(DDX_CBIndex: control 1001 of dialog 9010 "Bindings" is neither a combo box nor a list)"},
    {"MissingControlObject", [](CDataExchange* pDX, BindingDialog& d) { DDX_Control(pDX, 1003, d.m_edit); },
     R"(DDX_Control: control 1003 of dialog 9010 "Bindings" does not exist)"},
};

class MistypedBinding : public ::testing::TestWithParam<Mistyped> {};

TEST_P(MistypedBinding, StopsTheExchangeBothWaysNamingDialogAndControl) {
  // Declared before the dialog, so it is in force for the first load and is undone only after the
  // dialog is gone.
  const StrictBindingsScope strict(true);
  BindingDialog dialog(GetParam().binding);
  // The dialog's first load already stops; its window stands all the same.
  EXPECT_THROW(dialog.Create(), MissingControlError);
  ASSERT_TRUE(dialog.IsWindow());
  // False loads the controls and true saves them; the binding has to be caught in both directions.
  for (const bool save : {false, true}) {
    try {
      dialog.UpdateData(save);
      ADD_FAILURE() << "no error when " << (save ? "saving" : "loading");
    } catch (const MissingControlError& error) {
      EXPECT_STREQ(error.what(), GetParam().message);
    }
  }
  dialog.DestroyWindow();
}

TEST_P(MistypedBinding, PassesWithoutASignInTheProgram) {
  const StrictBindingsScope lenient(false);
  ScriptedPrompts prompts;
  BindingDialog dialog(GetParam().binding);
  ASSERT_TRUE(dialog.Create());
  dialog.UpdateData(false);
  dialog.SetDlgItemText(1001, "7");
  // The check box was loaded as 1 from m_flag, so one press turns it off and the save stores 0.
  dialog.PressButton(1020);
  EXPECT_TRUE(dialog.UpdateData(true));
  // The good bindings on both sides of the mistyped one still reach their members.
  EXPECT_EQ(dialog.m_count, 7);
  EXPECT_EQ(dialog.m_flag, 0);
  EXPECT_TRUE(prompts.m_messages.empty());
  dialog.DestroyWindow();
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bindings, MistypedBinding, ::testing::ValuesIn(kMistyped),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses no scope of its own: it reads the process's setting, which holds after the lenient tests
// because their scopes restore it.
TEST(StrictBindings, TestProcessesRunStrict) {
  // cmake/VemoTarget.cmake registers every test with VEMO_STRICT_BINDINGS=1.
  EXPECT_TRUE(StrictBindings());
}

TEST(StrictBindings, AModalRunWithAMistypedIdDoesNotEndAsIfNothingHappened) {
  ScriptedPrompts prompts;
  // Loads cleanly, so the fault comes from the OK button's click.
  BindingDialog dialog([](CDataExchange* pDX, BindingDialog& d) {
    if (pDX->m_bSaveAndValidate) DDX_Text(pDX, 1002, d.m_text);
  });
  // Queued beforehand because DoModal does not return until the dialog has ended or thrown.
  prompts.m_modalScripts.push_back([](CDialog& d) { d.PressButton(IDOK); });
  // The error rises in the button's handler and must come out through the modal run to the caller.
  EXPECT_THROW(dialog.DoModal(), MissingControlError);
}

TEST(StrictBindings, AFailedExchangeIsNotAMissingControl) {
  // After a text that does not parse, the remaining bindings stand down without a fault.
  ScriptedPrompts prompts;
  BindingDialog dialog([](CDataExchange* pDX, BindingDialog& d) { DDX_Text(pDX, 1001, d.m_number); });
  ASSERT_TRUE(dialog.Create());
  dialog.SetDlgItemText(1001, "x");
  EXPECT_FALSE(dialog.UpdateData(true));
  // Two bindings read control 1001, and "x" suits neither; the single message shows that the
  // second stood down after the first failed.
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  dialog.DestroyWindow();
}

}  // namespace
