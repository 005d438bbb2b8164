/*
 * Builds two coil pages from descriptor tables that pair each edit with a field of the application
 * object, and adds the behaviour the tables cannot express. The first page takes the side walls
 * and a count of other walls. Its arrows, arrow keys and focus handling all lead to OnDeltaPos,
 * which keeps the count from 0 to 2 and tells the sheet whether Finish or Next applies. The second
 * page reads the stored count while setting up its controls and decides from it which walls can be
 * edited.
 */
#include "systeminput/HotWallPages.h"

#include <QWidget>
#include <algorithm>

#include "core/AnalysisApp.h"
#include "resources/systeminput/CondenserPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;

constexpr HelpTopic kHotWallTopic = 410;
constexpr int kChestCategory = 3;
constexpr int kMaxOtherWalls = 2;
// The top-wall edits of the additional walls.
constexpr int kTopWallEdits[] = {1248, 1249, 1250, 1251};

// Takes four consecutive control ids starting at firstEdit, in the order area, width, legs, tubing
// length. A firstEdit of 1248 therefore gives 1248 to 1251, the same ids that kTopWallEdits lists;
// moving one means moving the other.
CoilGroup WallGroup(const char* caption, int firstEdit, AppText area, AppText width, AppInt legs,
                    AppText tubing) {
  return {-1, caption, 0,
          {
              {-1, "Total area (m2)", nullptr, TextField(firstEdit, area)},
              {-1, "Width of side normal to tubes (cm)", nullptr, TextField(firstEdit + 1, width)},
              {-1, "Number of legs (-)", nullptr, CountField(firstEdit + 2, legs)},
              {-1, "Length of tubing on wall (m)", nullptr, TextField(firstEdit + 3, tubing)},
          }};
}

CoilPageDesc HotWallDesc() {
  CoilGroup sides = WallGroup("Side Walls  (see notes below)", 1236, &A::m_hotWallArea,
                              &A::m_hotWallSideWidth, &A::m_hotWallLegs,
                              &A::m_hotWallTubingLength);
  // These rows continue the ids after the four shared ones, so the side-wall group runs from 1236
  // to 1243.
  sides.rows.push_back({-1, "Tube OD (mm)", nullptr, TextField(1240, &A::m_hotWallTubeOD)});
  sides.rows.push_back(
      {-1, "Tube wall thickness (mm)", nullptr, TextField(1241, &A::m_hotWallTubeWall)});
  sides.rows.push_back(
      {-1, "Thickness of liner (mm)", nullptr, TextField(1242, &A::m_hotWallLinerThickness)});
  sides.rows.push_back(
      {-1, "Thermal conductivity (W/m-K)", nullptr, TextField(1243, &A::m_hotWallConductivity)});
  // The count row names its label's id, unlike the rows with -1, because SetupControls has to find
  // that label to hide it along with the edit.
  return {
      .templateId = 188,
      .title = "Hotwall Condenser",
      .helpTopic = kHotWallTopic,
      .number = 9,
      .groups = {std::move(sides),
                 {-1, "", 1,
                  {{CHotWall::kCountLabel, "Number of other hotwalls (0-2)", nullptr,
                    CountField(CHotWall::kCountEdit, &A::m_hotWallOtherCount)}}}},
      .hidden = {},
      .notes = {"A chest freezer is one wall; its width normal to the tubes depends on the "
                "legs' direction: for vertical legs, its whole perimeter.",
                "For cabinets other than a chest freezer the side-wall values, the tubing "
                "length too, are totals for both side walls.",
                "Back and top walls are entered as other hotwalls."},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kHotWallPicture,
      .pictureCaption = nullptr,
      .back = {9, true, true},
      .next = CoilNext::FinishThen,
      .nextPage = 10,
      .converter = false,
  };
}

CoilPageDesc OtherWallsDesc() {
  // The fields ending in 1 belong to the back wall and those ending in 2 to the top wall.
  // SetupControls depends on this order when a single other wall is asked for.
  return {
      .templateId = 189,
      .title = "Hotwall Condenser: Additional Walls",
      .helpTopic = kHotWallTopic,
      .number = 10,
      .groups = {WallGroup("Back Wall (see note on previous dialog)", 1244, &A::m_otherWallArea1,
                           &A::m_otherWallWidth1, &A::m_otherWallLegs1,
                           &A::m_otherWallTubingLength1),
                 WallGroup("Top Wall (see note on previous dialog)", 1248, &A::m_otherWallArea2,
                           &A::m_otherWallWidth2, &A::m_otherWallLegs2,
                           &A::m_otherWallTubingLength2)},
      .hidden = {},
      .notes = {},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kHotWallPicture,
      .pictureCaption = nullptr,
      .back = {10, false, true},
      .next = CoilNext::None,
      .converter = false,
  };
}

}  // namespace

