// Excel "Write" and "Read..." from the menu: the inputs go out to the workbook the spreadsheet
// program opens, and come back into the model.
#include <fstream>

#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "mainwindow/commands/ExcelInputCommands.h"
#include "platform/base/Archive.h"
#include "platform/workbook/Workbook.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace fs = std::filesystem;

class ExcelInputCommands : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    const fs::path built = VEMO_PROGRAM_DIR;
    const fs::path program = m_root / "program";
    fs::copy(built / "Refrigerants.txt", program / "Refrigerants.txt");
    fs::copy(built / "Maps", program / "Maps", fs::copy_options::recursive);
    fs::create_directories(program / "archive");
    fs::copy(built / "archive" / "blank.xlsx", program / "archive" / "blank.xlsx");
    Start();
    m_prompts.m_messages.clear();
  }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id); }
  bool OpenSample(const char* name) {
    CArchive ar(fs::path(VEMO_PROGRAM_DIR) / "Samples" / name);
    return ReadInputFile(ar, App()).Succeeded();
  }
};

TEST_F(ExcelInputCommands, WriteThenReadBringsTheInputsBackAndShowsTheCabinet) {
  ASSERT_TRUE(OpenSample("Over under dual-temp model.zeb"));
  const CAnalysisApp written = App();
  Command(ID_EXCEL_WRITE);
  const fs::path result = m_root / "program" / "Files" / "DataInputTemplate.xlsx";
  EXPECT_TRUE(m_prompts.m_messages.empty());
  ASSERT_EQ(m_prompts.m_openedDocuments, std::vector<fs::path>{result});
  EXPECT_EQ(App().m_strExcelTargetPath, result.string());

  App().m_cabinetHeight = "1.0";
  App().m_mapFileFF = "gone.cmp";
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_bSectionReviewed.fill(1);
  m_prompts.m_files.push_back(result);
  Command(ID_EXCEL_READ);
  EXPECT_EQ(m_prompts.m_fileRequests.back().folder, m_root / "program" / "Files");
  EXPECT_TRUE(m_prompts.m_messages.empty()) << m_prompts.m_messages.front().text;
  EXPECT_EQ(App().m_cabinetHeight, written.m_cabinetHeight);
  EXPECT_EQ(App().m_mapFileFF, written.m_mapFileFF);
  EXPECT_EQ(App().m_cycleType, CycleType::dualLoop);
  EXPECT_EQ(App().m_mapChosen, 1);
  EXPECT_EQ(App().m_mapChosenFF, 1);
  EXPECT_EQ(App().m_bExcelReadDone, 0);
  EXPECT_EQ(View().m_nDesktopMode, kCabinetDesktop);
  EXPECT_EQ(View().m_nCabinetPicture, 9 + 3);
  for (const int reviewed : App().m_bSectionReviewed) EXPECT_EQ(reviewed, 0);
}

