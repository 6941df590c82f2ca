#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/round/IGameService.h"
#include "game/round/domain/GameServiceModel.h"
#include "game/round/domain/PatternChecker.h"
#include "platform/container/Inject.h"
#include "platform/tweens/Tween.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/IFtueGameService.h"

namespace CV::Framework::Customization {
class IInventoryManager;
}
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Profile::Avatars {
class IPtdBotAvatarService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Services::FTUE {

using Clubhouse::Catalog::Domain::CurrencyType;
using Scenes::Game::Domain::Collectible;

class FtueResultService;
class IFtueService;

/// The round's own view of one card: what it needs to judge daubs and calls.
struct FtueSimulationCard {
  /// What a placed power-up does when its cell is daubed: card index, cell index.
  using PowerUpEffect = std::function<void(int, int)>;

  std::array<std::optional<std::int64_t>, Scenes::Game::CellsPerCard> CollectibleLayout;
  std::array<int, Scenes::Game::CellsPerCard> NumberLayout{};
  std::array<Scenes::Game::Domain::DaubState, Scenes::Game::CellsPerCard> DaubLayout{};
  std::array<PowerUpEffect, Scenes::Game::CellsPerCard> PowerupCallback;
  /// The placements that have counted already, as bingo or as combo.
  std::set<int> OccuredPatterns;
  bool IsLocked = false;
  Lobby::Domain::CardType CardType = Lobby::Domain::CardType::Basic;
};

/// Plays a tutorial round on the device, by its script: the cards and first balls are fixed, bots win when the script
/// says, and every daub and call is judged here at once by the round's game mode. Only the stage's reward is claimed
/// from the server, when the round is over.
class FtueGameService final : public Object,
                              public Game::IGameService,
                              public IFtueGameService,
                              public IInitializable,
                              public IDisposable {
 public:
  DESCRIBE_BASES(FtueGameService, IGameService)

  /// Does nothing the second time, when the results scene is given the round's service.
  void Initialize() override;
  /// Stops the balls and the bots, so that a round whose scene is gone touches nothing.
  void Dispose() override { StopTimers(); }

  bool IsInitialized() const override { return _isInitialized; }
  Game::IGameServiceModel& Model() const override { return *_model; }
  void GetDataForCollectible(std::int64_t collectibleId, Callback<void(const Collectible&)> callback) override;
  void CellDaub(int cardIndex, int cellIndex) override;
  void CallBingo(int cardIndex) override;
  void PerformPowerUp() override;
  void LeaveGame() override;
  int GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                           bool isPrizePool) const override;

  bool IsFirstGame() const override;
  /// Calls the first ball.
  void StartGame();
  /// Empties the shared round model.
  void Reset();

  /// After each successful daub, for each complete callable placement that no call has counted: card index, cells.
  Event<int, std::vector<int>> CanMakeBingo;
  /// The rank that the player's call won, the first when it won several.
  Event<int> PlayerMadeBingo;

  /// The timer of the next ball, replaced with every ball. The first round's script pauses and resumes it.
  Tween GameTween;

 private:
  using PatternMatches = std::vector<Scenes::Game::PatternMatch>;

  void InitializeGame();
  FtueSimulationCard MakeSimulationCard(const FtueCardData& card) const;
  /// Logs what it does not find.
  std::optional<std::int64_t> GetIdForCollectible(std::string_view assetName) const;
  Task<> LoadCollectible(std::int64_t id, CurrencyType currency, Callback<void(const Collectible&)> callback);

  void RollNewBall();
  void StartBotTimer(const FtueBotBingo& bot);
  void OnBotBingo(int timerId, const std::string& botName);
  void GameOver(PlatformClient::Handlers::Sync::Game::Domain::FinishReason finishReason);
  void StopTimers();
  void FillResults();

  // The rules of the round, in FtueRoundRules.cpp.
  void HandleDaub(int cardIndex, int cellIndex, bool forceDaub);
  void ChargeEnergy(int amount, int cardIndex, int cellIndex);
  void FindCombos(int cardIndex, int cellIndex, bool forceDaub);
  void CallBingos(int cardIndex, const PatternMatches& patterns);
  PatternMatches FindCallablePatterns(int cardIndex) const;
  PlatformClient::Messages::Sync::Game::Domain::GamePattern ToGamePattern(const Scenes::Game::PatternMatch& match,
                                                                          Lobby::Domain::CardType cardType) const;
  void PlacePowerUp(const Lobby::Domain::PowerUps::PowerUpData& powerUp, FtueSimulationCard::PowerUpEffect effect);
  std::optional<FtueCardCell> TryGetRandomFavoredFreeCell() const;
  std::optional<FtueCardCell> TryGetRandomFreeCell() const;
  void PerformDaubPowerup(int amount, const std::optional<std::vector<FtueCardCell>>& cells);
  std::vector<int> GetRandomUndaubedCells(const FtueSimulationCard& card, int amount) const;
  void PerformInstantBingo(const Lobby::Domain::PowerUps::PowerUpData& powerUp, int cardIndex, int cellIndex);
  void PerformDoubleRewardsBooster(const Lobby::Domain::PowerUps::PowerUpData& powerUp, int cardIndex, int cellIndex);
  void PerformCurrencyBooster(const Lobby::Domain::PowerUps::PowerUpData& powerUp, int cardIndex, int cellIndex);
  void PerformFreeReward(const Lobby::Domain::PowerUps::PowerUpData& powerUp, int cardIndex, int cellIndex);
  bool HasScriptedPowerUpsLeft() const;
  int Multiplier() const { return *_model->CurrentMultiplier; }
  const PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData& Rules() const { return *_gameMode->Data; }
  // These log what the round does not have.
  bool HasCard(int cardIndex) const;
  bool HasCell(int cardIndex, int cellIndex) const;

  Inject<IFtueGameConfig> _gameConfig;
  Inject<Game::GameServiceModel> _model;
  Inject<FtueResultService> _resultService;
  Inject<IFtueService> _ftueService;
  Inject<Inventory::IInventoryService> _inventoryService;
  Inject<CV::Framework::Customization::IInventoryManager> _inventoryManager;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<Scenes::Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Profile::Avatars::IPtdBotAvatarService> _botAvatarService;
  Inject<Profile::IPTDProfileModel> _profileModel;

  std::shared_ptr<GameModes::Domain::GameModeEntity> _gameMode;
  std::vector<FtueSimulationCard> _simulationCards;
  /// The numbers not called yet, ascending.
  std::vector<int> _availableBalls;
  int _currentBallIndex = 0;
  int _currentPowerUpIndex = 0;
  /// For each card, the first rank of its latest won call; 0 while it has won none.
  std::vector<int> _cardRanks;
  OrderedMap<CurrencyType, std::int64_t> _currencyRewards;
  /// By collectible id.
  OrderedMap<std::int64_t, std::int64_t> _collectibleRewards;
  std::map<std::int64_t, Collectible> _collectibles;
  std::shared_ptr<ReactiveProperty<Sprite>> _avatarProperty = std::make_shared<ReactiveProperty<Sprite>>();
  /// By an id of their own, as each one drops itself when it fires.
  std::map<int, Tween> _botReactionTweens;
  int _nextBotTimerId = 0;
  bool _isInitialized = false;
  bool _isGameOver = false;
};

}  // namespace Plumtide::Services::FTUE
