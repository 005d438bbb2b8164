// Every window of the analysis program lies within the work area of a small screen: the main
// window, each page of every input sheet of every cabinet type, the windows of the menu commands
// and every dialog template centred over the view as the program centres its dialogs. Once with
// the main window where the program puts it, once dragged to the bottom right corner, where the
// view's work area reaches past the screen's edges.
//
// CTest runs this once more on an 800 x 600 screen (tests/support/small-screen.json); with
// VEMO_TEST_WORK_AREA set to WxH the screen must have that work area.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "core/CabinetTypes.h"
#include "platform/ui/PropertySheet.h"
#include "tests/mainwindow/commands/SectionCommandsFixture.h"

namespace {

namespace fs = std::filesystem;

// The menu commands that open a window: Describe Analysis, Review Data, First Run Hints,
// Tolerances, Component Adjustment Factors, Refrigerant Routine Option, Unit Conversion,
// Refrigerant Properties, Excel Template, Results Folder, About, Help Topics, Frequent Questions.
constexpr UINT kWindowCommands[] = {32784, 32785, 32804, 32806, 32807, 32811, 32805,
                                    32802, 32818, 32826, 57664, 57667, 32812};

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

QRect FromCRect(const CRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

const fs::path kScreenshots = fs::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";

class SmallScreen : public SectionCommandsFixture {
 protected:
  void SetUp() override {
    SectionCommandsFixture::SetUp();
    // The frame sized by the toolkit's screen, not by a screen size of the test's.
    m_options.frame.screenWidth = 0;
    m_options.frame.screenHeight = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    m_area = screen->availableGeometry();
    if (const char* wanted = std::getenv("VEMO_TEST_WORK_AREA")) {
      ASSERT_EQ(std::to_string(m_area.width()) + "x" + std::to_string(m_area.height()), wanted);
    }
    Begin();
  }

  // The main window dragged so that its bottom right corner meets the work area's.
  void DragFrameToTheCorner() {
    QWidget* frame = Frame().Widget();
    const QRect at = frame->frameGeometry();
    frame->move(m_area.right() + 1 - at.width(), m_area.bottom() + 1 - at.height());
    ASSERT_GT(View().WorkAreaOnScreen().bottom, m_area.bottom() - 200);
  }

  void ExpectInside(const CRect& window, const std::string& what) {
    const QRect frame = FromCRect(window);
    // A window of no size (the message boxes' invisible owner) shows nothing.
    if (frame.isEmpty()) return;
    EXPECT_TRUE(m_area.contains(frame))
        << what << ": " << Text(frame) << " outside the work area " << Text(m_area);
  }

  // The window as the desktop shows it: over the main window, at their places on the screen.
  void Screenshot(CWnd& window, const std::string& name) {
    QImage desktop(m_area.size(), QImage::Format_RGB32);
    desktop.fill(QColor(0, 96, 128));
    QPainter painter(&desktop);
    QWidget* frame = Frame().Widget();
    painter.drawPixmap(frame->geometry().topLeft() - m_area.topLeft(), frame->grab());
    painter.drawPixmap(window.Widget()->geometry().topLeft() - m_area.topLeft(),
                       window.Widget()->grab());
    painter.end();
    fs::create_directories(kScreenshots);
    desktop.save(QString::fromStdString((kScreenshots / ("small-screen-" + name + ".png")).string()));
  }

  // A modal window's frame, and on a sheet each page's as Next reaches it; then Cancel.
  std::function<void(CDialog&)> CheckAndCancel(const std::string& what,
                                               const std::string& screenshot = "") {
    return [this, what, screenshot](CDialog& dialog) {
      ExpectInside(dialog.GetWindowRect(), what + " \"" + dialog.GetWindowText() + "\"");
      if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) {
        for (int step = 0; step < 40 && IsShown(dialog, ID_WIZNEXT) &&
                           dialog.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
             ++step) {
          const CPropertyPage* before = sheet->GetActivePage();
          PressAndSettle(dialog, ID_WIZNEXT);
          if (sheet->GetActivePage() == before) break;
          ExpectInside(dialog.GetWindowRect(), what + ", page " + std::to_string(step + 2) +
                                                   " (template " +
                                                   std::to_string(sheet->GetActivePage()
                                                                      ->TemplateId()) +
                                                   ")");
        }
      }
      if (!screenshot.empty()) Screenshot(dialog, screenshot);
      PressAndSettle(dialog, IDCANCEL);
      if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
    };
  }

  void SweepSections(const std::string& where) {
    for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
      Open(kSamples[type - 1]);
      ExpectInside(Frame().GetWindowRect(), "the main window");
      for (const UINT command : kSectionCommands) {
        const std::string what = where + ", type " + std::to_string(type) + ", section " +
                                 std::to_string(command);
        const bool shoot = where == "placed" && (type == CabinetType::uprightCoilHousing ||
                                                 type == CabinetType::overUnder);
        m_prompts.m_modalScripts.push_back(CheckAndCancel(
            what, shoot ? "type" + std::to_string(type) + "-" + std::to_string(command) : ""));
        Command(command);
        EXPECT_TRUE(m_prompts.m_modalScripts.empty()) << what << ": no sheet opened";
        m_prompts.m_modalScripts.clear();
      }
    }
  }

