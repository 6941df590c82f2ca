#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/lobby/domain/PrizeData.h"
#include "game/lobby/domain/ReconnectLobbyData.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "game/modes/domain/GameModeEntity.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Lobby {

using Domain::CardPackData;
using Domain::CardType;
using Domain::PowerUps::PowerUpSetData;
using Domain::PowerUps::ReRollResult;

using PrizePtr = std::shared_ptr<Scenes::Lobby::Domain::PrizeData>;
using PrizesByPackId = OrderedMap<int, PrizePtr>;
using PurchaseResponse = Callback<void(PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus status,
                                       const std::vector<CardType>& cardTypes)>;

/// The road into a round: the mode, the cards, the power-ups and matchmaking. The tutorial has a scripted one.
class ILobbyService {
 public:
  /// For an EnterLobby that asks for no particular mode.
  static constexpr std::int64_t AnyGameMode = -1;

  virtual ~ILobbyService() = default;

  /// What first place wins in the present mode. Nothing until the visit's prizes are known.
  virtual const ReactiveProperty<std::optional<PrizesByPackId>>& PrizeData() const = 0;
  virtual const ReactiveProperty<int>& PlayerCount() const = 0;
  virtual const ReactiveProperty<std::shared_ptr<GameModes::Domain::GameModeEntity>>& CurrentGameMode() const = 0;
  /// Null until the power-ups are rolled or restored.
  virtual const ReactiveProperty<std::shared_ptr<PowerUpSetData>>& CurrentPowerUpSet() const = 0;
  /// Null unless the lobby was entered with cards already bought.
  virtual std::shared_ptr<Lobby::Domain::ReconnectLobbyData> ReconnectLobbyData() const = 0;
  virtual bool IsCardBought() const = 0;
  /// False while an EnterLobby is under way.
  virtual bool IsInitialized() const = 0;

  /// Gives ReconnectLobbyData(). The token ends only the wait: a late answer still enters the lobby.
  virtual Task<std::shared_ptr<Lobby::Domain::ReconnectLobbyData>> EnterLobby(std::int64_t selectedGameModeId,
                                                                              CancellationToken token) = 0;
  virtual void EnterMatchmaking() = 0;
  virtual void LeaveMatchmaking() = 0;
  /// Fails if the server does not answer in time.
  virtual Task<ReRollResult> ReRoll() = 0;
  /// Responds with ServerError if the server does not answer in time, and once more if it does after all.
  virtual void BuyCards(const CardPackData& cardPack, int cardAmount, PurchaseResponse onResponse) = 0;
  virtual void LeaveLobby() = 0;

  /// Null unless the id is that of a shop bundle. The time is in milliseconds.
  virtual PrizePtr CreatePrizeData(int packId, std::int64_t prizeItemId, std::int64_t updateTime) = 0;
  /// Null if that pack has none.
  virtual PrizePtr GetPrizeData(int packId) const = 0;
  virtual void ChangeGameMode(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode) = 0;
  /// In the pack that was bought; -1, after an error line, if there is none.
  virtual int GetGeneralMultiplierForCardType(CardType cardType) const = 0;

  /// The seconds until the round starts.
  Event<float> GameAboutToStart;
  Event<> MatchmakingLeft;
  /// The server would not put the player into a round, as no cards were bought.
  Event<> MatchmakingRefused;
  /// The server has brought the cards already bought when the game entered its lobby again, as after a lost
  /// connection: `ReconnectLobbyData` holds them.
  Event<> CardsRestored;
};

}  // namespace Plumtide::Services::Lobby
