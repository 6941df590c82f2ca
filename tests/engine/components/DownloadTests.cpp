/*
 * Installs the download bindings in a container, fetches pictures from a fake web server and
 * checks the answers, the request headers and the cache folder on disk. Bindings come first, then
 * Start, and only then is a picture asked for. The index of the cache is compared as text, one
 * JSON line per picture, so its exact layout matters here.
 */
#include <utime.h>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "services/cache/CacheSystemInstaller.h"
#include "support/network/FakeWebServer.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Core::AssetDownloading;
using namespace Plumtide::Services::CacheSystem;
using CV::Framework::Core::AssetDownloading::Installer::DownloadInstaller;
using Plumtide::Services::CacheSystem::Installer::CacheSystemInstaller;

// The width is the mark by which a test tells which answer, fresh or cached, a download returned.
std::string PngOfWidth(int width) {
  return ToText(Sprite::Load("Icons/coin").Scaled(width, width).Encode(Sprite::Format::Png));
}

class PictureDownloads : public StageTest {
 protected:
  // Steps the stage until the task completes; an installer must have run before, or there is no
  // loader to resolve.
  DownloadDataResult<Sprite> Download(const std::string& url) {
    const auto task = services->Resolve<IAssetDownloader<Sprite>>()->Download(url);
    EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  std::string Index() const { return Files::Read(data / "CacheFolder/link.txt"); }

  FakeWebServer web;
  std::shared_ptr<Container> services = Make<Container>();
};

/// A cache of its own folder, so that a test sees which cache the loader was given.
class TestCache final : public Cache::CacheSystem {
 public:
  DESCRIBE_BASES(TestCache, Cache::CacheSystem)

 private:
  std::string FolderNameForAssets() const override { return "TestCache"; }
};

// Both made at the start: the cache writes its index before anybody asks for a picture.
TEST_F(PictureDownloads, EachInstallerBindsALoaderThatAloneSeesItsCache) {
  DownloadInstaller<TestCache>::InstallBindings(*services);
  services->Start();
  EXPECT_TRUE(Files::Exists(data / "TestCache" / Cache::CacheSystem::LinkFileName));
  const auto loader = services->TryResolve<IAssetDownloader<Sprite>>();
  ASSERT_NE(loader, nullptr);
  const IAssetDownloader<Sprite>& made = *loader;
  EXPECT_EQ(typeid(made), typeid(DownloadTextures::LoaderTextureSystem));
  EXPECT_EQ(services->TryResolve<Cache::ICacheSystem>(), nullptr);
  EXPECT_EQ(services->TryResolve<TestCache>(), nullptr);

  const auto game = Make<Container>();
  CacheSystemInstaller::InstallBindings(*game);
  game->Start();
  EXPECT_TRUE(Files::Exists(data / "CacheFolder" / Cache::CacheSystem::LinkFileName));
  const auto gameLoader = game->TryResolve<IAssetDownloader<Sprite>>();
  ASSERT_NE(gameLoader, nullptr);
  const IAssetDownloader<Sprite>& gameMade = *gameLoader;
  EXPECT_EQ(typeid(gameMade), typeid(PTDLoaderTextureSystem));
  EXPECT_EQ(game->TryResolve<Cache::ICacheSystem>(), nullptr);
}

TEST_F(PictureDownloads, TheGameKeepsNothingAndTellsItsFailuresApart) {
  CacheSystemInstaller::InstallBindings(*services);
  services->Start();
  web.On("/a", {{.Body = PngOfWidth(8), .Headers = {{"ETag", "1"}}}});
  web.On("/text", {{.Body = "no picture"}});
  EXPECT_EQ(Download(web.Url("/a")).Data.Size().X, 8);
  // The answer carried a tag, so the empty index shows that the loader of this installer stores
  // nothing even then.
  EXPECT_EQ(Index(), "");

  EXPECT_FALSE(Download(web.Url("/text")).Success);
  EXPECT_TRUE(Download(web.Url("/missing")).IsHttpError);
  AllowError("AssetDownloader");
  AllowError("URL");
  EXPECT_TRUE(Download("nowhere").IsNetworkError);
}

TEST_F(PictureDownloads, ACachedPictureIsAskedForByItsTag) {
  DownloadInstaller<PTDCacheSystem>::InstallBindings(*services);
  services->Start();
  const std::string url = web.Url("/a");
  // Answers are served in order. 16 is stored, the first 304 has no body and yields 16 from the
  // cache, 4 replaces it, and the last 304 yields 4. The header is spelled both etag and ETag
  // because its case must not matter.
  web.On("/a", {{.Body = PngOfWidth(16), .Headers = {{"etag", "\"one\""}}},
                {.Status = 304},
                {.Body = PngOfWidth(4), .Headers = {{"ETag", "two"}}},
                {.Status = 304}});
  for (const float width : {16, 16, 4, 4}) EXPECT_EQ(Download(url).Data.Size().X, width);
  EXPECT_EQ(web.Requests()[0].Headers.Get("If-None-Match"), std::nullopt);
  EXPECT_EQ(web.Requests()[1].Headers.Get("If-None-Match"), "\"one\"");

  const auto files = Files::List(data / "CacheFolder");
  // One picture and the index: replacing 16 by 4 must not leave the older file behind. files[0]
  // has to be the picture, whose stem is its Guid.
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(Index(),
            fmt::format("{{\"Url\":\"{}\",\"Guid\":\"{}\",\"ETag\":\"two\"}}\n", url, files[0].stem().string()));
  services->Resolve<IAssetDownloader<Sprite>>()->RemoveFromCache({url});
  EXPECT_EQ(Index(), "");
  EXPECT_FALSE(Files::Exists(files[0]));
}

TEST_F(PictureDownloads, AtTheStartOldAndBrokenRecordsGoAndNothingOutsideTheCacheIsTouched) {
  // Returns one index line and, if an age is given, also makes its file. The extra hour sets the
  // age clearly past the full day, so 30 means 30 days and one hour.
  const auto record = [&](std::string url, std::string file, std::optional<int> daysOld) {
    const Path path = data / "CacheFolder" / file;
    if (daysOld) {
      Files::Write(path, "x");
      const std::time_t accessed = std::chrono::system_clock::to_time_t(Time::UtcNow() - 24h * *daysOld - 1h);
      const utimbuf times{accessed, accessed};
      utime(path.c_str(), &times);
    }
    return fmt::format("{{\"Url\":\"{}\",\"Guid\":\"{}\",\"ETag\":null}}\n", url, file);
  };
  const std::string guid = "00000000-0000-0000-0000-00000000000";
  const std::string kept = record("kept", guid + "1", 30);
  // Only one line for kept may remain. The record of 31 days expires, the broken and the empty
  // line are skipped, the repeated one collapses, lost has no file, and ../login would lead out of
  // the cache folder to data/login, which must survive although it is 99 days old.
  Files::Write(data / "CacheFolder/link.txt", record("old", guid + "2", 31) + "{broken\n\n" + kept + kept +
                                                  record("lost", guid + "3", {}) + record("evil", "../login", 99));
  ExpectError("names no file of the cache");
  AllowError("JSON");
  CacheSystemInstaller::InstallBindings(*services);
  services->Start();
  EXPECT_EQ(Index(), kept);
  EXPECT_FALSE(Files::Exists(data / "CacheFolder" / (guid + "2")));
  EXPECT_TRUE(Files::Exists(data / "login"));
}

}  // namespace
}  // namespace Testing
