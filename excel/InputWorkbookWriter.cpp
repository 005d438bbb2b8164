/*
 * Fills a fresh copy of the input workbook from the model's present inputs and saves it.
 * WriteInputWorkbook opens the copy, has FillInputSheet write the cells, and then saves.
 * FillInputSheet walks the shared row table once: plain rows are converted by their form, while
 * coded rows go to PutCode, which turns the decoded choices into the sheet's own codes. Labels
 * that depend on the cabinet type are written last, over those of the form.
 */
#include <set>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "excel/InputWorkbook.h"

namespace inputbook {

namespace {

void Put(CWorkbookCells&, workbook::Worksheet& sheet, int row, const std::string& text) {
  PutInputCell(sheet, row, text);
}

void PutLabel(CWorkbookCells&, workbook::Worksheet& sheet, int row, const char* text) {
  sheet.Cells(row, kLabelColumn).PutText(text);
}

// For rows where "0" is an answer of its own; rows that stay empty when unset test the flag first
// and write "1" themselves.
const char* Bit(bool set) { return set ? "1" : "0"; }

// An index outside the name list gives an empty text instead of an out-of-range read; the cell is
// right-aligned either way.
void PutRefrigerant(CWorkbookCells& cells, workbook::Worksheet& sheet, int row, int index,
                    const CCycleDoc& doc) {
  const std::string name = index >= 0 && index < static_cast<int>(doc.m_strRefrigNames.size())
                               ? doc.m_strRefrigNames[static_cast<std::size_t>(index)]
                               : std::string();
  Put(cells, sheet, row, name);
  cells.SetCellRightAligned(row, kValueColumn, sheet);
}

// The rows that the writer decodes itself: codes, door flags, names and the description.
void PutCode(CWorkbookCells& cells, workbook::Worksheet& sheet, const InputRow& r,
             const InputChoices& l, const CAnalysisApp& a, const CCycleDoc& doc,
             const std::string& date) {
  const int row = r.row;
  // FillInputSheet sends coded rows here without asking RowCarries, so each case must decide for
  // itself whether its cell is written. A case that writes nothing leaves the cell as the opened
  // copy has it.
  switch (row) {
    case kRowDate: Put(cells, sheet, row, date); return;
    case kRowCabinetTypeName:
      Put(cells, sheet, row, CabinetTypeName(l.type, CabinetNameStyle::titled));
      return;
    case kRowHousingGiven:
      if (l.housingGiven) Put(cells, sheet, row, "1");
      return;
    case kRowFrontGlass: Put(cells, sheet, row, Bit(l.frontGlass)); return;
    case kRowFrontHalf: Put(cells, sheet, row, Bit(l.frontHalf)); return;
    case kRowBackDoors: Put(cells, sheet, row, Bit(l.backDoors)); return;
    // Glass and half-door flags of the back are written only with back doors present; the front
    // ones are written without such a condition.
    case kRowBackGlass:
      if (l.backDoors) Put(cells, sheet, row, Bit(l.backGlass));
      return;
    case kRowBackHalf:
      if (l.backDoors) Put(cells, sheet, row, Bit(l.backHalf));
      return;
    case kRowUpperFrontGlass: Put(cells, sheet, row, Bit(l.upperFrontGlass)); return;
    case kRowUpperFrontHalf: Put(cells, sheet, row, Bit(l.upperFrontHalf)); return;
    case kRowUpperBackDoors: Put(cells, sheet, row, Bit(l.upperBackDoors)); return;
    case kRowUpperBackGlass:
      if (l.upperBackDoors) Put(cells, sheet, row, Bit(l.upperBackGlass));
      return;
    case kRowUpperBackHalf:
      if (l.upperBackDoors) Put(cells, sheet, row, Bit(l.upperBackHalf));
      return;
    case kRowAntiSweatSource: Put(cells, sheet, row, std::to_string(l.antiSweat)); return;
    case kRowRefrigerant:
      PutRefrigerant(cells, sheet, row, WholeOf(a, Input::refrigIndex), doc);
      return;
    case kRowUpperRefrigerant:
      PutRefrigerant(cells, sheet, row, WholeOf(a, Input::refrigIndexFF), doc);
      return;
    case kRowEvapArrangement:
      // The row has two meanings. For these two types it is a yes/no answer, "1" for kind 0 and
      // "0" for the others. For other types it holds "1" for kind 5 and is otherwise left alone.
      if (l.type == CabinetType::uprightInteriorCoil || l.type == CabinetType::milkCooler) {
        Put(cells, sheet, row, Bit(l.evapKind == 0));
      } else if (l.evapKind == 5) {
        Put(cells, sheet, row, "1");
      }
      return;
    case kRowEvapUserAirSide:
      if (l.evapKind == 5) Put(cells, sheet, row, "1");
      return;
    case kRowEvapFinCode:
      // Kinds 1 to 3 are stored as codes 0 to 2, so kind 3 is written as "2". Other kinds have no
      // fin code and leave the cell alone.
      if (l.evapKind >= 1 && l.evapKind <= 3) Put(cells, sheet, row, std::to_string(l.evapKind - 1));
      return;
    // Unlike the lower section's row, this one also writes "0" when the kind is not 5.
    case kRowUpperEvapUserAirSide: Put(cells, sheet, row, Bit(l.evapKindUpper == 5)); return;
    case kRowUpperEvapFinCode:
      if (l.evapKindUpper >= 1 && l.evapKindUpper <= 3)
        Put(cells, sheet, row, std::to_string(l.evapKindUpper - 1));
      return;
    default: break;
  }
  // The description takes five consecutive rows, one piece in each: the third row holds rows[2].
  // Rows past the last piece are not written.
  if (row >= kRowDescriptionFirst && row < kRowDescriptionFirst + 5) {
    const std::vector<DescriptionRow> rows = DescriptionRows(TextOf(a, Input::strDescription));
    const std::size_t at = static_cast<std::size_t>(row - kRowDescriptionFirst);
    if (at >= rows.size()) return;
    Put(cells, sheet, row, rows[at].text);
    // The joined mark is carried by the cell's number format, so the text itself stays unchanged.
    if (rows[at].joined) sheet.Cells(row, kValueColumn).SetNumberFormat(kJoinedRowFormat);
    return;
  }
  // Condenser codes, lower and upper alike.
  const int kind = r.upper ? l.condKindUpper : l.condKind;
  // The upper condenser rows lie 137 below the lower ones. Taking that off lets the three tests
  // below serve both sections; moving one block of rows alone would break them.
  const int base = row - (r.upper ? 137 : 0);
  if (kind == 0) return;
  // Kind 1 gives "0", kind 6 gives "2" and the remaining nonzero kinds give "1".
  if (base == kRowCondKind) Put(cells, sheet, row, kind == 1 ? "0" : kind == 6 ? "2" : "1");
  if (base == kRowCondUserAirSide) Put(cells, sheet, row, Bit(kind == 7));
  if (base == kRowCondFinCode && kind >= 2 && kind <= 5) {
    // The codes do not follow the order of the kinds: kind 4 takes entry 2, which is "1". The
    // range test above keeps the index within 0 to 3.
    static const char* const kFinCodes[] = {"2", "4", "1", "3"};  // kinds 2 to 5
    Put(cells, sheet, row, kFinCodes[kind - 2]);
  }
}

// The labels that change with the cabinet type.
void PutTypeLabels(CWorkbookCells& cells, workbook::Worksheet& sheet, const InputChoices& l) {
  if (l.type == CabinetType::overUnder) {
    PutLabel(cells, sheet, 126, "  Lower cabinet thermal break heat leak");
    PutLabel(cells, sheet, 135, "  Lower cabinet gasket heat leak");
    PutLabel(cells, sheet, 146, "Lower compartment");
    PutLabel(cells, sheet, 157, "Inside the lower section");
    PutLabel(cells, sheet, 161, "Inside the lower section");
    PutLabel(cells, sheet, 164, "Inside the lower section");
    // These two labels change only for anti-sweat sources 1 and 2, while the rows 176, 177, 182
    // and 183 below are relabelled for every over-under model.
    if (l.antiSweat == 1 || l.antiSweat == 2) {
      PutLabel(cells, sheet, 169, "  Average energy to lower cabinet");
      PutLabel(cells, sheet, 170, "  Fraction heat leak to lower cabinet");
    }
    for (const int row : {176, 182}) PutLabel(cells, sheet, row, "  Average energy to lower cabinet");
    for (const int row : {177, 183})
      PutLabel(cells, sheet, row, "  Fraction heat leak to lower cabinet");
  }
  if (l.type == CabinetType::milkCooler) {
    // Without back doors the rear wall is named with the side walls, and row 236 then names the
    // front wall alone.
    if (!l.backDoors) PutLabel(cells, sheet, 232, "Side and Rear Walls");
    PutLabel(cells, sheet, 236, l.backDoors ? "Front and Back Walls" : "Front Wall");
  }
}

}  // namespace

void FillInputSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, const CAnalysisApp& a,
                    const CCycleDoc& doc, const std::tm& now) {
  const InputChoices l = ChoicesOf(a);
  const std::string date = WorkbookDateText(now);
  // A row holds one input: a model that reads both electric and vapor anti-sweat heat keeps the
  // electric one, as the source row names it.
  std::set<int> filled;
  for (const InputRow& r : InputRows()) {
    if (!(r.types & TypeBit(l.type))) continue;
    // Coded rows leave before the filled set is consulted, so they neither claim a row nor are
    // held back by one.
    if (r.form == Form::Code) {
      PutCode(cells, sheet, r, l, a, doc, date);
      continue;
    }
    // The order of the two tests matters: an entry that carries no value must not claim the row,
    // or a later entry for the same row would be skipped. Among entries that do carry one, the
    // first in table order wins. Past this point the entry must have an input, since each form
    // below reads it unchecked.
    if (!RowCarries(r, l, a) || !filled.insert(r.row).second) continue;
    switch (r.form) {
      case Form::Text: Put(cells, sheet, r.row, TextOf(a, *r.input)); break;
      case Form::Integer: Put(cells, sheet, r.row, IntToString(WholeOf(a, *r.input))); break;
      case Form::Flag:
        if (WholeOf(a, *r.input)) Put(cells, sheet, r.row, "1");
        break;
      case Form::FlagBoth: Put(cells, sheet, r.row, Bit(WholeOf(a, *r.input) == 1)); break;
      case Form::Code: break;
    }
  }
  // The housing area gets the marker for a calculated value when the user gave none. PutCode
  // leaves the housing-given row unwritten in the same case, so the two cells agree.
  if (l.type == CabinetType::milkCooler && !l.housingGiven) {
    Put(cells, sheet, kRowHousingArea, kCalculated);
    cells.SetCellRightAligned(kRowHousingArea, kValueColumn, sheet);
  }
  PutTypeLabels(cells, sheet, l);
}

void WriteInputWorkbook(CWorkbookCells& cells, const CAnalysisApp& app, const CCycleDoc& doc,
                        const Paths& paths, const std::tm& now) {
  OpenFreshCopy(cells, paths);
  try {
    FillInputSheet(cells, *cells.m_pSheet, app, doc, now);
  } catch (...) {
    // A failure while filling closes the workbook before quitting the application, and the error
    // then goes on to the caller without anything being saved.
    cells.m_pWorkbook->Close();
    cells.m_pExcelApp->Quit();
    throw;
  }
  SaveResult(cells, paths);
}

}  // namespace inputbook
