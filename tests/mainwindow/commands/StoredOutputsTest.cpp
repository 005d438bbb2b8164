// What the program makes of every sample and of File New of every cabinet type, held against
// the outputs stored in tests/data/StoredOutputs: the saved input file, the input workbook of
// Excel Write, the input summary, the reports and results workbook of a run and its kWh/day.
// To store the outputs anew from the program as it stands, run the test with
// VEMO_RECORD_STORED_OUTPUTS=1 (it then writes the files and passes).
#include <QRegularExpression>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "SectionCommandsFixture.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/ExcelInputCommands.h"
#include "mainwindow/summary/InputSummaryDlg.h"
#include "mainwindow/summary/InputSummaryRows.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxFiles.h"
#include "properties/RefpropLib.h"
#include "tests/mainwindow/RunControlFixture.h"
#include "tests/mainwindow/frame/TextRecorder.h"
#include "tests/support/FreshModel.h"

namespace {

namespace fs = std::filesystem;

const fs::path kStoredFolder = fs::path(VEMO_TEST_DATA_DIR) / "StoredOutputs";

struct StoredCase {
  std::string name;    // the stored file's name and the test's
  std::string sample;  // the sample opened; empty for File New
  int type = CabinetType::none;  // File New's cabinet type
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

std::vector<StoredCase> StoredCases() {
  std::vector<StoredCase> cases;
  for (const char* sample : kSamples) {
    std::string name = "Sample_";
    for (const char c : fs::path(sample).stem().string()) {
      name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    cases.push_back({name, sample, CabinetType::none});
  }
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    cases.push_back({"FileNew_Type" + std::to_string(type), "", type});
  }
  return cases;
}

// Printable ASCII as it is; every other byte as \xNN, so that any byte change shows.
std::string Escaped(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      out += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
  }
  return out;
}

// As %.9g in the C locale, whatever the desktop's.
std::string General9(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
  return std::string(text, end.ptr);
}

std::string CellText(const workbook::Cell& cell) {
  using Kind = workbook::Cell::Kind;
  switch (cell.kind) {
    case Kind::Text: return "\"" + Escaped(cell.text) + "\"";
    case Kind::Number: return workbook::CellValueText(cell);
    case Kind::Boolean: return cell.number != 0 ? "TRUE" : "FALSE";
    case Kind::Error: return "error " + Escaped(cell.text);
    case Kind::Uncalculated: return "uncalculated";
    case Kind::Empty: break;
  }
  return {};
}

// Every non-empty cell of the active sheet, row by row, as "A1 = value".
std::vector<std::string> WorkbookLines(const fs::path& file) {
  workbook::Application app;
  const auto book = app.GetWorkbooks().Open(file);
  std::vector<std::string> lines;
  for (const auto& [key, cell] : book->ActiveSheet().AllCells()) {
    if (cell.kind == workbook::Cell::Kind::Empty) continue;
    lines.push_back(workbook::CellName(key.first, key.second) + " = " + CellText(cell));
  }
  return lines;
}

using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::string Joined(const Sections& sections) {
  std::string text;
  for (const auto& [title, lines] : sections) {
    text += "== " + title + "\n";
    for (const std::string& line : lines) text += line + "\n";
  }
  return text;
}

Sections Parsed(const std::string& text) {
  Sections sections;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (line.rfind("== ", 0) == 0) {
      sections.push_back({line.substr(3), {}});
    } else if (!sections.empty()) {
      sections.back().second.push_back(line);
    }
  }
  return sections;
}

