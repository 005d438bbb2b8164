// Every input of every sample and of File New of every cabinet type, put through the rule of what
// the run reads and through each door that judges a value: the range checks before a run and the
// input workbook, written and read back. A door judges an input exactly where the rule says the
// run reads it.
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <variant>
#include <string>
#include <vector>

#include "SectionCommandsFixture.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/InputUse.h"
#include "core/NumberText.h"
#include "engine/run/InputChecks.h"
#include "engine/run/InputRangeChecks.h"
#include "excel/InputWorkbook.h"
#include "excel/InputWorkbookBlank.h"
#include "mainwindow/summary/InputSummaryRows.h"

namespace {

struct Model {
  std::string name;
  CAnalysisApp app;
};

// The choices that decide which inputs the run reads, each a flag or a code whose 0 and 1
// differ.
constexpr Input kChoices[] = {
    Input::ihxSpecifyInlet, Input::overrideEvapDP, Input::overrideCondDP, Input::cyclingLoss,
    Input::antiSweatUseSource1, Input::antiSweatUseSource2, Input::antiSweatUseSource3,
    Input::antiSweatUseSource4, Input::antiSweatOption3, Input::manualDefrost,
    Input::coldWallCabinet, Input::evapArrangementType2, Input::evapArrangementMilk,
    Input::uprightFanOffWithCompressor, Input::type2FanOffWithCompressor,
    Input::chestFanOffWithCompressor, Input::milkFanOffWithCompressor,
    Input::evapFanOffWithCompressor, Input::evapFanOffWithCompressorFF, Input::evapUserAirSide,
    Input::type2UserAirSide, Input::chestUserAirSide, Input::evapUserAirSideFF,
    Input::condUserAirSide, Input::condUserAirSideFF, Input::condConfig, Input::condConfigFF,
    Input::doorLayout1, Input::doorLayoutBack1, Input::doorLayout4, Input::doorLayoutBack4,
    Input::doorLayout5, Input::doorLayout6, Input::doorLayoutBack8, Input::doorLayout9,
    Input::doorLayoutBack9, Input::doorLayoutExtra1, Input::doorLayoutExtra2,
    Input::currentEvapFanOffWithCompressor,
};

// A text below the input's range, which no door may take where the run reads it.
std::string BelowRange(Input id) {
  return ShortestNumberText(RowOf(id).quantity.range.low - 1);
}

bool Ranged(Input id) {
  return RowOf(id).quantity.name != nullptr;
}

// The inputs that the range checks before a run hold: those whose code names them.
std::vector<Input> RangeCheckedInputs() {
  std::vector<Input> inputs;
  for (const ::InputRow& row : InputTable()) {
    const int code = row.quantity.checkCode;
    if (row.quantity.name && code != 0 && InputRangeCheckMessage(code) == InputRangeMessage(row))
      inputs.push_back(row.id);
  }
  return inputs;
}

bool RangeChecksRefuse(const CAnalysisApp& model, Input id) {
  CAnalysisApp app = model;
  TextOf(app, id) = BelowRange(id);
  InputCheckOutcome out;
  RunInputRangeChecks(app, out);
  return out.code == RowOf(id).quantity.checkCode;
}

class InputUseDoors : public SectionCommandsFixture {
 protected:
  void SetUp() override {
    SectionCommandsFixture::SetUp();
    Begin();
  }

  // Every sample, opened, and File New of each cabinet type, the type clicked in Cabinet
  // Design; then each of them with each choice that decides what the run reads turned over.
  std::vector<Model> Models() {
    std::vector<Model> models;
    for (const char* sample : kSamples) {
      Open(sample);
      models.push_back({sample, App()});
    }
    for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
      FileNewOfType(type);
      models.push_back({"File New of type " + std::to_string(type), App()});
    }
    const std::size_t opened = models.size();
    for (std::size_t i = 0; i < opened; ++i) {
      for (const Input choice : kChoices) {
        Model turned = models[i];
        int& value = WholeOf(turned.app, choice);
        value = value == 0 ? 1 : 0;
        turned.name += ", choice " + std::to_string(static_cast<int>(choice)) + " turned";
        models.push_back(std::move(turned));
      }
    }
    return models;
  }

