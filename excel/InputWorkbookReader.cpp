#include <algorithm>
#include <exception>
#include <memory>
#include <new>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleCodes.h"
#include "core/CycleDoc.h"
#include "core/FollowedText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "core/Windows1252Text.h"
#include "excel/CalculatedCells.h"
#include "excel/InputFormLabels.h"
#include "excel/InputRowValue.h"
#include "excel/InputWorkbook.h"

namespace inputbook {

namespace {

// A row whose cell cannot be taken; the read stops and the model stays as it was.
struct RowFault {
  int row;
  std::string reason;
};
// A form whose rows moved: no value is taken from it.
struct FormFault {
  std::string reason;
};

class Reader {
 public:
  Reader(CWorkbookCells& cells, workbook::Worksheet& sheet, CAnalysisApp& model,
         const CCycleDoc& doc)
      : m_cells(cells), m_sheet(sheet), m(model), m_doc(doc) {}

  // Before any value is taken: the cabinet type's row first, since the type chooses the rows.
  void CheckForm() {
    if (auto moved = MovedRowAt(m_sheet, kRowCabinetType)) throw FormFault{moved->reason};
    if (auto moved = FirstMovedRow(m_sheet, Whole(kRowCabinetType))) throw FormFault{moved->reason};
  }

  void ReadRows() {
    // The cabinet type chooses the rows that carry values, the rows above it among them.
    WholeOf(m, Input::nCabinetType) = Whole(kRowCabinetType);
    TakeCabinetType();
    for (const InputRow& r : InputRows()) {
      if (!(r.types & TypeBit(l.type))) continue;
      if (r.form == Form::Code) {
        Decode(r);
        continue;
      }
      if (!RowCarries(r, l, m)) continue;
      switch (r.form) {
        case Form::Text: {
          std::string& text = TextOf(m, *r.input);
          if (r.twin) {
            SetFollowedText(text, TextOf(m, *r.twin), Take(r, text).text);
          } else {
            text = Take(r, text).text;
          }
          break;
        }
        case Form::Integer:
          WholeOf(m, *r.input) = Take(r).whole;
          break;
        case Form::Flag:
        case Form::FlagBoth:
          WholeOf(m, *r.input) = Take(r).whole == 1 ? 1 : 0;
          break;
        case Form::Code:
          break;
      }
      if (r.row == kRowCabinetType) TakeCabinetType();
      if (r.row == 19) l.sections = WholeOf(m, Input::doorSections);
    }
    RebuildDoorChoices();
  }

  bool refrigerantInvalid = false;
  std::vector<UnkeptCharacters> unkept;

 private:
  // The row's cell by the row's domain; a cell it refuses ends the read.
  RowValue Take(const InputRow& r, const std::string& modelText = {}) {
    try {
      RowValue value = TakeRowValue(r.row, m_sheet.Find(r.row, kValueColumn), r.domain,
                                    r.label && *r.label ? r.label : BlankLabel(r.row), modelText,
                                    RowJudged(r, l, m) ? r.input : std::nullopt);
      if (!value.unkept.empty()) unkept.push_back({r.row, value.unkept});
      return value;
    } catch (const CellRefused& refused) {
      throw RowFault{r.row, refused.what()};
    }
  }
  // The entry of a code row for the cabinet type being read.
  const InputRow& EntryOf(int row) const {
    for (const InputRow& r : InputRows())
      if (r.row == row && (r.types & TypeBit(l.type))) return r;
    throw RowFault{row, "the row has no input for this cabinet type."};
  }
  std::string Text(int row) { return Take(EntryOf(row)).text; }
  int Whole(int row) { return Take(EntryOf(row)).whole; }
  bool Flag(int row) { return Whole(row) == 1; }
  bool Empty(int row) const {
    const workbook::Cell* cell = m_sheet.Find(row, kValueColumn);
    return !cell || cell->kind == workbook::Cell::Kind::Empty;
  }

