// The program's menus, keys and texts as the rest of the program addresses them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDirIterator>
#include <QLabel>
#include <QFontMetrics>
#include <QImage>
#include <QTreeWidget>
#include <cctype>
#include <map>

#include "platform/ui/Accelerators.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ResourceFiles.h"
#include "platform/ui/StripedListCtrl.h"

namespace {

// Tests the resource layer from two sides: menus, a list dialog and display text made up in the
// tests, and the program's own menu 128, accelerator table 128, help pages and dialog templates,
// loaded by number or path. The menu checks treat bar and pop-ups as one tree, so a change made
// through a sub-menu is read back through the bar. The access letter helpers walk that tree
// recursively, and the last test creates each dialog template in turn to measure its labels and
// buttons.
TEST(Menus, ItemsByPositionAndByCommandWithChecksAndGreying) {
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenuText(R"(
POPUP "&File"
  MENUITEM "&New" 100
  POPUP "&Delete"
    MENUITEM "Delete Input File ..." 101
  END
  MENUITEM SEPARATOR
END
POPUP "Tools"
  MENUITEM "One" 200
  MENUITEM "Two" 201 GRAYED
END
)"));
  ASSERT_EQ(bar.GetMenuItemCount(), 2);
  CMenu* tools = bar.GetSubMenu(1);
  ASSERT_NE(tools, nullptr);
  // The call returns the state before the change, hence MF_UNCHECKED; the new state shows in the
  // next line, where position 0 is found again as command 200.
  EXPECT_EQ(tools->CheckMenuItem(0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(bar.GetMenuState(200, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(bar.GetMenuState(201, MF_BYCOMMAND), MF_GRAYED);
  // By command the search reaches into pop-ups within pop-ups.
  EXPECT_TRUE(bar.DeleteMenu(101, MF_BYCOMMAND));
  EXPECT_EQ(bar.GetMenuState(101, MF_BYCOMMAND), kMenuNotFound);
  EXPECT_FALSE(bar.DeleteMenu(101, MF_BYCOMMAND));
  EXPECT_TRUE(tools->DeleteMenu(0, MF_BYPOSITION));
  // Deleting position 0 moves the rest up, so command 201 now stands where 200 was.
  EXPECT_EQ(tools->GetMenuItemID(0), 201u);
  // Pop-ups and separators count as positions: 100 is at 0, the "&Delete" pop-up at 1 even with
  // its only item gone, and the separator at 2.
  EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemID(2), 0u);             // the separator
  EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemID(1), kMenuNotFound);  // a pop-up
}

TEST(Menus, ProgramMenuHasTheSectionsWhereTheProgramLooksForThem) {
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenu(128));
  EXPECT_EQ(bar.GetMenuString(1, MF_BYPOSITION), "&Cabinet Data");
  // Positions start at zero, so an entry inserted above one of these shifts it and fails here
  // although its command number is unchanged.
  EXPECT_EQ(bar.GetSubMenu(1)->GetMenuItemID(5), 32783u);
  EXPECT_EQ(bar.GetSubMenu(2)->GetMenuItemID(3), 32773u);
  EXPECT_EQ(bar.GetMenuString(4, MF_BYPOSITION), "&Reports");
  EXPECT_EQ(bar.GetSubMenu(6)->GetMenuItemID(2), 32810u);
  EXPECT_EQ(bar.GetSubMenu(7)->GetMenuItemID(3), 32822u);
}

// The access letter of a menu text, 0 when it has none ("&&" is a plain "&").
char AccessLetter(const std::string& text) {
  // Stops one short of the end because the letter follows its ampersand; a lone "&" at the end
  // gives none. Writing i + 1 on the left keeps an empty text from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::tolower(text[i + 1]));
    // Steps over the second ampersand of a pair, which would otherwise be read as a marker itself:
    // "A && &B" gives 'b'.
    ++i;
  }
  return 0;
}

// Two items of one menu with the same letter only take turns at the highlight: neither runs.
void ExpectDistinctAccessLetters(const CMenu& menu, const std::string& where) {
  std::map<char, std::string> taken;
  for (const CMenu::Item& item : menu.Items()) {
    // Each pop-up starts with an empty map of its own, so a letter may recur at another level; the
    // pop-up's own title still counts among its neighbours here.
    if (item.popup) ExpectDistinctAccessLetters(*item.popup, where + " > " + item.text);
    const char letter = AccessLetter(item.text);
    if (letter == 0) continue;
    // When the letter is taken, emplace keeps the first entry and returns it, which lets the
    // message name both items.
    const auto [previous, added] = taken.emplace(letter, item.text);
    EXPECT_TRUE(added) << where << ": \"" << item.text << "\" and \"" << previous->second
                       << "\" share the letter " << letter;
  }
}

TEST(Menus, EveryItemOfAMenuHasALetterOfItsOwn) {
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenu(128));
  ExpectDistinctAccessLetters(bar, "menu bar");
  const CMenu* excel = bar.GetSubMenu(8);
  ASSERT_NE(excel, nullptr);
  std::string letters;
  // An item without a letter adds a zero character, which neither search below can match.
  for (const CMenu::Item& item : excel->Items()) letters += AccessLetter(item.text);
  EXPECT_NE(letters.find('r'), std::string::npos) << "Read keeps R";
  EXPECT_NE(letters.find('v'), std::string::npos) << "View Results takes V";
}

