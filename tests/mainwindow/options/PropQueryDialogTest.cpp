// The property query and routine dialogs driven as a user does, their states checked against the
// fluid library's own exported routines and hand conversions of units.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "properties/RefpropLib.h"
#include "fluidlib.h"
#include "mainwindow/options/PropQueryDlg.h"
#include "mainwindow/options/PropRoutineDlg.h"
#include "platform/ui/Prompts.h"
#include "tests/mainwindow/OptionDialogScreenshot.h"

namespace {

// Types inputs into the property query dialog through a queued script, presses Calculate and
// compares the boxes with the fluid library's own answer or with the expected refusal. Box texts
// are read inside the script, while the dialog is up, and copied out for the comparison.
// FluidLibrary is created only after the dialog has run, because both work on one loaded copy of
// the library. The settings live in the global App(), so SetUp saves them and TearDown puts them
// back; the last test drives the routine dialog, which changes one of them.
constexpr double kR134aMolarMass = 102.032;

// The fluid library loaded on its own, set up for R134a, answering through its exported
// routines. It shares the program's copy of the library, so it is used after the dialog ran.
class FluidLibrary {
 public:
  // Loads the library and sets it up for one pure fluid. A failed load or set-up leaves m_ready
  // false, so a test must assert Ready() before it calls AtTP.
  FluidLibrary() {
    m_handle = dlopen(VEMO_PROGRAM_DIR "/libvemofluid.so", RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) return;
    // The routines take fixed-length, blank-padded text without a terminator, with the lengths
    // passed as extra arguments at the end.
    std::string files(FLUIDLIB_FILES_LENGTH, ' '), mixture(FLUIDLIB_PATH_LENGTH, ' ');
    std::string reference = "DEF", herr(FLUIDLIB_ERR_LENGTH, ' ');
    // The path has 19 characters and replaces 19 blanks, so the buffer keeps the full length that
    // is passed on.
    files.replace(0, 19, "..\\fluids\\R134a.fld");
    int nc = 1, ierr = 0;
    // decltype takes only the signature from the header; the address comes from the loaded
    // library.
    Routine<decltype(&SETUPdll)>("SETUPdll")(
        &nc, files.data(), mixture.data(), reference.data(), &ierr, herr.data(),
        FLUIDLIB_FILES_LENGTH, FLUIDLIB_PATH_LENGTH, FLUIDLIB_REF_LENGTH, FLUIDLIB_ERR_LENGTH);
    m_ready = ierr == 0;
  }
  // Gives up this object's reference only; the library stays loaded while the program holds its
  // own.
  ~FluidLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  bool Ready() const { return m_ready; }

  // AtTP fills this by position, so the order here must match its return list.
  struct State {
    double D, h, s, cp, k, mu;
  };
  // A single-phase state at T (K) and P (kPa): D mol/L, h J/mol, s and cp J/(mol K), k mW/(m K),
  // mu uPa s.
  State AtTP(double T, double P) {
    // Mole fractions of a pure fluid: the first is 1 and the rest are zero-filled.
    double z[FLUIDLIB_NCMAX] = {1.0}, x[FLUIDLIB_NCMAX], y[FLUIDLIB_NCMAX];
    double D = 0, Dl = 0, Dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
    double eta = 0, tcx = 0;
    int ierr = 0;
    std::string herr(FLUIDLIB_ERR_LENGTH, ' ');
    Routine<decltype(&TPFLSHdll)>("TPFLSHdll")(&T, &P, z, &D, &Dl, &Dv, x, y, &q, &e, &h, &s, &cv,
                                               &cp, &w, &ierr, herr.data(), FLUIDLIB_ERR_LENGTH);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(ierr, 0) << herr;
    // Must follow the flash, since it takes the density D that the flash computed.
    Routine<decltype(&TRNPRPdll)>("TRNPRPdll")(&T, &D, z, &eta, &tcx, &ierr, herr.data(),
                                               FLUIDLIB_ERR_LENGTH);
    EXPECT_EQ(ierr, 0) << herr;
    // Conductivity comes in W/(m K) and is scaled to mW/(m K), the dialog's SI unit; viscosity is
    // already in uPa s.
    return {D, h, s, cp, tcx * 1000, eta};
  }