  void TakeCabinetType() { l.type = WholeOf(m, Input::nCabinetType); }

  void Decode(const InputRow& r) {
    const int row = r.row;
    switch (row) {
      case kRowDescriptionFirst: ReadDescription(); return;
      case kRowHousingGiven:
        l.housingGiven = Whole(row) == 1;
        WholeOf(m, Input::compartmentLocation) = l.housingGiven ? 1 : 0;
        WholeOf(m, Input::coldWallCabinet) = l.housingGiven ? 0 : 1;
        return;
      case kRowFrontGlass: l.frontGlass = Flag(row); return;
      case kRowFrontHalf: l.frontHalf = Flag(row); return;
      case kRowBackDoors: l.backDoors = Flag(row); return;
      case kRowBackGlass:
        if (l.backDoors) l.backGlass = Flag(row);
        return;
      case kRowBackHalf:
        if (l.backDoors) l.backHalf = Flag(row);
        return;
      case kRowUpperFrontGlass: l.upperFrontGlass = Flag(row); return;
      case kRowUpperFrontHalf: l.upperFrontHalf = Flag(row); return;
      case kRowUpperBackDoors: l.upperBackDoors = Flag(row); return;
      case kRowUpperBackGlass:
        if (l.upperBackDoors) l.upperBackGlass = Flag(row);
        return;
      case kRowUpperBackHalf:
        if (l.upperBackDoors) l.upperBackHalf = Flag(row);
        return;
      case kRowAntiSweatSource: {
        const int source = Whole(row);
        WholeOf(m, Input::antiSweatUseSource1) = source == 1 ? 1 : 0;
        WholeOf(m, Input::antiSweatUseSource2) = source == 2 ? 1 : 0;
        l.antiSweat = source == 1 || source == 2 ? source : 0;
        return;
      }
      case kRowRefrigerant: WholeOf(m, Input::refrigIndex) = Refrigerant(row); return;
      case kRowUpperRefrigerant: WholeOf(m, Input::refrigIndexFF) = Refrigerant(row); return;
      case kRowEvapArrangement:
      case kRowEvapUserAirSide: EvaporatorChoice(row); return;
      case kRowEvapFinCode: EvaporatorFin(); return;
      case kRowUpperEvapUserAirSide:
        WholeOf(m, Input::evapUserAirSideFF) = Whole(row) == 1 ? 1 : 0;
        return;
      case kRowUpperEvapFinCode: UpperEvaporatorFin(); return;
      case kRowCondKind:
      case kRowUpperCondKind: CondenserChoice(r.upper); return;
      default: return;  // written, not read, or decoded with the rows above
    }
  }

  // Rows that hold what the writer made of the model's description leave it as it is, so that
  // a long line, or more text than the rows take, comes back whole.
  void ReadDescription() {
    std::vector<DescriptionRow> rows;
    for (int row = kRowDescriptionFirst; row < kRowDescriptionFirst + 5; ++row) {
      const workbook::Cell* cell = m_sheet.Find(row, kValueColumn);
      rows.push_back({Text(row), cell && cell->numberFormat == kJoinedRowFormat});
    }
    std::vector<DescriptionRow> written = DescriptionRows(TextOf(m, Input::strDescription));
    written.resize(rows.size());
    if (std::equal(rows.begin(), rows.end(), written.begin(),
                   [](const DescriptionRow& a, const DescriptionRow& b) { return a.text == b.text; }))
      return;
    const std::string text = DescriptionOfRows(rows);
    if (const std::string fault =
            TextLengthFault("The description", text, kMaxDescriptionLength);
        !fault.empty())
      throw RowFault{kRowDescriptionFirst, fault};
    TextOf(m, Input::strDescription) = text;
  }

