/*
 * Works out the heat flows at a door wedge from six numbers and a check box. The dialog switches
 * between two states: the Calculate button is visible, or the three results are. A successful
 * calculation leads to the second state, and touching an input leads back. The results stay in the
 * dialog's members and are not written to the application.
 */
#include "cabinetinput/estimators/DoorWedgeDlg.h"

#include "calculators/DoorWedge.h"
#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorIds.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

using namespace door_wedge;

using Dlg = CDoorWedgeDlg;

// Pairs a control with the member that holds its text; the result boxes use the same type.
struct Input {
  int id;
  std::string Dlg::*text;
};
constexpr Input kInputs[] = {{kAEdit, &Dlg::m_strA},   {kBEdit, &Dlg::m_strB},
                             {kDxEdit, &Dlg::m_strDx}, {kKEdit, &Dlg::m_strK},
                             {kHoEdit, &Dlg::m_strHo}, {kHiEdit, &Dlg::m_strHi}};
constexpr Input kResults[] = {
    {kQaEdit, &Dlg::m_strQa}, {kQabEdit, &Dlg::m_strQab}, {kQwedgeEdit, &Dlg::m_strQwedge}};
constexpr int kResultLabels[] = {kQaLabel, kQabLabel, kQwedgeLabel};

}  // namespace

CDoorWedgeDlg::CDoorWedgeDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kCalculate, [this] { OnCalculate(); });
  MapCommand(kInsulatedEdges, [this] {
    // The tick is read into its member before the old results disappear, since they no longer fit
    // the changed setting.
    UpdateData(true);
    ShowResults(false);
  });
}

void CDoorWedgeDlg::DoDataExchange(CDataExchange* pDX) {
  // The loop covers the six rows of kInputs and the same number of edits, so all three must grow
  // together.
  for (int i = 0; i < 6; ++i) {
    DDX_Control(pDX, kInputs[i].id, m_edits[i]);
    DDX_Text(pDX, kInputs[i].id, this->*kInputs[i].text);
  }
  DDX_Check(pDX, kInsulatedEdges, m_bInsulatedEdges);
  for (const Input& r : kResults) DDX_Text(pDX, r.id, this->*r.text);
}

BOOL CDoorWedgeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // An empty rectangle means no view was given, and the dialog stays where it was created.
  if (m_viewRect.Width() > 0) CenterInRect(m_viewRect);
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawEstimatorPicture(487));
  ShowResults(false);
  // Touching an input hides the results until the next calculation.
  for (const Input& in : kInputs) OnEditFocus(*this, in.id, [this] { ShowResults(false); });
  return TRUE;
}

// Button and results are never visible together, so visible results belong to the inputs as last
// calculated.
void CDoorWedgeDlg::ShowResults(bool show) {
  GetDlgItem(kCalculate)->ShowWindow(show ? SW_HIDE : SW_SHOW);
  for (const Input& r : kResults) GetDlgItem(r.id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
  for (const int id : kResultLabels) GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDoorWedgeDlg::OnCalculate() {
  UpdateData(true);
  DoorWedgeInputs in;
  in.width = ParseNumber(m_strA);
  in.overlap = ParseNumber(m_strB);
  in.thickness = ParseNumber(m_strDx);
  in.conductivity = ParseNumber(m_strK);
  in.outerFilm = ParseNumber(m_strHo);
  in.innerFilm = ParseNumber(m_strHi);
  in.insulatedEdges = m_bInsulatedEdges != 0;
  const DoorWedgeResult r = ComputeDoorWedge(in);
  // A refused input returns before ShowResults, so the button stays available for another try and
  // the result members keep their earlier text.
  if (!r.message.empty()) {
    AfxMessageBox(r.message, MB_ICONERROR);
    return;
  }
  m_strQa = FormatNumber(r.qWhole, -3);
  m_strQab = FormatNumber(r.qUncovered, -3);
  m_strQwedge = FormatNumber(r.qWedge, -3);
  ShowResults(true);
  // This writes the new result texts to their boxes; the inputs get back the text read at the
  // start.
  UpdateData(false);
}
