/*
 * Checks the audio system from single channels up to signals and music. SoundTest installs the
 * game's audio bindings in a scene, and its Play starts a sound whose ending is written to
 * Endings, so tests can tell a sound that was stopped from one that completed. Time is stepped by
 * hand, which makes fades, delays and queues measurable at exact moments. One test walks over the
 * sounds that signals can name and loads each configuration, and the last one covers the
 * framework's own installer.
 */
#include "bootstrap/AudioSignalTable.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/audiosignals/MusicManager.h"
#include "engine/audiosignals/PTDAudioInstaller.h"
#include "engine/audiosignals/PTDAudioManager.h"
#include "framework/audio/AudioCache.h"
#include "framework/audio/AudioInstaller.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/Channel.h"
#include "framework/audio/IAudioManager.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/round/RoundAudioSignals.h"
#include "platform/json/ConfigAsset.h"
#include "support/scene/SceneTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Audio;
using namespace Plumtide::Engine::Audio;
using namespace Plumtide::Engine::Audio::Signals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace Clubhouse = Plumtide::Scenes::Clubhouse::Signals::Audio;
namespace Lobby = Plumtide::Scenes::Lobby::Signals;
namespace VoiceOvers = Plumtide::Scenes::Game::Signals::VoiceOvers;

// Settings model with its switches as public fields, so a test can flip one in the middle of a
// sound and the audio code sees the change through the reactive property.
struct Switches final : CV::Framework::Settings::ISettingsServiceModel {
  DESCRIBE_BASES(Switches, ISettingsServiceModel)
  const ReactiveProperty<bool>& MusicActive() const override { return Music; }
  const ReactiveProperty<bool>& SoundActive() const override { return Sound; }
  const ReactiveProperty<bool>& NotificationsActive() const override { return Notifications; }
  const ReactiveProperty<std::string>& LanguageCode() const override { return Language; }

  // Music and sound start switched on, so a sound is silent for this reason only where a test
  // turns them off.
  ReactiveProperty<bool> Music{true};
  ReactiveProperty<bool> Sound{true};
  ReactiveProperty<bool> Notifications;
  ReactiveProperty<std::string> Language;
};

struct SoundTest : SceneTest {
  SoundTest() {
    // The views and bindings have to be in place before Start, and the channels are collected only
    // after the audio manager has been resolved.
    RegisterAudioViews();
    Services->BindInstance(Settings);
    PTDAudioInstaller::InstallBindings(*Services);
    Services->Bind<MusicManager>();
    Services->Bind<AudioMapper>(Plumtide::AllAudioSignals());
    Services->Start();
    Audio = Services->Resolve<IAudioManager>();
    Music = Services->Resolve<IMusicManager>();
    Channels = Scene::Project()->Root()->GetComponentsInChildren<Channel>();
  }

  // Gives every sound the same clip, so its length is known to the tests. Passing a channel asks
  // for that channel; without one the manager chooses. The result is empty when the sound is
  // refused.
  Ref<IChannel> Play(AudioSettings settings, Ref<IChannel> channel = {}) {
    settings.AudioClip = Clip;
    const std::string name = settings.AssetName;
    return Audio->Play(std::make_shared<const AudioSettings>(settings), Note(name + " stopped"),
                       Note(name + " completed"), std::nullopt, channel);
  }

  Action Note(std::string text) {
    return {Services.get(), [this, text] { Endings.push_back(text); }};
  }

  // Lists names in the order of the channels, not of the starts. A sound that is muted or faded
  // down to zero is left out although it still holds its channel.
  std::vector<std::string> Audible() const {
    std::vector<std::string> names;
    for (const Ref<Channel>& channel : Channels) {
      const AudioSettingsPtr settings = channel->GetAudioSettings();
      if (settings && channel->Source().AudibleVolume() > 0) names.push_back(settings->AssetName);
    }
    return names;
  }

  // In a new fixture the first sound played lands here, which the fade and volume tests rely on.
  const AudioSource& FirstSource() const { return Channels.at(0)->Source(); }

  AudioClip Clip = AudioClip::Load("Clubhouse/DeliveryTruck/sfx_deliverytruck_enginedriving");
  std::shared_ptr<Switches> Settings = std::make_shared<Switches>();
  std::shared_ptr<IAudioManager> Audio;
  std::shared_ptr<IMusicManager> Music;
  std::vector<Ref<Channel>> Channels;
  std::vector<std::string> Endings;
};