TEST_F(ExcelInputCommands, DamagedWorkbookIsRefusedAndTheModelStays) {
  ASSERT_TRUE(OpenSample("Upright with coil housing.zeb"));
  const fs::path file = m_root / "program" / "Files" / "broken.xlsx";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "not a workbook";
  const std::string height = App().m_cabinetHeight;
  m_prompts.m_files.push_back(file);
  Command(ID_EXCEL_READ);
  ASSERT_FALSE(m_prompts.m_messages.empty());
  EXPECT_NE(m_prompts.m_messages.front().text.find("was not read; the inputs stay as they were"),
            std::string::npos);
  EXPECT_EQ(m_prompts.m_messages.front().Icon(), static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(App().m_cabinetHeight, height);
}

// The refusal names the sheet it read, as a workbook may hold notes on other sheets.
TEST_F(ExcelInputCommands, RefusalNamesTheSheetItRead) {
  ASSERT_TRUE(OpenSample("Upright with coil housing.zeb"));
  const fs::path file = m_root / "program" / "Files" / "notes.xlsx";
  fs::create_directories(file.parent_path());
  workbook::Workbook book;
  book.ActiveSheet().SetName("Notes");
  book.ActiveSheet().Cells(4, 3).PutText("my notes");
  book.SaveAs(file);
  m_prompts.m_files.push_back(file);
  Command(ID_EXCEL_READ);
  ASSERT_FALSE(m_prompts.m_messages.empty());
  const std::string& text = m_prompts.m_messages.front().text;
  EXPECT_NE(text.find("notes.xlsx (sheet \"Notes\") was not read"), std::string::npos) << text;
  EXPECT_NE(text.find("Row 4 should be \"Cabinet type (1-9)\""), std::string::npos) << text;
}

// A file of another kind typed into the file box by its full name reaches the reader, which
// says what it is, as it does for the same file renamed .xlsx.
TEST_F(ExcelInputCommands, FileOfAnotherKindTypedByNameIsNamed) {
  ASSERT_TRUE(OpenSample("Upright with coil housing.zeb"));
  const fs::path folder = m_root / "program" / "Files";
  fs::create_directories(folder);
  std::ofstream(folder / "values.csv", std::ios::binary) << "Height,70.25\nWidth,30\n";
  const struct {
    fs::path file;
    const char* expected;
  } cases[] = {{folder / "values.csv", "it is a text file"},
               {folder / "values.ods", "it is a text file"},
               {folder / "values.CSV", "it is a text file"}};
  fs::copy(folder / "values.csv", folder / "values.ods");
  fs::copy(folder / "values.csv", folder / "values.CSV");
  const std::string height = App().m_cabinetHeight;
  for (const auto& c : cases) {
    m_prompts.m_messages.clear();
    m_prompts.m_files.push_back(c.file);
    Command(ID_EXCEL_READ);
    ASSERT_FALSE(m_prompts.m_messages.empty()) << c.file;
    EXPECT_NE(m_prompts.m_messages.front().text.find(c.expected), std::string::npos)
        << m_prompts.m_messages.front().text;
    EXPECT_EQ(App().m_cabinetHeight, height);
  }
}

TEST_F(ExcelInputCommands, CancelledReadStillLooksUpTheModelsMapFiles) {
  ASSERT_TRUE(OpenSample("Upright with coil housing.zeb"));
  App().m_mapFile = "missing.cmp";
  m_prompts.m_files.push_back(std::nullopt);
  Command(ID_EXCEL_READ);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text, "    Compressor file not found    ");
}

// Characters an input file cannot keep are named with their cells, each once, before the read
// takes the workbook: No keeps every input and the desktop as they were, Yes takes the workbook
// with "?" in their place.
TEST_F(ExcelInputCommands, CharactersAnInputFileCannotKeepAreAskedAboutFirst) {
  ASSERT_TRUE(OpenSample("Upright with coil housing.zeb"));
  App().m_strDescription = "A sample\r\nwith the output report.";
  Command(ID_EXCEL_WRITE);
  const fs::path result = m_root / "program" / "Files" / "DataInputTemplate.xlsx";
  {
    workbook::Application excel;
    const auto book = excel.GetWorkbooks().Open(result);
    workbook::Worksheet& sheet = book->ActiveSheet();
    sheet.Cells(3, 3).PutText("Model \xE2\x89\xA5 2");
    sheet.Cells(7, 3).PutText("R = 5 \xCE\xA9, T \xE2\x89\xA5 4 \xCE\xA9");
    sheet.Cells(16, 3).PutValue("80");
    book->SaveAs(result);
  }
  const CAnalysisApp before = App();
  const int mode = View().m_nDesktopMode;
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    m_prompts.m_messages.clear();
    m_prompts.m_answers = {answer};
    m_prompts.m_files.push_back(result);
    Command(ID_EXCEL_READ);
    ASSERT_EQ(m_prompts.m_messages.size(), 1u) << m_prompts.m_messages.back().text;
    const MessageBoxRecord& asked = m_prompts.m_messages[0];
    EXPECT_TRUE(asked.utf8);
    EXPECT_EQ(asked.Buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_NE(asked.text.find("DataInputTemplate.xlsx holds characters that an input file "
                              "cannot keep:   \n   C3: \xE2\x89\xA5 (U+2265)   \n"
                              "   C7: \xCE\xA9 (U+03A9), \xE2\x89\xA5 (U+2265)   \n"),
              std::string::npos)
        << asked.text;
    EXPECT_NE(asked.text.find("replaced by \"?\""), std::string::npos);
    if (answer == IDNO) {
      EXPECT_EQ(App().m_strFileTitle, before.m_strFileTitle);
      EXPECT_EQ(App().m_strDescription, before.m_strDescription);
      EXPECT_EQ(App().m_cabinetHeight, before.m_cabinetHeight);
      EXPECT_EQ(View().m_nDesktopMode, mode);
    }
  }
  EXPECT_EQ(App().m_strFileTitle, "Model ? 2");
  EXPECT_EQ(App().m_strDescription, "R = 5 ?, T ? 4 ?\r\nwith the output report.");
  EXPECT_EQ(App().m_cabinetHeight, "80");  // the shortest text of the number
  EXPECT_EQ(View().m_nDesktopMode, kCabinetDesktop);
}
