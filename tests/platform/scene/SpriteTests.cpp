#include <QImage>
#include <QThreadPool>
#include <thread>

#include "platform/assets/KeptPixels.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteFrame.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

std::vector<Path> KeptPixels() {
  const Path folder = Paths::Data() / "painted";
  return Files::Exists(folder) ? Files::List(folder, ".pixels.gz") : std::vector<Path>();
}

/// Each test begins in a frame of its own, with nothing that an earlier one rendered.
class Sprites : public StageTest {
 protected:
  Sprites() { BeginSpriteFrame(); }
};

TEST_F(Sprites, ALargeDrawingIsPaintedOnceAndItsPixelsServeTheNextStartUnlessGarbled) {
  // A tile of the map's ground, painted far larger than the map ever shows it, so that it is slow to paint on any
  // machine.
  const Sprite tile = Sprite::Load("BaseWorldSprites/Ground/tile_1_1");
  ASSERT_TRUE(tile);
  const QSize pixels(1516, 1664);
  const QImage painted = tile.Render(pixels);
  ASSERT_EQ(KeptPixels().size(), 1u);
  BeginSpriteFrame();
  EXPECT_EQ(tile.Render(pixels), painted);

  const auto whole = [&] {
    const auto kept = Gzip::Decompress(AsBytes(Files::Read(KeptPixels().front())));
    return kept && kept->size() == static_cast<std::size_t>(painted.sizeInBytes());
  };
  EXPECT_TRUE(whole());
  const auto cutShort = Files::Read(KeptPixels().front()).substr(0, 1000);
  for (const std::string& garbled : {std::string(), std::string("not a picture at all"), cutShort}) {
    Files::Write(KeptPixels().front(), garbled);
    BeginSpriteFrame();
    EXPECT_EQ(tile.Render(pixels), painted);
    EXPECT_TRUE(whole()) << "painted again and kept";
  }

  // Small drawings are painted each time, as that is as quick.
  EXPECT_FALSE(Sprite::Load("Currencies/Coins").Render({16, 16}).isNull());
  EXPECT_EQ(KeptPixels().size(), 1u);
  // A room as the hub shows it takes a few milliseconds: the hub paints a hundred such, and keeps them too.
  EXPECT_FALSE(Sprite::Load("BaseWorldSprites/Rooms/BingoHall").Render({452, 311}).isNull());
  EXPECT_EQ(KeptPixels().size(), 2u);
}

// A picture that lies across several tiles of a still picture is painted into each of them in one frame.
TEST_F(Sprites, ADrawingRenderedAgainInTheSameFrameGivesTheSamePixelsWithoutReadingThemAgain) {
  const Sprite tile = Sprite::Load("BaseWorldSprites/Ground/tile_1_1");
  ASSERT_TRUE(tile);
  const QSize pixels(1516, 1664);
  const QImage painted = tile.Render(pixels);
  ASSERT_EQ(KeptPixels().size(), 1u);
  const std::string garbled = "not a picture at all";
  Files::Write(KeptPixels().front(), garbled);
  EXPECT_EQ(tile.Render(pixels), painted);
  EXPECT_EQ(Files::Read(KeptPixels().front()), garbled) << "read again";
  // Another size is a picture of its own.
  EXPECT_EQ(tile.Render({758, 832}).size(), QSize(758, 832));
  EXPECT_EQ(tile.Render(pixels), painted);

  // Ready for the frame, so nothing is painted ahead for it.
  EXPECT_TRUE(tile.Prepare(pixels));
  BeginSpriteFrame();
  EXPECT_FALSE(tile.Prepare(pixels));
  EXPECT_EQ(tile.Render(pixels), painted);
  EXPECT_NE(Files::Read(KeptPixels().front()), garbled) << "painted again and kept in the next frame";
}