TEST_F(SoundTest, WithNoChannelFreeTheEarliestWeakestInterruptibleSoundGivesWay) {
  ASSERT_EQ(Channels.size(), 12);
  // Nine sounds that may not be interrupted plus the three below fill all twelve channels.
  for (int i = 0; i < 9; ++i) Play({.Interrupted = false});
  Play({.AssetName = "strong", .Priority = 3});
  const auto weak = Play({.AssetName = "weak", .Priority = 2});
  Play({.AssetName = "later", .Priority = 2});

  // Priority 1 is below every interruptible sound, so the call is refused and nothing stops.
  EXPECT_FALSE(Play({.Priority = 1}));
  // An equal priority is enough to interrupt. "weak" and "later" are both at 2, below "strong" at
  // 3, and "weak" goes because it started first.
  EXPECT_EQ(Play({.AssetName = "new", .Priority = 2}), weak);
  EXPECT_THAT(Endings, ElementsAre("weak stopped"));
  EXPECT_TRUE(Audio->IsPlaying("new"));
}

TEST_F(SoundTest, AGroupHasOneChannelAndItsOwnPriority) {
  const auto channel = Play({.AssetName = "call", .Group = {1, 5}});
  // Refused although other channels are free: group 1 is held by a sound of priority 5, and 4 is
  // lower.
  EXPECT_FALSE(Play({.Group = {1, 4}}));
  // The same priority takes over, on the channel that the group already has.
  EXPECT_EQ(Play({.AssetName = "next", .Group = {1, 5}}), channel);

  StepFor(Clip.Length() + 100ms);
  EXPECT_THAT(Endings, ElementsAre("call stopped", "next completed"));
  // Once the group's sound is over its channel is free for anyone. The group is then no longer
  // tied to it: its next sound goes elsewhere, even with priority 9.
  EXPECT_EQ(Play({}), channel);
  EXPECT_NE(Play({.Group = {1, 9}}), channel);
}

TEST_F(SoundTest, ASoundWaitsFadesInAndFadesOutBeforeItCompletes) {
  Play({.AssetName = "swell", .PlayDelays = {1, 1}, .FadeIn = 1, .FadeOut = 1, .MaxVolume = 0.8f});
  StepFor(900ms);
  EXPECT_FALSE(FirstSource().IsPlaying());
  // 1.5 s in all, which is 1 s of delay and half of the fade-in. The curve is cubic: 1 - 0.5^3 =
  // 0.875, so the volume is 0.8 * 0.875 = 0.7.
  StepFor(600ms);
  EXPECT_NEAR(FirstSource().AudibleVolume(), 0.8 * (1 - 0.125), 0.02);
  // Leads to half a second before the clip's end, the middle of the fade-out: 0.5^3 = 0.125 of
  // 0.8, or 0.1.
  StepFor(Clip.Length() - 1s);
  EXPECT_NEAR(FirstSource().AudibleVolume(), 0.8 * 0.125, 0.03);
  EXPECT_THAT(Endings, IsEmpty());
  StepFor(600ms);
  EXPECT_THAT(Endings, ElementsAre("swell completed"));
}

TEST_F(SoundTest, ALoopFadesOutBeforeTheLatestQueuedSoundStarts) {
  const auto channel = Play({.AssetName = "loop",
                             .Loop = true,
                             .FadeOut = 1,
                             .AudioInterpolationMode = InterpolationMode::Logarithmic,
                             .InterpolationVelocity = 2});
  // Two full lengths pass without an ending, since a loop goes on until something replaces it.
  StepFor(Clip.Length() * 2);
  Play({.AssetName = "replaced"}, channel);
  // A channel keeps one waiting sound. This one displaces "replaced", which never starts and so
  // leaves no note in Endings.
  Play({.AssetName = "queued"}, channel);
  StepFor(500ms);
  // Halfway through the fade a straight line would be at 0.5; the logarithmic curve with this
  // velocity is already at a third.
  EXPECT_NEAR(FirstSource().Volume, 1.0 / 3, 0.02);
  EXPECT_THAT(Endings, IsEmpty());
  StepFor(600ms);
  EXPECT_THAT(Endings, ElementsAre("loop stopped"));
  EXPECT_THAT(Audible(), ElementsAre("queued"));
}

TEST_F(SoundTest, MuteAndVolumeApplyByTypeToPresentAndLaterSounds) {
  Play({.AssetName = "tune", .AudioType = AudioType::Music});
  Play({.AssetName = "early"});
  // Reaches "early", which is already playing, as well as "late", which starts while the switch is
  // off. The music has a switch of its own.
  Settings->Sound = false;
  Play({.AssetName = "late"});
  EXPECT_THAT(Audible(), ElementsAre("tune"));

  Audio->SetVolumeByType(AudioType::Music, 0.25f);
  EXPECT_FLOAT_EQ(FirstSource().Volume, 0.25f);
  Settings->Sound = true;
  Settings->Music = false;
  // Muted sounds kept running silently, so both are heard again without a new start.
  EXPECT_THAT(Audible(), ElementsAre("early", "late"));
}