  int Refrigerant(int row) {
    const std::string name = Text(row);
    const int count = std::min<int>(m.m_nRefrigCount, static_cast<int>(m_doc.m_strRefrigNames.size()));
    for (int i = 0; i < count; ++i)
      if (m_doc.m_strRefrigNames[static_cast<std::size_t>(i)] == name) return i;
    refrigerantInvalid = true;
    return 0;
  }

  void EvaporatorChoice(int row) {
    const EvaporatorBlockInputs* block = EvaporatorBlockOf(l.type);
    if (!block) return;
    if (row == kRowEvapArrangement && block->arrangement) {
      int& arrangement = WholeOf(m, *block->arrangement);
      arrangement = Whole(row);
      l.evapKind = arrangement != 0 ? 0 : -1;
      return;
    }
    if (row != AirSideRowOf(*block) || l.evapKind == 0) return;
    WholeOf(m, block->userAirSide) = Whole(row) == 1 ? 1 : 0;
  }

  void EvaporatorFin() {
    const EvaporatorBlockInputs* block = EvaporatorBlockOf(l.type);
    if (!block || l.evapKind == 0) return;
    const int fin = Whole(kRowEvapFinCode);
    const bool airSide = WholeOf(m, block->userAirSide) != 0;
    // With the air side given the fin code is not written: an empty cell keeps the fin.
    if (!airSide) WholeOf(m, block->finType) = fin;
    l.evapKind = airSide ? 5 : fin + 1;
  }

  void UpperEvaporatorFin() {
    const int fin = Whole(kRowUpperEvapFinCode);
    const bool airSide = WholeOf(m, Input::evapUserAirSideFF) != 0;
    if (!airSide) WholeOf(m, Input::evapFinTypeFF) = fin;
    l.evapKindUpper = airSide ? 5 : fin + 1;
  }

  // Rows 248, 249 and 266 (or 137 rows lower for the upper condenser) select the kind, and
  // with it the configuration, fin type and air-side choice of the condenser.
  void CondenserChoice(bool upper) {
    const int o = upper ? 137 : 0;
    int& config = WholeOf(m, upper ? Input::condConfigFF : Input::condConfig);
    int& finType = WholeOf(m, upper ? Input::condFinTypeFF : Input::condFinType);
    int& userAirSide = WholeOf(m, upper ? Input::condUserAirSideFF : Input::condUserAirSide);
    int& kind = upper ? l.condKindUpper : l.condKind;
    kind = 0;
    // An empty cell describes no tube-and-fin or microchannel condenser: a static or hot-wall
    // condenser keeps its inputs.
    if (Empty(kRowCondKind + o)) return;
    const int code = Whole(kRowCondKind + o);
    if (upper) userAirSide = 0;
    if (code == 2) {
      kind = 6;
      config = 3;
      finType = 1;
      userAirSide = 0;
      return;
    }
    if (code != 0 && code != 1) return;
    config = 1;
    if (Whole(kRowCondUserAirSide + o) != 0) {
      kind = 7;
      userAirSide = 1;
      return;
    }
    userAirSide = 0;
    if (code == 0) {
      kind = 1;
      finType = 0;
      return;
    }
    // Fin codes 1 plain, 2 smooth wavy, 3 herringbone, 4 slit.
    static const int kKinds[] = {4, 2, 5, 3};
    const int fin = Whole(kRowCondFinCode + o);
    if (fin < 1 || fin > 4) return;
    kind = kKinds[fin - 1];
    finType = kind - 1;
  }

