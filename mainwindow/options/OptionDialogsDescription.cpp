/*
 * Lets the user edit the multi-line description of the analysis. The application's text is copied
 * into the dialog first, shown in a text box laid over the template's control, checked whenever
 * the dialog data is saved, and written back in OnAccepted. A refused check therefore leaves the
 * application's text as it was.
 */
#include "mainwindow/options/OptionDialogsDescription.h"

#include <QWidget>

#include "core/AnalysisApp.h"
#include "core/TextLimits.h"
#include "core/Windows1252Text.h"
#include "mainwindow/options/OptionDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"

namespace {

using namespace description;

// Characters that an input file cannot keep become "?" only when the user agrees; otherwise
// the user goes back to the text.
bool ReplacementAccepted(const std::string& typed) {
  const std::u32string lacking = CharactersWindows1252Lacks(typed);
  return lacking.empty() ||
         AfxMessageBoxUtf8("   The description holds characters that an input file cannot "
                           "keep:   \n   " +
                               CharacterList(lacking) +
                               "   \n   Each would be replaced by \"?\".  Replace them (Yes), or "
                               "go back to the description (No)?   ",
                           MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CDescriptionDlg::CDescriptionDlg(CWnd* parent) : COptionDialog(218, 85, parent) {
  MapCommand(kHelpButton, RequestHelp);
}

BOOL CDescriptionDlg::OnInitDialog() {
  m_description = App().m_strDescription;
  // The box has to exist before the base class initialises the dialog, because DoDataExchange does
  // nothing while the box has no window.
  m_text.CreateOver(*this, kTextBox);
  COptionDialog::OnInitDialog();
  // No close box: the dialog ends through its buttons.
  if (QWidget* widget = Widget()) widget->setWindowFlag(Qt::WindowCloseButtonHint, false);
  // Typing starts in the text.
  m_text.SetFocus();
  // FALSE tells the dialog framework that the focus is already set; TRUE would let it choose a
  // control itself.
  return FALSE;
}

void CDescriptionDlg::DoDataExchange(CDataExchange* pDX) {
  if (!m_text.IsWindow()) return;
  if (pDX->m_bSaveAndValidate) {
    m_description = m_text.GetText();
    // The length is checked on the CR LF form, so a line break takes two characters of the limit.
    DDV_Fault(pDX, kTextBox,
              TextLengthFault("The description", m_description, kMaxDescriptionLength));
    // The question uses the UTF-8 text, which still has the characters that m_description cannot
    // hold, and is asked only after the length has passed.
    if (!pDX->m_bFailed && !ReplacementAccepted(m_text.GetUtf8Text())) {
      pDX->m_bFailed = true;
      m_text.SetFocus();
    }
  } else {
    m_text.SetText(m_description);
  }
}

void CDescriptionDlg::OnAccepted() {
  App().m_strDescription = m_description;
}
