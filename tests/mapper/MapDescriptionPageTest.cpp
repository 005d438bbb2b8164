// The description page's pictures and its printing.
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <fstream>
#include <iterator>

#include "platform/ui/AppPrinter.h"

#include "mapper/MapIds.h"
#include "MapUtilityDriver.h"

namespace {

constexpr int kCompressorPictureControl = 1140, kRatingPictureControl = 1141, kNext = 1128;

// Adds nothing to the driver but a suite name of its own.
class MapDescriptionPageTest : public MapUtilityDriver {};

// Share of the picture's pixels that are not white: a drawing, not a blank canvas.
double InkShare(const QPixmap& picture) {
  const QImage image = picture.toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) ++ink;
  // Needs a picture with at least one pixel, or this divides zero by zero. The comparison with
  // white is exact, so a pale grey edge counts as ink: 11 such pixels in a 20 x 10 picture give
  // 0.055.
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
      // Only direct children are compared, because their geometry is in the page's own
      // coordinates, like the label's.
      if (other == label || !other->isVisible()) continue;
      EXPECT_FALSE(area.intersects(other->geometry())) << other->metaObject()->className();
    }
  }
  Screenshot("vemomap-description-pictures");
}

TEST_F(MapDescriptionPageTest, CtrlPPrintsTheDescriptionPageOnlyAsOneEmptyPage) {
  ASSERT_TRUE(Start());
  QPrinter& printer = AppPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The printer is shared through AppPrinter, so it starts here without a file name; the command
  // must ask for one, and must leave the name empty again afterwards.
  printer.setOutputFileName({});

  // Cancelling the file leaves nothing behind.
  Command(ID_FILE_PRINT);
  // No file was queued in m_files, which the scripted prompt answers as a cancel.
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 1u);
  EXPECT_FALSE(m_prompts.m_fileRequests[0].open);
  EXPECT_EQ(m_prompts.m_fileRequests[0].defaultExtension, "pdf");
  EXPECT_TRUE(std::filesystem::is_empty(m_dir / "Maps"));

  // Given without an extension: the file is looked for below as page.pdf, so the command has to
  // add the default one.
  const auto pdf = m_dir / "Maps" / "page";
  m_prompts.m_files.push_back(pdf);
  Command(ID_FILE_PRINT);
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 2u);
  std::ifstream in(pdf.string() + ".pdf", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // Searching backwards from position 0 can match only at the very start, so this tests the file's
  // first bytes.
  EXPECT_EQ(text.rfind("%PDF", 0), 0u);
  EXPECT_NE(text.find("/Count 1"), std::string::npos);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_TRUE(printer.outputFileName().isEmpty());

  // The other pages print nothing.
  Click(kNext);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  Command(ID_FILE_PRINT);
  // Still the two requests from before: the map page did not even ask for a file.
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 2u);
  EXPECT_TRUE(m_prompts.m_messages.empty());
}

}  // namespace
