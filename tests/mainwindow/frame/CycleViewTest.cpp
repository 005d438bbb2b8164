// The main view: panel cells and picture zones, desktops, check marks, cursors, the centred
// message box, and a screenshot of each desktop.
#include <QImage>
#include <QTest>
#include <set>

#include "core/CabinetTypes.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// Drives the main view with Qt mouse events and frame commands on a started program, then reads
// the state they leave in the view, the application and the frame. Tests call Start() first and,
// where a section must run, script its sheet before the click. The scripted sheet records where
// and under which help context it ran, then returns a fixed outcome, so no dialog appears. Picture
// tests take a screenshot after each change and compare panel and work area with earlier ones, so
// their steps depend on order.
class CycleView : public ProgramFixture {
 protected:
  // A Cabinet Design sheet that ends as the user would, and notes where it was placed.
  void ScriptCabinetDesign(int result, int modified) {
    // Registers the sheet for section 1, which panel cell 0 and the chooser zones both run. The
    // lambda copies the outcome but records into the fixture through `this`. The help context has
    // to be read here, while the sheet runs, because it is put back afterwards.
    View().SetSectionSheet(1, [this, result, modified](const CRect& placement, int) {
      m_sheetPlacements.push_back(placement);
      m_sheetHelpContexts.push_back(App().m_nHelpContext);
      return SectionSheetOutcome{result, modified};
    });
  }

  // The view learns its zones when it paints, as it does before any user can click.
  void Paint() { View().Widget()->grab(); }

  // Repaints before the click, so after a change of picture or desktop the click is judged by the
  // zones now on show, not by those of the previous painting.
  void Click(QPoint point) {
    Paint();
    QTest::mouseClick(View().Widget(), Qt::LeftButton, {}, point);
  }

  QPoint CentreOf(const CRect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  // The zone of a chooser type as the view's click rule places it around the work area centre.
  QPoint ChooserZoneCentre(int type) {
    // Left, top, right and bottom as offsets from the work area's centre, one row for each type,
    // with type 1 first. Negative values lie left of or above the centre.
    static constexpr int kZones[9][4] = {
        {-243, -252, -110, -112}, {-67, -252, 62, -112}, {112, -252, 227, -112},
        {-264, -82, -96, 43},     {-64, -82, 69, 43},    {104, -82, 256, 43},
        {-259, 73, -106, 208},    {-81, 73, 79, 208},    {129, 73, 229, 208}};
    const CRect client = View().GetClientRect();
    // The work area runs from x = 190 to the right edge, so its middle is half their sum: a client
    // width of 1014 gives 602.
    const int cx = (client.right + 190) / 2;
    const int cy = client.bottom / 2;
    const int* z = kZones[type - 1];
    // For type 1, (-243 - 110) / 2 is -176 and (-252 - 112) / 2 is -182, so the click lands 176
    // pixels left of the centre and 182 above it.
    return {cx + (z[0] + z[2]) / 2, cy + (z[1] + z[3]) / 2};
  }

  // The view as painted, also saved for a person to look at.
  QImage Screenshot(const std::string& name) {
    View().UpdateWindow();
    const auto folder = std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const QString file = QString::fromStdString((folder / (name + ".png")).string());
    // The saved file shows the whole frame, while the returned image holds the view alone, so a
    // changed title or status text can't make two compared pictures differ.
    EXPECT_TRUE(Frame().Widget()->grab().save(file)) << name;
    return View().Widget()->grab().toImage();
  }

  // The panel of section cells on the left, and the work area beside it.
  static constexpr int kPanelWidth = 190;
  static QImage Panel(const QImage& view) { return view.copy(0, 0, kPanelWidth, view.height()); }
  static QImage WorkArea(const QImage& view) {
    return view.copy(kPanelWidth, 0, view.width() - kPanelWidth, view.height());
  }
  // How many colours a picture is drawn in: 1 for an empty area.
  static std::size_t Colours(const QImage& image) {
    // Samples every second pixel of every second row, a quarter of the image, so the result is a
    // lower bound: a detail lying only on odd rows or columns isn't counted.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    }
    return colours.size();
  }

  // Grows by one for each run of the scripted sheet, so its size also tells how often the section
  // ran.
  std::vector<CRect> m_sheetPlacements;
  std::vector<int> m_sheetHelpContexts;
};

TEST_F(CycleView, ChooserClickWithoutTheCabinetSheetChangesNothing) {
  Start();
  // Differs from the type clicked next, so an assignment by the click would show.
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  Click(ChooserZoneCentre(CabinetType::bottleCooler));
  EXPECT_EQ(App().m_nCabinetType, CabinetType::uprightCoilHousing);
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
}

class ChooserZones : public CycleView, public ::testing::WithParamInterface<int> {};

TEST_P(ChooserZones, ClickChoosesTheTypeAndShowsItsPicture) {
  const int type = GetParam();
  Start();
  ScriptCabinetDesign(ID_WIZFINISH, 1);
  Click(ChooserZoneCentre(type));
  EXPECT_EQ(App().m_nCabinetType, type);
  // Pictures of cabinets follow their type at a distance of 3: type 1 shows picture 4 and type 9
  // shows picture 12.
  EXPECT_EQ(View().m_nPicture, type + 3);
  EXPECT_EQ(View().m_nCabinetPicture, type + 3);
  EXPECT_EQ(View().m_bCabinetChecked[0], 1);
  EXPECT_EQ(App().m_bSectionReviewed[0], 1);
  EXPECT_TRUE(Frame().GetMenu()->GetSubMenu(kCabinetDataMenu)->GetMenuState(0, MF_BYPOSITION) &
              MF_CHECKED);
  EXPECT_EQ(View().m_bInputsChanged, 1);
  EXPECT_EQ(App().m_compartmentInCabinet,
            type >= CabinetType::backBar && type <= CabinetType::baseModel ? 1 : 0);
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1),
            "New run.  Continue editing the cabinet and cycle data.");
  // Asserted, not just expected: both vectors are filled in the same call, so one help context
  // guarantees the placement read by index below. The sheet saw context 130, and the view's own 70
  // is back once it has ended.
  ASSERT_EQ(m_sheetHelpContexts, std::vector<int>({130}));
  EXPECT_EQ(App().m_nHelpContext, 70);
  CRect workArea = View().GetWindowRect();
  workArea.left += 190;
  EXPECT_EQ(m_sheetPlacements[0], workArea);
}