 private:
  template <typename Function>
  Function Routine(const char* name) {
    // The cast checks nothing, so Function must be the exact signature of the routine named.
    return reinterpret_cast<Function>(dlsym(m_handle, name));
  }
  void* m_handle = nullptr;
  bool m_ready = false;
};

class PropQueryDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // A full path, so the copy in the program's folder is loaded whatever the loader's search path
    // holds.
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
    CAnalysisApp& app = App();
    // TearDown reads these back by index, so both lists must keep the same order.
    m_saved = {app.m_useRefprop, app.m_bEnglishUnits, app.m_bRefrigTableLoaded, app.m_nHelpContext};
    app.m_useRefprop = 1;
    app.m_bEnglishUnits = 0;
    app.m_bRefrigTableLoaded = 0;
    app.m_nHelpContext = 70;
  }
  void TearDown() override {
    // Also undoes the name set by the missing-library test.
    CRefpropLib::SetLibraryName("libvemofluid.so");
    CAnalysisApp& app = App();
    app.m_useRefprop = m_saved[0];
    app.m_bEnglishUnits = m_saved[1];
    app.m_bRefrigTableLoaded = m_saved[2];
    app.m_nHelpContext = m_saved[3];
  }

  // Runs the query dialog with the script and returns what the script saw in the value boxes.
  void RunQuery(const std::function<void(CDialog&)>& script) {
    m_prompts.m_modalScripts.push_back(script);
    CPropQueryDlg dialog;
    dialog.DoModal();
  }

  // Chooses the input kind and types the given boxes, then presses Calculate.
  static void Calculate(CDialog& d, int kindRadio,
                        std::initializer_list<std::pair<int, const char*>> typed) {
    d.PressButton(kindRadio);
    // Boxes that are not listed keep their text, and it can still matter: the temperature is
    // checked even when it is not an input.
    for (const auto& [box, text] : typed) d.SetDlgItemText(box, text);
    d.PressButton(1551);
  }

  // Reads the displayed text, which is rounded (72.51887 shows as 72.52), so comparisons need a
  // tolerance.
  static double Box(const CDialog& d, int id) { return ParseNumber(d.GetDlgItemText(id)); }

  std::array<int, 4> m_saved{};
  ScriptedPrompts m_prompts;
};

TEST_F(PropQueryDialog, OpensWithTheTemperatureTextTheRefrigerantsAndTheRoutineInItsCaption) {
  // Both settings must open alike except for the routine named in the caption.
  for (int library : {1, 0}) {
    App().m_useRefprop = library;
    RunQuery([&](CDialog& d) {
      EXPECT_EQ(d.GetDlgItemText(1535), "460.0");
      EXPECT_EQ(d.GetDlgItemText(1536), "0.0");
      EXPECT_EQ(d.GetDlgItemText(1752), "Temperature (K)");
      EXPECT_EQ(App().m_nHelpContext, 580);
      CComboBox combo;
      // Attaches a combo object to the dialog's existing control so that its list can be read.
      combo.Subclass(*d.GetDlgItem(1534));
      EXPECT_EQ(combo.GetCount(), 7);
      EXPECT_EQ(combo.GetLBText(6), "R744");
      EXPECT_EQ(combo.GetCurSel(), 0);
      EXPECT_EQ(d.GetWindowText(), library ? "Refrigerant Properties - Using Refprop Routines"
                                           : "Refrigerant Properties - Using Helmholtz Routines");
      d.PressButton(IDOK);
    });
    EXPECT_EQ(App().m_nHelpContext, 70);
  }
}

TEST_F(PropQueryDialog, TemperatureAndPressureGiveTheLibrarysStateInSIUnits) {
  std::array<double, 6> shown{};
  RunQuery([&](CDialog& d) {
    Calculate(d, 1544, {{1535, "300"}, {1536, "500"}});
    EXPECT_TRUE(m_prompts.m_messages.empty()) << m_prompts.m_messages.front().text;
    // Density, enthalpy, entropy, heat capacity, conductivity, viscosity: the order of State, not
    // that of the control numbers.
    shown = {Box(d, 1539), Box(d, 1537), Box(d, 1538), Box(d, 1548), Box(d, 1549), Box(d, 1550)};
    EXPECT_EQ(d.GetDlgItemText(1535), "300.00");
    EXPECT_EQ(d.GetDlgItemText(1536), "500.00");
    SaveDialogScreenshot(d, "PropQueryDialog_SI");
    d.PressButton(IDOK);
  });
  FluidLibrary library;
  ASSERT_TRUE(library.Ready());
  const auto expected = library.AtTP(300, 500);
  EXPECT_NEAR(shown[0], expected.D, 0.0005);
  EXPECT_NEAR(shown[1], expected.h, 0.05);
  EXPECT_NEAR(shown[2], expected.s, 0.005);
  EXPECT_NEAR(shown[3], expected.cp, 0.005);
  EXPECT_NEAR(shown[4], expected.k, 0.00005);
  EXPECT_NEAR(shown[5], expected.mu, 0.00005);
  // Superheated R134a vapour at 300 K and 500 kPa: about 22 kg/m3 (Tillner-Roth and Baehr 1994).
  EXPECT_NEAR(shown[0] * kR134aMolarMass, 22.0, 1.0);
}