TEST_F(SoundTest, ClipsArePickedByWeight) {
  const AudioClip other = AudioClip::Load("Generic/sfx_button_tap");
  // The empty clip has weight 0 and must never be picked. The others share the picks 1 to 3.
  const AudioSettings settings{.AudioClips = {{{}, 0}, {Clip, 1}, {other, 3}}};
  int rare = 0;
  for (int i = 0; i < 1000; ++i) {
    const AudioClip picked = settings.PickClip();
    ASSERT_TRUE(picked);
    rare += picked == Clip ? 1 : 0;
  }
  // A quarter of 1000 picks is 250. The standard deviation is about 14, so a margin of 50 leaves
  // room for chance.
  EXPECT_NEAR(rare, 250, 50);
  // With a total weight of zero there is nothing to draw from, and the first clip is taken.
  EXPECT_EQ((AudioSettings{.AudioClips = {{Clip, 0}, {other, 0}}}.PickClip()), Clip);
}

TEST_F(SoundTest, UnknownNamesAreReportedEachTime) {
  EXPECT_FALSE(Await(Audio->Play("nothing")));
  // Asked for twice on purpose: the second failure has to be logged as well.
  EXPECT_FALSE(Await(Audio->Play("nothing")));
  EXPECT_EQ(CountLogged("Audio settings with given name not found: nothing"), 2);

  Audio->TransitionTo(*AudioMixer::Load("Audio/Mixers/Ambient"), "Loud", 1s);
  EXPECT_TRUE(WasLogged("Couldn't find audio snapshot with name <Loud>"));
}

TEST_F(SoundTest, ASignalPlaysTheSoundThatItNames) {
  // The ball's number is padded to two digits in the sound's name, so 9 becomes "ball09".
  Signals->Send(VoiceOvers::NewBallInPlaceVoiceOver{.BallNumber = 9});
  // The name contains both "_pool_" and "_bar_", and the bar's sound is the one expected.
  Signals->Send(Clubhouse::ClubItemSelected{.ClubItemName = "c_pool_bar_1"});
  // No sound belongs to this item. It has to stay silent without a complaint in the log.
  Signals->Send(Clubhouse::ClubItemSelected{.ClubItemName = "c_sofa_1"});
  Signals->SendEmpty<Rewards::RewardCoins>();
  StepFrames(6);
  EXPECT_THAT(Audible(), UnorderedElementsAre("sfx_voiceover_ball09", "sfx_item_bar", "sfx_reward_coins"));
  EXPECT_FALSE(WasLogged("not found"));
}

TEST_F(SoundTest, AMovingSoundFollowsItsParentAndTheNextSoundDoesNot) {
  const Ref<Node> truck = Node::Create("truck");
  Signals->Send(Clubhouse::DeliveryTruck::DeliveryTruckDriving(truck));
  StepFrames(6);
  // Moved only after the sound has started, so the check proves that the position is followed and
  // not just copied at the start.
  truck->SetPosition({3, 1});
  StepFrames();
  EXPECT_NEAR(FirstSource().Position.X, 3, 0.01);
  EXPECT_GT(FirstSource().SpatialBlend, 0);

  // The driving sound has to be over by now, so that the next one takes over the same first
  // channel.
  StepFor(5s);
  // Asks for spatial sound but has no node to follow, so the source must be back at the origin
  // with a blend of 0.
  Play({.SpatialBlend = 1});
  StepFrames();
  EXPECT_EQ(FirstSource().Position, Vector2());
  EXPECT_EQ(FirstSource().SpatialBlend, 0);
}