// Range leaves out its end value, hence the + 1 that brings in the last type.
INSTANTIATE_TEST_SUITE_P(Types, ChooserZones,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                               CabinetType::overUnder + 1));

TEST_F(CycleView, TitleNamesTheChosenCabinet) {
  Start();
  ScriptCabinetDesign(ID_WIZFINISH, 1);
  Click(ChooserZoneCentre(CabinetType::bottleCooler));
  EXPECT_EQ(Frame().GetWindowText(), "VEMO Cabinet Data: Horizontal Bottle Cooler");
  // Over the cabinet picture, the chooser's zones choose nothing.
  Click(ChooserZoneCentre(CabinetType::uprightCoilHousing));
  EXPECT_EQ(App().m_nCabinetType, CabinetType::bottleCooler);
}

TEST_F(CycleView, CancelledCabinetDesignKeepsTheChooser) {
  Start();
  ScriptCabinetDesign(IDCANCEL, 0);
  // The click hits a valid zone and the sheet does run, but its IDCANCEL outcome must leave the
  // picture, the check mark, the reviewed flag and the status text as they were at the start.
  Click(ChooserZoneCentre(CabinetType::uprightInteriorCoil));
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  EXPECT_EQ(View().m_bCabinetChecked[0], 0);
  EXPECT_EQ(App().m_bSectionReviewed[0], 0);
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1),
            "New run.  Click on image to select cabinet type");
}

