// The program's pictures as the rest of the program addresses them.
#include <gtest/gtest.h>

#include <QImage>

#include "resources/pictures/Pictures.h"

namespace {

struct PictureSize {
  int id;
  int width;
  int height;
};

// The instances run as suite Sizes/ProgramPictures, apart from the plain tests below, because
// GoogleTest refuses two fixture classes in one suite.
class ProgramPictures : public ::testing::TestWithParam<PictureSize> {};

TEST_P(ProgramPictures, HaveTheSizesTheViewPlacesThemBy) {
  const PictureSize expected = GetParam();
  const CBitmap bitmap = PictureBitmap(expected.id);
  // Stops here for a missing picture, as its sizes would only add noise.
  ASSERT_FALSE(bitmap.IsEmpty());
  EXPECT_EQ(bitmap.GetResourceId(), expected.id);
  EXPECT_EQ(bitmap.Width(), expected.width);
  EXPECT_EQ(bitmap.Height(), expected.height);
}

// Each entry is id, width and height in pixels and becomes a test of its own, so one wrong picture
// does not hide the rest.
INSTANTIATE_TEST_SUITE_P(Sizes, ProgramPictures,
                         ::testing::Values(PictureSize{278, 500, 550}, PictureSize{358, 542, 523},
                                           PictureSize{494, 313, 420}, PictureSize{493, 313, 420},
                                           PictureSize{492, 190, 171}, PictureSize{130, 190, 143},
                                           PictureSize{285, 190, 115}, PictureSize{297, 190, 1000},
                                           PictureSize{445, 190, 520}, PictureSize{446, 190, 520},
                                           PictureSize{287, 190, 400}));

// Both bounds are inclusive. A missing picture ends the loop, while a wrong size is reported and
// the next id still gets checked.
TEST(ProgramPictures, CabinetPicturesStayWithinTheirSizeRange) {
  for (int id : {356, 354, 357, 353, 352, 349, 351, 350, 348}) {
    const CBitmap bitmap = PictureBitmap(id);
    ASSERT_FALSE(bitmap.IsEmpty()) << id;
    EXPECT_GE(bitmap.Width(), 226) << id;
    EXPECT_LE(bitmap.Width(), 411) << id;
    EXPECT_GE(bitmap.Height(), 257) << id;
    EXPECT_LE(bitmap.Height(), 410) << id;
  }
}

TEST(ProgramPictures, CheckedButtonsDifferFromPlainOnesOnlyInTheCheckColumn) {
  const CBitmap plain = PictureBitmap(492);
  const CBitmap checked = PictureBitmap(211);
  ASSERT_FALSE(plain.IsEmpty());
  ASSERT_FALSE(checked.IsEmpty());
  const QImage a = plain.Pixmap().toImage();
  const QImage b = checked.Pixmap().toImage();
  // Without this flag two identical pictures would pass, since the loop only objects to
  // differences in the wrong place.
  bool markInColumn = false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      // Columns 0 to 26 may differ. The first difference further right ends the test instead of
      // reporting every pixel.
      ASSERT_LT(x, 27) << "at " << x << "," << y;
      markInColumn = true;
    }
  }
  EXPECT_TRUE(markInColumn);
}

// The empty bitmap reports 0, not the 4711 asked for, whereas a found picture keeps its id.
TEST(ProgramPictures, AnIdWithoutAPictureGivesAnEmptyBitmapOfIdZero) {
  const CBitmap none = PictureBitmap(4711);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(none.GetResourceId(), 0);
}

}  // namespace
