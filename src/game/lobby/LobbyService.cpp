/*
 * Runs a player's lobby visit by sending notifies to the server and turning its syncs into state
 * and signals for others to observe. EnterLobby runs Enter, which awaits the server's answer and
 * the mode list, clears the last visit, picks a mode and rebuilds any held cards; losing the
 * connection in the lobby takes the same path. ShowPrizesOfCurrentMode, SetPowerUps and
 * RestoreVisit take the current mode as given, so it must be set before they run. A purchase keeps
 * its subscription and its time limit in one scope, and renewing that scope ends both.
 */
#include "game/lobby/LobbyService.h"

#include "app/connection/IConnectionMonitorService.h"
#include "app/states/IAppStateService.h"
#include "clubhouse/delivery/domain/Safe.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "framework/core/shared/IUserModel.h"
#include "game/lobby/messages/LobbyNotifies.h"
#include "game/modes/IGameModeService.h"
#include "game/modes/messages/GameModesSync.h"
#include "game/round/messages/RoundSyncs.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Waits.h"
#include "shop/catalog/IShopModel.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IClubItemFactory.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::FirstOfType;
using Plumtide::PlatformClient::Messages::Notify::Lobby::CardPackBoughtNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterMatchmakingNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterToLobbyNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::LeaveLobbyNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::LeaveMatchmakingNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::RerollPowerUpsNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::PlayerCountChangedSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::EnterToLobbySync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameAboutToStartSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::MatchmakingRefusedSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::PrizePoolUpdateSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::RerollPowerUpsSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::UpdatePlayerGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;
using Plumtide::Services::Lobby::Domain::ReconnectLobbyData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpType;

namespace Plumtide::Services::Lobby {
namespace {

constexpr Seconds PurchaseTimeLimit = 2s;
constexpr Seconds ReRollTimeLimit = 3s;
constexpr std::int64_t MillisecondsPerSecond = 1000;

}  // namespace

void LobbyService::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &LobbyService::OnGameAboutToStart);
  _messageSubscriber->Subscribe(_listening, this, &LobbyService::OnPrizePoolUpdate);
  _messageSubscriber->Subscribe(_listening, this, &LobbyService::OnPlayerGameUpdate);
  _messageSubscriber->Subscribe(_listening, this, &LobbyService::OnPlayerCountChanged);
  // This handler takes no parameter, so the message type cannot be deduced from it and has to be
  // named.
  _messageSubscriber->Subscribe<MatchmakingRefusedSync>(_listening, this, &LobbyService::OnMatchmakingRefused);
  _connectionMonitor->IsLostConnection().Subscribe(_listening, [this](bool isLost) {
    // Losses in other app states are ignored. In the lobby the whole enter runs again, without the
    // token that limits EnterLobby.
    if (isLost && *_appStateService->CurrentState() == AppStates::Domain::AppState::Lobby) Enter(AnyGameMode);
  });
}

// The result is null when the server held no cards, because only RestoreVisit creates the data.
// The same object stays available through ReconnectLobbyData until the next Reset.
Task<std::shared_ptr<ReconnectLobbyData>> LobbyService::EnterLobby(std::int64_t selectedGameModeId,
                                                                   CancellationToken token) {
  bool entered = false;
  try {
    entered = co_await WithCancellation(Enter(selectedGameModeId), token);
  } catch (const OperationCanceledException&) {
    // _enterWait still holds the step at which Enter stopped, which is what the log reports.
    LogWhatDidNotCome();
    throw;
  }
  // Without a mode there is no lobby (the enter has said so), and the caller is left to its time limit.
  if (!entered) co_await WaitUntil([] { return false; }, token);
  co_return _reconnectLobbyData;
}

void LobbyService::EnterMatchmaking() { _notifySender->Send(EnterMatchmakingNotify()); }

void LobbyService::LeaveMatchmaking() {
  _notifySender->Send(LeaveMatchmakingNotify());
  MatchmakingLeft.Raise();
}

// Only a success replaces the power-up set; any other status leaves it alone and goes back to the
// caller. A timeout or another failure arrives as an exception, which is logged and passed on.
Task<ReRollResult> LobbyService::ReRoll() {
  try {
    Messages::Async::AsyncMessageNotifySender<RerollPowerUpsNotify, RerollPowerUpsSync> sender(*_notifySender,
                                                                                               *_messageSubscriber);
    const RerollPowerUpsSync reply = co_await TimeoutAfter(sender.Send({}), ReRollTimeLimit);
    if (reply.Status == RerollPowerUpsStatus::Success) SetPowerUps(Nio::OrEmpty(reply.PowerUpIds), false);
    co_return ReRollResult{reply.Status};
  } catch (const std::exception& error) {
    CVLog::LogError(PTDLogType::Lobby, "Cannot reroll powerups. Exception: {0}", error.what());
    throw;
  }
}

