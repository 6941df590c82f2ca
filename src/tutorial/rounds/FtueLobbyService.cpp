/*
 * Stands in for the lobby during the tutorial, without a purchase or a matchmaking request. Enter
 * publishes the script's game mode once the server's modes are there to lend it their card packs.
 * BuyCards then answers at once with the script's cards, and ReRoll builds the power-up set from
 * the script. EnterMatchmaking runs a countdown with a rising player count and starts the round at
 * its end. Operations that the tutorial has no use for throw.
 */
#include "tutorial/rounds/FtueLobbyService.h"

#include <cmath>

#include "clubhouse/delivery/domain/Safe.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "game/modes/IGameModeService.h"
#include "platform/core/Random.h"
#include "platform/tasks/Waits.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;

namespace Plumtide::Services::FTUE {
namespace {

using Lobby::PrizePtr;

/// The pack whose first place wins the vault.
constexpr int PrizePackId = 2;
constexpr int PlayerCountAtCountdown = 3;
constexpr std::int64_t SecondsPerHour = 3600;
/// The prize seems to change some time in the next two to three days.
constexpr std::int64_t PrizeChangeMinSeconds = 48 * SecondsPerHour;
constexpr std::int64_t PrizeChangeMaxSeconds = 72 * SecondsPerHour;

// Being noreturn, it lets CreatePrizeData end without returning a value.
[[noreturn]] void NotInTheTutorial(std::string_view operation) {
  throw std::logic_error(fmt::format("{0} is not implemented in the tutorial's lobby", operation));
}

}  // namespace

// Enter is not awaited, so the prize is created without waiting for the server's modes.
void FtueLobbyService::Initialize() {
  Enter({});
  CreatePrize();
}

// Without this the countdown could still start a round, or count players, after the lobby is gone.
void FtueLobbyService::Dispose() {
  _startGameTween.Kill();
  _playerCountTween.Kill();
}

void FtueLobbyService::CreatePrize() {
  const auto loadSprite = [this](const Scenes::Lobby::Domain::PrizeData::ClubItem& item,
                                 Callback<void(Sprite)> loaded) {
    _clubItemFactory->GetSprite(item, std::move(loaded));
  };
  // The limits are 172800 and 259200 seconds from now, small enough for the int version of Range.
  const std::int64_t changeTime =
      CV::Framework::Core::Timers::Epoch::Current() +
      Random::Range(static_cast<int>(PrizeChangeMinSeconds), static_cast<int>(PrizeChangeMaxSeconds));
  _prizeData = Lobby::PrizesByPackId{
      {PrizePackId, Make<Scenes::Lobby::Domain::PrizeData>(PrizePackId, Inventory::Safe(), loadSprite, changeTime)}};
}

// There is never a round to reconnect to, so the result is always null.
Task<std::shared_ptr<Lobby::Domain::ReconnectLobbyData>> FtueLobbyService::EnterLobby(
    std::int64_t /*selectedGameModeId*/, CancellationToken token) {
  co_await Enter(std::move(token));
  co_return nullptr;
}

// Can run again, from Initialize and from EnterLobby. The lobby counts as initialized only after
// the mode is published, so it is not while the wait lasts.
Task<> FtueLobbyService::Enter(CancellationToken token) {
  _isInitialized = false;
  const std::shared_ptr<GameModes::Domain::GameModeEntity> mode = _gameConfig->GameMode();
  AttachClientConfig(*mode->Data);
  co_await WaitUntil([this] { return !_gameModeService->GameModes().empty(); }, token);

  // The cards are the server's, so that the lobby shows its prices and card types.
  std::shared_ptr<GameModes::Domain::GameModeEntity> serverMode = _gameModeService->GetGameMode(DefaultGameModeName);
  // Falls back to the first mode if the default is absent; the wait above made sure that the list
  // is not empty.
  if (!serverMode) serverMode = _gameModeService->GetFirstGameMode();
  mode->Data->CardPackData = serverMode->Data->CardPackData;
  // The config keeps a single mode, so a second Enter sets the same object again; the forced
  // notification tells watchers that its contents changed.
  _currentGameMode.SetAndForceNotify(mode);
  _isInitialized = true;
}

// The event goes out before the timers start and carries the same duration that both of them use.
void FtueLobbyService::EnterMatchmaking() {
  GameAboutToStart.Raise(TimeToStartGame);
  _startGameTween = Tween(this, Seconds(TimeToStartGame), nullptr).OnComplete({this, &FtueLobbyService::StartGame});
  AnimatePlayerCount();
}

// Counts from 3 to the script's number over the countdown. To reach 20, halfway along without a
// curve or easing, it adds 17 * 0.5 = 8.5, rounded to 9, and shows 12.
void FtueLobbyService::AnimatePlayerCount() {
  _playerCount = PlayerCountAtCountdown;
  const int from = *_playerCount;
  const int to = _gameConfig->PlayerCount();
  const bool hasCurve = !PlayerCountCurve.Keys.empty();
  _playerCountTween = Tween(this, Seconds(TimeToStartGame),
                            {this, [this, from, to, hasCurve](float progress) {
                               const float eased = hasCurve ? PlayerCountCurve.Evaluate(progress) : progress;
                               _playerCount =
                                   from + static_cast<int>(std::lround(static_cast<float>(to - from) * eased));
                             }});
  // The curve already shapes the progress, so the tween's own easing is made linear to keep the
  // two from adding up.
  if (hasCurve) _playerCountTween.SetEase(Ease::Linear);
}

void FtueLobbyService::StartGame() { StartFtueGame(); }

// Always yields the script's power-ups in their order, however often it is asked. Needs the mode
// that Enter publishes. The current set is replaced only after every power-up was found, so a
// failure leaves the old one in place.
Task<Lobby::Domain::PowerUps::ReRollResult> FtueLobbyService::ReRoll() {
  const auto& available = (*_currentGameMode)->Data->PowerUpConfig.AvailablePowerUps;
  auto set = std::make_shared<Lobby::Domain::PowerUps::PowerUpSetData>();
  for (const FtueScriptedPowerUp& scripted : _gameConfig->PowerUps()) {
    const auto found = std::ranges::find(available, scripted.Id, &Lobby::Domain::PowerUps::PowerUpData::Id);
    if (found == available.end()) {
      throw std::out_of_range(fmt::format("The tutorial's mode has no power-up {0}", scripted.Id));
    }
    set->PowerUps.push_back(*found);
  }
  _currentPowerUpSet = std::move(set);
  co_return Lobby::Domain::PowerUps::ReRollResult{RerollPowerUpsStatus::Success};
}

void FtueLobbyService::BuyCards(const Lobby::Domain::CardPackData& cardPack, int cardAmount,
                                Lobby::PurchaseResponse onResponse) {
  // Stored before the answer is given, so that a listener can already ask for the multipliers of
  // this pack.
  _usedCardPackData = cardPack;
  _cardAmount = cardAmount;
  // Whatever was chosen, the round deals its script's cards, and nothing is paid.
  std::vector<Lobby::Domain::CardType> cardTypes;
  for (const FtueCardData& card : _gameConfig->Cards()) cardTypes.push_back(card.CardType);
  onResponse(CardPackBoughtStatus::Success, cardTypes);
}

// Null before the prize is created and for every pack but the one with the vault.
PrizePtr FtueLobbyService::GetPrizeData(int packId) const {
  const std::optional<Lobby::PrizesByPackId>& prizes = *_prizeData;
  return prizes && prizes->contains(packId) ? prizes->at(packId) : nullptr;
}

// Reads the pack stored by BuyCards, so it works only after a purchase. Callers get -1, with a log
// entry, if there was none or if the pack lacks the card type.
int FtueLobbyService::GetGeneralMultiplierForCardType(Lobby::Domain::CardType cardType) const {
  if (!_usedCardPackData) {
    CVLog::LogError(PTDLogType::Lobby, "Tried to get multiplier while no card pack was selected");
    return -1;
  }
  if (const Lobby::Domain::CardConfig* config = Find(_usedCardPackData->CardConfigs, cardType))
    return config->MultiplierCoins;
  CVLog::LogError(PTDLogType::Lobby, "No card config found for card type {0}", cardType);
  return -1;
}

void FtueLobbyService::LeaveMatchmaking() { NotInTheTutorial("LeaveMatchmaking"); }

void FtueLobbyService::LeaveLobby() { NotInTheTutorial("LeaveLobby"); }

PrizePtr FtueLobbyService::CreatePrizeData(int, std::int64_t, std::int64_t) { NotInTheTutorial("CreatePrizeData"); }

void FtueLobbyService::ChangeGameMode(std::shared_ptr<GameModes::Domain::GameModeEntity>) {
  NotInTheTutorial("ChangeGameMode");
}

}  // namespace Plumtide::Services::FTUE