class StoredOutputs : public SectionCommandsFixture,
                      public ::testing::WithParamInterface<StoredCase> {
 protected:
  void SetUp() override {
    SectionCommandsFixture::SetUp();
    StartFreshProgram();  // whatever the tests before this one in the process left
    const fs::path built = VEMO_PROGRAM_DIR;
    const fs::path program = m_root / "program";
    fs::copy(built / "Refrigerants.txt", program / "Refrigerants.txt");
    fs::create_directories(program / "archive");
    fs::copy(built / "archive" / "blank.xlsx", program / "archive" / "blank.xlsx");
    // The start-up's property routine, the fluid library, from the program tree: a library
    // once loaded looks for its fluids where it was first loaded from.
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
    fs::create_directories(m_root / "cases");
    Begin();
    m_prompts.m_messages.clear();
  }
  void TearDown() override {
    CRefpropLib::SetLibraryName("libvemofluid.so");
    SectionCommandsFixture::TearDown();
  }

  // A temp path and the time of day written into a text stand as placeholders.
  std::string Masked(std::string line) const {
    const std::string root = m_root.string();
    for (std::size_t at; (at = line.find(root)) != std::string::npos;) {
      line.replace(at, root.size(), "<temp>");
    }
    static const QRegularExpression kDate(
        "(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday), [A-Z][a-z]+, \\d\\d, "
        "\\d{4} at \\d\\d:\\d\\d [AP]M");
    return QString::fromStdString(line).replace(kDate, "<date>").toStdString();
  }

  std::vector<std::string> MaskedLines(const std::vector<std::string>& lines) const {
    std::vector<std::string> masked;
    for (const std::string& line : lines) masked.push_back(Masked(line));
    return masked;
  }

  // The model of the case, saved by File Save (Save As for a new one): its bytes, escaped, 32
  // to a line after their offset.
  std::vector<std::string> OpenOrNewAndSave(const StoredCase& c) {
    fs::path saved;
    if (c.type == CabinetType::none) {
      saved = m_root / "cases" / c.sample;
      fs::copy_file(kDataFolder / "Samples" / c.sample, saved);
      OpenFile(saved);
      // Gone first, so that only this Save can bring it back.
      fs::remove(saved);
    } else {
      FileNewOfType(c.type);
      saved = m_root / "cases" / ("File New type " + std::to_string(c.type) + ".zeb");
      m_prompts.m_files.push_back(saved);
    }
    Command(c.type == CabinetType::none ? ID_FILE_SAVE : ID_FILE_SAVE_AS);
    const std::vector<char> bytes = Bytes(saved);
    EXPECT_FALSE(bytes.empty()) << c.name;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size(); at += 32) {
      char offset[32];
      std::snprintf(offset, sizeof offset, "%06zX ", at);
      const std::size_t end = std::min(bytes.size(), at + 32);
      lines.push_back(offset + Escaped(std::string(bytes.begin() + static_cast<long>(at),
                                                   bytes.begin() + static_cast<long>(end))));
    }
    return lines;
  }

  std::vector<std::string> InputWorkbook() {
    m_prompts.m_openedDocuments.clear();
    Command(ID_EXCEL_WRITE);
    if (m_prompts.m_openedDocuments.size() != 1) return {"(not written)"};
    return WorkbookLines(m_prompts.m_openedDocuments.front());
  }

  static std::vector<std::string> SummaryLines() {
    std::vector<std::string> lines;
    for (const InputSummaryRow& row :
         BuildInputSummaryRows(App(), SummaryRefrigerantNames(), false)) {
      lines.push_back(std::to_string(row.section) + " | " + Escaped(row.label) + " | " +
                      Escaped(row.value));
    }
    return lines;
  }

  struct RunLines {
    std::vector<std::string> results;
    std::vector<std::string> report;
    std::vector<std::string> energy;
  };

  // A run from the menu: the messages it showed and the reports as the view draws them, text by
  // text in the order of their lines; its results workbook; its kWh/day by section.
  RunLines RunFromMenu() {
    RunLines out;
    const fs::path folder = View().m_profile->value("directory/path").toString().toStdString();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    m_prompts.m_messages.clear();
    BeginSimulationFromMenu(m_prompts, Frame());
    ProcessPostedMessages();
    for (const MessageBoxRecord& box : m_prompts.m_messages) {
      out.report.push_back("message: " + Escaped(box.text));
    }
    CRunControl& run = *View().m_runControl;
    std::vector<int> kinds = {kReportSummary, kReportCabinetLoads, kReportCycleData,
                              kReportDetails};
    if (App().m_nCabinetType == CabinetType::overUnder) {
      kinds.insert(kinds.end(), {kReportCycleDataUpper, kReportDetailsUpper});
    }
    // Each report as the view paints it, on a view tall enough to show it whole.
    View().Widget()->resize(1014, 4000);
    for (const int kind : kinds) {
      out.report.push_back("-- report " + std::to_string(kind));
      View().m_nReportKind = kind;
      View().m_nScrollPos = 0;
      TextRecorder device(1014, 4000);
      QPainter painter(&device);
      CDC dc(painter);
      run.PaintReport(dc);
      std::vector<DrawnText> texts = device.Texts();
      std::stable_sort(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
      });
      for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string line = Escaped(texts[i].text);
        while (i + 1 < texts.size() && texts[i + 1].y == texts[i].y) {
          line += " | " + Escaped(texts[++i].text);
        }
        out.report.push_back(line);
      }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".xlsx") out.results = WorkbookLines(entry.path());
    }
    const RunOutcome& outcome = run.m_lastOutcome;
    out.energy.push_back(std::string("succeeded ") + (outcome.Succeeded() ? "yes" : "no"));
    const auto section = [&out](const char* name, const DailyEnergy& e) {
      for (const auto& [part, value] :
           {std::pair{"compressor", e.compressor}, {"fans", e.fans}, {"heaters", e.heaters},
            {"accessories", e.accessories}, {"defrost", e.defrost}, {"total", e.Total()}}) {
        out.energy.push_back(std::string(name) + " " + part + " = " + General9(value));
      }
    };
    section("lower", outcome.energy);
    if (App().m_nCabinetType == CabinetType::overUnder) section("upper", outcome.energyUpper);
    return out;
  }
};

