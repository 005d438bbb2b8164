/*
 * Asks whether the template is to be raw or prepared and stores the answer in m_nTemplateMode. The
 * raw choice shows Finish and ends here, while the prepared one shows Next, which adds the cabinet
 * page.
 */
#include "core/AnalysisApp.h"
#include "mainwindow/template/TemplatePages.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/pictures/TemplateExamplePicture.h"
#include "wizard/WizardMessages.h"

namespace {

const char* const kHelpTextPieces[] = {
    "Two options are provided preparing and selecting the Excel input data template:",
    "1) export a raw template with no data; ",
    "2) prepare and export a template with basic ",
    "cabinet and cycle options specified.",
    "For both options, the template uses conditional formatting.  Shaded cells should not be "
    "edited.",
    "The template, which will be saved to DataInputTemplate.xlsx, should ",
    "be saved to another name.",
};

std::string HelpText() {
  std::string text;
  // Pieces without a break after them run on into the next, so the third and sixth end in a space
  // to keep the words apart.
  for (std::size_t i = 0; i < std::size(kHelpTextPieces); ++i) {
    text += kHelpTextPieces[i];
    // An empty line after the first, second, fourth and fifth pieces.
    if (i == 0 || i == 1 || i == 3 || i == 4) text += "\r\n\r\n";
  }
  return text;
}

}  // namespace

CSelectType::CSelectType() : CTemplatePage(kTemplateId, kHelpTopic) {
  // The raw form is all there is to it: Finish; the prepared one asks on.
  MapCommand(kRawRadio, [this] {
    UpdateData(true);
    SendToSheet(WM_SHEET_SHOW_FINISH);
  });
  MapCommand(kProcessedRadio, [this] {
    UpdateData(true);
    SendToSheet(WM_SHEET_SHOW_NEXT);
  });
}

void CSelectType::DoDataExchange(CDataExchange* pDX) {
  CTemplatePage::DoDataExchange(pDX);
  // The value is the position of the ticked button in the group starting at kRawRadio, so the
  // TemplateMode values must follow the order of the buttons.
  DDX_Radio(pDX, kRawRadio, m_choice);
}

BOOL CSelectType::OnInitDialog() {
  CTemplatePage::OnInitDialog();
  if (m_helpText.CreateOver(*this, kHelpText)) {
    m_helpText.SetMargins(4, 4);
    m_helpText.SetText(HelpText());
    // The text is only read: the focus goes back to the chosen kind.
    m_helpText.PassFocusOn([this] {
      // m_choice may be older than the last click, so it is read afresh before the focus is given.
      UpdateData(true);
      if (CWnd* radio = GetDlgItem(m_choice == TEMPLATE_RAW ? kRawRadio : kProcessedRadio)) {
        radio->SetFocus();
      }
    });
  }
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawTemplateExamplePicture());
  UpdateData(false);
  return TRUE;
}

// The mode is stored before the sheet is asked for the cabinet page, and that page must be in the
// sheet before this returns, so that there is a page to move on to.
LRESULT CSelectType::OnWizardNext() {
  UpdateData(true);
  m_pApp->m_nTemplateMode = m_choice;
  SendToSheet(WM_SHEET_ADD_PAGE, kTemplateCabPage);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  return 0;
}

// Finish does not pass through OnWizardNext, so the mode has to be stored here as well.
BOOL CSelectType::OnWizardFinish() {
  UpdateData(true);
  m_pApp->m_nTemplateMode = m_choice;
  return TRUE;
}
