/*
 * Checks values that travel both ways: a UserConfigSync sets a config, and a local change leaves
 * as a UserConfigNotify, which the fixture notes as text in sent. Configs made of properties and
 * configs holding one object share this route but differ in when they send. The last tests bind a
 * transmitter that queues values, writes the queue to a file on pause, and sends it from a later
 * instance once the login state allows.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/config/params/ParamMessages.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/config/user/PropertyUserConfig.h"
#include "framework/config/user/UserConfigMessageTransmitter.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/clearable/ClearableManager.h"
#include "platform/storage/Files.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using CV::Framework::UserConfig::Core::Delivery::UserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Delivery::ConnectionStrategy::DefaultConnectionStrategy;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigSync;
using CV::Framework::UserConfig::Core::Serializers::UserConfigValueSerializer;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using CV::Framework::UserConfig::PropertyBased::Config::PropertyUserConfig;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;

namespace Testing {
namespace {

using testing::ElementsAre;

struct AlbumData {
  int Pages = 1;
  std::set<int> Stamps;
  DESCRIBE(AlbumData, (), (Pages, Stamps))
};

struct HabitsConfig final : PropertyUserConfig {
  DESCRIBE_BASES(HabitsConfig, PropertyUserConfig)
  HabitsConfig() {
    // The third argument marks the key as common, which shows in the notify.
    Map("USER_CFG_RATED", Rated, true);
    Map("USER_CFG_LUCKY", Lucky);
    // Lacks the USER_CFG_ prefix, and a received value for it is ignored.
    Map("UNPREFIXED", Unprefixed);
  }

  ReactiveProperty<bool> Rated;
  ReactiveProperty<std::vector<int>> Lucky;
  ReactiveProperty<int> Unprefixed;
};

struct UserConfigs : testing::Test, Buses {
  UserConfigs() {
    UserConfigInstaller::InstallBindings(*Services);
    TypeHandlerInstaller::InstallBindings(*Services);
    Services->Bind<HabitsConfig>();
    Services->Bind<ObjectUserConfig<AlbumData>>().NonLazy();
    Services->Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
    Services->Start();
    habits = Services->Resolve<HabitsConfig>();
    album = Services->Resolve<ObjectUserConfig<AlbumData>>();
    Messages->Subscribe(Services.get(), [this](const UserConfigNotify& notify) {
      sent.push_back(fmt::format("{}={}{}", *notify.Key, notify.Value, notify.IsCommon ? " common" : ""));
    });
  }

  void Receive(std::string key, std::string value) { Messages->Send(UserConfigSync{.Key = key, .Value = value}); }

  std::shared_ptr<HabitsConfig> habits;
  std::shared_ptr<ObjectUserConfig<AlbumData>> album;
  std::vector<std::string> sent;
};

TEST_F(UserConfigs, PropertiesSendTheirChangesOnlyBetweenLoadingAndClearing) {
  Receive("USER_CFG_LUCKY", "[7]");
  Receive("UNPREFIXED", "3");
  EXPECT_THAT(*habits->Lucky, ElementsAre(7));
  EXPECT_EQ(*habits->Unprefixed, 0);

  Signals->Send(ClientLoadedSignal());
  habits->Lucky = {7};
  habits->Lucky = {7, 9};
  // A parameter also sets a property, and as it changes Rated it is sent. The clear resets both
  // properties without sending, and the later assignment to Rated stays local too.
  Messages->Send(ParamSync{.Key = "USER_CFG_RATED", .Value = "true"});
  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  EXPECT_FALSE(*habits->Rated);
  EXPECT_THAT(*habits->Lucky, ElementsAre());
  habits->Rated = true;

  EXPECT_THAT(sent, ElementsAre("USER_CFG_LUCKY=[7,9]", "USER_CFG_RATED=True common"));
}

TEST_F(UserConfigs, AnObjectIsSentWhenSavedOrSetToSomethingElse) {
  int updates = 0;
  album->DataUpdatedEvent().Subscribe(album.get(), [&] { ++updates; });
  Receive("AlbumData", R"({"Pages":2})");
  // Missing members take their defaults, so the received object equals this one and nothing is
  // sent.
  album->Set({.Pages = 2});
  // Editing through Data sends nothing by itself; Save does. Set replaces the whole object, so the
  // 4 is gone from the second record.
  album->Data().Stamps.insert(4);
  album->Save();
  album->Set({.Pages = 3});
  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();

  EXPECT_THAT(sent, ElementsAre(R"(AlbumData={"Pages":2,"Stamps":[4]})", R"(AlbumData={"Pages":3,"Stamps":[]})"));
  EXPECT_EQ(album->Data().Pages, 1);
  EXPECT_EQ(updates, 5);
}

TEST_F(UserConfigs, ACorruptValueIsLoggedAndChangesNothing) {
  // An unsaved value, by which the test sees that a broken record is not applied in part: the
  // second one has a readable Pages of 2 before its faulty Stamps.
  album->Data().Pages = 8;
  for (const char* value : {R"({"Pages":2,)", R"({"Pages":2,"Stamps":7})", ""}) Receive("AlbumData", value);
  Receive("USER_CFG_LUCKY", "[1,");

  ExpectError("JSON");
  EXPECT_EQ(album->Data().Pages, 8);
  EXPECT_THAT(*habits->Lucky, ElementsAre());
  // null is readable JSON and puts the defaults back, so Pages becomes 1.
  Receive("AlbumData", "null");
  EXPECT_EQ(album->Data().Pages, 1);
}

// The record may be the player's progress, which the server would lose to a default sent back.
TEST_F(UserConfigs, AnObjectWhoseStoredValueCannotBeReadIsNotSentUntilAReadableOneComes) {
  Receive("AlbumData", R"({"Pages":)");
  ExpectError("The stored AlbumData cannot be read, and is kept as it is: The text is not JSON");
  // Save and Set still work on the local object, but nothing leaves while the stored record is
  // unreadable.
  album->Data().Stamps.insert(4);
  album->Save();
  album->Set({.Pages = 5});
  EXPECT_THAT(sent, ElementsAre());
  EXPECT_EQ(album->Data().Pages, 5);

  // A readable record replaces the local data, Stamps included, and lets Save send again.
  Receive("AlbumData", R"({"Pages":2})");
  album->Save();
  Receive("AlbumData", R"({"Pages":"two"})");
  ExpectError("The stored AlbumData cannot be read, and is kept as it is: Expected a whole number");
  // The clear lifts the block as well, so Save sends the default object.
  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  album->Save();
  EXPECT_THAT(sent, ElementsAre(R"(AlbumData={"Pages":2,"Stamps":[]})", R"(AlbumData={"Pages":1,"Stamps":[]})"));
}

TEST_F(UserConfigs, TheQueuedTransmitterKeepsValuesForTheNextRunAndDropsOutdatedOnes) {
  const DataFolder data;
  Services->Bind<SharedLoginModel>();
  Services->Bind<DefaultConnectionStrategy>();
  // Create makes an instance without a binding, which plays the part of an earlier run; its pause
  // writes the queue file.
  const auto earlierRun = Services->Create<UserConfigMessageTransmitter>();
  earlierRun->Enqueue({"USER_CFG_OLD", "a", 41});
  earlierRun->Enqueue({"USER_CFG_KEPT", "a|b", 42});
  earlierRun->OnPauseEnter();

  // OLD was queued at 41 but modified at 50, so it is outdated and dropped; KEPT at 42 has no
  // later change.
  Services->Resolve<UserConfigModel>()->UpdateLastModifiedTimestamp("USER_CFG_OLD", 50);
  Services->Bind<UserConfigMessageTransmitter>();
  Services->Start();
  // Frames alone send nothing while nobody is signed in.
  StepFrames(3);
  EXPECT_THAT(sent, ElementsAre());
  Services->Resolve<SharedLoginModel>()->SetState(LoginState::SignedInGameServerIdle);
  StepFrames(3);

  EXPECT_THAT(sent, ElementsAre("USER_CFG_KEPT=a|b|42|"));
  EXPECT_FALSE(Files::Exists(data / "UserSessionEventQueue"));
  // The timestamp is the last field, so the value itself may hold bars. In a|b| the b stands where
  // the number should be, and nothing is returned.
  EXPECT_EQ(UserConfigValueSerializer::TryDeserialize("a|b|42|")->Value, "a|b");
  EXPECT_FALSE(UserConfigValueSerializer::TryDeserialize("a|b|"));
}

TEST_F(UserConfigs, ADamagedLineOfTheQueueLosesOnlyItself) {
  const DataFolder data;
  Services->Bind<SharedLoginModel>();
  Services->Bind<DefaultConnectionStrategy>();
  const auto earlierRun = Services->Create<UserConfigMessageTransmitter>();
  earlierRun->Enqueue({"USER_CFG_FIRST", "a", 41});
  earlierRun->Enqueue({"USER_CFG_LAST", "b", 42});
  earlierRun->OnPauseEnter();
  const std::string queue = Files::Read(data / "UserSessionEventQueue");
  // Puts a cut-off record on a line of its own between the two intact ones, which must still be
  // sent in order.
  Files::Write(data / "UserSessionEventQueue",
               queue.substr(0, queue.find('\n') + 1) + "{\"Key\":\"USER_CF\n" + queue.substr(queue.find('\n') + 1));

  Services->Bind<UserConfigMessageTransmitter>();
  Services->Start();
  Services->Resolve<SharedLoginModel>()->SetState(LoginState::SignedInGameServerIdle);
  StepFrames(4);

  EXPECT_THAT(sent, ElementsAre("USER_CFG_FIRST=a|41|", "USER_CFG_LAST=b|42|"));
  EXPECT_TRUE(WasLogged("A queued user config is lost"));
  EXPECT_FALSE(Files::Exists(data / "UserSessionEventQueue"));
}

}  // namespace
}  // namespace Testing
