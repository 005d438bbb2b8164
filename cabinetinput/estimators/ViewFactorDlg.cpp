/*
 * Takes three edge lengths and a geometry choice, has ComputeViewFactor work out the factor, and
 * shows F12 and A1F12. UpdateData carries values both ways between controls and members, so each
 * handler reads the controls before it uses a member. Choosing a geometry swaps only the picture
 * and edge names; the numbers change in OnCalculate alone.
 */
#include "cabinetinput/estimators/ViewFactorDlg.h"

#include "calculators/ViewFactor.h"
#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorIds.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

using namespace view_factor;

// Index i means the same edge here, in kEdgeLabels, in m_edits and in the text list of
// DoDataExchange; reorder them together.
constexpr int kEdges[] = {kEdgeAEdit, kEdgeBEdit, kEdgeCEdit};
constexpr int kEdgeLabels[] = {kEdgeALabel, kEdgeBLabel, kEdgeCLabel};

}  // namespace

CViewFactorDlg::CViewFactorDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kCalculate, [this] { OnCalculate(); });
  MapCommand(kParallelRadio, [this] { OnGeometry(); });
  MapCommand(kOrthogonalRadio, [this] { OnGeometry(); });
}

void CViewFactorDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, kParallelRadio, m_nGeometry);
  std::string* texts[] = {&m_strEdgeA, &m_strEdgeB, &m_strEdgeC};
  for (int i = 0; i < 3; ++i) {
    DDX_Control(pDX, kEdges[i], m_edits[i]);
    DDX_Text(pDX, kEdges[i], *texts[i]);
  }
  DDX_Text(pDX, kF12, m_strF12);
  DDX_Text(pDX, kA1F12, m_strA1F12);
}

BOOL CViewFactorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A rectangle of zero width means the opener gave none, so the dialog keeps its default place.
  if (m_viewRect.Width() > 0) CenterInRect(m_viewRect);
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawEstimatorPicture(266));
  PassFocusOn(*this, {kF12, kA1F12}, kCalculate);
  return TRUE;
}

BOOL CViewFactorDlg::PreTranslateMessage(MSG* msg) {
  // Enter is consumed here, before the dialog can treat it as a press of the default button.
  if (msg->message == WM_KEYDOWN && IsEnterKey(*msg)) {
    OnCalculate();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CViewFactorDlg::OnGeometry() {
  UpdateData(true);
  const bool parallel = m_nGeometry == 0;
  if (CWnd* picture = GetDlgItem(kPicture)) {
    SetPicture(*picture, DrawEstimatorPicture(parallel ? 266 : 267));
  }
  const char* const parallelNames[] = {"Edge a", "Edge b", "Edge c"};
  const char* const cornerNames[] = {"Edge w", "Edge l", "Edge h"};
  for (int i = 0; i < 3; ++i) SetDlgItemText(kEdgeLabels[i], parallel ? parallelNames[i] : cornerNames[i]);
}

void CViewFactorDlg::OnCalculate() {
  UpdateData(true);
  const double a = ParseNumber(m_strEdgeA);
  const double b = ParseNumber(m_strEdgeB);
  const double c = ParseNumber(m_strEdgeC);
  // The edges go by position: a, b, c of the parallel case are w, l, h of the orthogonal one.
  const ViewFactorResult r =
      ComputeViewFactor(m_nGeometry == 0 ? ViewGeometry::Parallel : ViewGeometry::Orthogonal, a, b, c);
  // Returning before any member is set leaves the typed edges and earlier results on screen.
  if (!r.message.empty()) {
    AfxMessageBox(r.message, MB_ICONERROR);
    return;
  }
  m_strF12 = FormatNumber(r.f12, -3);
  m_strA1F12 = FormatNumber(r.a1f12, -3);
  // The edges are rewritten from the parsed numbers, so the boxes show what was used.
  m_strEdgeA = FormatNumber(a, -3);
  m_strEdgeB = FormatNumber(b, -3);
  m_strEdgeC = FormatNumber(c, -3);
  UpdateData(false);
}
