#include "excel/InputTemplateWriter.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "core/Windows1252Text.h"
#include "excel/InputRowLookup.h"
#include "excel/InputWorkbookRows.h"

namespace inputbook {

namespace {

class TemplateSheet {
 public:
  explicit TemplateSheet(workbook::Worksheet& sheet) : m_sheet(sheet) {}

  void Value(int row, const std::string& text) {
    if (row > 0) PutInputCell(m_sheet, row, text);
  }
  void Flag(int row, int set) {
    if (set) Value(row, "1");
  }
  void Label(int row, const std::string& text) { Put(row, kLabelColumn, text); }
  void Title(int row, const std::string& text) { Put(row, kTitleColumn, text); }

 private:
  void Put(int row, int column, const std::string& text) {
    if (row > 0) m_sheet.Cells(row, column).PutText(Windows1252ToUtf8(text));
  }
  workbook::Worksheet& m_sheet;
};

std::string RefrigerantName(const CCycleDoc& doc, int index) {
  return index >= 0 && index < static_cast<int>(doc.m_strRefrigNames.size())
             ? doc.m_strRefrigNames[static_cast<std::size_t>(index)]
             : std::string();
}

// Row 248 and its upper twin: "0" wire fin, "2" microchannel, "1" tube and fin.
const char* CondenserCode(int wireFin, int microchannel) {
  return wireFin ? "0" : microchannel ? "2" : "1";
}

// The reader looks a map file up by its whole name; no selection leaves the cell blank.
std::string MapFileName(const std::string& title) {
  return title.empty() ? std::string() : title + ".cmp";
}

// The title of the form's section that holds the refrigerant row.
int CycleSectionTitleRow() {
  int row = 0;
  for (const SectionTitle& title : SectionTitles()) {
    if (title.row < kRowRefrigerant) row = title.row;
  }
  return row;
}

void WriteOverUnderCells(TemplateSheet& s, const NewModelChoices& n, const CCycleDoc& doc) {
  s.Flag(kRowUpperEvapUserAirSide, n.upperEvapUserAirSide);
  s.Value(kRowUpperCondKind, CondenserCode(n.upperWireFin, n.upperMicrochannel));
  s.Flag(kRowUpperCondUserAirSide, n.upperCondUserAirSide);
  const std::string upperMap = MapFileName(n.upperMapTitle);
  if (!upperMap.empty()) s.Value(kRowUpperMapFile, upperMap);
  s.Label(RowOfInput(Input::lowerPenetrationHeat, CabinetType::overUnder),
          "Lower section penetration heat leak");
  s.Label(RowOfInput(Input::breakerHeatLower, CabinetType::overUnder),
          "  Lower cabinet thermal break heat leak");
  s.Label(RowOfInput(Input::gasketHeatLower, CabinetType::overUnder),
          "  Lower cabinet gasket heat leak");
  s.Label(RowOfInput(Input::tempLowCompartment, CabinetType::overUnder), "Lower compartment");
  for (const Input input : {Input::accessoryInsideLower2, Input::accessoryInsideLower,
                            Input::accessoryInsideLower3}) {
    s.Label(RowOfInput(input, CabinetType::overUnder), "Inside the lower cabinet");
  }
  for (const Input input :
       {Input::antiSweatLowerRate, Input::antiSweatFrontRate, Input::antiSweatBackRate}) {
    s.Label(RowOfInput(input, CabinetType::overUnder), "  Average energy lower cabinet");
  }
  for (const Input input : {Input::antiSweatLowerFraction, Input::antiSweatFrontFraction,
                            Input::antiSweatBackFraction}) {
    s.Label(RowOfInput(input, CabinetType::overUnder), "  Fraction heat leak to lower cabinet");
  }
  s.Title(CycleSectionTitleRow(), "CYCLE DATA: Lower Section");
  s.Value(kRowUpperRefrigerant, RefrigerantName(doc, n.refrigIndexCopy));
}

}  // namespace

void FillTemplateSheet(CWorkbookCells&, workbook::Worksheet& sheet, const CAnalysisApp& app,
                       const CCycleDoc& doc, const std::tm& now) {
  const NewModelChoices& n = app.m_newModel;
  const int t = n.CabinetType();
  TemplateSheet s(sheet);
  s.Value(kRowDate, WorkbookDateText(now));
  s.Value(kRowModelName, n.modelName);
  s.Value(kRowCabinetType, IntToString(t));
  s.Value(kRowCabinetTypeName, CabinetTypeName(t, CabinetNameStyle::titled));
  s.Flag(kRowHousingGiven, n.milkEvapCover);
  s.Flag(kRowFrontGlass, n.lowerFrontGlass);
  s.Flag(kRowBackDoors, n.lowerBackDoor);
  s.Flag(kRowBackGlass, n.lowerBackGlass);
  s.Flag(kRowUpperFrontGlass, n.upperFrontGlass);
  s.Flag(kRowUpperBackDoors, n.upperBackDoor);
  s.Flag(kRowUpperBackGlass, n.upperBackGlass);
  s.Flag(kRowElectricDefrost, n.automaticDefrost);
  if (n.lowerElectricAntiSweat) {
    s.Value(kRowAntiSweatSource, "1");
  } else if (n.lowerVaporAntiSweat) {
    s.Value(kRowAntiSweatSource, "2");
  }
  s.Value(kRowRefrigerant,
          RefrigerantName(doc, t == CabinetType::overUnder ? n.secondRefrigIndex : n.refrigIndex));
  s.Flag(kRowCyclingLoss, n.cyclingLosses);
  s.Flag(kRowEvapArrangement, n.coldWallEvap);
  // The air-side flag goes where the reader looks for it: the type's evaporator block says.
  if (const EvaporatorBlockInputs* block = EvaporatorBlockOf(t)) {
    s.Flag(AirSideRowOf(*block), n.lowerEvapUserAirSide);
  }
  s.Value(kRowCondKind, CondenserCode(n.lowerWireFin, n.lowerMicrochannel));
  s.Flag(kRowCondUserAirSide, n.lowerCondUserAirSide);
  const std::string lowerMap = MapFileName(n.lowerMapTitle);
  if (!lowerMap.empty()) s.Value(kRowMapFile, lowerMap);
  s.Flag(kRowShellInlet, n.shellInletTemp);
  s.Value(kRowFanPulseFraction, TextOf(app, Input::evapFanPulsedFraction));
  s.Value(kRowFanPulsePower, TextOf(app, Input::evapFanPulsedPower));
  s.Value(kRowUpperFanPulseFraction, TextOf(app, Input::evapFanPulsedFractionFF));
  s.Value(kRowUpperFanPulsePower, TextOf(app, Input::evapFanPulsedPowerFF));

  if (t == CabinetType::bottleCooler)
    s.Label(RowOfInput(Input::doorFrameWidth, t), "Door frame width");
  if (t == CabinetType::milkCooler && n.coldWallEvap) {
    // The headings above the side-wall and front-wall blocks of the cold-wall tubing.
    s.Label(RowOfInput(Input::milkSideArea, t) - 1,
            n.lowerBackDoor ? "Side Walls" : "Side and Rear Walls");
    s.Label(RowOfInput(Input::milkFrontArea, t) - 1,
            n.lowerBackDoor ? "Front and Rear Walls" : "Front Wall");
  }
  if (t == CabinetType::overUnder) WriteOverUnderCells(s, n, doc);
}

void WriteInputTemplate(CWorkbookCells& cells, const CAnalysisApp& app, const CCycleDoc& doc,
                        const Paths& paths, const std::tm& now) {
  OpenFreshCopy(cells, paths);
  // Fixed cells of an open workbook: filling cannot fail, so only the save is left to close
  // the workbook on failure.
  FillTemplateSheet(cells, *cells.m_pSheet, app, doc, now);
  SaveResult(cells, paths);
}

}  // namespace inputbook
