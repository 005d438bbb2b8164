/*
 * Gives the template pages their shared ways to switch controls and to tie check boxes to
 * m_choices. The helpers that change a choice touch only m_choices, and the box follows at the
 * next UpdateData(false).
 */
#include "mainwindow/template/TemplatePages.h"

#include "platform/ui/DataExchange.h"

void CTemplatePage::EnableControl(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CTemplatePage::ShowControl(int id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CTemplatePage::ClearAndDisable(int NewModelChoices::*field, int id) {
  m_choices.*field = 0;
  EnableControl(id, false);
}

void CTemplatePage::ExchangeChecks(CDataExchange* pDX, const std::vector<TemplateCheck>& checks) {
  for (const TemplateCheck& check : checks) DDX_Check(pDX, check.id, m_choices.*check.field);
}

void CTemplatePage::OnChecksClicked(const std::vector<TemplateCheck>& checks,
                                    std::function<void(int)> update) {
  for (const TemplateCheck& check : checks) {
    // The handler keeps its own copies of the id and of update, because the table may be a
    // temporary, such as the result of AllChecks(), that is gone when the click comes.
    MapCommand(check.id, [this, id = check.id, update] {
      UpdateData(true);
      update(id);
      UpdateData(false);
    });
  }
}
