/*
 * Extends the player fixture with user configs and a fake game mode service. AddMode builds the
 * data of a mode, wraps it in an entity and appends it to the service's Modes, where the lookups
 * by name and id find it. The data is returned for further changes by the test.
 */
#pragma once

#include "framework/config/user/UserConfigDelivery.h"
#include "game/modes/IGameModeService.h"
#include "protocol/game/PrizePoolConfig.h"
#include "support/PlayerFixture.h"

namespace Testing {

/// The modes that a test has put in.
struct FakeGameModes final : Plumtide::Services::GameModes::IGameModeService {
  DESCRIBE_BASES(FakeGameModes, IGameModeService)
  using Mode = std::shared_ptr<Plumtide::Services::GameModes::Domain::GameModeEntity>;

  const std::vector<Mode>& GameModes() const override { return Modes; }
  const std::optional<std::vector<Nio::PrizePoolConfig>>& PrizePoolConfigs() const override { return PrizePools; }
  // The mode added first, or null while there are none.
  Mode GetFirstGameMode() const override { return Modes.empty() ? nullptr : Modes.front(); }

  // Names are compared exactly, and the first match wins. Modes added without a name all have the
  // empty one, so look those up by id.
  Mode GetGameMode(std::string_view name) const override {
    const auto found = std::ranges::find_if(Modes, [&](const Mode& mode) { return mode->Data->Name == name; });
    return found != Modes.end() ? *found : nullptr;
  }

  Mode GetGameMode(std::int64_t id) const override {
    const auto found = std::ranges::find_if(Modes, [&](const Mode& mode) { return mode->Data->Id == id; });
    return found != Modes.end() ? *found : nullptr;
  }

  std::vector<Mode> Modes;
  // Has no value until a test sets it, which differs from an empty list of configs.
  std::optional<std::vector<Nio::PrizePoolConfig>> PrizePools;
};

/// A player with user configs, and game modes that the test makes up.
struct GameFixture : PlayerFixture {
  GameFixture() {
    Services->Bind<FakeGameModes>();
    Services->Bind<CV::Framework::UserConfig::Core::Models::UserConfigModel>();
    Services->Bind<CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter>();
  }

  /// It has 5 bingos, power-ups that cost 3 of at most 5 energy, and the packs 1 and 2. Their gold cards multiply
  /// coins by 10 and 20.
  Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData& AddMode(std::int64_t id,
                                                                                 std::string name = "") {
    using namespace Plumtide::Services;
    const auto mode = std::make_shared<Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData>();
    mode->Id = id;
    mode->Name = std::move(name);
    mode->MaxBingos = 5;
    mode->PowerUpConfig = {.PowerUpEnergyLimit = 5, .PowerUpEnergyCost = 3};
    for (const int pack : {1, 2}) {
      // Only the coin multiplier depends on the pack: pack 2 gets 10 * 2 = 20, while supplies,
      // consumables and prize pool stay at 2, 3 and 4 in both.
      const Lobby::Domain::CardConfig gold{
          .MultiplierCoins = 10 * pack, .MultiplierSupplies = 2, .MultiplierConsumables = 3, .MultiplierPrizePool = 4};
      mode->CardPackData.push_back({.Id = pack, .CardConfigs = {{Lobby::Domain::CardType::Gold, gold}}});
    }
    // The entity is made from the same shared data that is returned by reference. Ids are not
    // checked for duplicates: with two equal ones, GetGameMode finds the mode added earlier.
    Get<FakeGameModes>().Modes.push_back(std::make_shared<GameModes::Domain::GameModeEntity>(mode));
    return *mode;
  }
};

}  // namespace Testing
