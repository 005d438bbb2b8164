// The description page's pictures and its printing.
#include <QImage>
#include <QLabel>

#include "mapper/MapIds.h"
#include "MapUtilityDriver.h"

namespace {

constexpr int kCompressorPictureControl = 1140, kRatingPictureControl = 1141;

class MapDescriptionPageTest : public MapUtilityDriver {};

// Share of the picture's pixels that are not white: a drawing, not a blank canvas.
double InkShare(const QPixmap& picture) {
  const QImage image = picture.toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) ++ink;
  return double(ink) / (image.width() * image.height());
}

TEST_F(MapDescriptionPageTest, PicturesAreDrawnInsideThePageBesideItsFields) {
  ASSERT_TRUE(Start());
  QWidget* page = Page().Widget();
  for (int id : {kCompressorPictureControl, kRatingPictureControl}) {
    SCOPED_TRACE(id);
    auto* label = qobject_cast<QLabel*>(Page().GetDlgItem(id)->Widget());
    ASSERT_TRUE(label);
    const QPixmap picture = label->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(InkShare(picture), 0.05);
    const QRect area = label->geometry();
    EXPECT_TRUE(page->rect().contains(area)) << area.x() << "," << area.y();
    // No field, caption or button of the page lies under a picture.
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == label || !other->isVisible()) continue;
      EXPECT_FALSE(area.intersects(other->geometry())) << other->metaObject()->className();
    }
  }
  Screenshot("vemomap-description-pictures");
}

}  // namespace
