/*
 * Checks that the config handlers translate between network messages and the client's own ones.
 * Incoming parameters and user configs are published as syncs, which the fixture writes down as
 * "key=value " in the order heard, while end markers become signals. In the other direction,
 * notifies sent on the bus must leave as commands in the fake client's list of sent messages.
 */
#include <gmock/gmock.h>

#include "framework/config/localization/LanguageChangedNotify.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/config/user/UserConfigMessages.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/ValueMsg.h"
#include "platform/crypto/Gzip.h"
#include "protocol/common/SessionCommands.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "protocol/handlers/ConfigHandlers.h"
#include "support/Buses.h"
#include "support/FakeNetClient.h"
#include "support/LogWatch.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Configs::Signals::EndParamsSignal;
using CV::Framework::UserConfig::Core::Network::Messages::EndUserConfigsSync;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigSync;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;

namespace Testing {
namespace {

using namespace CV::Framework;
using namespace Nio;

struct ConfigHandlers : testing::Test, Buses {
  ConfigHandlers() {
    // The handlers work on this very client, so it is bound before they are; tests feed messages
    // into it and read what was sent from it.
    Services->BindInstance(server);
    Configs::BindConfigHandlers(*Services);
    Services->Start();
    const auto note = [this](const auto& pair) { heard += fmt::format("{}={} ", pair.Key, pair.Value); };
    Messages->Subscribe<ParamSync>(Services.get(), note);
    Messages->Subscribe<UserConfigSync>(Services.get(), note);
  }

  void ReceiveChunk(ByteView data, int timestamp, bool last, std::int8_t format = 1) {
    SParams chunk;
    chunk.data.emplace(data.begin(), data.end());
    chunk.timestamp = timestamp;
    chunk.last = last;
    chunk.format = format;
    server->Receive(chunk);
  }

  std::shared_ptr<FakeNetClient> server = Make<FakeNetClient>(std::make_shared<PlumtidePlayerMsgFactory>());
  std::string heard;
};

TEST_F(ConfigHandlers, ParametersArriveAloneInBatchesAndInChunks) {
  const auto& ends = Record<EndParamsSignal>();
  SParam single;
  single.key = "A";
  SBatchMsg batch;
  batch.parameters = {{"C", "3"}, {"B", "2"}};
  // An octal escape ends after three digits, so the fields are 1, 4, D and 0 with a byte of value
  // 1 between them. They are heard as D=4: the value stands before its key.
  const Bytes blob = Gzip::Compress(AsBytes("1\0014\001D\0010"));

  server->Receive(single);
  server->Receive(batch);
  // A chunk in format 0 yields nothing, even though its data is complete: D=4 is heard once, from
  // the two chunks that follow.
  ReceiveChunk(blob, 1, true, 0);
  // Nine bytes are less than a gzip header, so neither part can be unpacked alone.
  ReceiveChunk(ByteView(blob).first(9), 1, false);
  ReceiveChunk(ByteView(blob).subspan(9), 1, true);
  server->Receive(Protocol::MS_END_PARAMS);

  EXPECT_EQ(heard, "A= C=3 B=2 D=4 ");
  EXPECT_TRUE(WasLogged("Params:  Param:C/3 Param:B/2"));
  EXPECT_TRUE(WasLogged("Params:  Param:D/4"));
  // The final chunks raise no end signal of their own; only the end message does.
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ConfigHandlers, ACompletedBlobDiscardsAnUnfinishedOne) {
  const Bytes blob = Gzip::Compress(AsBytes("1\0014\001D\0010"));
  ReceiveChunk(ByteView(blob).first(9), 1, false);
  ReceiveChunk(blob, 2, true);
  // Its first part was dropped when the blob with timestamp 2 was completed, so this rest cannot
  // be decoded. It leaves nothing behind either: the whole blob after it is read normally, which
  // makes two D=4 and not three.
  ReceiveChunk(ByteView(blob).subspan(9), 1, true);
  ReceiveChunk(blob, 1, true);

  ExpectError("Couldn't decode params");
  EXPECT_EQ(heard, "D=4 D=4 ");
}

TEST_F(ConfigHandlers, UserConfigsAndTheLanguageTravelOnTheWire) {
  const auto& ends = Record<EndUserConfigsSync>();
  const auto& loaded = Record<ClientLoadedSignal>();
  SUserConfig configs;
  configs.values = {{"AvatarData", "{}"}, {"Empty", ""}, {"Absent", std::nullopt}};
  server->Receive(configs);
  server->Receive(Msg::Bool(Protocol::S_LOADED, true));
  Messages->Send(UserConfigNotify{.Key = "USER_CFG_X", .Value = "1"});
  Messages->Send(Localization::Core::PlatformClient::Messages::LocalizationLanguageChangedNotify{.Language = "de",
                                                                                                 .Platform = "mobile"});

  // A user config with an empty or absent value is not published.
  EXPECT_EQ(heard, "AvatarData={} ");
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_TRUE(loaded.at(0).RestoreGame);
  // A cast to a reference throws if the sent message is of another type, so the order of sending
  // is checked as well.
  EXPECT_EQ(dynamic_cast<CSetUserValue&>(*server->Sent.at(0)).key, "USER_CFG_X");
  const auto& query = dynamic_cast<CQueryParams&>(*server->Sent.at(1));
  EXPECT_EQ(query.language, "de");
  EXPECT_EQ(query.format, 1);
}

}  // namespace
}  // namespace Testing
