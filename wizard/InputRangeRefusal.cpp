/*
 * Judges a typed text against the range in its input's table row and reports the range message at
 * the control when it lies outside. The entry points end in Refuses: one converts units first, one
 * passes over a box the user cannot edit, and two find the row.
 */
#include "wizard/InputRangeRefusal.h"

#include <QWidget>
#include <stdexcept>

#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "wizard/WizardPage.h"

namespace {

bool Refuses(CDialog& page, int control, const InputRow& row, const std::string& stored) {
  if (!row.quantity.name || row.quantity.range.Holds(ParseNumber(stored))) return false;
  CDataExchange exchange(&page, true);
  DDV_Fault(&exchange, control, InputRangeMessage(row));
  return true;
}

}  // namespace

bool RefuseOutsideRange(CDialog& page, int control, Input input, const std::string& stored) {
  return Refuses(page, control, RowOf(input), stored);
}

bool RefuseOutsideRange(CDialog& page, int control, std::string CAnalysisApp::*field,
                        const std::string& stored) {
  for (const InputRow& row : InputTable()) {
    // A row's member can be of several types; get_if gives null for those that are not texts, so
    // only text fields are compared.
    const auto* text = std::get_if<std::string CAnalysisApp::*>(&row.member);
    if (text && *text == field) return Refuses(page, control, row, stored);
  }
  throw std::logic_error("a page field without a row in the input table");
}

bool RefuseOutsideRangeIfEditable(CDialog& page, int control, std::string CAnalysisApp::*field,
                                  const std::string& stored) {
  const CWnd* box = page.GetDlgItem(control);
  // Qt's isHidden asks about the box itself, so a box that is merely on a page out of view is
  // still judged.
  if (!box || box->Widget()->isHidden() || !box->IsWindowEnabled()) return false;
  return RefuseOutsideRange(page, control, field, stored);
}

bool RefuseShownOutsideRangeIfEditable(CWizardPage& page, int control,
                                       std::string CAnalysisApp::*field, std::string shown,
                                       UnitCode unit) {
  const UnitText text[] = {{&shown, unit}};
  // Rewrites the local copy through the pointer in the array; outside English units the copy is
  // judged as it stands.
  page.ConvertUnits(text, true);
  return RefuseOutsideRangeIfEditable(page, control, field, shown);
}
