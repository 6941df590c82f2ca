/*
 * Declares the lobby service behind ILobbyService: commands that send to the server, read-only
 * views of the visit's state, and private handlers that change that state. Observers hold
 * references to the reactive properties, while the plain getters return the value of the moment
 * and notify nobody. Initialize must run before pushed syncs can have an effect. Enter then fills
 * the state, and Reset clears most of it between visits. Two scopes split the subscriptions by
 * lifetime, one for the service and one for a single purchase.
 */
#pragma once

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/messages/MessageBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/domain/SelectedCardsData.h"
#include "platform/container/Inject.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}
namespace Plumtide::Services::AppStates {
class IAppStateService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}  // namespace Plumtide::Services::Friends
namespace Plumtide::Services::Friends::FriendInvite {
class IFriendInviteManager;
}  // namespace Plumtide::Services::Friends::FriendInvite
namespace Plumtide::Services::GameModes {
class IGameModeService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::PlatformClient::Messages::Sync::Game {
struct PlayerCountChangedSync;
}

namespace Plumtide::Services::Lobby {

/// The lobby as the server runs it. A visit's state stays until the server answers the next EnterLobby.
class LobbyService final : public Object, public ILobbyService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(LobbyService, ILobbyService)

  static constexpr std::string_view DefaultGameModeName = "Devade's Bingo";

  void Initialize() override;
  // Each subscription made in Initialize belongs to this scope, so renewing it silences the pushed
  // syncs and the connection watch together.
  void Dispose() override { _listening.Renew(); }

  // No value means that no prize list is known. A map without a given pack means that the list had
  // no usable prize for it.
  const ReactiveProperty<std::optional<PrizesByPackId>>& PrizeData() const override { return _prizeData; }
  const ReactiveProperty<int>& PlayerCount() const override { return _playerCount; }
  const ReactiveProperty<std::shared_ptr<GameModes::Domain::GameModeEntity>>& CurrentGameMode() const override {
    return _currentGameMode;
  }
  // Null from the start of a visit until power-ups are restored or rolled.
  const ReactiveProperty<std::shared_ptr<PowerUpSetData>>& CurrentPowerUpSet() const override {
    return _currentPowerUpSet;
  }
  std::shared_ptr<Lobby::Domain::ReconnectLobbyData> ReconnectLobbyData() const override { return _reconnectLobbyData; }
  // Turns true only through a successful purchase in this visit. Restored cards leave it false, so
  // check ReconnectLobbyData for those.
  bool IsCardBought() const override { return _isCardBought; }
  // Goes back to false as soon as a new enter begins, even though the old visit's values can still
  // be read then.
  bool IsInitialized() const override { return _isInitialized; }

  Task<std::shared_ptr<Lobby::Domain::ReconnectLobbyData>> EnterLobby(std::int64_t selectedGameModeId,
                                                                      CancellationToken token) override;
  void EnterMatchmaking() override;
  void LeaveMatchmaking() override;
  Task<ReRollResult> ReRoll() override;
  void BuyCards(const CardPackData& cardPack, int cardAmount, PurchaseResponse onResponse) override;
  void LeaveLobby() override;
  // Builds a prize without storing it, so PrizeData and GetPrizeData do not change.
  PrizePtr CreatePrizeData(int packId, std::int64_t prizeItemId, std::int64_t updateTime) override;
  PrizePtr GetPrizeData(int packId) const override;
  // Replaces the mode and its prizes only. The power-up set and the chosen pack stay as they were.
  void ChangeGameMode(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode) override;
  int GetGeneralMultiplierForCardType(CardType cardType) const override;

 private:
  using GameModePtr = std::shared_ptr<GameModes::Domain::GameModeEntity>;

  void OnGameAboutToStart(const PlatformClient::Messages::Sync::Lobby::GameAboutToStartSync& sync);
  void OnMatchmakingRefused();
  void OnPrizePoolUpdate(const PlatformClient::Messages::Sync::Lobby::PrizePoolUpdateSync& sync);
  void OnPlayerGameUpdate(const PlatformClient::Messages::Sync::Lobby::UpdatePlayerGameSync& sync);
  void OnPlayerCountChanged(const PlatformClient::Messages::Sync::Game::PlayerCountChangedSync& sync);
  void OnCardsBought(const PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync& sync,
                     const PurchaseResponse& onResponse);

  /// What an enter waits for of the server.
  enum class EnterWait { Answer, GameModes, Nothing };

  /// False if there is no mode to show.
  Task<bool> Enter(std::int64_t selectedGameModeId);
  /// Names what the server left unsaid when an enter ran out of time.
  void LogWhatDidNotCome() const;
  void Reset();
  // Used when the player holds no cards; with held cards Enter goes to GameModeOrDefault directly.
  GameModePtr ChooseGameMode(std::int64_t selectedGameModeId) const;
  GameModePtr GameModeOrDefault(std::int64_t id) const;
  // Needs a current mode and card types in the visit, both of which Enter checks before the call.
  void RestoreVisit(const PlatformClient::Messages::Sync::Lobby::EnterToLobbySync& visit);
  // The flag tells observers whether the set came back with held cards or was just rolled.
  void SetPowerUps(const std::vector<int>& ids, bool areOld);
  void UpdatePrizeItems(const std::optional<std::vector<std::int64_t>>& itemIds, std::int64_t updateTime);
  void ShowPrizesOfCurrentMode();
  std::int64_t InviterId() const;

  Inject<Scenes::Generic::Factories::IClubItemFactory> _clubItemFactory;
  Inject<Friends::FriendInvite::IFriendInviteManager> _inviteManager;
  Inject<Friends::IFriendServiceModel> _friendModel;
  Inject<GameModes::IGameModeService> _gameModeService;
  Inject<Inventory::IInventoryService> _inventory;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IUserModel> _userModel;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Scenes::Lobby::Domain::SelectedCardsData>>
      _selectedCards;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<AppStates::IAppStateService> _appStateService;
  Scope _listening{this};
  /// Until the server answers the latest purchase, or another purchase or visit begins.
  Scope _purchase{this};

  // Survives Reset, so between the server's answer and the new choice it still holds the mode of
  // the last visit.
  ReactiveProperty<GameModePtr> _currentGameMode;
  ReactiveProperty<std::shared_ptr<PowerUpSetData>> _currentPowerUpSet;
  ReactiveProperty<std::optional<PrizesByPackId>> _prizeData;
  ReactiveProperty<int> _playerCount;
  std::shared_ptr<Lobby::Domain::ReconnectLobbyData> _reconnectLobbyData;
  /// The game that the server has put the player in during this visit.
  std::optional<int> _gameId;
  // Set by BuyCards, or by RestoreVisit to the mode's first pack; 0 when neither has chosen one.
  int _usedCardPackDataId = 0;
  // 0 means that no cards are chosen, and the multiplier lookup then gives up early.
  int _cardAmount = 0;
  bool _isCardBought = false;
  bool _isInitialized = false;
  // Read only when an enter is cancelled; Nothing means that both replies have come, so there is
  // nothing to report.
  EnterWait _enterWait = EnterWait::Nothing;
};

}  // namespace Plumtide::Services::Lobby
