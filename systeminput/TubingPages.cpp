/*
 * Runs several evaporator pages from tables that tie a control id to a text or integer field of
 * the application object. CTubingPage holds a copy of each field at the same index as its table
 * row: opening the page loads the copies, UpdateData moves them to and from the controls, and Back
 * or Finish writes them to the application object once the exchange has succeeded. The derived
 * pages supply a table and, where controls depend on one another, override SetupControls to enable
 * them.
 */
#include "systeminput/TubingPages.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "platform/ui/PropertySheet.h"
#include "resources/systeminput/SystemInputPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;
using F = TubingField;

// The section's topic serves the pages that have none of their own.
constexpr HelpTopic kEvaporatorTopic = 310;
constexpr int kIceBoxPicture = 1090;

std::vector<TubingField> DualEvapFields() {
  return {
      {CDualEvap::kColdWall, F::Check, nullptr, &A::m_dualEvapColdwall},
      {CDualEvap::kFreeStanding, F::Check, nullptr, &A::m_dualEvapFreeStanding},
      {1529, F::Text, &A::m_dualEvapSuperheat},
      {1106, F::Text, &A::m_dualEvapTubeOD},
      {1107, F::Text, &A::m_dualEvapTubeWall},
      {1110, F::Text, &A::m_dualEvapWallArea},
      {1112, F::Text, &A::m_dualEvapWallWidth},
      {1080, F::Text, &A::m_dualEvapPlateArea},
      {1082, F::Text, &A::m_dualEvapPlateWidth},
      {1105, F::Text, &A::m_dualEvapWallArea2},
      {1085, F::Text, &A::m_dualEvapWallWidth2},
      {1111, F::Count, nullptr, &A::m_dualEvapWallTubes},
      {1081, F::Count, nullptr, &A::m_dualEvapPlateTubes},
      {1084, F::Count, nullptr, &A::m_dualEvapWallTubes2},
  };
}

// Control ids belong to their own template: 1084 is a width text here but a tube count on the dual
// evaporator page, so a row cannot be carried from one table to another by its id.
std::vector<TubingField> ChestFreezerFields() {
  return {
      {1069, F::Text, &A::m_chestColdWallTubeOD},
      {1070, F::Text, &A::m_chestColdWallTubeWall},
      {1071, F::Text, &A::m_chestColdWallLinerThickness},
      {1072, F::Text, &A::m_chestColdWallLinerConductivity},
      {1082, F::Text, &A::m_chestColdWallSideArea},
      {1084, F::Text, &A::m_chestColdWallSideWidth},
      {1085, F::Text, &A::m_chestColdWallBottomArea},
      {1087, F::Text, &A::m_chestColdWallBottomWidth},
      {1083, F::Count, nullptr, &A::m_chestColdWallSideTubes},
      {1086, F::Count, nullptr, &A::m_chestColdWallBottomTubes},
  };
}

std::vector<TubingField> UpNormalFields() {
  return {
      {1073, F::Text, &A::m_upNormalWallArea},
      {1075, F::Text, &A::m_upNormalWallWidth},
      {1072, F::Text, &A::m_upNormalLinerConductivity},
      {1071, F::Text, &A::m_upNormalLinerThickness},
      {1079, F::Text, &A::m_upNormalWallArea2},
      {1081, F::Text, &A::m_upNormalWallWidth2},
      {1076, F::Text, &A::m_upNormalWallArea3},
      {1078, F::Text, &A::m_upNormalWallWidth3},
      {1069, F::Text, &A::m_upNormalTubeOD},
      {1070, F::Text, &A::m_upNormalTubeWall},
      {1074, F::Count, nullptr, &A::m_upNormalWallTubes},
      {1080, F::Count, nullptr, &A::m_upNormalWallTubes2},
      {1077, F::Count, nullptr, &A::m_upNormalWallTubes3},
  };
}

// Each surface's presence box and its gap edit.
constexpr std::pair<int, int> kIceBoxSurfaces[] = {{1671, 1672}, {1676, 1673}, {1677, 1674}};