TEST_F(SoundTest, MusicCrossFadesOrWaitsItsTurn) {
  Music->PlayMusic<EnterLobby>();
  StepFor(2s);
  // Asking again for the music that is already playing changes nothing: a single lobby track
  // remains audible.
  Music->PlayMusic<EnterLobby>();
  StepFor(300ms);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_lobby"));

  // By default the two tracks overlap while one fades out and the other fades in, so both are
  // heard after 300 ms.
  Music->PlayMusic<EnterCoreGame>();
  StepFor(300ms);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_lobby", "sfx_music_gameplay1"));
  StepFor(2s);

  // With false the new track waits until the old one has faded out, so after 300 ms only the old
  // one is heard.
  Music->PlayMusic<GameAlmostOver>(false);
  StepFor(300ms);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_gameplay1"));
  StepFor(2s);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_gameplay2"));

  Music->StopMusic();
  // Asking for the same music right after the stop does not bring it back.
  Music->PlayMusic<GameAlmostOver>();
  StepFor(2s);
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(SoundTest, OfQuickChangesOfMusicOnlyTheLastGoesOn) {
  Music->PlayMusic<GameStarted>();
  Music->PlayMusic<EnterCoreGame>();
  StepFor(3s);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_gameplay1"));

  Music->PlayMusic<GameAlmostOver>(false);
  StepFor(200ms);
  // Comes while the change above is still waiting for the old track to fade. The waiting track is
  // dropped and the lobby's music follows.
  Music->PlayMusic<EnterLobby>();
  StepFor(3s);
  EXPECT_THAT(Audible(), ElementsAre("sfx_music_lobby"));
}

// Collects the names that depend on a signal's fields. The table of signals holds one default name
// per type, so these variants have to be produced by filling in the fields.
std::vector<std::string> SoundsChosenByFields() {
  using namespace Plumtide::Scenes::Generic::Signals::Audio::Stingers;
  using Plumtide::Services::Lobby::Domain::CardType;
  using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpRarity;
  std::vector<std::string> names{VoiceOvers::BingosMade{.IsFirstPlace = true}.SettingName()};
  for (int ball = 1; ball <= 75; ++ball) {
    names.push_back(VoiceOvers::NewBallInPlaceVoiceOver{.BallNumber = ball}.SettingName());
  }
  // Takes the counts one to three and one far above them.
  for (const int count : {1, 2, 3, 13}) names.push_back(VoiceOvers::BingosMade{.BingoCount = count}.SettingName());
  // Goes over the enumeration itself, so a newly added reward type is covered without a change
  // here.
  for (const auto& type : Enumerators<CollectedRewardType>) {
    names.push_back(RewardCollected{.CollectedRewardType = type.Value}.SettingName());
  }
  for (const auto type : {CardType::Silver, CardType::Gold, CardType::Diamond}) {
    names.push_back(Lobby::CardRevealing::BestCardRevealed{.BestCardType = type}.SettingName());
  }
  for (const auto rarity : {PowerUpRarity::Rare, PowerUpRarity::Epic, PowerUpRarity::Legendary}) {
    names.push_back(Lobby::PowerUpsRevealed{.HighestRarity = rarity}.SettingName());
  }
  // Fragments of item names, each a complete item name as far as the signal is concerned. The
  // underscores are part of what is matched.
  for (const char* item : {"_bar_", "_kitchen_", "_roulettetable_", "_slotmachine_", "_hut_", "_fireworks",
                           "_prizestand_", "_musicstage_", "_pool_", "_cashregister_", "_vehicle_"}) {
    names.push_back(Clubhouse::ClubItemSelected{.ClubItemName = item}.SettingName());
  }
  return names;
}

TEST_F(SoundTest, EverySoundThatASignalCanNameIsThere) {
  std::vector<std::string> names = SoundsChosenByFields();
  // A ball signal without a number yields a name that belongs to no ball. It is left out below,
  // since the balls 1 to 75 are already in the list.
  const std::string noBall = VoiceOvers::NewBallInPlaceVoiceOver().SettingName();
  for (const auto& type : Plumtide::AllAudioSignals().All) {
    if (!type.DefaultSettingName.empty() && type.DefaultSettingName != noBall) names.push_back(type.DefaultSettingName);
  }
  for (const std::string& name : names) {
    const auto settings = LoadConfigAsset<AudioSettings>("Audio/Configs/" + name);
    // Ends the test at the first missing configuration, because the checks below dereference it.
    ASSERT_TRUE(settings) << name;
    EXPECT_GT(settings->PickClip().Length(), 0s) << name;
    EXPECT_TRUE(settings->AudioMixerGroup.Mixer) << name;
  }
  EXPECT_FALSE(WasLogged("cannot be read"));
}

// Has its own fixture because the constructor of SoundTest already installs the game's audio
// bindings.
struct FrameworkSoundTest : SceneTest {};

TEST_F(FrameworkSoundTest, TheFrameworksOwnInstallerGivesItsManagerOfSevenChannels) {
  RegisterAudioViews();
  Services->BindInstance(std::make_shared<Switches>());
  AudioInstaller::InstallBindings(*Services);
  Services->Start();

  const auto manager = Services->Resolve<IAudioManager>();
  EXPECT_TRUE(std::dynamic_pointer_cast<AudioManager>(manager));
  // The cast above would also succeed for a derived class, so this one rules out the game's own
  // manager.
  EXPECT_FALSE(std::dynamic_pointer_cast<PTDAudioManager>(manager));
  // Seven channels here, against the twelve that the game's installer sets up.
  EXPECT_EQ(Scene::Project()->Root()->GetComponentsInChildren<Channel>().size(), 7);
  EXPECT_TRUE(Services->Resolve<AudioCache>());
}

}  // namespace
}  // namespace Testing
