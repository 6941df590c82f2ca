/*
 * Keeps the list of game modes in step with incoming sync messages and gives each mode its client
 * look. The looks are loaded once in Initialize; a sync then assigns a look to each of its modes,
 * updates known entities, adds new ones and removes those that are gone. Lookups return null when
 * nothing matches.
 */
#include "game/modes/GameModeService.h"

#include <algorithm>

#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/core/EngineLog.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Strings.h"

using CV::Framework::Core::Extensions::FirstOrNull;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;

namespace Plumtide::Services::GameModes {

void GameModeService::Initialize() {
  for (const std::string& address : ListConfigAssets("Plumtide/GameModes")) {
    _gameModeClientConfigs.push_back(LoadConfigAsset<GameModeClientConfig>(address));
  }
  // Subscribed after the looks are loaded, since OnGameModes searches them.
  _messageSubscriber->Subscribe(_listening, this, &GameModeService::OnGameModes);
}

std::shared_ptr<GameModeEntity> GameModeService::GetGameMode(std::string_view gameModeName) const {
  return FirstOrNull(_gameModes, [&](const auto& mode) { return mode->Data->Name == gameModeName; });
}

std::shared_ptr<GameModeEntity> GameModeService::GetGameMode(std::int64_t id) const {
  return FirstOrNull(_gameModes, [&](const auto& mode) { return mode->Data->Id == id; });
}

std::shared_ptr<GameModeEntity> GameModeService::GetFirstGameMode() const {
  return _gameModes.empty() ? nullptr : _gameModes.front();
}

void GameModeService::OnGameModes(const GameModesSync& sync) {
  _prizePools = sync.PrizePoolConfigs;
  for (const auto& mode : sync.GameModes) {
    if (!mode->Prizes) {
      CVLog::LogError(PTDLogType::Game, "Prizes are null for game mode name: {0} and ID: {1}", mode->Name, mode->Id);
    }
    AssignLook(*mode);
    if (const auto known = GetGameMode(mode->Id)) {
      // The entity stays the same object and only its data changes, so holders of it see the new
      // values.
      known->Data = mode;
    } else {
      _gameModes.push_back(std::make_shared<GameModeEntity>(mode));
    }
  }
  // Entities in the sync have just received its data objects, so those whose Data is not among
  // them are gone from it. With 1 and 2 known and a sync of 2 and 3, 1 is removed.
  std::erase_if(_gameModes, [&](const auto& entity) { return std::ranges::count(sync.GameModes, entity->Data) == 0; });
}

void GameModeService::AssignLook(GameModeData& mode) const {
  // The first look in load order whose identifier is part of the name wins. An identifier "Duo"
  // fits both "Duo" and "DuoNight", but only the exact match below marks a lobby mode.
  mode.ClientConfig =
      FirstOrNull(_gameModeClientConfigs, [&](const auto& look) { return Contains(mode.Name, look->Identifier); });
  if (mode.ClientConfig) {
    if (mode.ClientConfig->Identifier == mode.Name) mode.IsLobbyMode = true;
    return;
  }
  EngineLog::Error(fmt::format(
      "Couldn't find client config for game mode with name: {0} and ID: {1}\nUsing the default config named: {2}",
      mode.Name, mode.Id, DefaultClientConfigIdentifier));
  // Still null if no config with the default identifier was loaded.
  mode.ClientConfig = FirstOrNull(_gameModeClientConfigs,
                                  [](const auto& look) { return look->Identifier == DefaultClientConfigIdentifier; });
}

}  // namespace Plumtide::Services::GameModes