  void SweepMenuWindows(const std::string& where) {
    for (const UINT command : kWindowCommands) {
      const std::string what = where + ", command " + std::to_string(command);
      // A command may open several windows in turn (the hints).
      for (int i = 0; i < 8; ++i) m_prompts.m_modalScripts.push_back(CheckAndCancel(what));
      Command(command);
      m_prompts.m_modalScripts.clear();
      // The windows that stay open: modeless tools and the help window.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == Frame().Widget()) continue;
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(m_area.contains(frame))
            << what << " \"" << window->windowTitle().toStdString() << "\": " << Text(frame)
            << " outside the work area " << Text(m_area);
        window->close();
      }
    }
  }

  // Every dialog template of the program, centred over the view's work area as the program's
  // dialogs centre themselves.
  void SweepTemplates(const std::string& where) {
    struct Centred : CDialog {
      Centred(int id, CWnd* parent, CRect rect) : CDialog(id, parent), m_rect(rect) {}
      BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CenterInRect(m_rect);
        return TRUE;
      }
      CRect m_rect;
    };
    const fs::path resources =
        fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "resources";
    static const std::regex dialog(R"(^DIALOG\s+(\d+))");
    std::set<int> ids;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
      if (entry.path().extension() != ".dlg") continue;
      if (entry.path().string().find("vemomap") != std::string::npos) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, dialog)) ids.insert(std::stoi(match[1]));
      }
    }
    ASSERT_GT(ids.size(), 50u);
    for (const int id : ids) {
      Centred window(id, &View(), View().WorkAreaOnScreen());
      m_prompts.m_modalScripts.push_back([&](CDialog& d) {
        ExpectInside(d.GetWindowRect(), where + ", template " + std::to_string(id));
        d.EndDialog(IDCANCEL);
      });
      EXPECT_EQ(window.DoModal(), IDCANCEL) << id;
      m_prompts.m_modalScripts.clear();
    }
  }

  QRect m_area;
};

TEST_F(SmallScreen, EveryInputSheetPageLiesWithinTheWorkArea) {
  SweepSections("placed");
  ASSERT_NO_FATAL_FAILURE(DragFrameToTheCorner());
  SweepSections("frame in the corner");
}

TEST_F(SmallScreen, EveryWindowOfTheMenuLiesWithinTheWorkArea) {
  ExpectInside(Frame().GetWindowRect(), "the main window");
  SweepMenuWindows("placed");
  ASSERT_NO_FATAL_FAILURE(DragFrameToTheCorner());
  SweepMenuWindows("frame in the corner");
}

TEST_F(SmallScreen, EveryDialogTemplateLiesWithinTheWorkArea) {
  SweepTemplates("placed");
  ASSERT_NO_FATAL_FAILURE(DragFrameToTheCorner());
  SweepTemplates("frame in the corner");
}

}  // namespace
