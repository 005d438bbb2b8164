/*
 * Sets up the template wizard with the type page alone and supplies the cabinet and cycle pages by
 * number. All three pages are members of the sheet, so their choices outlast a page's removal and
 * the pointers handed out stay valid as long as the sheet does.
 */
#include "mainwindow/template/TemplateSheet.h"

namespace {

constexpr WizardSheetStyle kTemplateStyle{.multiPage = true,
                                          .showsSheetTitle = false,
                                          .activation = SheetActivation::NotHandled,
                                          .pageFlow = true,
                                          .refreshTitle = false,
                                          .enableNext = true};

}  // namespace

CTemplate::CTemplate(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, kTemplateStyle, {}) {
  AddPage(&m_selectType);
}

// A number other than the two page constants yields null; the type page has none, being added in
// the constructor.
CPropertyPage* CTemplate::MemberPage(int number) {
  switch (number) {
    case kTemplateCabPage:
      return &m_selectCab;
    case kTemplateCyclePage:
      return &m_selectCycle;
    default:
      return nullptr;
  }
}

WizardOutcome RunTemplateWizard(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CTemplate>("Template", view, viewRect);
}
