// The map utility's frame opens inside the screen's work area, title bar included, and comes
// back from minimised near the middle of the screen.
#include <QGuiApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <iostream>
#include <QScreen>

#include "mapper/MapIds.h"
#include "MapUtilityDriver.h"

namespace {

class MapFramePlacementTest : public MapUtilityDriver {};

TEST_F(MapFramePlacementTest, OpensInsideTheWorkAreaClearOfItsEdges) {
  ASSERT_TRUE(Start());
  QWidget* window = Frame().Widget();
  ASSERT_TRUE(window->isVisible());
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << "frame at " << frame.x() << ", " << frame.y() << " size " << frame.width() << " x " << frame.height() << " in " << area.width() << " x " << area.height();
  // Room above for the title bar that a window manager adds, which could not be dragged at 0.
  EXPECT_GE(frame.top() - area.top(), 30);
  EXPECT_GT(frame.left(), area.left());
}

TEST_F(MapFramePlacementTest, RestoreFromMinimisedMovesTheWindowKeepingItsSize) {
  ASSERT_TRUE(Start());
  QWidget* window = Frame().Widget();
  ASSERT_TRUE(window->isVisible());
  const QSize screen = window->screen()->availableGeometry().size();
  window->move(7, 9);
  QCoreApplication::processEvents();
  // Resizing alone leaves the window where it is.
  window->resize(window->width() + 20, window->height() + 10);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(7, 9));
  const QSize size = window->frameGeometry().size();

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    window->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame().SizeCount(), 1);
    window->showNormal();
    QCoreApplication::processEvents();
    // x = (screen width - 3w/4) / 2, y = (screen height - h) / 2, in whole pixels, with the
    // right edge kept on the screen.
    const QPoint expected(std::min((screen.width() - 3 * size.width() / 4) / 2,
                                   screen.width() - size.width()),
                          (screen.height() - size.height()) / 2);
    EXPECT_EQ(window->frameGeometry().topLeft(), expected);
    EXPECT_EQ(window->frameGeometry().size(), size);
    window->move(7, 9);
    QCoreApplication::processEvents();
  }
}

// Every page on a small screen: its window lies inside the work area, and a page larger than
// the room there scrolls, so that each of its buttons can be brought into sight.
class MapPagesOnASmallScreenTest : public MapFluidDriver,
                                   public ::testing::WithParamInterface<QSize> {
 protected:
  QScrollArea* Scroller() {
    return qobject_cast<QScrollArea*>(
        qobject_cast<QMainWindow*>(Frame().Widget())->centralWidget());
  }
  void ExpectFitsOrScrolls(const char* page, std::initializer_list<int> buttons) {
    SCOPED_TRACE(page);
    const QRect frame = Frame().Widget()->frameGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), GetParam()).contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
        << frame.height();
    QScrollArea* scroller = Scroller();
    ASSERT_TRUE(scroller);
    // 800 pixels are wide enough for every page: only the height may scroll.
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    Screenshot("vemomap-" + std::to_string(GetParam().width()) + "x" +
               std::to_string(GetParam().height()) + "-" + page);
    for (int id : buttons) {
      QWidget* button = Page().GetDlgItem(id)->Widget();
      scroller->ensureWidgetVisible(button, 0, 0);
      QCoreApplication::processEvents();
      const QRect shown(button->mapTo(scroller->viewport(), QPoint(0, 0)), button->size());
      EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << id;
    }
    scroller->verticalScrollBar()->setValue(0);
  }
};

TEST_P(MapPagesOnASmallScreenTest, EveryPageLiesInTheWorkAreaAndScrollsToItsButtons) {
  ASSERT_TRUE(Start({SampleMapFrom("Sample R134a 3cc English.cmp", 2)}));
  Frame().SetWorkArea({0, 0, GetParam().width(), GetParam().height()});
  // Where the start puts it on such a screen.
  Frame().PlaceInWorkArea();
  ExpectFitsOrScrolls("description", {1128});
  // The first page fits whole.
  EXPECT_EQ(Scroller()->verticalScrollBar()->maximum(), 0);
  Click(1128);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  ExpectFitsOrScrolls("map", {1120, 1119, 1146});
  Click(1119);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
  ExpectFitsOrScrolls("plots", {1120, 1128});
  // Only where the work area is lower than the page does it scroll.
  EXPECT_EQ(Scroller()->verticalScrollBar()->maximum() > 0,
            Frame().Widget()->frameGeometry().height() == GetParam().height());
  Click(1128);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_SMOOTHED_MAP);
  ExpectFitsOrScrolls("smoothed-map", {1120, 1158, 1162, 1119});
  // Back on the first page, the window shrinks to it again.
  Click(1158);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
  ExpectFitsOrScrolls("description-again", {1128});
  EXPECT_EQ(Scroller()->verticalScrollBar()->maximum(), 0);
}

// An 800 x 600 screen, and the same with a desktop panel and a title bar taking their share.
INSTANTIATE_TEST_SUITE_P(WorkAreas, MapPagesOnASmallScreenTest,
                         ::testing::Values(QSize(800, 600), QSize(800, 520)));

}  // namespace
