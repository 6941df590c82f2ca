/*
 * Checks the loading steps at the start: the order and failure of tasks, the size and progress of
 * a download, and a delayed change of scene. The manager takes registered tasks through
 * Initialize() and DoWork() and passes their progress to a callback. Scripted tasks and a bundle
 * source whose size and progress the tests set by hand stand in for real work, while stepped
 * frames supply the time.
 */
#include "app/preloading/loadingtasks/DownloadFile.h"
#include "app/preloading/loadingtasks/LoadingTaskManager.h"
#include "engine/scenes/SceneTransitionUtils.h"
#include "support/scene/SceneTest.h"

using CV::Framework::SplashScreen::Preloading::Domain::DownloadFile;
using CV::Framework::SplashScreen::Preloading::Domain::ILoadingProgressElement;
using CV::Framework::SplashScreen::Preloading::Domain::LoadingTaskManager;

namespace Testing {
namespace {

using namespace CV::Framework::SplashScreen;
using testing::ElementsAre;

// The name doubles as the script: "unprepared" fails in Initialize(), "failing" fails in DoWork(),
// and other names succeed in both.
struct ScriptedTask final : ILoadingProgressElement {
  explicit ScriptedTask(std::string name) : Name(std::move(name)) {}

  // Fixed below 1, so a report of 1 can only come from the manager.
  float Progress() const override { return 0.25f; }
  std::string ProgressTitle() const override { return Name; }
  std::string ToString() const override { return Name; }
  Task<bool> Initialize() override { return FromResult(Name != "unprepared"); }
  Task<bool> DoWork() override {
    // Keeps the task busy for a while, so that the manager has progress to report before the end.
    co_await Delay(50ms);
    co_return Name != "failing";
  }

  std::string Name;
};

// The test and the running download share the same AssetDownload object, so what a test writes
// into it is seen by the task that is under way.
struct SlowContent final : BundledAssets {
  DESCRIBE_BASES(SlowContent, BundledAssets)

  Task<std::int64_t> GetDownloadSize(std::vector<std::string>) override { return FromResult(Size); }
  std::shared_ptr<const AssetDownload> DownloadDependencies(std::vector<std::string>) override { return Download; }

  std::int64_t Size = 0;
  std::shared_ptr<AssetDownload> Download = std::make_shared<AssetDownload>();
};

struct Loading : SceneTest {
  Loading() { Services->BindInstance(content); }

  std::shared_ptr<DownloadFile> NewDownload() {
    return Services->Create<DownloadFile>("default", &DownloadFile::As<Template>, true);
  }

  std::shared_ptr<SlowContent> content = Make<SlowContent>();
};

TEST_F(Loading, TasksRunInOrderUntilOneFails) {
  ExpectError("Failed to initialize loading task: unprepared");
  ExpectError("Failed to complete loading task with index 1: failing");
  // No download size is asked for here, so the manager gets no resource manager.
  const auto manager = Make<LoadingTaskManager>(nullptr);
  for (const char* name : {"unprepared", "failing", "never run"}) manager->RegisterTask(Make<ScriptedTask>(name));

  std::vector<std::string> reports;
  const auto report = [&](float progress, const std::string& text) {
    reports.push_back(fmt::format("{} {}", text, progress));
  };
  EXPECT_EQ(Await(manager->Run({&stage, report}))->ToString(), "failing");
  // A failed Initialize() is logged but does not stop the run: "unprepared" still reaches 1. A
  // failed DoWork() does stop it, so "failing" never gets to 1, the third task reports nothing,
  // and Run() hands back the task that failed.
  EXPECT_THAT(reports, ElementsAre("unprepared 0.25", "unprepared 1", "failing 0.25"));
}

TEST_F(Loading, LessThanAMegabyteCountsAsNothing) {
  const auto manager = Make<LoadingTaskManager>(Services->Resolve<CV::IResourceManager>());
  manager->RegisterTask(NewDownload());
  // Sizes are cut to whole megabytes of 1024 * 1024 bytes: one byte less than 1,048,576 gives 0,
  // and one byte less than two megabytes still gives 1.
  for (const auto& [bytes, megabytes] : {std::pair(1'048'575, 0), {1'048'576, 1}, {2'097'151, 1}}) {
    content->Size = bytes;
    // The same manager is asked each time, so the size must be read anew and not kept.
    EXPECT_EQ(Await(manager->GetDownloadingSize()), megabytes) << bytes;
  }
}

TEST_F(Loading, ADownloadTellsHowFarItIsAndHowFast) {
  // Each gets an eighth of its bytes in the first second.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "Checking downloadable content"},
                                                        {800, "Downloading Assets: 0.00MB/0.00MB 100.00 b/s"},
                                                        {4096, "Downloading Assets: 0.00MB/0.00MB 0.50 kb/s"},
                                                        {4 << 20, "Downloading Assets: 0.50MB/4.00MB 0.50 mb/s"}};
  for (const auto& [size, text] : cases) {
    content->Size = size;
    *content->Download = {};
    const auto download = NewDownload();
    const Task<bool> work = download->DoWork();
    // No time has passed and no byte has come yet, so a speed or share worked out as zero by zero
    // would show up as "nan".
    EXPECT_THAT(download->ProgressTitle(), testing::Not(testing::HasSubstr("nan")));
    for (const float progress : {0.125f, 0.25f}) {
      content->Download->Percent = progress;
      // One frame that lasts a whole second.
      StepFrames(1, 1s);
    }
    // The text is that of the first step, at 0.125. Of 800 bytes that is 100 in a second; of 4096
    // it is 512, or 0.50 kb; of 4 MB it is 0.50 MB.
    EXPECT_EQ(download->ProgressTitle(), text);

    content->Download->Status = OperationStatus::Succeeded;
    EXPECT_TRUE(Await(work));
    // The progress set by hand stopped at 0.25, so the 1 comes from the task having finished.
    EXPECT_EQ(download->Progress(), 1);
  }
}

TEST_F(Loading, ADelayedTransitionKeepsTheOldSceneUntilItsTime) {
  EnterScene();
  const Ref<Scene> old = Scene::Active();
  SceneTransitionUtils::MakeTransition("Empty", "Empty", 1s);
  StepFor(900ms);
  EXPECT_EQ(Scene::Active(), old);

  StepFor(200ms);
  // The reference does not keep the scene alive: it turns false once the old scene is gone, 1.1
  // seconds after the request.
  EXPECT_FALSE(old);
  EXPECT_EQ(Scene::Active()->Name(), "Empty");
}

}  // namespace
}  // namespace Testing