// The same state typed in degrees Rankine and psi: the inputs stay as typed, the results are
// the library's molar values converted by hand.
TEST_F(PropQueryDialog, InchPoundInputsStayAsTypedAndResultsAreConverted) {
  App().m_bEnglishUnits = 1;
  std::array<double, 6> shown{};
  RunQuery([&](CDialog& d) {
    EXPECT_EQ(d.GetDlgItemText(1752), "Temperature (R)");
    EXPECT_EQ(d.GetDlgItemText(1759), "\xB5 (lb/ft-hr)");
    // 540 R is 540 / 1.8 = 300 K, so this is the state of the SI test.
    Calculate(d, 1544, {{1535, "540"}, {1536, "72.51887"}});
    EXPECT_TRUE(m_prompts.m_messages.empty());
    EXPECT_EQ(d.GetDlgItemText(1535), "540.00");
    EXPECT_EQ(d.GetDlgItemText(1536), "72.52");
    shown = {Box(d, 1539), Box(d, 1537), Box(d, 1538), Box(d, 1548), Box(d, 1549), Box(d, 1550)};
    SaveDialogScreenshot(d, "PropQueryDialog_InchPound");
    d.PressButton(IDOK);
  });
  FluidLibrary library;
  ASSERT_TRUE(library.Ready());
  // 72.51887 psi is 500 kPa within the last typed digit.
  const auto e = library.AtTP(300, 72.51887 / 0.14503774);
  // In g/mol. Multiplying mol/L by it gives kg/m3, and dividing J/mol by it gives kJ/kg, before
  // the inch-pound factors apply. Conductivity and viscosity are not molar and need no M.
  const double M = kR134aMolarMass;
  EXPECT_NEAR(shown[0], e.D * M * 0.06242797, 0.0005);
  EXPECT_NEAR(shown[1], e.h / M * 0.4302104, 0.05);
  EXPECT_NEAR(shown[2], e.s / M * 0.239006, 0.005);
  EXPECT_NEAR(shown[3], e.cp / M * 0.2390057, 0.005);
  EXPECT_NEAR(shown[4], e.k * 0.5777893, 0.00005);
  EXPECT_NEAR(shown[5], e.mu * 0.002419, 0.00005);
}

TEST_F(PropQueryDialog, EnterCalculatesAndKeepsTheDialogOpen) {
  RunQuery([&](CDialog& d) {
    d.Widget()->show();
    d.PressButton(1544);
    d.SetDlgItemText(1535, "300");
    d.SetDlgItemText(1536, "500");
    d.GetDlgItem(1536)->SetFocus();
    // Return is sent to an input box, where a dialog would commonly take it as its default button
    // and close.
    QTest::keyClick(d.GetDlgItem(1536)->Widget(), Qt::Key_Return);
    EXPECT_FALSE(d.HasEnded());
    // The density box reads 0.0 until a calculation succeeds, so a larger value shows that Return
    // calculated.
    EXPECT_GT(Box(d, 1539), 0.1);
    d.PressButton(IDOK);
  });
}

// One refused input. The values are kept as text so that something which is no number can be typed
// too.
struct RangeCase {
  int kindRadio;
  const char* temperature;
  const char* pressure;
  const char* message;
};

TEST_F(PropQueryDialog, InputsOutsideTheRangeAreRefusedAndLeaveTheBoxes) {
  // For R134a, 150 K lies below the lower limit, 380 K above the critical temperature of about 374
  // K, and 4100 kPa above the critical pressure of about 4059 kPa.
  const RangeCase cases[] = {
      {1540, "150", "0.0", "    The temperature is outside the range of Refprop    "},
      {1541, "380", "0.0", "    The temperature is above the critical point    "},
      {1542, "460.0", "4100", "    The pressure is above the critical point    "},
      // The temperature box counts although pressure and enthalpy are the inputs.
      {1546, "100", "300", "    The temperature is outside the range of Refprop    "},
      {1546, "abc", "300", "    The temperature is outside the range of Refprop    "},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.kindRadio);
    // The recorder lives for the whole test, so the count of one below would otherwise include
    // earlier rows.
    m_prompts.m_messages.clear();
    RunQuery([&](CDialog& d) {
      Calculate(d, c.kindRadio, {{1535, c.temperature}, {1536, c.pressure}});
      ASSERT_EQ(m_prompts.m_messages.size(), 1u);
      EXPECT_EQ(m_prompts.m_messages[0].text, c.message);
      EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONERROR);
      EXPECT_EQ(d.GetDlgItemText(1535), c.temperature);
      // The result box still has its opening text, so nothing was written after the refusal.
      EXPECT_EQ(d.GetDlgItemText(1539), "0.0");
      d.PressButton(IDOK);
    });
  }
}