  // The door-layout codes and the choices the door pages derive from them.
  void RebuildDoorChoices() {
    const int t = l.type;
    const int frontCode = 2 * l.frontGlass + l.frontHalf;
    const int backCode = l.backDoors ? 2 * l.backGlass + l.backHalf : 4;
    switch (t) {
      case CabinetType::uprightCoilHousing:
      case CabinetType::uprightInteriorCoil:
      case CabinetType::rollInCoilHousing:
        WholeOf(m, Input::doorLayout1) = frontCode;
        WholeOf(m, Input::doorLayoutBack1) = backCode;
        break;
      case CabinetType::backBar:
        WholeOf(m, Input::doorLayout4) = l.frontGlass ? 1 : 0;
        WholeOf(m, Input::doorLayoutBack4) = l.backDoors ? (l.backGlass ? 1 : 0) : 2;
        break;
      case CabinetType::bottleCooler:
        WholeOf(m, Input::doorLayout5) = l.frontGlass ? 0 : 1;
        break;
      case CabinetType::worktop:
      case CabinetType::baseModel: WholeOf(m, Input::doorLayout6) = l.frontGlass ? 1 : 0; break;
      case CabinetType::milkCooler:
        WholeOf(m, Input::doorLayoutBack8) = l.backDoors ? 0 : 1;
        WholeOf(m, Input::milkWallSide) = l.backDoors ? 0 : 1;
        break;
      case CabinetType::overUnder:
        WholeOf(m, Input::doorLayout9) = frontCode;
        WholeOf(m, Input::doorLayoutBack9) = backCode;
        WholeOf(m, Input::doorLayoutExtra1) = 2 * l.upperFrontGlass + l.upperFrontHalf;
        WholeOf(m, Input::doorLayoutExtra2) =
            l.upperBackDoors ? 2 * l.upperBackGlass + l.upperBackHalf : 4;
        break;
      default:
        break;
    }
    if (t != CabinetType::bottleCooler && t != CabinetType::milkCooler) {
      WholeOf(m, Input::doorFlagA1) = l.frontGlass;
      WholeOf(m, Input::doorFlagA3) = l.backDoors && l.backGlass;
      WholeOf(m, Input::doorFlagB1) = l.frontHalf;
      WholeOf(m, Input::doorFlagB3) = l.backDoors && l.backHalf;
      WholeOf(m, Input::hasVerticalMullion) = l.frontHalf || (l.backDoors && l.backHalf);
    }
    if (t == CabinetType::overUnder) {
      WholeOf(m, Input::doorFlagA2) = l.upperFrontGlass;
      WholeOf(m, Input::doorFlagA4) = l.upperBackDoors && l.upperBackGlass;
      WholeOf(m, Input::doorFlagC1) = l.upperFrontHalf;
      WholeOf(m, Input::doorFlagC2) = l.upperBackDoors && l.upperBackHalf;
      WholeOf(m, Input::hasHorizontalMullion) =
          l.upperFrontHalf || (l.upperBackDoors && l.upperBackHalf);
    }
    const int severalSections = l.sections >= 2 && t != CabinetType::bottleCooler ? 1 : 0;
    WholeOf(m, Input::doorFlagB2) = severalSections;
    WholeOf(m, Input::doorFlagB4) = severalSections;
  }

