/*
 * Fills a dialog with a page of text and a scaled picture of the main window. ShowFirstRunHints
 * builds the dialog and passes it to ShowHintDialog, which runs it modally. OnInitDialog makes the
 * text box and the picture first and only then calls the base class, whose filling of the controls
 * reaches DoDataExchange and puts the text in.
 */
#include "mainwindow/hints/HintsDialog.h"

#include <QLabel>
#include <QPainter>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DataExchange.h"
#include "resources/pictures/Pictures.h"

namespace {

constexpr int kTextBox = 1570;
constexpr int kContinue = 1572;
constexpr int kPicture = 1573;

const char* const kHints =
    "VEMO, the VEMO Cabinet Loads and Cycle Analysis, has four operational modes: Cabinet Data "
    "mode describes the cabinet design; Cycle Data mode defines the cycle parameters; Analyze "
    "mode simulates the cabinet loads and energy use; Reports mode displays the results of the "
    "analysis.\r\n\r\n"
    "The modes are on the menu bar. The picture beside this text shows the display after this "
    "dialog is dismissed. To begin, click one of the cabinet pictures, or \"Cabinet Design\", to "
    "choose the type of refrigerator. This comes first because it decides the remaining data "
    "options. It opens a data wizard with the current cabinet dimensions; the \"Next\" and "
    "\"Finish\" buttons move through the wizards.\r\n\r\n"
    "Every data wizard can be opened from the side bars or from the drop-down menus. Once a "
    "wizard has been gone through, a check mark is shown in the side bar and in the menu.\r\n\r\n"
    "Cycle Data mode starts from the \"Cycle Data\" menu. Its first option, \"Cycle "
    "Parameters\", defines the type of thermodynamic cycle and comes before the cycle "
    "components. Once the cycle type is set, a simple diagram of the cycle is shown on the "
    "desktop, and a component is edited by clicking the picture, the side bar or the "
    "menu.\r\n\r\n"
    "Analyze mode offers a text description of the analysis and a review of the data before the "
    "energy-use simulation. Automatic error checking runs before the simulation.\r\n\r\n"
    "When the simulation has finished, the \"Reports\" menu item is enabled and VEMO switches "
    "to Reports mode. The reports can be printed, the optional description included.\r\n\r\n"
    "More information is in the help file, opened from the Help menu or with the F1 key.\r\n";

// The main window as the dialog leaves it: the cabinet panel beside the cabinet chooser.
QPixmap MainWindowPicture(const QSize& size) {
  const CBitmap panel = PictureBitmap(492);
  const CBitmap chooser = PictureBitmap(358);
  const int panelWidth = 190;
  // The chooser gets a margin of 20 pixels on each side, and the height never falls below 400: a
  // chooser of 500 by 300 gives a picture of 730 by 400.
  QPixmap window(panelWidth + chooser.Width() + 40, std::max(chooser.Height() + 40, 400));
  window.fill(Qt::white);
  QPainter painter(&window);
  painter.fillRect(0, 0, panelWidth, window.height(), QColor(214, 223, 234));
  painter.drawPixmap(0, 0, panel.Pixmap());
  painter.drawPixmap(panelWidth + 20, 20, chooser.Pixmap());
  painter.setPen(QPen(Qt::darkGray, 3));
  // The frame is pulled inwards so that the pen, 3 pixels wide, is not cut off at the edges.
  painter.drawRect(window.rect().adjusted(1, 1, -2, -2));
  painter.end();
  // The result fits inside the size but may be smaller one way: 730 by 400 scaled into 365 by 365
  // gives 365 by 200.
  return window.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

CFirstRunHintsDlg::CFirstRunHintsDlg(CWnd* parent) : CHintDlg(281, "ulq.cfg", parent) {}

BOOL CFirstRunHintsDlg::OnInitDialog() {
  if (m_text.CreateOver(*this, kTextBox)) {
    m_text.SetMargins(4, 4);
    if (CWnd* button = GetDlgItem(kContinue)) m_text.PassFocusTo(button->GetSafeHwnd());
  }
  if (CWnd* picture = GetDlgItem(kPicture)) {
    if (auto* label = qobject_cast<QLabel*>(picture->Widget())) {
      label->setPixmap(MainWindowPicture(label->size()));
    }
  }
  // This call comes last because it fills the text box made above and gives the focus to
  // "Continue"; its FALSE result keeps that focus.
  return CHintDlg::OnInitDialog();
}

void CFirstRunHintsDlg::DoDataExchange(CDataExchange* pDX) {
  CHintDlg::DoDataExchange(pDX);
  // The text is only written, not read back when "Continue" reads the controls. The window test
  // covers a text box that could not be created.
  if (!pDX->m_bSaveAndValidate && m_text.IsWindow()) m_text.SetText(kHints);
}

LRESULT ShowFirstRunHints(HintHost& view, WPARAM wParam) {
  CFirstRunHintsDlg dialog(&view.Window());
  return ShowHintDialog(view, wParam, dialog);
}