CHotWall::CHotWall() : CCoilPage(HotWallDesc()) {}

void CHotWall::SetupControls() {
  // The base goes first because the code below looks up controls by id and changes what it finds.
  CCoilPage::SetupControls();
  // The arrows sit at the right end of the count, which keeps the rest of the box.
  if (CWnd* count = GetDlgItem(kCountEdit); count && count->Widget()) {
    QWidget* box = count->Widget();
    const QRect r = box->geometry();
    // The arrows take 16 pixels, or a third of the box when it is narrower than 48: a width of 60
    // leaves 44 for the count, a width of 30 splits into 10 and 20.
    const int arrows = std::min(16, r.width() / 3);
    box->setFixedWidth(r.width() - arrows);
    // QRect::right() is the last pixel inside, while CRect wants the edge just past it, hence the
    // added 1. A box at 100 with width 60 has right() 159, so the arrows span 144 to 160. The
    // rectangle was copied before the box shrank, so it still gives the old right edge.
    m_countSpin.Create(this, CRect(r.right() + 1 - arrows, r.top(), r.right() + 1, r.bottom() + 1),
                       kCountSpin);
    // The range runs from 0 up to 2, so the up arrow adds.
    m_countSpin.m_onDelta = [this](int delta) { OnDeltaPos(-delta); };
    if (QWidget* arrowsBox = m_countSpin.Widget()) arrowsBox->setFocusPolicy(Qt::StrongFocus);
  }
  // A chest freezer has its one wall and no others.
  if (m_pApp->m_refrigCategory == kChestCategory) {
    for (const int id : {kCountLabel, kCountEdit}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    m_countSpin.ShowWindow(SW_HIDE);
  }
}

// Only the sign of step counts; a larger step still moves the count by one. The page's edits are
// read first, so that writing them back below does not undo what was typed, and a failed read
// leaves the count alone.
void CHotWall::OnDeltaPos(int step) {
  if (m_pApp->m_refrigCategory == kChestCategory || !UpdateData(true)) return;
  int& count = IntOf(kCountEdit);
  // Clamping before the step brings a stored value back into range: 5 becomes 2, then up leaves 2
  // and down gives 1.
  count = std::clamp(count, 0, kMaxOtherWalls);
  if (step > 0 && count < kMaxOtherWalls) ++count;
  if (step < 0 && count > 0) --count;
  UpdateData(false);
  // With no other walls this page is the last.
  SendToSheet(count <= 0 ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
}

BOOL CHotWall::PreTranslateMessage(MSG* msg) {
  // The arrow keys step the count while its arrows have the focus.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_UP || msg->wParam == VK_DOWN) &&
      m_countSpin.GetSafeHwnd() && m_countSpin.HasFocus()) {
    OnDeltaPos(msg->wParam == VK_UP ? 1 : -1);
    // TRUE marks the key as handled, so it is not dispatched to the arrows for a second step.
    return TRUE;
  }
  return CCoilPage::PreTranslateMessage(msg);
}

LRESULT CHotWall::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The count changes only through its arrows.
  if (message == WM_COMMAND && HIWORD(wParam) == EN_SETFOCUS && LOWORD(wParam) == kCountEdit &&
      m_countSpin.GetSafeHwnd()) {
    // Passing the focus on keeps typing out of the edit and lets PreTranslateMessage see the up
    // and down keys. If the arrows were never created, the edit keeps the focus.
    m_countSpin.SetFocus();
    return 0;
  }
  return CCoilPage::WindowProc(message, wParam, lParam);
}

COtherWalls::COtherWalls() : CCoilPage(OtherWallsDesc()) {}

void COtherWalls::SetupControls() {
  CCoilPage::SetupControls();
  // One other wall is the back wall; the top wall's texts are kept as they stand.
  if (m_pApp->m_hotWallOtherCount == 1) {
    for (const int id : kTopWallEdits) Enable(id, false);
  }
}