TEST(Accelerators, KeysWithModifiers) {
  const auto table = LoadAccelerators(128);
  const auto has = [&](int key, LPARAM modifiers, UINT command) {
    for (const Accelerator& a : table) {
      // Modifiers must match exactly, otherwise F1 (57670) and Shift+F1 (57669) could not be told
      // apart.
      if (a.virtualKey == key && a.modifiers == modifiers && a.command == command) return true;
    }
    return false;
  };
  EXPECT_TRUE(has('N', kKeyControl, 57600));
  EXPECT_TRUE(has('D', kKeyControl, 32789));
  EXPECT_TRUE(has(VK_F1, 0, 57670));
  EXPECT_TRUE(has(VK_F1, kKeyShift, 57669));
  EXPECT_TRUE(has(VK_BACK, kKeyAlt, 57643));
}

TEST(HelpPages, EveryTopicTheMainWindowSetsHasItsPage) {
  for (int topic : {70, 75, 80, 110, 700, 710, 720, 730, 800}) {
    const auto page = ReadResourceFile("help/" + std::to_string(topic) + ".html");
    ASSERT_TRUE(page) << topic;
    EXPECT_NE(page->find("<h2>"), std::string::npos) << topic;
  }
}

TEST(DisplayText, Windows1252BytesRoundTrip) {
  std::string bytes;
  // Zero is left out; the bytes Windows-1252 leaves undefined, such as 0x81, are included and must
  // survive the trip too.
  for (int c = 1; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  EXPECT_EQ(FromDisplay(ToDisplay(bytes)), bytes);
  EXPECT_EQ(ToDisplay("\x80"), QString(QChar(0x20AC)));
  // The literal is split because a hex escape swallows every hex digit after it: "\xB0F" would be
  // read as the single value 0xB0F.
  EXPECT_EQ(ToDisplay("\xB0"
                      "F"),
            QString::fromUtf8("\xC2\xB0"
                              "F"));
}

TEST(StripedList, RowsAlternateInTwoColours) {
  const char* const text = R"(
DIALOG 9004 0 0 200 100 "List"
CONTROL listcontrol 1200 0 0 200 100 ""
)";
  CDialog dialog(*ParseDialogTemplate(text), nullptr);
  ASSERT_TRUE(dialog.Create());
  CStripedListCtrl list;
  list.Subclass(*dialog.GetDlgItem(1200));
  list.InsertColumn(0, "Capacity (Btu/hr)", 90);
  list.InsertColumn(1, "T", 40);
  // No row exists yet, so the colour depends on the index alone: even rows are tinted, odd ones
  // white.
  EXPECT_EQ(list.RowColor(0), RGB(255, 250, 255));
  EXPECT_EQ(list.RowColor(1), RGB(255, 255, 255));
  EXPECT_EQ(list.RowColor(4), RGB(255, 250, 255));
  for (int i = 0; i < 5; ++i) list.InsertItem(i, std::to_string(i));
  list.SetItemText(2, 1, "x");
  EXPECT_EQ(list.GetItemCount(), 5);
  EXPECT_EQ(list.GetItemText(2, 1), "x");
  dialog.Widget()->show();
  const QImage shot = list.Widget()->grab().toImage();
  auto* tree = qobject_cast<QTreeWidget*>(list.Widget());
  const QRect row0 = tree->visualItemRect(tree->topLevelItem(0));
  const QRect row1 = tree->visualItemRect(tree->topLevelItem(1));
  // visualItemRect counts from the viewport, while the grabbed image covers the whole widget with
  // its header, so the sample points need this shift.
  const QPoint offset = tree->viewport()->mapTo(tree, QPoint(0, 0));
  // Samples near the right edge, where rows 0 and 1 have no text, to hit plain background.
  const QPoint p0 = offset + QPoint(row0.right() - 3, row0.center().y());
  const QPoint p1 = offset + QPoint(row1.right() - 3, row1.center().y());
  EXPECT_EQ(QColor(shot.pixel(p0)), QColor(255, 250, 255));
  EXPECT_EQ(QColor(shot.pixel(p1)), QColor(255, 255, 255));
  dialog.DestroyWindow();
}

