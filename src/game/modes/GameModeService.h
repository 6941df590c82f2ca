#pragma once

#include "framework/core/messages/MessageBus.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/modes/IGameModeService.h"
#include "game/modes/messages/GameModesSync.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::GameModes {

/// Joins the modes that the server sends with the looks that ship with the game. A mode keeps its entity for as long as
/// the server offers it.
class GameModeService final : public Object, public IGameModeService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(GameModeService, IGameModeService)
  /// The look of a mode that has none of its own.
  static constexpr std::string_view DefaultClientConfigIdentifier = "Devade's Bingo";

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  const GameModeEntities& GameModes() const override { return _gameModes; }
  const std::optional<std::vector<Nio::PrizePoolConfig>>& PrizePoolConfigs() const override { return _prizePools; }
  std::shared_ptr<GameModeEntity> GetGameMode(std::string_view gameModeName) const override;
  std::shared_ptr<GameModeEntity> GetGameMode(std::int64_t id) const override;
  std::shared_ptr<GameModeEntity> GetFirstGameMode() const override;

 private:
  void OnGameModes(const PlatformClient::Messages::Sync::Lobby::GameModesSync& sync);
  void AssignLook(PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData& mode) const;

  Inject<IMessageSubscriber> _messageSubscriber;
  Scope _listening{this};
  std::vector<std::shared_ptr<const GameModeClientConfig>> _gameModeClientConfigs;
  GameModeEntities _gameModes;
  std::optional<std::vector<Nio::PrizePoolConfig>> _prizePools;
};

}  // namespace Plumtide::Services::GameModes