void LobbyService::BuyCards(const CardPackData& cardPack, int cardAmount, PurchaseResponse onResponse) {
  // GetGeneralMultiplierForCardType looks up the pack by these two values, which are set before
  // the server answers.
  _usedCardPackDataId = cardPack.Id;
  _cardAmount = cardAmount;
  // Ends the subscription and the time limit of an earlier purchase, so its callback can no longer
  // be reached through them.
  _purchase.Renew();
  _messageSubscriber->Subscribe(
      _purchase, [this, onResponse](const CardPackBoughtSync& sync) { OnCardsBought(sync, onResponse); });
  // The limit reports an error but does not renew _purchase. An answer that comes later is still
  // recorded by OnCardsBought, and onResponse then runs a second time.
  After(PurchaseTimeLimit, {_purchase, [onResponse] { onResponse(CardPackBoughtStatus::ServerError, {}); }},
        TimeKind::Unscaled);
  _notifySender->Send(CardPackBoughtNotify{
      .GameModeId = (*_currentGameMode)->Data->Id, .CardPackId = cardPack.Id, .CardAmount = cardAmount});
}

void LobbyService::LeaveLobby() {
  std::int64_t partyOwner = InviterId();
  // An invited player reports the inviter, and a player who has only invited others reports their
  // own id. For example, user 7 invited by user 5 sends 5, user 7 with invited friends and no
  // inviter sends 7, and user 7 alone sends 0.
  if (partyOwner == 0 && !_inviteManager->InvitedFriends().IsEmpty()) partyOwner = *_userModel->UserId();
  _notifySender->Send(LeaveLobbyNotify{.Inviter = partyOwner});
}

// Goes from the prize id to a shop bundle, to its first game item, to the club item in the
// inventory. An id below 1 or an unknown bundle gives null; a bundle whose item cannot be resolved
// still gives a prize, with Inventory::Safe() in its place.
PrizePtr LobbyService::CreatePrizeData(int packId, std::int64_t prizeItemId, std::int64_t updateTime) {
  using namespace CV::Framework::Shop;
  const auto bundle = prizeItemId >= 1 ? _shopModel->TryGetEntity<Bundle>(prizeItemId) : nullptr;
  if (!bundle) return nullptr;
  const auto gameItem = FirstOfType(bundle->Items(), MerchandiseType::GameItem);
  const auto clubItem = gameItem ? _inventory->GetItemById(gameItem->ExternalItemId) : nullptr;
  const auto loadSprite = [this](const Scenes::Lobby::Domain::PrizeData::ClubItem& item,
                                 Callback<void(Sprite)> loaded) {
    _clubItemFactory->GetSprite(item, std::move(loaded));
  };
  // The update time comes in milliseconds and is cut to whole seconds, so 90500 becomes 90.
  return Make<Scenes::Lobby::Domain::PrizeData>(packId, clubItem ? clubItem : Inventory::Safe(), loadSprite,
                                                updateTime / MillisecondsPerSecond);
}

// Null covers both cases: no prizes are set at all, or this pack has none.
PrizePtr LobbyService::GetPrizeData(int packId) const {
  const std::optional<PrizesByPackId>& prizes = *_prizeData;
  return prizes && prizes->contains(packId) ? prizes->at(packId) : nullptr;
}

// The mode must not be null and must be stored first, because ShowPrizesOfCurrentMode reads it
// back from the property.
void LobbyService::ChangeGameMode(GameModePtr gameMode) {
  _currentGameMode = std::move(gameMode);
  ShowPrizesOfCurrentMode();
}

// Returns -1, with a log entry, if no cards are chosen, the used pack is not in the current mode,
// or the pack has no config for this type. Callers must not multiply by the result unchecked.
int LobbyService::GetGeneralMultiplierForCardType(CardType cardType) const {
  if (_cardAmount == 0) {
    CVLog::LogError(PTDLogType::Lobby, "Tried to get multiplier while no card pack was selected");
    return -1;
  }
  const auto& packs = (*_currentGameMode)->Data->CardPackData;
  const auto pack = std::ranges::find(packs, _usedCardPackDataId, &CardPackData::Id);
  if (pack != packs.end() && pack->CardConfigs.contains(cardType))
    return pack->CardConfigs.at(cardType).MultiplierCoins;
  CVLog::LogError(PTDLogType::Lobby, "No card config found for card type {0}", cardType);
  return -1;
}

void LobbyService::OnGameAboutToStart(const GameAboutToStartSync& sync) { GameAboutToStart.Raise(sync.Timer); }