// The surface ids must stay in step with kIceBoxSurfaces: CIceBox looks up each presence box by
// id, and IntOf throws for one that has no row here.
std::vector<TubingField> IceBoxFields() {
  return {
      {1160, F::Text, &A::m_iceBoxSuperheat},
      {1088, F::Text, &A::m_iceBoxTubeDiameter},
      {1089, F::Text, &A::m_iceBoxTubingLength},
      {1671, F::Check, nullptr, &A::m_iceBoxTop},
      {1672, F::Text, &A::m_iceBoxTopDistance},
      {1676, F::Check, nullptr, &A::m_iceBoxLeftSide},
      {1673, F::Text, &A::m_iceBoxLeftDistance},
      {1677, F::Check, nullptr, &A::m_iceBoxRightSide},
      {1674, F::Text, &A::m_iceBoxRightDistance},
      {1091, F::Text, &A::m_iceBoxWidth},
      {1092, F::Text, &A::m_iceBoxHeight},
      {1093, F::Text, &A::m_iceBoxDepth},
      {1099, F::Check, nullptr, &A::m_iceBoxSide},
  };
}

}  // namespace

CTubingPage::CTubingPage(int templateId, HelpTopic helpTopic, std::vector<TubingField> fields,
                         TubingBack back)
    : CWizardPage(templateId, helpTopic) {
  TakeFields(std::move(fields), back);
}

CTubingPage::CTubingPage(DialogTemplate dialogTemplate, HelpTopic helpTopic,
                         std::vector<TubingField> fields, TubingBack back)
    : CWizardPage(std::move(dialogTemplate), helpTopic) {
  TakeFields(std::move(fields), back);
}

void CTubingPage::TakeFields(std::vector<TubingField> fields, TubingBack back) {
  m_fields = std::move(fields);
  m_back = back;
  // Both vectors get one element for each row, whatever its kind, so one index serves m_fields,
  // m_texts and m_ints.
  m_texts.assign(m_fields.size(), {});
  m_ints.assign(m_fields.size(), 0);
  for (const TubingField& field : m_fields) {
    // Edits are made just for the rows of their own kind, in table order, which DoDataExchange
    // relies on. A deque grows at its end without moving the edits already made.
    if (field.kind == TubingField::Text) m_edits.emplace_back();
    if (field.kind == TubingField::Count) m_countEdits.emplace_back();
  }
}

void CTubingPage::ConvertTexts(bool store) {
  std::vector<UnitText> texts;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // Rows without a unit code are passed over; the tables above give none, so their texts go
    // through unchanged.
    if (m_fields[i].unit != TubingField::kNoUnit) texts.push_back({&m_texts[i], m_fields[i].unit});
  }
  ConvertUnits(texts, store);
}

bool CTubingPage::FollowsFirstPage() {
  CPropertySheet* sheet = dynamic_cast<CPropertySheet*>(GetParent());
  return sheet && sheet->GetPageCount() > 1 && sheet->GetPage(1) == this;
}

// An id without a row gives m_fields.size(), which at() in TextOf and IntOf turns into
// std::out_of_range.
std::size_t CTubingPage::IndexOf(int id) const {
  return static_cast<std::size_t>(
      std::find_if(m_fields.begin(), m_fields.end(),
                   [id](const TubingField& field) { return field.id == id; }) -
      m_fields.begin());
}

std::string& CTubingPage::TextOf(int id) {
  return m_texts.at(IndexOf(id));
}

int& CTubingPage::IntOf(int id) {
  return m_ints.at(IndexOf(id));
}

void CTubingPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  auto edit = m_edits.begin();
  auto countEdit = m_countEdits.begin();
  // Each iterator advances on its own kind alone, so the third text row gets the third edit
  // however many counts stand between them.
  for (const TubingField& field : m_fields) {
    if (field.kind == TubingField::Text) DDX_Control(pDX, field.id, *edit++);
    if (field.kind == TubingField::Count) DDX_Control(pDX, field.id, *countEdit++);
  }
  // The counts, the exchanges that can fail, come last.
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].kind == TubingField::Text) DDX_Text(pDX, m_fields[i].id, m_texts[i]);
    if (m_fields[i].kind == TubingField::Check) DDX_Check(pDX, m_fields[i].id, m_ints[i]);
    if (m_fields[i].kind == TubingField::Radio) DDX_Radio(pDX, m_fields[i].id, m_ints[i]);
  }
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].kind == TubingField::Count) DDX_Text(pDX, m_fields[i].id, m_ints[i]);
  }
}

