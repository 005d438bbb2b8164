#include "excel/InputWorkbookLayout.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "core/CabinetTypes.h"
#include "core/Windows1252Text.h"

namespace inputbook {

namespace {

constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A folder we may write into: it exists (or can be made) and takes a file.
bool Writable(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) return false;
  const std::filesystem::path probe = folder / ".vemo-write-probe";
  FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) return false;
  std::fclose(file);
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace

void PutInputCell(workbook::Worksheet& sheet, int row, const std::string& modelText) {
  const bool name = row == kRowDate || row == kRowModelName || row == kRowCabinetTypeName ||
                    (row >= kRowDescriptionFirst && row < kRowDescriptionFirst + 5) ||
                    row == kRowRefrigerant || row == kRowUpperRefrigerant ||
                    row == kRowMapFile || row == kRowUpperMapFile;
  workbook::Range cell = sheet.Cells(row, kValueColumn);
  const std::string text = Windows1252ToUtf8(modelText);
  if (name) {
    cell.PutText(text);
  } else {
    cell.PutNumberText(text);
  }
}

std::string WorkbookDateText(const std::tm& when) {
  const auto pick = [](const auto& names, int index) -> const char* {
    return index >= 0 && index < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(index)]
               : "";
  };
  const int hour12 = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
  char text[96];
  std::snprintf(text, sizeof text, "%s, %s, %02d, %d at %02d:%02d %s", pick(kDays, when.tm_wday),
                pick(kMonths, when.tm_mon), when.tm_mday, when.tm_year + 1900, hour12,
                when.tm_min, when.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::filesystem::path FilesFolder(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& dataFolder) {
  const std::filesystem::path own = programFolder / "Files";
  if (Writable(own) || dataFolder.empty()) return own;
  const std::filesystem::path user = dataFolder / "Files";
  std::error_code ec;
  std::filesystem::create_directories(user, ec);
  return user;
}

Paths PathsFor(const std::filesystem::path& programFolder,
               const std::filesystem::path& dataFolder) {
  const std::filesystem::path files = FilesFolder(programFolder, dataFolder);
  return {programFolder / "archive" / "blank.xlsx", files / "template.xlsx",
          files / "DataInputTemplate.xlsx"};
}

void OpenFreshCopy(CWorkbookCells& cells, const Paths& paths) {
  std::error_code ec;
  std::filesystem::remove(paths.result, ec);
  std::filesystem::remove(paths.workingCopy, ec);
  // A failed copy shows itself when the copy is opened.
  std::filesystem::copy_file(paths.blank, paths.workingCopy,
                             std::filesystem::copy_options::overwrite_existing, ec);
  cells.m_pSheet = nullptr;
  cells.m_pWorkbook = cells.m_pExcelApp->GetWorkbooks().Open(paths.workingCopy);
  cells.m_pSheet = &cells.m_pWorkbook->ActiveSheet();
}

void SaveResult(CWorkbookCells& cells, const Paths& paths) {
  try {
    cells.m_pWorkbook->SaveAs(paths.result);
  } catch (...) {
    cells.m_pWorkbook->Close();
    cells.m_pExcelApp->Quit();
    throw;
  }
  cells.m_pWorkbook->Close();
  cells.m_pExcelApp->Quit();
}

}  // namespace inputbook