void LobbyService::OnMatchmakingRefused() { MatchmakingRefused.Raise(); }

void LobbyService::OnPrizePoolUpdate(const PrizePoolUpdateSync& sync) {
  // The position names the pack, whatever the keys say.
  std::vector<std::int64_t> itemIds;
  // With entries 5 to 100 and 9 to 200, in that order, pack 1 gets item 100 and pack 2 gets item
  // 200. An absent map counts as an empty one.
  for (const auto& [key, itemId] : Nio::OrEmpty(sync.PackToItemMap)) itemIds.push_back(itemId);
  UpdatePrizeItems(itemIds, sync.UpdateTime);
}

// The player's own update records the game. An update for the inviter makes this player follow
// into matchmaking, unless a game is already recorded; the test against 0 keeps a user id of 0
// from matching when there is no inviter.
void LobbyService::OnPlayerGameUpdate(const UpdatePlayerGameSync& sync) {
  if (sync.UserId == *_userModel->UserId()) {
    _gameId = sync.GameId;
  } else if (InviterId() != 0 && sync.UserId == InviterId() && !_gameId) {
    EnterMatchmaking();
  }
}

void LobbyService::OnPlayerCountChanged(const PlayerCountChangedSync& sync) { _playerCount = sync.PlayerCount; }

void LobbyService::OnCardsBought(const CardPackBoughtSync& sync, const PurchaseResponse& onResponse) {
  // Stops the time limit before the response goes out. Renewing after onResponse would also drop a
  // new purchase begun inside that callback.
  _purchase.Renew();
  if (sync.Status == CardPackBoughtStatus::Success) {
    _isCardBought = true;
    _inviteManager->LoadNpcFriends();
  }
  onResponse(sync.Status, sync.CardType);
}

void LobbyService::LogWhatDidNotCome() const {
  // A lost connection speaks for itself.
  if (*_connectionMonitor->IsLostConnection()) return;
  if (_enterWait == EnterWait::Answer) {
    CVLog::LogError(PTDLogType::Lobby, "The lobby was not entered: the server did not answer");
  } else if (_enterWait == EnterWait::GameModes) {
    CVLog::LogError(PTDLogType::Lobby, "The lobby was not entered: the game modes did not come");
  }
}

// The order matters: the mode depends on both replies, and the cards, power-ups and prizes depend
// on the mode. IsInitialized stays false until the end, and also when no mode is found.
Task<bool> LobbyService::Enter(std::int64_t selectedGameModeId) {
  _isInitialized = false;
  _enterWait = EnterWait::Answer;
  Messages::Async::AsyncMessageNotifySender<EnterToLobbyNotify, EnterToLobbySync, GameModesSync> sender(
      *_notifySender, *_messageSubscriber);
  // One notify is sent for two replies, which are awaited one after the other so that _enterWait
  // can tell which is overdue.
  const auto [answer, modeList] = sender.Send({.Inviter = InviterId()});
  const EnterToLobbySync visit = co_await answer;
  // Comes after the answer, so the old visit stays visible while waiting, and before RestoreVisit,
  // whose values it would otherwise wipe.
  Reset();
  _enterWait = EnterWait::GameModes;
  co_await modeList;
  _enterWait = EnterWait::Nothing;
  // By then the game-mode service has surely taken the list in.
  co_await NextPhase(Phase::Update);

  // Card types in the answer mean that the player already holds cards, and then the server's mode
  // overrules the one asked for.
  _currentGameMode = visit.CardTypes ? GameModeOrDefault(visit.GameModeId) : ChooseGameMode(selectedGameModeId);
  if (!*_currentGameMode) {
    CVLog::LogError(PTDLogType::Lobby, "There are no game modes available");
    co_return false;
  }
  if (visit.CardTypes) {
    RestoreVisit(visit);
    // RestoreVisit has just created this object. Asking for mode 3 while holding cards of mode 5
    // sets the flag; a negative id asks for no particular mode and leaves it false.
    _reconnectLobbyData->IsOtherModeThanAskedFor =
        selectedGameModeId >= 0 && selectedGameModeId != (*_currentGameMode)->Data->Id;
  }
  ShowPrizesOfCurrentMode();
  _isInitialized = true;
  // Raised last, so listeners find the mode, prizes, cards and IsInitialized in place.
  if (visit.CardTypes) CardsRestored.Raise();
  co_return true;
}

// Leaves the current game mode alone; Enter replaces it once the mode list is in.
void LobbyService::Reset() {
  _purchase.Renew();
  _prizeData.Set(std::nullopt);
  _currentPowerUpSet.Set(nullptr);
  _gameId.reset();
  _reconnectLobbyData = nullptr;
  _isCardBought = false;
  _playerCount = 0;
  _inviteManager->Reset();
  _usedCardPackDataId = 0;
  _cardAmount = 0;
}

