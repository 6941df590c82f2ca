/*
 * Drives the clubhouse ambience against a fake audio manager that records what is asked of it.
 * Section sounds are counted as play requests, which stay pending until the test completes them,
 * so the test decides when a voice has ended. Window changes are raised by hand and read back as
 * mixer snapshot names. Both tests use one scene fixture, which binds the fake before the scene is
 * entered.
 */
#include "clubhouse/ambient/AmbientSoundController.h"
#include "clubhouse/ambient/AmbientSoundManager.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "framework/audio/IAudioManager.h"
#include "framework/core/windows/WindowController.h"
#include "support/FakeInventory.h"
#include "support/scene/SceneTest.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowModel;
using Plumtide::Scenes::Clubhouse::AmbientSounds::AmbientSoundController;

namespace Testing {
namespace {

using namespace CV::Framework::Audio;
using namespace Plumtide::Scenes::Clubhouse;
using namespace Plumtide::Services::Clubhouse;

/// Has no channel to give, and answers only when it is told to.
struct BusyAudio final : IAudioManager {
  DESCRIBE_BASES(BusyAudio, IAudioManager)

  Task<Ref<IChannel>> Play(std::string, Action, Action, std::optional<Vector2>, Ref<IChannel>) override {
    // The source is kept so that the test can finish the request later; until then the caller's
    // task stays pending, as if the sound were still being fetched.
    return Requests.emplace_back().GetTask();
  }
  // This overload and the next leave no trace in Requests, so a sound started through them would
  // not be counted.
  Task<Ref<IChannel>> Play(std::string, Action, Action, Ref<Node>) override { return {}; }
  Ref<IChannel> Play(AudioSettingsPtr, Action, Action, std::optional<Vector2>, Ref<IChannel>) override { return {}; }
  bool IsPlaying(std::string_view) const override { return false; }
  void Stop(Ref<IChannel>) override {}
  void SetMuteByType(AudioType, bool) override {}
  void SetVolumeByType(AudioType, float) override {}
  void TransitionTo(AudioMixer&, std::string_view name, Seconds) override { Snapshots.emplace_back(name); }

  std::vector<TaskCompletionSource<Ref<IChannel>>> Requests;
  std::vector<std::string> Snapshots;
};

class Ambience : public SceneTest {
 protected:
  Ambience() {
    RegisterAmbientViews();
    Services->BindInstance(audio);
    EnterScene();
  }

  // Returns the total since the test began, not the number for this minute, so an unchanged result
  // means that nothing new was requested.
  std::size_t SoundsAfterAMinute() {
    StepFor(1min, 500ms);
    return audio->Requests.size();
  }

  std::shared_ptr<BusyAudio> audio = std::make_shared<BusyAudio>();
};

TEST_F(Ambience, ABuiltSectionSoundsOneVoiceAtATimeWhileTheCameraIsOverIt) {
  const Ref<Node> world = Show(R"(World {
    Collider { id: sectionCollider; width: 400; height: 400; isTrigger: true }
    Collider { objectName: "furniture"; width: 50; height: 50 }
    Collider { objectName: "cameraCollider"; width: 10; height: 10 }
    View { type: "AmbientSoundController" } })");
  FakeInventory inventory;
  const auto section = Make<PtdSectionEntity>(std::make_shared<PtdSectionData>(nullptr, SectionTypes::Lounge),
                                              ReactiveProperty<std::int16_t>(), inventory);
  world->GetComponentInChildren<AmbientSoundController>()->ApplyModel(section);
  // The section has not been unlocked yet, so a whole minute over it stays silent.
  EXPECT_EQ(SoundsAfterAMinute(), 0);
  section->SetIsUnlocked(true, nullptr);
  // One request in a full minute, because the first is still unanswered and holds back the next.
  EXPECT_EQ(SoundsAfterAMinute(), 1);
  // Completing with null ends the request without a channel, which must free the controller to ask
  // again.
  audio->Requests[0].TrySetResult(nullptr);
  EXPECT_EQ(SoundsAfterAMinute(), 2);

  audio->Requests[1].TrySetResult(nullptr);
  // At x = 5000 the camera collider is far outside the 400 wide section. The second request has
  // just been completed, so the distance alone keeps the count at 2.
  world->Find("cameraCollider")->SetLocalPosition({5000, 0});
  EXPECT_EQ(SoundsAfterAMinute(), 2);
}

template <WindowLayer Level>
struct WindowOn final : WindowController<Component, WindowModel> {
  WindowLayer Layer() const override { return Level; }
};

TEST_F(Ambience, IsSoftenedUnderAPopUp) {
  Show(R"(Item { View { type: "AmbientSoundManager" } })");
  const auto hud = Make<WindowOn<WindowLayer::Screen>>();
  const auto dialog = Make<WindowOn<WindowLayer::PopUp>>();
  for (const Ref<IWindowController>& window : std::initializer_list<Ref<IWindowController>>{dialog, nullptr, hud}) {
    Windows().ActiveWindowChangedEvent.Raise(window);
  }
  // Three window changes give two snapshots: the pop-up brings "Overlay", and the null window and
  // the screen window together bring a single "Normal".
  EXPECT_THAT(audio->Snapshots, testing::ElementsAre("Overlay", "Normal"));
}

}  // namespace
}  // namespace Testing
