/*
 * Exercises the Firebase start-up, the push token and the remote config against local services.
 * The fixture resolves the service and the config manager before anything starts, so that a test
 * can alter them first; Start then runs the container and gives the start-up a second. Config
 * values come from an asset that tests override, and an override becomes visible only through
 * Refresh, which fetches and then activates.
 */
#include <gmock/gmock.h>

#include "platform/json/ConfigAsset.h"
#include "platform/storage/Preferences.h"
#include "services/firebase/FirebaseCloudMessaging.h"
#include "services/firebase/FirebaseRemoteConfigManager.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using namespace CV::Framework::Firebase;
using CV::Framework::CloudMessaging::Core::ICloudMessaging;
using CV::Framework::FirebaseSignals::FirebasePushTokenReceivedSignal;
using CV::Framework::RemoteConfig::Core::IRemoteConfigManager;

struct Mailbox {
  bool RewardMailsEnabled = false;
  DESCRIBE(Mailbox, (), (RewardMailsEnabled))
};

struct Firebase : testing::Test, DataFolder, Buses {
  Firebase() {
    FirebaseInstaller::InstallBindings(*Services);
    CV::RemoteConfig::RemoteConfigInstaller::InstallBindings(*Services);
    CloudMessagingInstaller::InstallBindings(*Services);
    firebase = Services->Resolve<LocalFirebaseService>();
    config = Services->Resolve<IRemoteConfigManager>();
  }
  // The overrides are not held by the fixture, so they are cleared here to keep them out of the
  // next test.
  ~Firebase() override { ClearConfigOverrides(); }

  void Start() {
    Services->Start();
    StepFor(1s);
  }

  // The fetch needs frames to finish. Result throws if it failed, so a failed fetch never gets to
  // the activation and the values already active stay.
  void Refresh() {
    const auto fetched = config->FetchAsync();
    StepFrames(2);
    fetched.Result();
    config->ActivateAsync();
  }

  std::shared_ptr<LocalFirebaseService> firebase;
  std::shared_ptr<IRemoteConfigManager> config;
};

TEST_F(Firebase, TheFirstRunStoresAndAnnouncesAPushTokenWithoutLoggingIt) {
  // Recording has to begin before Start, since the token is announced during it.
  const auto& announced = Record<FirebasePushTokenReceivedSignal>();
  Start();

  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(Preferences::GetString("firebase_push_token"), announced[0].PushToken);
  EXPECT_FALSE(WasLogged(announced[0].PushToken));
  EXPECT_EQ(*Services->Resolve<ICloudMessaging>()->Initialized(), true);
}

TEST_F(Firebase, WithoutItsDependenciesNothingStarts) {
  // The status must be set before the start, which is when the dependencies are checked.
  firebase->Status = DependencyStatus::Unavailable;
  Start();

  ExpectError("Could not resolve all Firebase dependencies: Unavailable");
  EXPECT_EQ(*config->Initialized(), false);
  EXPECT_EQ(*Services->Resolve<ICloudMessaging>()->Initialized(), false);
  EXPECT_FALSE(Preferences::HasKey("firebase_push_token"));
}

TEST_F(Firebase, AValueReadsAsEachKindAndSaysWhereItCameFrom) {
  Start();
  config->SetDefaultsAsync({{"ads_every", "3"}, {"ads_on", "true"}});
  OverrideConfigAsset("RemoteConfig", "ads_every", "4.5");
  Refresh();

  const auto every = config->GetValue("ads_every");
  EXPECT_EQ(every->StringValue(), "4.5");
  EXPECT_EQ(every->DoubleValue(), 4.5);
  // A fraction is not cut down to a whole number: "4.5" reads as 0, not as 4.
  EXPECT_EQ(every->LongValue(), 0);
  EXPECT_EQ(every->Source(), ValueSource::RemoteValue);
  EXPECT_TRUE(config->GetValue("ads_on")->BooleanValue());
  EXPECT_EQ(config->AllValues().at("ads_on")->Source(), ValueSource::DefaultValue);
  EXPECT_FALSE(config->GetValue("absent")->BooleanValue());
}

TEST_F(Firebase, APushMessageMakesTheNextSuccessfulFetchBypassTheCache) {
  Start();
  EXPECT_FALSE(config->Deserialize<Mailbox>("mailbox"));
  Refresh();
  OverrideConfigAsset("RemoteConfig", "mailbox", "{broken");
  // This fetch succeeds but is served from the cache, so the broken text does not arrive and the
  // mailbox still reads as enabled.
  Refresh();
  EXPECT_TRUE(config->Deserialize<Mailbox>("mailbox")->RewardMailsEnabled);

  firebase->Push("PUSH_RC", IFirebaseService::MessageData{{"CONFIG_STATE", "STALE"}});
  Services->Resolve<LocalRemoteConfigService>()->Reachable = false;
  // The failed fetch must not use up the stale mark; the next one that succeeds still bypasses the
  // cache and brings in the broken text.
  EXPECT_THROW(Refresh(), std::runtime_error);
  Services->Resolve<LocalRemoteConfigService>()->Reachable = true;
  Refresh();

  EXPECT_FALSE(config->Deserialize<Mailbox>("mailbox"));
  ExpectError("Failed to deserialize key 'mailbox'");
  EXPECT_EQ(Preferences::GetString("CONFIG_STATE", "none"), "");
}

TEST_F(Firebase, APushMessageAfterTheEndMarksNothing) {
  Start();
  // Disposing ends the manager's interest in push messages, so the same message that marks the
  // config stale elsewhere leaves no key behind.
  Services->Resolve<CV::Framework::RemoteConfig::Firebase::FirebaseRemoteConfigManager>()->Dispose();
  firebase->Push("PUSH_RC", IFirebaseService::MessageData{{"CONFIG_STATE", "STALE"}});
  StepFrames(2);

  EXPECT_FALSE(Preferences::HasKey("CONFIG_STATE"));
}

}  // namespace
}  // namespace Testing
