/*
 * Runs the intro film's scene on stepped time and checks how it ends: by playing out, by a double
 * tap, by a film that cannot be loaded, or not at all once the connection is lost. The fixture
 * binds fakes for the manager, the step reports and the music, then starts the services; each test
 * calls Load itself. Results are read from manager->Completions, which counts stage ends, and from
 * ftue->Steps, which keeps the reported steps in order. The fakes live in Services and not in the
 * scene, so their records carry over a reload.
 */
#include <gmock/gmock.h>

#include "accounts/login/LoginFlowSignals.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "platform/host/Screen.h"
#include "platform/storage/Files.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/scene/SceneTest.h"
#include "tutorial/FtueSceneSignals.h"
#include "tutorial/stages/IntroCinematic.h"
#include "tutorial/stages/StageScriptFakes.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::FTUE::IntroCinematic;
using Plumtide::Engine::VideoPlayer;
using testing::ElementsAre;

// The steps the stage reports, in this order. A skipped film and one that cannot be shown report
// both as well.
constexpr auto Start = "004_intro_01_start";
constexpr auto End = "004_intro_02_end";

/// The film's scene as the application loads it, with the tutorial around it recorded.
class IntroCinematic : public SceneTest {
 protected:
  IntroCinematic() {
    RegisterIntroCinematicViews();
    Plumtide::Services::NPC::RegisterNpcViews();
    // The fakes have to be bound before Start and before a scene is loaded, since the scene takes
    // Services as its parent.
    Services->BindInstance(manager);
    Services->BindInstance(ftue);
    Services->BindInstance(music);
    Services->Start();
    Speak("en");
  }

  /// The scene as it is, or with its film swapped for another.
  void Load(const std::string& film = {}) {
    Template scene = Template::Load("Scenes/IntroCinematic");
    if (!film.empty()) {
      std::string qml = Files::Read(Paths::Content() / "templates/Scenes/IntroCinematic.qml");
      const std::string shown = "CommonUI/FTUE/IntroFilm";
      // If the scene no longer names this film, find gives npos and replace throws
      // std::out_of_range, so the test fails here instead of running with the normal film.
      qml.replace(qml.find(shown), shown.size(), film);
      const Path file = Paths::Data() / "IntroCinematic.qml";
      Files::Write(file, qml);
      scene = Template(file);
    }
    Scene::Prepare("IntroCinematic", scene)->Activate({.Parent = Services.get()});
    // These two frames already count towards the film's time; a test that needs an exact moment
    // has to subtract them.
    StepFrames(2);
  }

  // The pause decides whether both taps fall into one window; the last step lets the stage react
  // before the caller checks.
  void DoubleTap(Seconds between = 300ms) {
    player.Tap("introBackground");
    StepFor(between);
    player.Tap("introBackground");
    StepFrames();
  }

  std::shared_ptr<CountingFtueManager> manager = std::make_shared<CountingFtueManager>();
  std::shared_ptr<StepRecordingFtue> ftue = std::make_shared<StepRecordingFtue>();
  std::shared_ptr<SilentMusic> music = std::make_shared<SilentMusic>();
  // Recording starts as the fixture's members are built, before a test can call Load, so the
  // signal sent while loading is not missed.
  const std::vector<Plumtide::Services::FTUE::IntroCinematicLoadedSignal>& loaded =
      Record<Plumtide::Services::FTUE::IntroCinematicLoadedSignal>();
};

TEST_F(IntroCinematic, PlaysTheFilmToItsEndAndReportsTheStageOnce) {
  Load();
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_EQ(music->Stops, 1);
  ASSERT_TRUE(player.Sees("introFilm"));
  EXPECT_THAT(ftue->Steps, ElementsAre(Start));

  // The town at dusk, the dark clubhouse, Devade with the key, the lights.
  for (const auto& [moment, name] :
       {std::pair(Seconds(4), "IntroFilmTown"), std::pair(Seconds(7), "IntroFilmClubhouse"),
        std::pair(Seconds(6), "IntroFilmDevade"), std::pair(Seconds(3.5), "IntroFilmLights")}) {
    StepFor(moment);
    player.Screenshot(name);
  }
  // The moments above add up to 20.5 s. At 23.5 s the film still runs, at 25.5 s the stage is
  // complete, so the end must fall between these two.
  StepFor(3s);
  EXPECT_EQ(manager->Completions, 0);
  StepFor(2s);
  EXPECT_EQ(manager->Completions, 1);
  EXPECT_THAT(ftue->Steps, ElementsAre(Start, End));
}

