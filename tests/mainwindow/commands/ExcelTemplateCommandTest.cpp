// Excel "&Template..." from the menu: the wizard, then the blank form or the prepared template
// opened with the desktop's spreadsheet program.
#include <fstream>
#include <functional>

#include "SheetDriver.h"
#include "excel/InputWorkbookLayout.h"
#include "mainwindow/commands/ExcelTemplateCommand.h"
#include "mainwindow/template/TemplateSheet.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace fs = std::filesystem;

class ExcelTemplateCommand : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    fs::create_directories(Program() / "archive");
    fs::copy(fs::path(VEMO_PROGRAM_DIR) / "archive" / "blank.xlsx", Blank());
    Start();
    App().m_nHelpContext = 75;
  }
  fs::path Program() const { return m_root / "program"; }
  fs::path Blank() const { return Program() / "archive" / "blank.xlsx"; }
  fs::path Result() const { return Program() / "Files" / "DataInputTemplate.xlsx"; }

  void Command(const std::function<void(CTemplate&)>& script) {
    m_prompts.m_modalScripts.push_back([this, script](CDialog& dialog) {
      auto& sheet = dynamic_cast<CTemplate&>(dialog);
      EXPECT_EQ(sheet.GetParent(), &View());
      EXPECT_EQ(App().m_nHelpContext, 120);
      script(sheet);
      ProcessPostedMessages();
    });
    Frame().SendMessage(WM_COMMAND, ID_EXCEL_TEMPLATE);
    ProcessPostedMessages();
  }
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Raw(CTemplate& sheet) {
    PressAndSettle(sheet.m_selectType, CSelectType::kRawRadio);
    PressAndSettle(sheet, ID_WIZFINISH);
  }

};

TEST_F(ExcelTemplateCommand, RawTemplateOpensACopyOfTheBlankForm) {
  Command(Raw);
  ASSERT_EQ(m_prompts.m_openedDocuments, std::vector<fs::path>{Result()});
  EXPECT_EQ(Bytes(Result()), Bytes(Blank()));
  EXPECT_EQ(App().m_strExcelTargetPath, Result().string());
  EXPECT_EQ(App().m_nHelpContext, 75);
  EXPECT_TRUE(m_prompts.m_messages.empty());
}

TEST_F(ExcelTemplateCommand, PreparedTemplateIsWrittenAndOpened) {
  Command([](CTemplate& sheet) {
    PressAndSettle(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_selectCab, CSelectCab::kModelName, "Reach-in 2");
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  ASSERT_EQ(m_prompts.m_openedDocuments, std::vector<fs::path>{Result()});
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_EQ(App().m_strExcelTargetPath, (Program() / "Files" / "template.xlsx").string());
  CWorkbookCells cells;
  auto book = cells.m_pExcelApp->GetWorkbooks().Open(Result());
  EXPECT_EQ(cells.GetCellText(inputbook::kRowModelName, inputbook::kValueColumn,
                              book->ActiveSheet()),
            "Reach-in 2");
  EXPECT_EQ(App().m_nHelpContext, 75);
}

TEST_F(ExcelTemplateCommand, CancelOrAMissingFormOpensNothing) {
  Command([](CTemplate& sheet) { sheet.PressButton(IDCANCEL); });
  EXPECT_TRUE(m_prompts.m_openedDocuments.empty());
  EXPECT_EQ(App().m_nHelpContext, 75);

  fs::remove(Blank());
  for (const bool prepared : {false, true}) {
    m_prompts.m_messages.clear();
    Command([prepared](CTemplate& sheet) {
      if (!prepared) return Raw(sheet);
      PressAndSettle(sheet, ID_WIZNEXT);
      TypeInto(sheet.m_selectCab, CSelectCab::kModelName, "X");
      PressAndSettle(sheet, ID_WIZNEXT);
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    EXPECT_TRUE(m_prompts.m_openedDocuments.empty());
    ASSERT_EQ(m_prompts.m_messages.size(), 1u);
    EXPECT_EQ(m_prompts.m_messages[0].text.rfind(
                  "   Unable to open Excel template.  See Help, Frequent Questions    ", 0),
              0u);
    EXPECT_EQ(m_prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONERROR));
  }
}
