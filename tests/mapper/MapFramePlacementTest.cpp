// The map utility's frame comes back from minimised near the middle of the screen.
#include <QGuiApplication>
#include <QScreen>

#include "MapUtilityDriver.h"

namespace {

class MapFramePlacementTest : public MapUtilityDriver {};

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
    // x = (screen width - 3w/4) / 2, y = (screen height - h) / 2, in whole pixels.
    const QPoint expected((screen.width() - 3 * size.width() / 4) / 2,
                          (screen.height() - size.height()) / 2);
    EXPECT_EQ(window->frameGeometry().topLeft(), expected);
    EXPECT_EQ(window->frameGeometry().size(), size);
    window->move(7, 9);
    QCoreApplication::processEvents();
  }
}

}  // namespace
