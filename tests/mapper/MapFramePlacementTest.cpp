// The map utility's frame opens inside the screen's work area, title bar included, and comes
// back from minimised near the middle of the screen.
#include <QGuiApplication>
#include <algorithm>
#include <QScreen>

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

}  // namespace
