/*
 * Fills a two-column list with the model's inputs and remembers, in step with the list, which
 * input section each row belongs to. OnInitDialog builds the rows and their section codes; a
 * double-click looks up its code by row index and closes the dialog with OK, leaving the section
 * in m_nChosenSection for the caller. The application's help context is swapped on opening, so
 * both ways of closing put it back.
 */
#include "mainwindow/summary/InputSummaryDlg.h"

#include <QTreeWidget>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputSection.h"
#include "mainwindow/reports/PrinterSettings.h"
#include "mainwindow/summary/InputSummaryPrint.h"
#include "platform/ui/HelpWindow.h"

std::vector<std::string> SummaryRefrigerantNames() {
  const CAnalysisApp& app = App();
  std::vector<std::string> names = {"R134a", "R152a", "R290", "R404A", "R507A", "R600a", "R744"};
  if (app.m_bRefrigTableLoaded && app.m_pDoc) {
    const CCycleDoc& doc = *app.m_pDoc;
    // A loaded table replaces the seven built-in names and is cut at 30 entries: a count of 42
    // gives 30 names, a count of 0 an empty list.
    const int count = std::min<int>(doc.m_nRefrigTableCount, 30);
    names.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
      names[static_cast<std::size_t>(i)] = doc.m_pRefrigTable[static_cast<std::size_t>(i)].m_name;
    }
  }
  return names;
}

CInputSummaryDlg::CInputSummaryDlg(CWnd* parent) : CDialog(IDD, parent) {
  MapCommand(IDC_SUMMARY_PRINT, [this] { OnPrint(); });
  MapCommand(IDC_SUMMARY_HELP, RequestHelp);
}

BOOL CInputSummaryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CAnalysisApp& app = App();
  m_nChosenSection = InputSection::kNone;
  CenterInRect(m_viewRect);
  app.m_nSavedHelpContext = app.m_nHelpContext;
  app.m_nHelpContext = kHelpTopic;
  m_refrigerantNames = SummaryRefrigerantNames();

  if (CWnd* list = GetDlgItem(IDC_SUMMARY_LIST)) m_list.Subclass(*list);
  m_list.InsertColumn(0, "Input Data Parameter", 280);
  m_list.InsertColumn(1, "Value", 190);
  const std::vector<InputSummaryRow> rows = BuildInputSummaryRows(app, m_refrigerantNames, false);
  m_rowCodes.clear();
  for (const InputSummaryRow& row : rows) {
    const int item = m_list.InsertItem(m_list.GetItemCount(), row.label);
    m_list.SetItemText(item, 1, row.value);
    // Pushed for headings and blank rows too, so that list row n and m_rowCodes[n] stay the same
    // row.
    m_rowCodes.push_back(row.section);
  }
  m_list.SetSelectionMark(0);
  if (auto* tree = qobject_cast<QTreeWidget*>(m_list.Widget())) {
    // A heading has no value: it may run across the value column instead of being cut.
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].value.empty()) {
        tree->setFirstColumnSpanned(static_cast<int>(row), QModelIndex(), true);
      }
    }
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [this, tree](QTreeWidgetItem* item, int) {
                       OnRowDoubleClicked(tree->indexOfTopLevelItem(item));
                     });
  }
  // The flag is read here once, so it has to be set before the dialog opens.
  if (m_bRunMode) {
    SetWindowText("Review Input Data, Press Continue Button to Run Simulation");
    SetDlgItemText(IDOK, "Continue");
    SetDlgItemText(IDCANCEL, "Stop");
  }
  return TRUE;
}

void CInputSummaryDlg::OnOK() {
  CAnalysisApp& app = App();
  app.m_nHelpContext = app.m_nSavedHelpContext;
  EndDialog(IDOK);
}

void CInputSummaryDlg::OnCancel() {
  CAnalysisApp& app = App();
  app.m_nHelpContext = app.m_nSavedHelpContext;
  EndDialog(IDCANCEL);
}

void CInputSummaryDlg::OnRowDoubleClicked(int row) {
  // indexOfTopLevelItem gives -1 for an item that is not top-level, which this turns away before
  // indexing.
  if (row < 0 || row >= static_cast<int>(m_rowCodes.size())) return;
  m_nChosenSection = m_rowCodes[static_cast<std::size_t>(row)];
  // Rows coded kNone leave the dialog open; others go through OnOK, which also restores the help
  // context.
  if (m_nChosenSection != InputSection::kNone) OnOK();
}

void CInputSummaryDlg::OnPrint() {
  if (DoPrintSetupDialog() == IDCANCEL) return;
  PrintInputSummary(App(), m_refrigerantNames);
}