  workbook::Worksheet Written(const CAnalysisApp& app) {
    workbook::Worksheet sheet;
    inputbook::BuildBlankForm(sheet);
    std::tm when{};
    when.tm_year = 126, when.tm_mday = 1;
    inputbook::FillInputSheet(cells, sheet, app, doc, when);
    return sheet;
  }

  // The reader's refusal of the sheet with a value below the input's range in the row's cell;
  // empty where it takes the sheet.
  std::string ReaderRefusal(const workbook::Worksheet& written, const CAnalysisApp& model,
                            int row, Input id) {
    workbook::Worksheet sheet = written;
    inputbook::PutInputCell(sheet, row, BelowRange(id));
    CAnalysisApp app = model;
    return inputbook::ReadInputSheet(cells, sheet, app, doc).failure;
  }

  CCycleDoc doc{kDataFolder / "Refrigerants.txt"};  // the names the workbook gives refrigerants
  CWorkbookCells cells;
};

TEST_F(InputUseDoors, RangeChecksJudgeAnInputExactlyWhereTheRunReadsIt) {
  const std::vector<Input> checked = RangeCheckedInputs();
  ASSERT_GT(checked.size(), 100u);
  for (const Model& m : Models()) {
    SCOPED_TRACE(m.name);
    InputCheckOutcome unspoiled;
    RunInputRangeChecks(m.app, unspoiled);
    ASSERT_EQ(unspoiled.code, 0) << unspoiled.message;
    for (const Input id : checked) {
      EXPECT_EQ(RangeChecksRefuse(m.app, id), RunReads(m.app, id))
          << InputRangeMessage(RowOf(id));
    }
  }
}

// The older checks before a run refuse a value beyond a bound they own exactly where the rule
// says the run reads the input: a superheat, an air temperature, an effectiveness.
TEST_F(InputUseDoors, OlderChecksJudgeAnInputExactlyWhereTheRunReadsIt) {
  struct Beyond {
    Input id;
    int code;
    double value;
  };
  std::vector<Beyond> beyond;
  for (const ::InputRow& row : InputTable()) {
    const InputRange& r = row.quantity.range;
    if (r.olderCodeBelow != 0) beyond.push_back({row.id, r.olderCodeBelow, r.low - 1});
    if (r.olderCodeAbove != 0) beyond.push_back({row.id, r.olderCodeAbove, r.high + 1});
  }
  ASSERT_GT(beyond.size(), 30u);
  for (const Model& m : Models()) {
    SCOPED_TRACE(m.name);
    for (const Beyond& b : beyond) {
      ASSERT_FALSE(BeyondOlderBound(m.app, b.code)) << b.code;
      CAnalysisApp app = m.app;
      TextOf(app, b.id) = ShortestNumberText(b.value);
      EXPECT_EQ(BeyondOlderBound(app, b.code), RunReads(app, b.id))
          << "code " << b.code << ", " << RowOf(b.id).quantity.name;
    }
  }
}

