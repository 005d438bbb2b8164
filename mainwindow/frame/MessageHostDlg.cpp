/*
 * Centres itself over the given area before it is shown; create it with new, as it deletes itself.
 */
#include "mainwindow/frame/MessageHostDlg.h"

CMessageHostDlg::CMessageHostDlg(const CRect& workArea, CWnd* parent)
    : CDialog(298, parent), m_workArea(workArea) {
  m_bAutoDelete = true;
}

BOOL CMessageHostDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterInRect(m_workArea);
  ShowWindow(SW_SHOW);
  return TRUE;
}
