/*
 * Declares the class that stands between the server's messages of a round and the screen. Each
 * private handler starting with On takes one kind of server news, while the public overrides take
 * the screen's requests. Both sides share one GameServiceModel, which the screen reads through
 * Model(), and a few flags that carry state from one message to the next. Work that may end later
 * is declared as a Task, and two scopes separate what belongs to the listening from what belongs
 * to a single round.
 */
#pragma once

#include <map>

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "game/round/IGameService.h"
#include "game/round/domain/GameServiceModel.h"
#include "game/round/domain/GamesPlayedData.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Game::Results {
class ResultService;
}

namespace Plumtide::Services::Game {

using Clubhouse::Catalog::Domain::CurrencyType;
using CV::Framework::Clearable::IClearable;
using Scenes::Game::Domain::Collectible;

// Only declared here, so code that calls through _winners must include the full class.
class BingoWinners;

/// Relays a round between the server and the screen. It decides nothing itself, and drops what names a card, a cell
/// or a power-up that the round does not have.
class GameService final : public Object,
                          public IGameService,
                          public IClearable,
                          public IInitializable,
                          public IDisposable {
 public:
  DESCRIBE_BASES(GameService, IGameService, IClearable)

  void Initialize() override;
  // Renews the listening scope and nothing else: the round's scope, the model and the flags stay
  // as they are.
  void Dispose() override { _listening.Renew(); }
  void Clear() override;

  bool IsInitialized() const override { return _isInitialized; }
  // Hands out a changeable model even from a const method, so a caller can reset it or write its
  // reactive properties.
  IGameServiceModel& Model() const override { return *_model; }
  void GetDataForCollectible(std::int64_t collectibleId, Callback<void(const Collectible&)> callback) override;
  void CellDaub(int cardIndex, int cellIndex) override;
  void CallBingo(int cardIndex) override;
  void PerformPowerUp() override;
  void LeaveGame() override;
  int GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                           bool isPrizePool) const override;

 private:
  // Takes the message by value, unlike the handlers below. A task can outlive the call that
  // delivered the message, and a reference could dangle after the first suspension.
  Task<> OnGameLoaded(PlatformClient::Messages::Sync::Game::GameLoadedSync round);
  void OnNewBall(const PlatformClient::Messages::Sync::Game::RollNewBallSync& sync);
  void OnOwnBingoCalled(const PlatformClient::Messages::Sync::Game::OwnBingoCalledSync& sync);
  void OnPowerUpPlaced(const PlatformClient::Messages::Sync::Game::PowerUpPlacedSync& sync);
  void OnPowerUpRefused(PlatformClient::Messages::Sync::Game::PowerUpPlacedStatus status);
  void OnPowerUpReward(const PlatformClient::Messages::Sync::Game::PowerUpRewardSync& sync);
  void OnGameOver(const PlatformClient::Messages::Sync::Game::GameOverSync& sync);
  void OnCellDaubed(const PlatformClient::Messages::Sync::Game::CellDaubedSync& sync);
  void OnComboMade(const PlatformClient::Messages::Sync::Game::ComboMadeSync& sync);
  void OnBingoRank(const PlatformClient::Messages::Sync::Game::BingoRankSync& sync);
  void OnPlayerCountChanged(const PlatformClient::Messages::Sync::Game::PlayerCountChangedSync& sync);
  void OnUnfinishedGame();

  void Reset();
  // The winner comes as a task that may still be running, so the round it belongs to can be over
  // when it completes.
  Task<> RecordWinner(Task<BingoRankData> winner);
  // The callback is held by value because loading may finish after the caller has returned.
  Task<> LoadCollectible(std::int64_t id, CurrencyType currency, Callback<void(const Collectible&)> callback);
  // The card is required but the cell is optional: a bingo answer or a combo brings energy for a
  // card without naming a cell.
  void SetEnergy(int energy, int cardIndex, std::optional<int> cellIndex);
  void RetryRefusedPowerUp();
  // These log what they do not find.
  bool HasCard(int cardIndex) const;

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _messageNotifySender;
  Inject<GameServiceModel> _model;
  Inject<BingoWinners> _winners;
  Inject<GameModes::IGameModeService> _gameModeService;
  Inject<Plumtide::Game::Results::ResultService> _resultService;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Domain::GamesPlayedData>> _gamesPlayedConfig;
  Inject<Inventory::IInventoryService> _inventoryService;
  Inject<Scenes::Generic::Factories::IGenericUiFactory> _genericUiFactory;
  // Members are destroyed in reverse order, so both scopes end before the injected services above
  // them. Keep them below those services.
  Scope _listening{this};
  /// Keeps a winner whose picture is awaited out of the next round.
  Scope _round{this};
  // Keyed by collectible id. Adding an entry to a std::map leaves references to the others valid.
  std::map<std::int64_t, Collectible> _collectibles;
  bool _isInitialized = false;
  /// The next reset belongs to a reconnect into a running round.
  bool _reconnected = false;
  bool _isGameEnding = false;
  bool _isTriggeringPowerUp = false;
  bool _hasHadPowerUpTriggerError = false;
};

}  // namespace Plumtide::Services::Game
