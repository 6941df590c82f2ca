#pragma once

#include "game/lobby/ILobbyService.h"
#include "platform/container/Inject.h"
#include "platform/math/Curve.h"
#include "platform/tweens/Tween.h"
#include "tutorial/rounds/IFtueLobbyService.h"

namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}

namespace Plumtide::Services::FTUE {

class IFtueGameConfig;

/// The lobby of the tutorial's card selection. It shows the tutorial's mode with the server's card packs, and asks
/// the server nothing: every purchase and roll succeeds at once with what the second round's script deals, and
/// matchmaking is a fixed countdown after which the stage's script takes over.
class FtueLobbyService final : public Object,
                               public Lobby::ILobbyService,
                               public IFtueLobbyService,
                               public IInitializable,
                               public IDisposable {
 public:
  DESCRIBE_BASES(FtueLobbyService, ILobbyService)

  static constexpr std::string_view DefaultGameModeName = "Devade's Bingo";
  static constexpr float TimeToStartGame = 10;

  void Initialize() override;
  /// Stops the countdown, so that it does not start a round after its scene has gone.
  void Dispose() override;

  const ReactiveProperty<std::optional<Lobby::PrizesByPackId>>& PrizeData() const override { return _prizeData; }
  const ReactiveProperty<int>& PlayerCount() const override { return _playerCount; }
  const ReactiveProperty<std::shared_ptr<GameModes::Domain::GameModeEntity>>& CurrentGameMode() const override {
    return _currentGameMode;
  }
  const ReactiveProperty<std::shared_ptr<Lobby::Domain::PowerUps::PowerUpSetData>>& CurrentPowerUpSet() const override {
    return _currentPowerUpSet;
  }
  std::shared_ptr<Lobby::Domain::ReconnectLobbyData> ReconnectLobbyData() const override { return nullptr; }
  bool IsCardBought() const override { return false; }
  bool IsInitialized() const override { return _isInitialized; }

  /// Ignores the mode asked for.
  Task<std::shared_ptr<Lobby::Domain::ReconnectLobbyData>> EnterLobby(std::int64_t selectedGameModeId,
                                                                      CancellationToken token) override;
  void EnterMatchmaking() override;
  Task<Lobby::Domain::PowerUps::ReRollResult> ReRoll() override;
  void BuyCards(const Lobby::Domain::CardPackData& cardPack, int cardAmount,
                Lobby::PurchaseResponse onResponse) override;
  Lobby::PrizePtr GetPrizeData(int packId) const override;
  int GetGeneralMultiplierForCardType(Lobby::Domain::CardType cardType) const override;

  // The tutorial cannot leave its lobby, nor change what it offers: these throw.
  void LeaveMatchmaking() override;
  void LeaveLobby() override;
  Lobby::PrizePtr CreatePrizeData(int packId, std::int64_t prizeItemId, std::int64_t updateTime) override;
  void ChangeGameMode(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode) override;

  /// Runs StartFtueGame.
  void StartGame();

  /// What the countdown ends in; the stage's script sets it.
  Action StartFtueGame;
  /// How the counter of players rises during the countdown; the stage's script sets it. Without keys it eases out.
  Curve PlayerCountCurve;

 private:
  Task<> Enter(CancellationToken token);
  void CreatePrize();
  void AnimatePlayerCount();

  Inject<IFtueGameConfig> _gameConfig;
  Inject<GameModes::IGameModeService> _gameModeService;
  Inject<Scenes::Generic::Factories::IClubItemFactory> _clubItemFactory;

  ReactiveProperty<std::shared_ptr<GameModes::Domain::GameModeEntity>> _currentGameMode;
  ReactiveProperty<std::shared_ptr<Lobby::Domain::PowerUps::PowerUpSetData>> _currentPowerUpSet;
  ReactiveProperty<std::optional<Lobby::PrizesByPackId>> _prizeData;
  ReactiveProperty<int> _playerCount;
  std::optional<Lobby::Domain::CardPackData> _usedCardPackData;
  int _cardAmount = 0;
  bool _isInitialized = false;
  Tween _startGameTween;
  Tween _playerCountTween;
};

}  // namespace Plumtide::Services::FTUE
