// Plays the game server to the missions: the input is a run of mission messages, each a byte that chooses its kind,
// two bytes of length and its body, which go through the handlers, the conversion into groups and the service that
// keeps them, as they arrive from the wire. Whatever the server says, the missions must neither crash nor throw, and
// what the player then does with a mission (claim, give up) must hold too.
//
// With PLUMTIDE_FUZZ_SEEDS set to a folder, the fuzzer first writes there a few runs as the server sends them.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "missions/daily/DailyMissions.h"
#include "missions/service/MissionHandlers.h"
#include "missions/service/MissionService.h"
#include "net/codec/DecodingException.h"
#include "net/codec/Frames.h"
#include "net/codec/NetBinaryWriter.h"
#include "platform/core/EngineLog.h"
#include "profile/player/PTDProfileModel.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "support/Buses.h"
#include "support/FakeInventory.h"
#include "support/FakeNetClient.h"

using CV::Framework::Core::Timers::TimerPool;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;

namespace {

using namespace Testing;
namespace Core = CV::Framework::Missions::Core;

constexpr std::array Kinds{Nio::Protocol::S_MISSIONS,
                           Nio::Protocol::S_MISSION_INFO,
                           Nio::Protocol::S_MISSION_UPDATE,
                           Nio::Protocol::S_MISSION_REWARD_GAINED,
                           Nio::Protocol::S_MISSION_CLAIM_REWARD,
                           Nio::Protocol::S_MISSION_GIVE_UP};

/// The frame of one message: its id, the length of its body, and the body.
Bytes FrameOf(std::int16_t id, ByteView body) {
  Bytes frame;
  Nio::NetBinaryWriter writer(frame);
  writer.Write<std::int16_t>(id);
  writer.Write<std::int32_t>(static_cast<std::int32_t>(body.size()));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

struct Player : Buses {
  Player() {
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    Services->BindInstance(Server);
    Services->Bind<FakeInventory>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<CV::Framework::Shop::ShopConfig>();
    Services->Bind<CV::Framework::Shop::ShopModel>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::ShopModelConverter>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::EntityFactory>();
    Services->Bind<TimerPool>();
    Plumtide::Services::Missions::BindMissionService(*Services);
    Core::BindMissionHandlers(*Services);
    Services->Start();
    static_cast<IMessageSyncSender&>(*Messages).Send(Core::LoginOkSync());
  }

  void Receive(ByteView input) {
    while (input.size() >= 3) {
      const std::int16_t id = Kinds.at(input[0] % Kinds.size());
      const std::size_t length = std::min<std::size_t>(input[1] | (input[2] << 8), input.size() - 3);
      const Bytes frame = FrameOf(id, input.subspan(3, length));
      input = input.subspan(3 + length);
      Nio::MsgPtr message;
      try {
        message = Nio::DecodeFrame(frame, *Factory);
      } catch (const Nio::DecodingException&) {
        continue;
      }
      if (message) Server->Receive(*message);
    }
  }

  /// What the player can do with each mission that is held.
  void Play() {
    auto& model = *Services->Resolve<Core::IDailyMissionServiceModel>();
    auto& missions = *Services->Resolve<Core::IDailyMissionService>();
    std::vector<Core::MissionPtr> held;
    for (const auto& group : model.MissionGroupDataList()) {
      for (const auto& mission : group->MissionDataList()) held.push_back(mission);
    }
    for (const auto& mission : held) {
      missions.CollectReward(mission);
      missions.DeleteMission(mission);
    }
  }

  std::shared_ptr<Nio::IMsgFactory> Factory = std::make_shared<Nio::PlumtidePlayerMsgFactory>();
  std::shared_ptr<FakeNetClient> Server = std::make_shared<FakeNetClient>(Factory);
};

/// The body of a frame, without its head.
Bytes BodyOf(Nio::Msg&& message) {
  Bytes frame = Nio::EncodeFrame(message);
  frame.erase(frame.begin(), frame.begin() + 6);
  return frame;
}

void Append(Bytes& run, std::int16_t id, Nio::Msg&& message) {
  const Bytes body = BodyOf(std::move(message));
  const auto kind = static_cast<std::uint8_t>(std::ranges::find(Kinds, id) - Kinds.begin());
  run.insert(run.end(), {kind, static_cast<std::uint8_t>(body.size()), static_cast<std::uint8_t>(body.size() >> 8)});
  run.insert(run.end(), body.begin(), body.end());
}

/// A daily list of one mission with a grant, an update of its progress, and a reward that it gains.
void WriteSeeds(const std::filesystem::path& folder) {
  const auto now = static_cast<std::int32_t>(CV::Framework::Core::Timers::Epoch::Current());
  Nio::SMissions list;
  list.gameId = 45;
  list.groups = {{Nio::MissionGroup{.id = 1, .gameId = 45, .type = 1, .minActiveMissions = 3, .maxActiveMissions = 3}}};
  list.groupPhaseData = {{{.id = 10, .groupId = 1, .startDate = now - 3600, .endDate = now + 3600}}};
  list.rewards = {{Nio::MissionReward{.id = 7, .type = Nio::MissionReward::Type::coins},
                   Nio::MissionReward{.id = 8, .type = Nio::MissionReward::Type::gameShopProduct}}};
  Nio::Mission main{.id = 501, .name = 7, .canBeSkipped = true, .rewardId = 7, .rewardValue = 250, .sourceType = 2};
  main.submissions = std::vector<std::int64_t>{901};
  Nio::Mission sub{.id = 901, .icon = 3, .targetValue = 10, .sourceType = 2};
  sub.sourceKeys = {{45506}};
  list.missions = {{main, sub}};
  list.missionData = {{{.missionId = 501, .mainMissionLogId = 1, .groupLogId = 101},
                       {.missionId = 901, .mainMissionLogId = 1, .groupLogId = 101, .value = 4}}};
  list.groupData = {{{.id = 101, .groupPhaseLogId = 10, .missionId = 501}}};
  list.rewardData = {{Nio::MissionRewardData{.id = 40, .mainMissionLogId = 1, .expirationDate = now + 600}}};

  Nio::SMissionInfo info;
  info.group = (*list.groups)[0];
  info.groupPhaseData = (*list.groupPhaseData)[0];
  info.groupData = (*list.groupData)[0];
  info.missions = list.missions;
  info.rewards = list.rewards;
  info.missionData = list.missionData;

  Nio::SMissionUpdate update;
  update.updates = {{{.missionId = 901, .mainMissionLogId = 1, .action = 2, .value = 10, .valueChange = 6}}};
  Nio::SMissionRewardGained gained;
  gained.reward = Nio::MissionRewardData{.id = 41, .mainMissionLogId = 1, .rewardId = 7, .rewardValue = 250};

  Bytes first;
  Append(first, Nio::Protocol::S_MISSIONS, Nio::SMissions(list));
  Append(first, Nio::Protocol::S_MISSION_UPDATE, std::move(update));
  Append(first, Nio::Protocol::S_MISSION_REWARD_GAINED, std::move(gained));
  Bytes second;
  Append(second, Nio::Protocol::S_MISSION_INFO, std::move(info));
  Append(second, Nio::Protocol::S_MISSIONS, std::move(list));
  std::filesystem::create_directories(folder);
  for (const auto& [name, run] : {std::pair{"list", first}, std::pair{"info", second}}) {
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(run.data()), run.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
  if (const char* seeds = std::getenv("PLUMTIDE_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    Player player;
    player.Receive({data, size});
    player.Play();
  }
  // What the container made, the frame loop frees at the end of its frame.
  FreeReleasedObjects();
  return 0;
}