  CWorkbookCells& m_cells;
  workbook::Worksheet& m_sheet;
  CAnalysisApp& m;
  const CCycleDoc& m_doc;
  // The choices as the code rows read so far give them; every row that decides one comes
  // before the rows it selects, as does every input the rule looks at.
  InputChoices l;
};

// No failure of a read may end the program: the model stays as it was.
constexpr const char* kOutOfMemory =
    "There is not enough memory to read the workbook; close other programs and try again.";

void CloseWorkbook(CWorkbookCells& cells) {
  if (cells.m_pWorkbook) cells.m_pWorkbook->Close();
  cells.m_pExcelApp->Quit();
}

}  // namespace

ReadOutcome ReadInputSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, CAnalysisApp& app,
                           CCycleDoc& doc, const AcceptReplaced& acceptReplaced) {
  ReadOutcome out;
  out.opened = true;
  std::unique_ptr<CAnalysisApp> staged;
  std::vector<UnkeptCharacters> unkept;
  try {
    staged = std::make_unique<CAnalysisApp>(app);
    staged->m_doorLeaksComputed = 0;
    Reader reader(cells, sheet, *staged, doc);
    reader.CheckForm();
    reader.ReadRows();
    out.refrigerantInvalid = reader.refrigerantInvalid;
    unkept = std::move(reader.unkept);
    CalculatedCellsOutcome calculated = EvaluateCalculatedCells(*staged, cells, sheet);
    out.notes = std::move(calculated.notes);
    if (!calculated.failures.empty()) {
      out.failure = calculated.failures.front();
      for (std::size_t i = 1; i < calculated.failures.size(); ++i)
        out.failure += "\n" + calculated.failures[i];
    }
  } catch (const RowFault& fault) {
    out.failure = "Row " + std::to_string(fault.row) + ": " + fault.reason;
  } catch (const FormFault& fault) {
    out.failure = fault.reason;
  } catch (const std::bad_alloc&) {
    out.failure = kOutOfMemory;
  } catch (const std::exception& e) {
    out.failure = Utf8ToWindows1252(e.what());
  }
  if (!out.failure.empty()) {
    out.refrigerantInvalid = false;
    return out;
  }
  if (!unkept.empty() && acceptReplaced && !acceptReplaced(unkept)) {
    ReadOutcome declined;
    declined.opened = true;
    declined.declined = true;
    return declined;
  }
  staged->m_bDataLoaded = 0;
  // The cycle follows the cabinet type, as the Cycle Parameters dialog sets it: a model read
  // over an over / under model must not keep its dual loop.
  const CycleCodes codes = CycleCodesOf(WholeOf(*staged, Input::nCabinetType));
  WholeOf(*staged, Input::cycleType) = codes.cycleType;
  WholeOf(*staged, Input::refrigCategory) = codes.category;
  app = std::move(*staged);
  doc.m_nCabinetType = WholeOf(app, Input::nCabinetType);
  out.taken = true;
  return out;
}

ReadOutcome ReadInputWorkbook(CWorkbookCells& cells, const std::filesystem::path& path,
                              CAnalysisApp& app, CCycleDoc& doc,
                              const AcceptReplaced& acceptReplaced) {
  ReadOutcome out;
  try {
    cells.m_pSheet = nullptr;
    cells.m_pWorkbook = cells.m_pExcelApp->GetWorkbooks().Open(path, {2, 3});
    cells.m_pSheet = &cells.m_pWorkbook->ActiveSheet();
  } catch (const std::bad_alloc&) {
    out.failure = kOutOfMemory;
    CloseWorkbook(cells);
    return out;
  } catch (const std::exception& e) {
    out.failure = Utf8ToWindows1252(e.what());
    CloseWorkbook(cells);
    return out;
  }
  out = ReadInputSheet(cells, *cells.m_pSheet, app, doc, acceptReplaced);
  out.sheet = Utf8ToWindows1252(cells.m_pSheet->Name());
  CloseWorkbook(cells);
  return out;
}

std::string CheckReadReferences(CAnalysisApp& app, CCycleDoc& doc, bool refrigerantInvalid) {
  bool mapMissing = !LoadCompressorMapByName(doc, TextOf(app, Input::mapFile), 0);
  if (!mapMissing) WholeOf(app, Input::mapChosen) = 1;
  if (doc.m_nCabinetType == CabinetType::overUnder) {
    const bool upperFound = LoadCompressorMapByName(doc, TextOf(app, Input::mapFileFF), 1);
    WholeOf(app, Input::cycleType) = CycleType::dualLoop;
    if (upperFound) WholeOf(app, Input::mapChosenFF) = 1;
    mapMissing = mapMissing || !upperFound;
  }
  std::string message;
  if (refrigerantInvalid) message = "    Specified refrigerant name is invalid    ";
  if (mapMissing) {
    if (!message.empty()) message += "\n";
    message += "    Compressor file not found    ";
  }
  return message;
}

}  // namespace inputbook