TEST_F(CycleView, PanelCellRunsItsSectionAndDesktopsSwitchPictures) {
  Start();
  ScriptCabinetDesign(ID_WIZFINISH, 0);
  // Sets the type directly, without the chooser, so picture 12 below (type 9 + 3) can only come
  // from running the section through its panel cell.
  App().m_nCabinetType = CabinetType::overUnder;
  Click(CentreOf(View().m_rcCabinetCell[0]));
  ASSERT_EQ(m_sheetPlacements.size(), 1u);
  EXPECT_EQ(View().m_nPicture, 12);
  // A cell of a section without its sheet runs nothing.
  Click(CentreOf(View().m_rcCabinetCell[1]));
  EXPECT_EQ(m_sheetPlacements.size(), 1u);

  Frame().SendMessage(WM_COMMAND, ID_CYCLE_DESKTOP);
  EXPECT_EQ(View().m_nDesktopMode, kCycleDesktop);
  EXPECT_EQ(View().m_nPicture, kCycleDiagram);
  EXPECT_EQ(App().m_nHelpContext, 75);
  // Going back must bring up picture 12 again, not the chooser: the view remembers the cabinet's
  // picture while the cycle diagram is shown.
  Frame().SendMessage(WM_COMMAND, ID_CABINET_DESKTOP);
  EXPECT_EQ(View().m_nDesktopMode, kCabinetDesktop);
  EXPECT_EQ(View().m_nPicture, 12);
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(CycleView, HandCursorOverCellsAndZonesArrowElsewhere) {
  Start();
  // Mouse moves don't go through Click(), so the zones must be painted explicitly before the first
  // one.
  Paint();
  QTest::mouseMove(View().Widget(), ChooserZoneCentre(CabinetType::backBar));
  EXPECT_EQ(View().m_hCursor, View().m_hHandCursor);
  // Lies within the panel's 190 pixels but on no cell, so being over the panel isn't enough for
  // the hand.
  QTest::mouseMove(View().Widget(), QPoint(100, 600));
  EXPECT_EQ(View().m_hCursor, View().m_hArrowCursor);
  QTest::mouseMove(View().Widget(), CentreOf(View().m_rcCabinetCell[5]));
  EXPECT_EQ(View().m_hCursor, View().m_hHandCursor);
  // The cycle desktop has five cells: the sixth row is no cell there.
  Frame().SendMessage(WM_COMMAND, ID_CYCLE_DESKTOP);
  Paint();
  // The pointer still rests on cell 5 from before the desktop change. Moving it away first makes
  // the return a real move, where a repeat at the same position might deliver no event.
  QTest::mouseMove(View().Widget(), QPoint(100, 600));
  QTest::mouseMove(View().Widget(), CentreOf(View().m_rcCabinetCell[5]));
  EXPECT_EQ(View().m_hCursor, View().m_hArrowCursor);
  QTest::mouseMove(View().Widget(), CentreOf(View().m_rcPictureZone[11]));
  EXPECT_EQ(View().m_hCursor, View().m_hHandCursor);
}

struct MarkCase {
  int section;
  int menu;
  int position;
  bool checked;
};

class SectionMarks : public CycleView, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SectionMarks, FollowTheSection) {
  const MarkCase c = GetParam();
  Start();
  // Ticks position 5 of the cabinet menu beforehand. The cases for sections 3 and 0 expect that
  // position clear, so they prove that the second call takes a tick away, not merely that it never
  // set one.
  View().MarkSectionReviewed(6);
  // Clears the panel mark that the case for section 10 depends on: its menu item copies this
  // value, so marking the section leaves the item unticked.
  View().m_bCycleChecked[3] = 0;
  View().MarkSectionReviewed(c.section);
  const UINT state = Frame().GetMenu()->GetSubMenu(c.menu)->GetMenuState(
      static_cast<UINT>(c.position), MF_BYPOSITION);
  EXPECT_EQ((state & MF_CHECKED) != 0, c.checked);
}

// Sections 1 to 6 sit in the cabinet menu at position section - 1, and those from 7 on in the
// cycle menu at section - 7: section 11 is found at position 4.
INSTANTIATE_TEST_SUITE_P(Sections, SectionMarks,
                         ::testing::Values(MarkCase{1, kCabinetDataMenu, 0, true},
                                           MarkCase{3, kCabinetDataMenu, 2, true},
                                           // New doors ask for the anti-sweat heat again.
                                           MarkCase{3, kCabinetDataMenu, 5, false},
                                           MarkCase{6, kCabinetDataMenu, 5, true},
                                           MarkCase{7, kCycleDataMenu, 0, true},
                                           MarkCase{11, kCycleDataMenu, 4, true},
                                           // The compressor's mark follows the panel's.
                                           MarkCase{10, kCycleDataMenu, 3, false},
                                           MarkCase{0, kCabinetDataMenu, 5, false}));