// The picture covers the screen; the words keep to it.
TEST_F(IntroCinematic, ItsWordsStayOnScreensFromFourByThreeToTwentyOneByNine) {
  Speak("de");
  Load();
  const auto expectOnScreen = [&](const char* caption) {
    const Rect shown = player.Find(caption)->ScreenRect();
    const Rect screen{{}, Screen::Size()};
    EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max())) << caption;
  };
  // The first caption is up at 4 s and the third at 16 s. German is used for the words, and 1440
  // by 1080 and 2520 by 1080 give the two screen shapes.
  StepFor(4s);
  stage.Resize(1440, 1080);
  StepFrames(2);
  expectOnScreen("caption1");
  player.Screenshot("IntroFilm-de-4x3");
  StepFor(12s);
  stage.Resize(2520, 1080);
  StepFrames(2);
  expectOnScreen("caption3");
  player.Screenshot("IntroFilm-de-21x9");
}

TEST_F(IntroCinematic, ADoubleTapSkipsItAndTheFilmsEndDoesNotReportAgain) {
  Load();
  StepFor(3s);
  DoubleTap();
  EXPECT_EQ(manager->Completions, 1);
  EXPECT_THAT(ftue->Steps, ElementsAre(Start, End));

  // A third tap, another double tap, and the end of the film that goes on behind it change nothing.
  player.Tap("introBackground");
  DoubleTap(100ms);
  // Long enough for the film to pass its own end, which must not add a second completion.
  StepFor(30s);
  EXPECT_EQ(manager->Completions, 1);
}

TEST_F(IntroCinematic, TapsInTwoWindowsAreNoDoubleTap) {
  Load();
  // Windows follow one another from the start: the first closes at 0.5 s, so taps at 0.4 s and 0.6 s fall apart.
  StepFor(400ms - 2 * FrameLength);
  DoubleTap(200ms);
  EXPECT_EQ(manager->Completions, 0);
  StepFor(700ms);
  // A pause of 600 ms is longer than a window of 0.5 s, so these taps cannot share one wherever
  // the first falls.
  DoubleTap(600ms);
  EXPECT_EQ(manager->Completions, 0);
  DoubleTap(100ms);
  EXPECT_EQ(manager->Completions, 1);
}

TEST_F(IntroCinematic, AFilmThatCannotBeShownEndsTheStageAtOnce) {
  // Has to come before Load, which is what raises the error.
  ExpectError("\"CommonUI/FTUE/NoSuchFilm\" is no template");
  Load("CommonUI/FTUE/NoSuchFilm");
  EXPECT_THAT(ftue->Steps, ElementsAre(Start, End));
  EXPECT_EQ(manager->Completions, 1);
  EXPECT_TRUE(WasLogged("Intro cinematic error: no film to show"));
}

TEST_F(IntroCinematic, ALostConnectionPausesTheFilm) {
  Load();
  StepFor(5s);
  Signals->Send(CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal{});
  // More than twice the film's length, so a film that was still running would have completed the
  // stage by now.
  StepFor(60s);
  EXPECT_EQ(manager->Completions, 0);
  EXPECT_FALSE(player.Find("introScreen")->GetComponentInChildren<VideoPlayer>()->IsPlaying());
}

TEST_F(IntroCinematic, StepsThatWereSentBeforeAreNotSentAgainOnAReplay) {
  Load();
  DoubleTap();
  // The second run gets a new scene but the same fakes: the completions add up to 2, while the
  // steps known from the first run are not reported again.
  Scene::Active()->Unload();
  StepFrames(2);
  Load();
  DoubleTap();
  EXPECT_EQ(manager->Completions, 2);
  EXPECT_THAT(ftue->Steps, ElementsAre(Start, End));
}

}  // namespace
}  // namespace Testing
