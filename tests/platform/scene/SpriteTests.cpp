#include <QImage>

#include "platform/assets/Sprite.h"
#include "platform/storage/Files.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

std::vector<Path> KeptPixels() {
  const Path folder = Paths::Data() / "painted";
  return Files::Exists(folder) ? Files::List(folder, ".png") : std::vector<Path>();
}

using Sprites = StageTest;

TEST_F(Sprites, ALargeDrawingIsPaintedOnceAndItsPixelsServeTheNextStartUnlessGarbled) {
  // A tile of the map's ground, painted far larger than the map ever shows it, so that it is slow to paint on any
  // machine.
  const Sprite tile = Sprite::Load("BaseWorldSprites/Ground/tile_1_1");
  ASSERT_TRUE(tile);
  const QSize pixels(1516, 1664);
  const QImage painted = tile.Render(pixels);
  ASSERT_EQ(KeptPixels().size(), 1u);
  EXPECT_EQ(tile.Render(pixels), painted);

  for (const std::string garbled : {"", "not a picture at all"}) {
    Files::Write(KeptPixels().front(), garbled);
    EXPECT_EQ(tile.Render(pixels), painted);
    EXPECT_EQ(QImage(QString::fromStdString(KeptPixels().front().string())).size(), pixels);
  }

  // Small drawings are painted each time, as that is as quick.
  EXPECT_FALSE(Sprite::Load("Currencies/Coins").Render({16, 16}).isNull());
  EXPECT_EQ(KeptPixels().size(), 1u);
}

}  // namespace
}  // namespace Testing