// In inch-pound units the temperature box is in degrees Rankine: 400 R is 222 K, above the
// 169 K limit of R134a; 250 R is 139 K, below it.
TEST_F(PropQueryDialog, TheTemperatureLimitHoldsInRankineToo) {
  App().m_bEnglishUnits = 1;
  for (const char* rankine : {"400", "250"}) {
    m_prompts.m_messages.clear();
    RunQuery([&](CDialog& d) {
      Calculate(d, 1546, {{1535, rankine}, {1536, "50"}, {1537, "100"}});
      d.PressButton(IDOK);
    });
    // Looks for the range message alone, so another message about the 400 R state would not count
    // as a refusal. The empty check comes first because the list may hold nothing.
    const bool refused =
        !m_prompts.m_messages.empty() &&
        m_prompts.m_messages[0].text.find("outside the range") != std::string::npos;
    EXPECT_EQ(refused, std::string(rankine) == "250") << rankine;
  }
}

TEST_F(PropQueryDialog, AMissingLibraryIsReportedAndNeverCalled) {
  // Replaces the name from SetUp before the dialog opens, with a path where nothing can be loaded.
  CRefpropLib::SetLibraryName("/nonexistent/folder/libnofluids.so");
  RunQuery([&](CDialog& d) {
    Calculate(d, 1544, {{1535, "300"}, {1536, "500"}});
    ASSERT_EQ(m_prompts.m_messages.size(), 1u);
    EXPECT_NE(m_prompts.m_messages[0].text.find("could not be loaded"), std::string::npos)
        << m_prompts.m_messages[0].text;
    EXPECT_EQ(d.GetDlgItemText(1539), "0.0");
    d.PressButton(IDOK);
  });
}

TEST_F(PropQueryDialog, TheOwnEquationAgreesWithTheLibrary) {
  App().m_useRefprop = 0;
  double density = 0;
  RunQuery([&](CDialog& d) {
    Calculate(d, 1544, {{1535, "300"}, {1536, "500"}});
    EXPECT_TRUE(m_prompts.m_messages.empty());
    density = Box(d, 1539);
    // Conductivity gets only a lower bound here; density is the value compared with the library.
    EXPECT_GT(Box(d, 1549), 5.0);
    d.PressButton(IDOK);
  });
  FluidLibrary library;
  ASSERT_TRUE(library.Ready());
  // Half a percent of the density: near 0.216 mol/L that is about 0.001, twice the margin used
  // when the dialog calls the library itself.
  EXPECT_NEAR(density, library.AtTP(300, 500).D, 0.005 * density);
}

// before is the routine in force and useRefprop the flag expected afterwards. They count in
// opposite senses: routine 0 goes with flag 1.
struct RoutineCase {
  int before;
  int radio;
  int button;
  int useRefprop;
  int changed;
};

TEST_F(PropQueryDialog, RoutineChoiceSetsTheFlagAndTellsWhetherItChanged) {
  // In the first row routine 0 means flag 1; choosing 1690 with OK turns it to 0 and reports a
  // change. The last row makes the same choice but cancels, so the flag stays 1 and no change is
  // reported. The second row confirms the routine already in force, which is no change either.
  const RoutineCase cases[] = {
      {0, 1690, IDOK, 0, 1},
      {0, 1689, IDOK, 1, 0},
      {1, 1689, IDOK, 1, 1},
      {0, 1690, IDCANCEL, 1, 0},
  };
  for (const RoutineCase& c : cases) {
    App().m_propRoutine = c.before;
    // Keeps the two settings consistent before the dialog opens, so each row starts from a state
    // the program can have.
    App().m_useRefprop = c.before == 0 ? 1 : 0;
    m_prompts.m_modalScripts.push_back([&](CDialog& d) {
      d.PressButton(c.radio);
      if (c.radio == 1690) SaveDialogScreenshot(d, "PropRoutineDialog");
      d.PressButton(c.button);
    });
    CPropRoutineDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(App().m_useRefprop, c.useRefprop) << c.radio << " " << c.button;
    EXPECT_EQ(dialog.m_changed, c.changed) << c.radio << " " << c.button;
  }
  // TearDown restores m_useRefprop but not this one, so it is set back here for later tests.
  App().m_propRoutine = 0;
}

}  // namespace