TEST_F(Sprites, DrawingsAskedForTogetherArePaintedAheadAndEachIsTakenOnceWithThePixelsOfAPaintOfItsOwn) {
  std::vector<std::pair<Sprite, QSize>> drawings;
  for (const std::string row : {"0", "1", "2"}) {
    for (const std::string column : {"0", "1", "2", "3"})
      drawings.emplace_back(Sprite::Load("BaseWorldSprites/Ground/tile_" + row + "_" + column), QSize(379, 416));
  }
  drawings.emplace_back(Sprite::Load("BaseWorldSprites/Rooms/Entrance"), QSize(628, 432));
  std::vector<QImage> alone;
  for (const auto& [drawing, pixels] : drawings) {
    ASSERT_TRUE(drawing);
    alone.push_back(drawing.Render(pixels));
  }
  BeginSpriteFrame();

  // Taken at once, each is waited for, or painted here if no thread has come to it yet.
  for (const auto& [drawing, pixels] : drawings) EXPECT_FALSE(drawing.Prepare(pixels));
  for (std::size_t index = 0; index < drawings.size(); ++index)
    EXPECT_EQ(drawings[index].first.Render(drawings[index].second), alone[index]) << index;

  // What was taken is asked for afresh in the next frame.
  BeginSpriteFrame();
  for (const auto& [drawing, pixels] : drawings) EXPECT_FALSE(drawing.Prepare(pixels));
  // Painted on threads of their own, whatever the clock of the frames says.
  const auto ready = [&] {
    return std::ranges::all_of(drawings, [](const auto& entry) { return entry.first.Prepare(entry.second); });
  };
  for (const auto giveUp = std::chrono::steady_clock::now() + 30s; !ready();) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
    std::this_thread::sleep_for(5ms);
  }
  for (std::size_t index = 0; index < drawings.size(); ++index)
    EXPECT_EQ(drawings[index].first.Render(drawings[index].second), alone[index]) << index;
}

TEST_F(Sprites, AStartRemovesWhatOtherContentKeptAndKeepsEverySizeOfEachDrawingAsItStands) {
  const Path tile = Paths::Content() / "sprites/BaseWorldSprites/Ground/tile_1_1.svg";
  const Path hand = Paths::Content() / "sprites/FTUE/hand.svg";
  const std::vector<Path> current = {*KeptPixels::FileOf(tile, 1516, 1664), *KeptPixels::FileOf(tile, 758, 832),
                                     *KeptPixels::FileOf(hand, 64, 64)};
  const Path folder = Paths::Data() / "painted";
  const Path cutShort = current[0].string() + ".3.part";
  const std::vector<Path> stale = {
      // The tile and the hand as other content drew them, and a drawing that the content no longer has.
      folder / "BaseWorldSprites-Ground-tile_1_1-1516x1664-4096--40617c007929abba.pixels.gz",
      folder / "FTUE-hand-64x64-512-1f.pixels.gz",
      folder / "FTUE-glove-64x64-512-1f.pixels.gz",
      // A picture that an older game kept, and the half of one that a paint of an earlier start left.
      folder / "BaseWorldSprites-Ground-tile_1_1-1516x1664-4096--40617c007929abba.png",
      cutShort,
  };
  for (const Path& file : current) Files::Write(file, "kept");
  for (const Path& file : stale) Files::Write(file, "stale");
  std::filesystem::last_write_time(cutShort, std::filesystem::file_time_type::clock::now() - 1h);
  const auto started = std::filesystem::file_time_type::clock::now() - 1min;
  // Being written by a paint of this start, and nothing of the game's.
  const std::vector<Path> others = {current[1].string() + ".4.part", folder / "notes.txt"};
  for (const Path& file : others) Files::Write(file, "other");

  EXPECT_EQ(KeptPixels::Prune(started), std::ssize(stale));
  for (const Path& file : current) EXPECT_TRUE(Files::Exists(file)) << file;
  for (const Path& file : others) EXPECT_TRUE(Files::Exists(file)) << file;
  for (const Path& file : stale) EXPECT_FALSE(Files::Exists(file)) << file;

  // The game's start leaves it to another thread.
  Files::Write(stale[1], "stale");
  KeptPixels::PruneAhead();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_FALSE(Files::Exists(stale[1]));
  EXPECT_TRUE(Files::Exists(current[2]));
}

}  // namespace
}  // namespace Testing
