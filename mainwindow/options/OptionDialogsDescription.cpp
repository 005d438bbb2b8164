#include "mainwindow/options/OptionDialogsDescription.h"

#include <QWidget>

#include "core/AnalysisApp.h"
#include "core/TextLimits.h"
#include "mainwindow/options/OptionDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HelpWindow.h"

namespace {

using namespace description;

}  // namespace

CDescriptionDlg::CDescriptionDlg(CWnd* parent) : COptionDialog(218, 85, parent) {
  MapCommand(kHelpButton, RequestHelp);
}

BOOL CDescriptionDlg::OnInitDialog() {
  m_description = App().m_strDescription;
  m_text.CreateOver(*this, kTextBox);
  COptionDialog::OnInitDialog();
  // No close box: the dialog ends through its buttons.
  if (QWidget* widget = Widget()) widget->setWindowFlag(Qt::WindowCloseButtonHint, false);
  // Typing starts in the text.
  m_text.SetFocus();
  return FALSE;
}

void CDescriptionDlg::DoDataExchange(CDataExchange* pDX) {
  if (!m_text.IsWindow()) return;
  if (pDX->m_bSaveAndValidate) {
    m_description = m_text.GetText();
    DDV_Fault(pDX, kTextBox,
              TextLengthFault("The description", m_description, kMaxDescriptionLength));
  } else {
    m_text.SetText(m_description);
  }
}

void CDescriptionDlg::OnAccepted() {
  App().m_strDescription = m_description;
}