// The writer fills a row where the rule reads its input; the reader takes it there, judging
// the range of a quantity, and passes the cell by where the run does not read it.
TEST_F(InputUseDoors, TheWorkbookCarriesAndJudgesAnInputExactlyWhereTheRunReadsIt) {
  using inputbook::Form;
  for (const Model& m : Models()) {
    SCOPED_TRACE(m.name);
    const workbook::Worksheet written = Written(m.app);
    const unsigned bit = TypeBit(ChoicesOf(m.app).type);
    const auto& rows = inputbook::InputRows();
    // Where the run reads an input that the workbook holds, a row of this type holds it.
    for (const inputbook::InputRow& r : rows) {
      if (!r.input || r.form == Form::Code || !RunReads(m.app, *r.input)) continue;
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const inputbook::InputRow& o) {
        return o.input == r.input && (o.types & bit) && inputbook::RowCarries(o, ChoicesOf(m.app), m.app);
      })) << "no row carries the input of row " << r.row;
    }
    for (const inputbook::InputRow& r : rows) {
      if (!(r.types & bit) || r.form == Form::Code || !r.input) continue;
      const Input id = *r.input;
      SCOPED_TRACE("row " + std::to_string(r.row));
      // Another entry of the row that the model reads owns the cell.
      const bool shared = std::any_of(rows.begin(), rows.end(), [&](const inputbook::InputRow& o) {
        return &o != &r && o.row == r.row && (o.types & bit) && o.input &&
               RunReads(m.app, o.follows.value_or(*o.input));
      });
      if (shared && !RunReads(m.app, id)) continue;
      // A row that the rule leaves unread stays empty, or names the value the reader computes.
      const workbook::Cell* cell = written.Find(r.row, inputbook::kValueColumn);
      if (!RunReads(m.app, r.follows.value_or(id)) && cell &&
          cell->kind != workbook::Cell::Kind::Empty) {
        EXPECT_EQ(cell->text, inputbook::kCalculated);
      }
      if (r.form != Form::Text || !Ranged(id)) continue;
      const std::string refusal = ReaderRefusal(written, m.app, r.row, id);
      EXPECT_EQ(refusal.rfind("Row " + std::to_string(r.row) + ":", 0) == 0, RunReads(m.app, id))
          << refusal;
    }
  }
}

// The inputs that the summary has long left out where the run reads them: the map's file while
// none is chosen ("Not selected"), the back bar's compartment height, the mullions of several
// sections without a mullion flag, and a static condenser's fan and subcooling.
constexpr Input kSummaryLeavesOut[] = {
    Input::mapFile,           Input::compartmentHeight,   Input::verticalMullionWidth,
    Input::verticalMullionThickness, Input::mullionResistivity, Input::condFanPower,
    Input::condFanEfficiency, Input::condAirFlow,         Input::subcooling,
    Input::condFanPowerFF,    Input::condFanEfficiencyFF, Input::condAirFlowFF,
    Input::subcoolingFF,
};

// The summary shows an input where the run reads it, and nowhere else. Each text is a number of
// its own there, so that its row names it; a positive one, so that a fan draws power.
TEST_F(InputUseDoors, TheSummaryShowsAnInputExactlyWhereTheRunReadsIt) {
  std::vector<std::pair<Model, std::set<Input>>> shown;
  std::set<Input> held;
  for (Model m : Models()) {
    std::map<std::string, Input> marked;
    for (const ::InputRow& row : InputTable()) {
      if (!std::holds_alternative<std::string CAnalysisApp::*>(row.member)) continue;
      const std::string marker = std::to_string(70000 + static_cast<int>(row.id)) + ".5";
      TextOf(m.app, row.id) = marker;
      marked[marker] = row.id;
    }
    CAnalysisApp app = m.app;
    std::set<Input> inputs;
    for (const InputSummaryRow& row : BuildInputSummaryRows(app, {}, false)) {
      if (const auto it = marked.find(row.value); it != marked.end()) inputs.insert(it->second);
    }
    held.insert(inputs.begin(), inputs.end());
    shown.emplace_back(std::move(m), std::move(inputs));
  }
  ASSERT_GT(held.size(), 200u);
  for (const auto& [m, inputs] : shown) {
    SCOPED_TRACE(m.name);
    for (const Input id : held) {
      const bool reads = RunReads(m.app, id);
      if (reads && std::ranges::count(kSummaryLeavesOut, id)) continue;
      EXPECT_EQ(inputs.count(id) == 1, reads) << "input " << static_cast<int>(id);
    }
  }
}

}  // namespace