TEST_P(StoredOutputs, ProgramMakesTheStoredOutputs) {
  const StoredCase& c = GetParam();
  Sections made;
  made.push_back({"zeb", OpenOrNewAndSave(c)});
  made.push_back({"input workbook", MaskedLines(InputWorkbook())});
  made.push_back({"summary", MaskedLines(SummaryLines())});
  if (c.type != CabinetType::none) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheSampleMaps(c.type));
  }
  const RunLines run = RunFromMenu();
  made.push_back({"results workbook", MaskedLines(run.results)});
  made.push_back({"report", MaskedLines(run.report)});
  made.push_back({"kWh/day", run.energy});
  // Once more on the own equation of state, as the property routine dialog chooses it.
  App().m_propRoutine = 1;
  App().m_useRefprop = 0;
  const RunLines own = RunFromMenu();
  made.push_back({"results workbook, own equation", MaskedLines(own.results)});
  made.push_back({"report, own equation", MaskedLines(own.report)});
  made.push_back({"kWh/day, own equation", own.energy});

  const fs::path file = kStoredFolder / (c.name + ".txt");
  const char* record = std::getenv("VEMO_RECORD_STORED_OUTPUTS");
  if (record && std::string(record) == "1") {
    fs::create_directories(kStoredFolder);
    std::ofstream(file, std::ios::binary) << Joined(made);
    return;
  }
  const std::vector<char> bytes = Bytes(file);
  ASSERT_FALSE(bytes.empty()) << c.name << ": no stored outputs in " << file;
  const Sections stored = Parsed(std::string(bytes.begin(), bytes.end()));
  std::map<std::string, std::vector<std::string>> storedByTitle(stored.begin(), stored.end());
  EXPECT_EQ(stored.size(), made.size()) << c.name << ": the sections differ";
  for (const auto& [title, lines] : made) {
    const auto found = storedByTitle.find(title);
    if (found == storedByTitle.end()) {
      ADD_FAILURE() << c.name << ": no stored section " << title;
      continue;
    }
    const std::vector<std::string>& old = found->second;
    for (std::size_t i = 0; i < std::max(old.size(), lines.size()); ++i) {
      const std::string was = i < old.size() ? old[i] : "(none)";
      const std::string now = i < lines.size() ? lines[i] : "(none)";
      if (was != now) {
        ADD_FAILURE() << c.name << ", section " << title << ", line " << i + 1 << ":\n  stored: "
                      << was << "\n  made:   " << now;
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, StoredOutputs, ::testing::ValuesIn(StoredCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
