// Listens to what the sound library really mixes.

#include <gtest/gtest.h>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSource.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

// Members are built in declaration order and before the constructor body, so the recorder is
// already open when the source is made and its clip is loaded. The listener is static and outlives
// a test, hence the return to the origin for each one.
struct AudioSourceTest : testing::Test {
  AudioSourceTest() {
    AudioListener::SetPosition({});
    Source->Clip = AudioClip::Load("Generic/sfx_button_tap");
  }

  /// The peak of each side.
  AudioDevice::Frame Listen(Seconds duration = 500ms) {
    // Samples swing to both sides of zero, so their absolute values are compared. An empty
    // recording would give zero for both sides, the same as silence.
    AudioDevice::Frame peak{};
    for (const AudioDevice::Frame& frame : Device->Record(duration)) {
      peak = {std::max(peak.Left, std::abs(frame.Left)), std::max(peak.Right, std::abs(frame.Right))};
    }
    return peak;
  }

  AudioDevice::Frame PlayAndListen() {
    Source->Play();
    return Listen();
  }

  std::shared_ptr<AudioDevice> Device = AudioDevice::OpenRecorder();
  std::shared_ptr<AudioSource> Source = Make<AudioSource>();
};

TEST_F(AudioSourceTest, VolumePanAndMuteAreHeard) {
  const auto full = PlayAndListen();
  // This floor gives the next comparison its meaning: half of silence would also be close to
  // silence.
  EXPECT_GT(full.Left, 0.1f);
  EXPECT_NEAR(full.Left, full.Right, 0.01f);

  Source->Volume = 0.5f;
  EXPECT_NEAR(PlayAndListen().Left, full.Left / 2, 0.01f);

  Source->StereoPan = 1;
  const auto panned = PlayAndListen();
  EXPECT_GT(panned.Right, 3 * panned.Left);

  // The pan has moved the sound to the right, so silence is checked there; the left side was quiet
  // already.
  Source->Mute = true;
  EXPECT_LT(PlayAndListen().Right, 0.001f);
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilItIsStopped) {
  Source->Loop = true;
  Source->Play();
  // Two seconds are thrown away, so the peak below comes from the third second, which a shorter
  // clip reaches only by looping.
  Listen(2s);
  EXPECT_GT(Listen(1s).Left, 0.1f);

  Source->Stop();
  Listen(50ms);
  EXPECT_LT(Listen().Left, 0.001f);
}

TEST_F(AudioSourceTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  Source->SpatialBlend = 1;
  Source->Position = {-4, 0};
  Source->MinDistance = 2;
  Source->MaxDistance = 10;
  const auto heard = PlayAndListen();
  EXPECT_GT(heard.Left, 3 * heard.Right);
  // The source is 4 from the listener and MinDistance is 2, so the default rolloff gives 2 / 4 =
  // 0.5. The linear one gives (10 - 4) / (10 - 2) = 0.75, and a listener at 20 is 24 away, beyond
  // MaxDistance, which gives 0.
  EXPECT_FLOAT_EQ(Source->AudibleVolume(), 0.5f);

  Source->RolloffMode = AudioRolloffMode::Linear;
  EXPECT_FLOAT_EQ(Source->AudibleVolume(), 0.75f);
  AudioListener::SetPosition({20, 0});
  EXPECT_FLOAT_EQ(Source->AudibleVolume(), 0);
}

TEST_F(AudioSourceTest, WithoutADeviceASoundStillTakesItsTime) {
  Source->Play();
  Device.reset();
  Source->Clip = AudioClip::Load("Stingers/stg_pt_levelup");
  Source->Pitch = 2;
  Source->Play();
  // At pitch 2 the clip lasts half its length, so it still plays at 0.45 of it and has ended at
  // 0.55.
  StepFor(Source->Clip.Length() * 0.45);
  EXPECT_TRUE(Source->IsPlaying());
  StepFor(Source->Clip.Length() * 0.1);
  EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioSourceTest, APausedSoundIsSilentAndGoesOnWhereItWas) {
  Source->Clip = AudioClip::Load("Stingers/stg_pt_levelup");
  const Seconds length = Source->Clip.Length();
  Source->Play();
  StepFor(length * 0.5);
  Source->Pause();
  EXPECT_FALSE(Source->IsPlaying());
  // A whole length passes during the pause; if the position moved on, nothing would be left to
  // resume. Not counting the recorded 200 ms, 0.5 + 0.4 = 0.9 of the clip is played at the next
  // check but one, and 1.05 at the last.
  StepFor(length);
  EXPECT_LT(Listen(200ms).Left, 0.001f);

  Source->UnPause();
  EXPECT_TRUE(Source->IsPlaying());
  EXPECT_GT(Listen(200ms).Left, 0.01f);
  StepFor(length * 0.4);
  EXPECT_TRUE(Source->IsPlaying()) << "the half that was left";
  StepFor(length * 0.15);
  EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsReportedAndPlaysNothing) {
  Source->Clip = AudioClip::Load("Generic/nothing");
  Source->Play();
  EXPECT_TRUE(WasLogged("The sound Generic/nothing cannot be read"));
  EXPECT_FALSE(Source->IsPlaying());
}

TEST(AudioMixer, ATransitionStartsFromWhereTheLastOneHasGot) {
  AudioMixer mixer({{"Normal", {}}, {"Quiet", {{"Birds", -40}}}});
  // The fade runs in decibels: halfway from 0 to -40 is -20, a gain of 0.1, where a fade of the
  // gain itself would stand near 0.5.
  mixer.TransitionTo(*mixer.FindSnapshot("Quiet"), 2s);
  StepFrames(1, 1s);
  EXPECT_NEAR(mixer.Gain("Birds"), 0.1f, 0.001f);

  mixer.TransitionTo(*mixer.FindSnapshot("Normal"), 1s);
  // No frame has passed since the new transition began, so the gain must neither jump to 1 nor
  // fall to the 0.01 of "Quiet".
  EXPECT_NEAR(mixer.Gain("Birds"), 0.1f, 0.001f);
  StepFrames(1, 1s);
  EXPECT_NEAR(mixer.Gain("Birds"), 1, 0.001f);
}

}  // namespace
}  // namespace Testing