// A negative id skips straight to the stored last choice, while an unknown id is logged first and
// then does the same.
LobbyService::GameModePtr LobbyService::ChooseGameMode(std::int64_t selectedGameModeId) const {
  if (selectedGameModeId >= 0) {
    if (auto selected = _gameModeService->GetGameMode(selectedGameModeId)) return selected;
    CVLog::LogError(PTDLogType::Lobby, "Tried to enter lobby with a non existed game mode id {0}", selectedGameModeId);
  }
  return GameModeOrDefault(_selectedCards->Data().GameModeId);
}

// Tries the id, then the default name, then the first mode. The result can still be null, which
// Enter checks.
LobbyService::GameModePtr LobbyService::GameModeOrDefault(std::int64_t id) const {
  if (auto mode = _gameModeService->GetGameMode(id)) return mode;
  if (auto mode = _gameModeService->GetGameMode(DefaultGameModeName)) return mode;
  return _gameModeService->GetFirstGameMode();
}

void LobbyService::RestoreVisit(const EnterToLobbySync& visit) {
  // The server does not say from which pack the cards are.
  const auto& packs = (*_currentGameMode)->Data->CardPackData;
  // The first pack stands in for the real one, so multipliers after a restore come from its
  // configs; 0 means that the mode has no packs.
  _usedCardPackDataId = packs.empty() ? 0 : packs.front().Id;
  _cardAmount = static_cast<int>(visit.CardTypes->size());

  _reconnectLobbyData = std::make_shared<Lobby::Domain::ReconnectLobbyData>();
  _reconnectLobbyData->CardTypes = *visit.CardTypes;
  // The time of 0 marks the change of the prize pool as unknown.
  _reconnectLobbyData->Prize = CreatePrizeData(_usedCardPackDataId, visit.Prize, 0);
  for (const auto& teamMember : Nio::OrEmpty(visit.TeamMembers)) {
    const auto member = Friends::Domain::FriendInParty::Find(*_friendModel, teamMember.friendId, teamMember.type);
    // Team members that cannot be found are left out of the restored party.
    if (!member) continue;
    member->InvitationState = static_cast<Friends::Domain::InvitationState>(teamMember.status);
    _reconnectLobbyData->Friends.push_back(member);
  }
  if (visit.PowerUpIds) SetPowerUps(*visit.PowerUpIds, true);
}

// Keeps the order and repeats of the ids and skips unknown ones with a log entry. For example, 2,
// 99, 2 gives DoubleDaub twice if the mode offers it but has no 99.
void LobbyService::SetPowerUps(const std::vector<int>& ids, bool areOld) {
  const auto& available = (*_currentGameMode)->Data->PowerUpConfig.AvailablePowerUps;
  const auto set = std::make_shared<PowerUpSetData>(PowerUpSetData{.AreOldPowerUps = areOld});
  for (const int id : ids) {
    const auto powerUp = std::ranges::find(available, static_cast<PowerUpType>(id), &PowerUpData::Id);
    if (powerUp != available.end()) {
      set->PowerUps.push_back(*powerUp);
    } else {
      CVLog::LogError(PTDLogType::Lobby, "The game mode has no power-up with id {0}", id);
    }
  }
  _currentPowerUpSet = set;
}

// Packs are numbered from 1 by position, and an item without a prize leaves a gap. If the items
// are 501, 0 and 777, the 0 gives nothing, so at most packs 1 and 3 get entries. No list clears
// the property, whereas an empty list sets an empty map.
void LobbyService::UpdatePrizeItems(const std::optional<std::vector<std::int64_t>>& itemIds, std::int64_t updateTime) {
  if (!itemIds) return _prizeData.Set(std::nullopt);
  PrizesByPackId prizes;
  for (int packId = 1; packId <= std::ssize(*itemIds); ++packId) {
    if (PrizePtr prize = CreatePrizeData(packId, (*itemIds)[packId - 1], updateTime)) prizes[packId] = prize;
  }
  _prizeData.SetAndForceNotify(std::move(prizes));
}

void LobbyService::ShowPrizesOfCurrentMode() {
  const auto mode = (*_currentGameMode)->Data;
  UpdatePrizeItems(mode->Prizes, mode->PrizePoolUpdateTime);
}

// 0 stands for no inviter, and the callers test for it.
std::int64_t LobbyService::InviterId() const {
  const Friends::UserPtr& inviter = *_inviteManager->InviterUser();
  return inviter ? inviter->UserId : 0;
}

}  // namespace Plumtide::Services::Lobby
