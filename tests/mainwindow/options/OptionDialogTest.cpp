// The option dialogs driven as a user does: what OK stores and flags, what Cancel leaves, the
// iteration limit's range message, the controls each dialog enables or hides.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "mainwindow/options/OptionDialogsAdjustFactors.h"
#include "mainwindow/options/OptionDialogsConvergence.h"
#include "mainwindow/options/OptionDialogsDescription.h"
#include "mainwindow/options/OptionDialogsInitialConditions.h"
#include "platform/ui/Prompts.h"
#include "tests/mainwindow/OptionDialogScreenshot.h"

namespace {

class OptionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_nHelpContext = 70;
  }

  // Runs the dialog with the script; returns its result.
  template <typename Dialog>
  int Run(Dialog& dialog, std::function<void(CDialog&)> script) {
    m_prompts.m_modalScripts.push_back(std::move(script));
    return dialog.DoModal();
  }

  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Shown(CDialog& d, int id) {
    return d.GetDlgItem(id)->Widget()->isVisibleTo(d.Widget());
  }

  ScriptedPrompts m_prompts;
};

// A tolerance typed in degrees Fahrenheit reaches the document in kelvin: 0.5 F is 5/18 K.
TEST_F(OptionDialog, AChangedToleranceIsStoredFlaggedAndConvertedForTheRun) {
  CConvergenceDlg dialog;
  const int result = Run(dialog, [](CDialog& d) {
    EXPECT_EQ(d.GetDlgItemText(1644), "0.02");
    EXPECT_EQ(d.GetDlgItemText(1647), "20");
    EXPECT_EQ(d.GetDlgItemText(1653), "10");
    EXPECT_EQ(d.GetDlgItemText(1646), "Condenser tolerance (F)");
    EXPECT_EQ(App().m_nHelpContext, 550);
    SaveDialogScreenshot(d, "ConvergenceDialog");
    d.SetDlgItemText(1644, "0.5");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_modified, 1);
  EXPECT_EQ(App().m_tolCondenserText, "0.5");
  EXPECT_EQ(App().m_nHelpContext, 70);
  CCycleDoc doc(VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt");
  doc.ConvertInputs();
  EXPECT_NEAR(doc.m_tolCondenser, 0.5 * 5.0 / 9.0, 1e-12);
  EXPECT_NEAR(doc.m_tolEvaporator, 0.02 * 5.0 / 9.0, 1e-12);
}

TEST_F(OptionDialog, IterationLimitOutsideOneToThirtyKeepsTheDialogOpen) {
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"0", false}, {"31", false}, {"-3", false}, {"30", true}, {"1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OnFileNew(App(), true);
    m_prompts.m_messages.clear();
    CConvergenceDlg dialog;
    bool stayedOpen = false;
    Run(dialog, [&](CDialog& d) {
      d.SetDlgItemText(1644, "0.7");
      d.SetDlgItemText(1647, c.typed);
      d.PressButton(IDOK);
      stayedOpen = !d.HasEnded();
      if (stayedOpen) d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(stayedOpen, !c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(m_prompts.m_messages.empty());
      EXPECT_EQ(App().m_maxIterations, std::stoi(c.typed));
    } else {
      ASSERT_EQ(m_prompts.m_messages.size(), 1u);
      EXPECT_EQ(m_prompts.m_messages[0].text, "Please enter an integer between 1 and 30.");
      EXPECT_EQ(App().m_maxIterations, 20);
      EXPECT_EQ(App().m_tolCondenserText, "0.02");
    }
  }
}

// OK refuses a value that the check before a run would refuse, typed or read from a file, in a
// box the run reads, and leaves the model as it was.
TEST_F(OptionDialog, ValuesOutsideTheirRangeKeepTheDialogOpen) {
  const struct {
    bool factors;  // the adjustment factors, else the convergence dialog
    std::string CAnalysisApp::*loaded;
    int control;
    const char* typed;
    const char* refusal;  // empty: OK closes
  } cases[] = {
      {false, nullptr, 1653, "11",
       "   The number of zones in the condenser vapor region must be between 1 and 10.    "},
      {false, nullptr, 1653, "0", "   The number of zones"},
      {false, nullptr, 1653, "10", ""},
      {true, &CAnalysisApp::m_evapUAMult, 0, "-1", "   The evaporator UA multiplier"},
      // The upper section's boxes are hidden for a single-section cabinet.
      {true, &CAnalysisApp::m_evapUAMultFF, 0, "-1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OnFileNew(App(), true);
    if (c.loaded) App().*c.loaded = c.typed;
    const CAnalysisApp before = App();
    m_prompts.m_messages.clear();
    CConvergenceDlg convergence;
    CAdjustFactorsDlg factors;
    CDialog& dialog = c.factors ? static_cast<CDialog&>(factors) : convergence;
    bool stayedOpen = false;
    Run(dialog, [&](CDialog& d) {
      if (!c.loaded) d.SetDlgItemText(c.control, c.typed);
      d.PressButton(IDOK);
      stayedOpen = !d.HasEnded();
      if (stayedOpen) d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(stayedOpen, *c.refusal != 0);
    if (*c.refusal) {
      ASSERT_EQ(m_prompts.m_messages.size(), 1u);
      EXPECT_EQ(m_prompts.m_messages[0].text.rfind(c.refusal, 0), 0u) << m_prompts.m_messages[0].text;
      EXPECT_EQ(App().m_desuperheatZones, before.m_desuperheatZones);
    }
  }
}

TEST_F(OptionDialog, CancelLeavesEveryFieldAndTheHelpContext) {
  CConvergenceDlg convergence;
  Run(convergence, [](CDialog& d) {
    d.SetDlgItemText(1645, "9");
    d.PressButton(IDCANCEL);
  });
  CAdjustFactorsDlg factors;
  Run(factors, [](CDialog& d) {
    d.SetDlgItemText(1626, "2");
    d.PressButton(1678);
    d.PressButton(IDCANCEL);
  });
  CInitialConditionsDlg initial;
  Run(initial, [](CDialog& d) {
    d.PressButton(1668);
    d.PressButton(IDCANCEL);
  });
  CDescriptionDlg description;
  Run(description, [](CDialog&) {});  // closed without a button
  EXPECT_EQ(App().m_tolEvaporatorText, "0.02");
  EXPECT_EQ(App().m_evapUAMult, "1.0");
  EXPECT_EQ(App().m_overrideEvapDP, 0);
  EXPECT_EQ(App().m_specifyInitialCondTemp, 0);
  EXPECT_EQ(convergence.m_modified + factors.m_modified + initial.m_modified, 0);
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(OptionDialog, InitialValueBoxesFollowTheirCheckBoxesAtOnce) {
  CInitialConditionsDlg dialog;
  Run(dialog, [](CDialog& d) {
    EXPECT_FALSE(Enabled(d, 1669));
    EXPECT_FALSE(Enabled(d, 1667));
    d.PressButton(1668);
    EXPECT_TRUE(Enabled(d, 1669));
    EXPECT_FALSE(Enabled(d, 1667));
    SaveDialogScreenshot(d, "InitialConditionsDialog");
    d.SetDlgItemText(1669, "110.0");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(dialog.m_modified, 1);
  EXPECT_EQ(App().m_specifyInitialCondTemp, 1);
  EXPECT_EQ(App().m_initialCondenserTemp, "110.0");
  EXPECT_EQ(App().m_initialEvaporatorTemp, "-10.0");
}

// The shown labels whose text the label cannot hold at its size, wrapped where it wraps.
std::vector<std::string> CutLabels(CDialog& d) {
  std::vector<std::string> cut;
  for (QLabel* label : d.Widget()->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(d.Widget()) || label->text().isEmpty()) continue;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = metrics.boundingRect(room, flags, label->text());
    // A line's leading may stand out of the label; a line whose letters fit is shown.
    const int lines = std::max(1, (room.height() + metrics.leading() + 2) / metrics.lineSpacing());
    if (needed.width() > room.width() || needed.height() > lines * metrics.lineSpacing())
      cut.push_back(label->text().toStdString());
  }
  return cut;
}

TEST_F(OptionDialog, AdjustFactorsShowEveryLabelWhole) {
  for (int type : {CabinetType::uprightCoilHousing, CabinetType::overUnder}) {
    App().m_nCabinetType = type;
    CAdjustFactorsDlg dialog;
    Run(dialog, [type](CDialog& d) {
      d.Widget()->show();
      EXPECT_EQ(CutLabels(d), std::vector<std::string>{}) << "cabinet type " << type;
      // The lower rows of the given pressure drops carry the same text with a unit as their
      // upper twins, and fonts differ between desktops: they get the same two lines.
      for (auto [lower, upper] : {std::pair{1750, 1684}, std::pair{1751, 1685}}) {
        EXPECT_EQ(d.GetDlgItem(lower)->Widget()->height(), d.GetDlgItem(upper)->Widget()->height());
      }
      d.PressButton(IDCANCEL);
    });
  }
}

TEST_F(OptionDialog, SingleSectionCabinetsShowOnlyTheirRows) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  CAdjustFactorsDlg dialog;
  Run(dialog, [&dialog](CDialog& d) {
    EXPECT_NE(dialog.m_information.GetText().find("The mass flow rate can be scaled"),
              std::string::npos);
    for (int id : {1627, 1629, 1632, 1633, 1680, 1683, 1636, 1637, 1640, 1641, 1684, 1685}) {
      EXPECT_FALSE(Shown(d, id)) << id;
    }
    EXPECT_TRUE(Shown(d, 1626));
    EXPECT_EQ(d.GetDlgItemText(1634), "Evaporator UA");
    EXPECT_EQ(d.GetDlgItemText(1750), "Evaporator pressure drop (psi)");
    EXPECT_TRUE(Enabled(d, 1628));
    EXPECT_FALSE(Enabled(d, 1679));
    d.PressButton(1678);  // override the evaporator's pressure drop
    EXPECT_FALSE(Enabled(d, 1628));
    EXPECT_TRUE(Enabled(d, 1679));
    SaveDialogScreenshot(d, "AdjustFactorsDialog_SingleSection");
    d.SetDlgItemText(1679, "1.5");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(dialog.m_modified, 1);
  EXPECT_EQ(App().m_overrideEvapDP, 1);
  EXPECT_EQ(App().m_evapDP, "1.5");
}

TEST_F(OptionDialog, OverUnderModelFlagsAChangeOfTheUpperCondenserPressureDropFactor) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_overrideCondDP = 1;
  CAdjustFactorsDlg dialog;
  Run(dialog, [](CDialog& d) {
    EXPECT_TRUE(Shown(d, 1633));
    EXPECT_EQ(d.GetDlgItemText(1640), "Upper cab loop UA");
    EXPECT_EQ(d.GetDlgItemText(1751), "Lower cab loop pressure drop (psi)");
    EXPECT_EQ(d.GetDlgItemText(1684), "Upper cab pressure drop (psi)");
    // The condenser override holds: its computed-drop multipliers are off, its values on.
    EXPECT_FALSE(Enabled(d, 1631));
    EXPECT_FALSE(Enabled(d, 1633));
    EXPECT_TRUE(Enabled(d, 1683));
    d.PressButton(1681);
    EXPECT_TRUE(Enabled(d, 1633));
    SaveDialogScreenshot(d, "AdjustFactorsDialog_OverUnder");
    d.PressButton(1681);
    d.PressButton(1681);
    d.SetDlgItemText(1633, "1.2");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(dialog.m_modified, 1);
  EXPECT_EQ(App().m_condDPMultFF, "1.2");
  EXPECT_EQ(App().m_overrideCondDP, 0);
  EXPECT_EQ(App().m_condDPMult, "1.0");
}

TEST_F(OptionDialog, OkWithoutAChangeLeavesTheFlagClear) {
  CAdjustFactorsDlg factors;
  Run(factors, [](CDialog& d) { d.PressButton(IDOK); });
  CInitialConditionsDlg initial;
  Run(initial, [](CDialog& d) { d.PressButton(IDOK); });
  CConvergenceDlg convergence;
  Run(convergence, [](CDialog& d) { d.PressButton(IDOK); });
  EXPECT_EQ(factors.m_modified + initial.m_modified + convergence.m_modified, 0);
}

TEST_F(OptionDialog, DescriptionShowsTheNewModelsTextAndKeepsTypedLines) {
  CDescriptionDlg dialog;
  Run(dialog, [&](CDialog&) {
    EXPECT_EQ(dialog.m_text.GetText(),
              "New run.  Enter a description of the analysis here.  "
              "The description will be printed with the output report.");
    EXPECT_EQ(App().m_nHelpContext, 85);
    dialog.Widget()->show();
    dialog.m_text.SetText("");
    dialog.m_text.SetFocus();
    QTest::keyClicks(dialog.m_text.Widget(), "Walk-in test");
    QTest::keyClick(dialog.m_text.Widget(), Qt::Key_Return);
    QTest::keyClicks(dialog.m_text.Widget(), "second line");
    EXPECT_FALSE(dialog.HasEnded());
    EXPECT_FALSE(dialog.Widget()->windowFlags() & Qt::WindowCloseButtonHint)
        << "no system menu: OK or Cancel ends it";
    SaveDialogScreenshot(dialog, "DescriptionDialog");
    dialog.PressButton(IDOK);
  });
  EXPECT_EQ(App().m_strDescription, "Walk-in test\r\nsecond line");
  EXPECT_EQ(App().m_nHelpContext, 70);
}

// The results workbook writes a description whole only up to its length: one character more
// keeps the dialog open, naming the field, and stores nothing.
TEST_F(OptionDialog, DescriptionLongerThanItsLimitKeepsTheDialogOpen) {
  const std::string before = App().m_strDescription;
  CDescriptionDlg dialog;
  const int result = Run(dialog, [&](CDialog&) {
    dialog.m_text.SetText(std::string(2001, 'd'));
    dialog.PressButton(IDOK);
    EXPECT_FALSE(dialog.HasEnded());
    ASSERT_EQ(m_prompts.m_messages.size(), 1u);
    EXPECT_EQ(m_prompts.m_messages[0].text,
              "The description has 2001 characters; it may have at most 2000.");
    EXPECT_EQ(App().m_strDescription, before);
    dialog.m_text.SetText(std::string(2000, 'd'));
    dialog.PressButton(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(App().m_strDescription, std::string(2000, 'd'));
}

// Characters an input file cannot keep are named, each once, before OK replaces them: No goes
// back to the text with the model as it was, Yes stores them as "?".
TEST_F(OptionDialog, DescriptionNamesTheCharactersItWouldReplace) {
  const std::string before = App().m_strDescription;
  CDescriptionDlg dialog;
  m_prompts.m_answers = {IDNO, IDYES};
  const int result = Run(dialog, [&](CDialog&) {
    dialog.Widget()->show();
    dialog.m_text.SetText("");
    dialog.m_text.SetFocus();
    // Pasted, as such characters usually come.
    qobject_cast<QPlainTextEdit*>(dialog.m_text.Widget())
        ->insertPlainText(QString::fromUtf8("R = 5 \xCE\xA9, T \xE2\x89\xA5 4 \xC2\xB0" "C, 2 \xCE\xA9?"));
    dialog.PressButton(IDOK);
    EXPECT_FALSE(dialog.HasEnded()) << "No returns to the text";
    EXPECT_EQ(App().m_strDescription, before);
    dialog.PressButton(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(m_prompts.m_messages.size(), 2u);
  for (const MessageBoxRecord& box : m_prompts.m_messages) {
    EXPECT_TRUE(box.utf8);
    EXPECT_EQ(box.Buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_NE(box.text.find("\xCE\xA9 (U+03A9), \xE2\x89\xA5 (U+2265)   \n"), std::string::npos)
        << box.text;
    EXPECT_NE(box.text.find("replaced by \"?\""), std::string::npos);
  }
  // The degree sign is the code page's own.
  EXPECT_EQ(App().m_strDescription, "R = 5 ?, T ? 4 \xB0" "C, 2 ??");
}

}  // namespace