TEST_F(CycleView, MessageBoxIsCentredOverTheWorkAreaWithTheWindowDisabled) {
  Start();
  CRect host;
  // Starts as true so that the check for a disabled frame also fails if the callback never runs.
  bool frameEnabled = true;
  // Runs while the box is up, the one moment when the owner window exists and the frame is
  // disabled. The assertion inside leaves only this lambda, not the test.
  m_prompts.m_onMessage = [&](const MessageBoxRecord& box) {
    CWnd* owner = CWnd::FromHandle(box.owner);
    ASSERT_NE(owner, nullptr);
    host = owner->GetWindowRect();
    frameEnabled = Frame().IsWindowEnabled();
  };
  m_prompts.m_answers = {IDYES};
  EXPECT_EQ(View().ShowMessage("  Go on?  ", MB_YESNO | MB_ICONQUESTION), IDYES);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].caption, "VEMO");
  EXPECT_EQ(m_prompts.m_messages[0].text, "  Go on?  ");
  EXPECT_FALSE(frameEnabled);
  EXPECT_TRUE(Frame().IsWindowEnabled());
  CRect workArea = View().GetWindowRect();
  workArea.left += 190;
  // Halves are taken as doubles, and one pixel of tolerance absorbs the rounding of odd widths and
  // heights.
  EXPECT_NEAR((host.left + host.right) / 2.0, (workArea.left + workArea.right) / 2.0, 1.0);
  EXPECT_NEAR((host.top + host.bottom) / 2.0, (workArea.top + workArea.bottom) / 2.0, 1.0);
  // The owner is a temporary window: once the box is answered, its handle no longer leads to any
  // window.
  EXPECT_EQ(CWnd::FromHandle(m_prompts.m_messages[0].owner), nullptr);
}

// Each desktop shows its own panel and picture: the chooser, a cabinet, the cycle diagram, the
// reports desktop and the calculating notice. The pictures are saved for a person to look at.
TEST_F(CycleView, EachDesktopShowsItsPanelAndPicture) {
  Start();
  const QImage chooser = Screenshot("cabinet-chooser");
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  EXPECT_GT(Colours(WorkArea(chooser)), 2u) << "the nine cabinets are drawn";

  ScriptCabinetDesign(ID_WIZFINISH, 0);
  Click(ChooserZoneCentre(CabinetType::uprightCoilHousing));
  const QImage cabinet = Screenshot("cabinet-type-1");
  EXPECT_EQ(View().m_nPicture, CabinetPicture(CabinetType::uprightCoilHousing));
  EXPECT_GT(Colours(WorkArea(cabinet)), 2u);
  EXPECT_NE(WorkArea(cabinet), WorkArea(chooser)) << "the chosen cabinet replaces the chooser";

  Frame().SendMessage(WM_COMMAND, ID_CYCLE_DESKTOP);
  View().m_bCycleChecked[0] = 1;
  const QImage cycle = Screenshot("cycle");
  EXPECT_EQ(View().m_nShownDesktopMode, kCycleDesktop);
  EXPECT_GT(Colours(WorkArea(cycle)), 2u) << "the cycle diagram is drawn";
  EXPECT_NE(WorkArea(cycle), WorkArea(cabinet));
  EXPECT_NE(Panel(cycle), Panel(cabinet)) << "the cycle's sections replace the cabinet's";

  // Sets the wanted desktop and picture directly. They count as shown only after RefreshDesktop(),
  // which is why the checks read m_nShownDesktopMode and not the value assigned here.
  View().m_nDesktopMode = kReportsDesktop;
  View().m_nPicture = kNoPicture;
  View().RefreshDesktop();
  const QImage reports = Screenshot("reports");
  EXPECT_EQ(View().m_nShownDesktopMode, kReportsDesktop);
  EXPECT_NE(Panel(reports), Panel(cycle)) << "the report choices replace the cycle's sections";

  View().m_nDesktopMode = kBlankDesktop;
  View().m_nPicture = kCalculating;
  View().RefreshDesktop();
  const QImage calculating = Screenshot("blank-calculating");
  EXPECT_EQ(View().m_nShownDesktopMode, kBlankDesktop);
  // An empty area has a single colour, so anything above 1 proves that something was drawn; the
  // drawings above are held to more than 2.
  EXPECT_GT(Colours(WorkArea(calculating)), 1u) << "the calculating notice is drawn";
  EXPECT_NE(WorkArea(calculating), WorkArea(reports));
}

}  // namespace