// Every text of the main window's dialog templates shows whole in its control, and a dialog
// that cannot be resized does not offer to be maximised.
TEST(Dialogs, TextsFitTheirControlsAndFixedSizesHaveNoMaximiseBox) {
  QDirIterator files(QStringLiteral(":/dialogs"), {QStringLiteral("*.dlg")});
  int checked = 0;
  while (files.hasNext()) {
    // The file's stem is the dialog number: ":/dialogs/128.dlg" gives "128.dlg", then "128", then
    // 128.
    const int id = files.next().section('/', -1).section('.', 0, 0).toInt();
    CDialog dialog(id);
    ASSERT_TRUE(dialog.Create()) << id;
    for (const QLabel* label : dialog.Widget()->findChildren<QLabel*>()) {
      // isHidden is true for a label hidden in its own right; isVisible would also be false for
      // every label of a dialog that is not on screen.
      if (label->text().isEmpty() || label->isHidden()) continue;
      const QFontMetrics metrics(label->font());
      const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                           : metrics.height();
      // A pixel or two of the last line's leading may fall outside; a whole line may not.
      EXPECT_LE(needed, label->height() + 2) << id << ": " << label->text().toStdString();
      ++checked;
    }
    for (const QAbstractButton* button : dialog.Widget()->findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      // The size hint includes padding round the text, so up to 8 pixels of it may be missing: a
      // hint of 58 passes in a button 50 wide and fails in one of 49.
      EXPECT_LE(button->sizeHint().width() - 8, button->width())
          << id << ": " << button->text().toStdString();
    }
    // A dialog of fixed size offers no maximise box.
    const Qt::WindowFlags flags = dialog.Widget()->windowFlags();
    if (!(flags & Qt::FramelessWindowHint)) {
      EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << id;
      EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << id;
      // Equal minimum and maximum sizes are what make a Qt window fixed in size.
      EXPECT_EQ(dialog.Widget()->minimumSize(), dialog.Widget()->maximumSize()) << id;
    }
    dialog.DestroyWindow();
  }
  // Without this, a run that found no templates or no labels would pass having compared nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