BOOL CTubingPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].text) m_texts[i] = app.*m_fields[i].text;
    if (m_fields[i].value) m_ints[i] = app.*m_fields[i].value;
  }
  // The order matters: the texts are converted before they are shown, and the controls are filled
  // before SetupControls, since CIceBox reads them back there.
  ConvertTexts(false);
  UpdateData(false);
  SetupControls();
  m_pApp->m_nHelpContext = m_nHelpTopic;
  return TRUE;
}

// Expects UpdateData(true) to have run just before, as Back and Finish do: the texts are converted
// in place, and a second call without a fresh read from the controls would convert them twice.
void CTubingPage::StoreToApp() {
  ConvertTexts(true);
  CAnalysisApp& app = *m_pApp;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].text) app.*m_fields[i].text = m_texts[i];
    if (m_fields[i].value) app.*m_fields[i].value = m_ints[i];
  }
}

std::vector<SnapshotField> CTubingPage::BoundFields() const {
  std::vector<SnapshotField> fields;
  for (const TubingField& field : m_fields) {
    if (field.text) fields.emplace_back(field.text);
    if (field.value) fields.emplace_back(field.value);
  }
  return fields;
}

void CTubingPage::Enable(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

LRESULT CTubingPage::OnWizardBack() {
  // Without a number of its own the page has nothing to remove and leaves Back to the base class.
  if (m_back.ownNumber == 0) return CWizardPage::OnWizardBack();
  if (!UpdateData(true)) return -1;
  StoreToApp();
  // Only a first page has no Back; the page before may be a fin page.
  if (m_back.disablesBack && FollowsFirstPage()) SendToSheet(WM_SHEET_DISABLE_BACK);
  if (m_back.showsNext) SendToSheet(WM_SHEET_SHOW_NEXT);
  // Posted, so that this handler has returned before the sheet takes its page out.
  PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_back.ownNumber));
  return 0;
}

BOOL CTubingPage::OnWizardFinish() {
  if (!UpdateData(true)) return FALSE;
  StoreToApp();
  return TRUE;
}

void CTubingPage::OnCancel() {
  PageOnCancelRestoreOnly();
}

CDualEvap::CDualEvap() : CTubingPage(kTemplateId, kHelpTopic, DualEvapFields(), {5, false}) {
  MapCommand(kColdWall, [this] { OnPairClicked(kColdWall, kFreeStanding); });
  MapCommand(kFreeStanding, [this] { OnPairClicked(kFreeStanding, kColdWall); });
}

void CDualEvap::SetupControls() {
  // The enabling follows "Coldwall" alone.
  const bool coldWall = IntOf(kColdWall) != 0;
  for (const int id : {1110, 1111, 1112, 1105, 1084, 1085}) Enable(id, coldWall);
  for (const int id : {1080, 1081, 1082}) Enable(id, !coldWall);
}

// Once the exchange succeeds, the clicked box decides: unchecking kColdWall reads as 0 and sets
// kFreeStanding to 1, and checking it sets the other to 0.
void CDualEvap::OnPairClicked(int clicked, int other) {
  if (!UpdateData(true)) return;
  // Exactly one of the two is checked after any click.
  IntOf(other) = IntOf(clicked) ? 0 : 1;
  UpdateData(false);
  SetupControls();
}

CChestFreezer::CChestFreezer()
    : CTubingPage(kTemplateId, kEvaporatorTopic, ChestFreezerFields(), {5, true}) {}

CUpNormal::CUpNormal() : CTubingPage(kTemplateId, kHelpTopic, UpNormalFields(), {5, true}) {}

CIceBox::CIceBox() : CTubingPage(kTemplateId, kEvaporatorTopic, IceBoxFields()) {
  for (const auto& [present, gap] : kIceBoxSurfaces) {
    MapCommand(static_cast<UINT>(present), [this] { SetupControls(); });
  }
}

void CIceBox::SetupControls() {
  if (CWnd* picture = GetDlgItem(kIceBoxPicture)) {
    SetPicture(*picture, DrawSystemInputPicture(kFreezerBoxPicture));
  }
  // A click changes the control alone, so the boxes are read into the page's copy before the gap
  // edits are enabled by it.
  UpdateData(true);
  for (const auto& [present, gap] : kIceBoxSurfaces) Enable(gap, IntOf(present) != 0);
}

// The option is set after the base class has stored the fields, so a failed exchange leaves it as
// it was.
BOOL CIceBox::OnWizardFinish() {
  if (!CTubingPage::OnWizardFinish()) return FALSE;
  m_pApp->m_iceBoxOption = 1;
  return TRUE;
}
