/*
 * Draws the template hint's picture and styles its dividing line, then leaves the focus and the
 * check box to CHintDlg. ShowTemplateHint keeps the dialog on the stack, which suffices because
 * ShowHintDialog returns after the modal run.
 */
#include "mainwindow/hints/TemplateHintDlg.h"

#include <QFrame>

#include "platform/ui/PropertyPagePicture.h"
#include "resources/mainwindow/TemplateHintPicture.h"

namespace {

constexpr int kPicture = 1573;
constexpr int kRule = 1574;

}  // namespace

CTemplateHintDlg::CTemplateHintDlg(CWnd* parent) : CHintDlg(516, "zeb.cfg", parent) {}

BOOL CTemplateHintDlg::OnInitDialog() {
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawTemplateHintPicture());
  if (CWnd* rule = GetDlgItem(kRule)) {
    // A control of another widget type is left as it is.
    if (auto* line = qobject_cast<QFrame*>(rule->Widget())) {
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
    }
  }
  return CHintDlg::OnInitDialog();
}

LRESULT ShowTemplateHint(HintHost& view, WPARAM wParam) {
  CTemplateHintDlg dialog(&view.Window());
  return ShowHintDialog(view, wParam, dialog);
}
