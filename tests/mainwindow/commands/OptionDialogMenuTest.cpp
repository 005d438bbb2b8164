// The option, property and hint dialogs reached from the main menu: placed over the work area
// beside the panel, and a change noted as changed inputs.
#include "mainwindow/commands/OptionDialogsCommands.h"
#include "mainwindow/options/PropRoutineDlg.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

class OptionDialogMenu : public ProgramFixture {
 protected:
  void Command(UINT id, std::function<void(CDialog&)> script) {
    m_prompts.m_modalScripts.push_back(std::move(script));
    Frame().SendMessage(WM_COMMAND, id);
  }
};

TEST_F(OptionDialogMenu, EachCommandOpensItsDialog) {
  Start();
  const struct {
    UINT command;
    int dialog;
  } cases[] = {{ID_DESCRIBE_ANALYSIS, 218},          {ID_OPTIONS_TOLERANCES, 300},
               {ID_OPTIONS_ADJUST_FACTORS, 299},     {ID_OPTIONS_INITIAL_CONDITIONS, 308},
               {ID_REFRIGERANT_ROUTINE, 312},        {ID_REFRIGERANT_PROPERTIES, 263}};
  for (const auto& c : cases) {
    Command(c.command, [](CDialog& d) { d.PressButton(IDCANCEL); });
    ASSERT_FALSE(m_prompts.m_modalTemplates.empty());
    EXPECT_EQ(m_prompts.m_modalTemplates.back(), c.dialog) << c.command;
  }
  EXPECT_EQ(View().m_bInputsChanged, 0);
}

TEST_F(OptionDialogMenu, AChangeMarksTheInputsAndTheDialogSitsOverTheWorkArea) {
  // A main window within the toolkit's screen: a dialog centred past the screen's edge is moved
  // onto it.
  m_options.frame.screenWidth = 0;
  m_options.frame.screenHeight = 0;
  Start();
  CRect placed;
  Command(ID_OPTIONS_TOLERANCES, [&](CDialog& d) {
    placed = d.GetWindowRect();
    d.SetDlgItemText(1649, "0.05");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(View().m_bInputsChanged, 1);
  EXPECT_EQ(App().m_tolLoopText, "0.05");
  CRect area = View().GetWindowRect();
  area.left += 190;
  EXPECT_EQ(placed.left, area.left + (area.Width() - placed.Width()) / 2);
  EXPECT_EQ(placed.top, area.top + (area.Height() - placed.Height()) / 2);
}

TEST_F(OptionDialogMenu, FirstRunHintsFromTheMenuOfferNoCheckBox) {
  Start();
  bool offered = true;
  m_prompts.m_modalScripts.push_back([&](CDialog& d) {
    offered = d.GetDlgItem(1571)->Widget()->isVisibleTo(d.Widget());
    d.PressButton(1572);
  });
  Frame().SendMessage(WM_COMMAND, ID_FIRST_RUN_HINTS);
  ProcessPostedMessages();
  ASSERT_FALSE(m_prompts.m_modalTemplates.empty());
  EXPECT_EQ(m_prompts.m_modalTemplates.back(), 281);
  EXPECT_FALSE(offered);
}

}  // namespace
