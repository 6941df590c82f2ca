/*
 * Sets up a tutorial round and drives it from the first ball to the results. Initialize deals the
 * script's cards twice, once into the shared model that the screen reads and once into the
 * simulation cards kept here. StartGame calls the first ball, and each ball starts the timer for
 * the next, so the round runs itself until GameOver. Bots run on timers of their own, started by
 * the ball they wait for. The round ends when the balls or the bingos run out, and the results are
 * filled before GameEnded is raised.
 */
#include "tutorial/rounds/FtueGameService.h"

#include "clubhouse/customization/IInventoryManager.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/core/Random.h"
#include "profile/avatars/IPtdBotAvatarService.h"
#include "profile/player/IPTDProfileModel.h"
#include "shop/catalog/IShopModel.h"
#include "tutorial/IFtueService.h"
#include "tutorial/rounds/FtueResultService.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::FTUE {
namespace {

using Game::CardData;
using Scenes::Game::Domain::Collectible;
using Scenes::Game::Domain::DaubState;

// The middle of the card: cells run down the columns of five, so the third cell of the third
// column is 2 * 5 + 2 = 12.
constexpr int FreeCell = 12;
constexpr std::int8_t RoundStartCooldownSeconds = 5;
constexpr int RewardBundleTagType = 80000;

// Both type and value must match, and the value as a whole: a tag "FirstCoreGameVault" does not
// answer to "FirstCoreGame".
bool HasTag(const CV::Framework::Shop::Data::Entities::Bundle& bundle, std::string_view value) {
  return std::ranges::any_of(bundle.Tags,
                             [&](const auto& tag) { return tag.Type == RewardBundleTagType && tag.Value == value; });
}

}  // namespace

// The mode has to be set before InitializeGame, which reads it through Rules().
void FtueGameService::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  _gameMode = _gameConfig->GameMode();
  AttachClientConfig(*_gameMode->Data);
  // The picture may arrive at any later time; whoever holds the property sees it then.
  _botAvatarService->QueueLoadAvatar(*_profileModel->UserName(), Profile::Avatars::AvatarSize::SQUARE_NORMAL_SIZE,
                                     {this, [this](const Sprite& avatar) { *_avatarProperty = avatar; }});
  InitializeGame();
}

// Starts the model and the simulation cards from the same script, so that what is shown and what
// is judged agree. Needs _gameMode.
void FtueGameService::InitializeGame() {
  // The checker is set through a static call and not owned by this service, so each round has to
  // put in its own mode's patterns.
  Scenes::Game::Utils::PatternChecker::SetPatterns(Rules().BingoPatternConfig.Patterns);
  _availableBalls.clear();
  for (int ball = 1; ball <= Scenes::Game::BallCount; ++ball) _availableBalls.push_back(ball);
  _currentBallIndex = 0;

  // The round start takes the form of a loaded-game message, filled from the script and the mode.
  // PowerUpIds begins as an empty list, not as an unset one, because the loop below appends
  // through it.
  GameLoadedSync round{.GameModeId = Rules().Id,
                       .CardPackConfigId = 1,
                       .PlayerCount = _gameConfig->PlayerCount(),
                       .PowerUpEnergy = 0,
                       .PowerUpIndex = 0,
                       .PowerUpIds = std::vector<int>(),
                       .BingoStartAmount = Rules().MaxBingos,
                       .RoundStartCooldown = RoundStartCooldownSeconds};
  for (const FtueScriptedPowerUp& powerUp : _gameConfig->PowerUps()) {
    round.PowerUpIds->push_back(static_cast<int>(powerUp.Id));
  }
  for (const FtueCardData& card : _gameConfig->Cards()) {
    CardData& dealt = round.Cards.emplace_back(
        CardData{.Numbers = card.NumberLayout,
                 .DaubStates = std::vector<DaubState>(Scenes::Game::CellsPerCard, DaubState::Undaubed),
                 .CardType = card.CardType});
    // The free cell counts as daubed from the start; MakeSimulationCard does the same for the
    // other copy.
    dealt.DaubStates[FreeCell] = DaubState::Daubed;
    // The screen shows nothing for a name that the inventory lacks; the card below logs it.
    for (const FtueCollectibleCell& cell : card.CollectibleIndexes) {
      const auto found =
          std::ranges::find(_inventoryManager->AllCollectableComponents(), cell.AssetName,
                            &CV::Framework::Customization::InventoryPart::CollectableComponentDto::AssetName);
      if (found != _inventoryManager->AllCollectableComponents().end()) dealt.Collectibles[cell.CellIndex] = found->Id;
    }
  }
  _model->InitializeGame(_gameMode, round);

  // Ranks are indexed like the cards, so both lists are rebuilt together.
  _simulationCards.clear();
  for (const FtueCardData& card : _gameConfig->Cards()) _simulationCards.push_back(MakeSimulationCard(card));
  _cardRanks.assign(_simulationCards.size(), 0);
}

// Copies no more numbers than the card has cells. After a shorter layout the remaining cells keep
// 0, which no random ball matches, as those start at 1.
FtueSimulationCard FtueGameService::MakeSimulationCard(const FtueCardData& card) const {
  FtueSimulationCard simulation{.CardType = card.CardType};
  std::ranges::copy_n(card.NumberLayout.begin(),
                      std::min<std::ptrdiff_t>(std::ssize(card.NumberLayout), Scenes::Game::CellsPerCard),
                      simulation.NumberLayout.begin());
  simulation.DaubLayout.fill(DaubState::Undaubed);
  simulation.DaubLayout[FreeCell] = DaubState::Daubed;
  for (const FtueCollectibleCell& cell : card.CollectibleIndexes) {
    // The layout is a fixed array, so a cell outside it is skipped instead of written.
    if (cell.CellIndex >= 0 && cell.CellIndex < Scenes::Game::CellsPerCard) {
      simulation.CollectibleLayout[cell.CellIndex] = GetIdForCollectible(cell.AssetName);
    }
  }
  return simulation;
}

std::optional<std::int64_t> FtueGameService::GetIdForCollectible(std::string_view assetName) const {
  for (const auto& component : _inventoryManager->AllCollectableComponents()) {
    if (component.AssetName == assetName) return component.Id;
  }
  CVLog::LogError(PTDLogType::FTUE, "Can't find collectible with asset name {0}", assetName);
  return std::nullopt;
}

// Answers at once from the cache, or later when the sprite has loaded. For an id without a
// currency the callback is never run.
void FtueGameService::GetDataForCollectible(std::int64_t collectibleId, Callback<void(const Collectible&)> callback) {
  if (const Collectible* known = Find(_collectibles, collectibleId)) return callback(Collectible(*known));
  const CurrencyType currency = _inventoryService->GetCurrencyType(collectibleId);
  if (currency == CurrencyType::None) return;
  LoadCollectible(collectibleId, currency, std::move(callback));
}

// The id and the callback are taken by value because the coroutine uses them after its wait, when
// the caller's variables may be gone.
Task<> FtueGameService::LoadCollectible(std::int64_t id, CurrencyType currency,
                                        Callback<void(const Collectible&)> callback) {
  const Sprite sprite = co_await _genericUiFactory->GetCurrencySprite(currency);
  // An earlier request may have cached it meanwhile; every caller gets that one.
  const Collectible collectible = _collectibles.try_emplace(id, Collectible{id, sprite, currency}).first->second;
  callback(collectible);
}

void FtueGameService::CellDaub(int cardIndex, int cellIndex) {
  if (HasCell(cardIndex, cellIndex)) HandleDaub(cardIndex, cellIndex, false);
}

void FtueGameService::LeaveGame() {
  CVLog::LogError(PTDLogType::FTUE, "Trying to leave game in ftue, this should not be possible");
}

int FtueGameService::GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                                          bool isPrizePool) const {
  return _model->GetAmountForCardType(cardType, currencyType, isPrizePool);
}

// Decided by the type of the injected config, not by its stage.
bool FtueGameService::IsFirstGame() const { return dynamic_cast<const FtueFirstGameConfig*>(&*_gameConfig) != nullptr; }

void FtueGameService::StartGame() { RollNewBall(); }

void FtueGameService::Reset() { _model->Reset(false); }

// Calls one ball and sets up the next call. With five scripted balls, indexes 0 to 4 take the
// script and the sixth call is the first random one.
void FtueGameService::RollNewBall() {
  const std::vector<int>& scripted = _gameConfig->BallNumbers();
  int ball = 0;
  if (_currentBallIndex < std::ssize(scripted)) {
    // A number scripted twice is called twice.
    ball = scripted[_currentBallIndex];
    // Takes the scripted number out of the pool, so that no random draw calls it again.
    std::erase(_availableBalls, ball);
  } else {
    if (_availableBalls.empty()) return GameOver(FinishReason::NoBallsLeft);
    // Picks a position in the pool, not a number, and so relies on Range leaving out its upper
    // bound.
    const int picked = Random::Range(0, static_cast<int>(_availableBalls.size()));
    ball = _availableBalls[picked];
    _availableBalls.erase(_availableBalls.begin() + picked);
  }
  ++_currentBallIndex;

  // The index has already moved on, hence the - 1: a bot at position 0 starts with the first ball,
  // when the index is 1. Bots that share a position each get a timer.
  for (const FtueBotBingo& bot : _gameConfig->BotBingos()) {
    if (bot.BallPosition == _currentBallIndex - 1) StartBotTimer(bot);
  }
  // Before the ball is added, so that those who watch the balls find the timer of the next one.
  GameTween =
      Tween(this, Seconds(_gameConfig->TimeBetweenBalls()), nullptr).OnComplete({this, &FtueGameService::RollNewBall});
  _model->AddNewBall(ball);
}

// Each bot waits a random time within the script's limits. Unscaled time keeps that wait
// independent of the game's time scale.
void FtueGameService::StartBotTimer(const FtueBotBingo& bot) {
  const int id = _nextBotTimerId++;
  const float delay = Random::Range(_gameConfig->BotReactionSpeedMin(), _gameConfig->BotReactionSpeedMax());
  _botReactionTweens[id] = Tween(this, Seconds(delay), nullptr)
                               .SetTimeKind(TimeKind::Unscaled)
                               .OnComplete({this, [this, id, name = bot.Name] { OnBotBingo(id, name); }});
}

void FtueGameService::OnBotBingo(int timerId, const std::string& botName) {
  // The next free rank, counting all bingos so far: after two, this bot gets 3.
  const int rank = _model->Bingos().Count() + 1;
  auto avatar = std::make_shared<ReactiveProperty<Sprite>>();
  // The callback shares ownership of the property, so a picture that comes after the entry was
  // added still reaches it.
  _botAvatarService->GetDefaultAvatar(Random::Range(0, _botAvatarService->DefaultAvatarsCount()),
                                      {this, [avatar](const Sprite& picture) { *avatar = picture; }});
  _model->AddBingoRankData({.UserName = botName, .BingoRank = rank, .Avatar = avatar});
  // Comes after the last use of botName, which refers to the copy held by this timer's callback.
  _botReactionTweens.erase(timerId);
  if (*_model->CountBingosLeft < 1) GameOver(FinishReason::NoBingosLeft);
}

void FtueGameService::StopTimers() {
  // Killing may run callbacks, so the list is emptied first.
  for (auto& [id, timer] : std::exchange(_botReactionTweens, {})) timer.Kill();
  GameTween.Kill();
}

// The timers stop first, so that no ball or bot changes the model while the results are taken from
// it. The event comes last, for listeners that read the results.
void FtueGameService::GameOver(FinishReason finishReason) {
  // A call after the bots have won the last bingo would otherwise claim and end the round again.
  if (std::exchange(_isGameOver, true)) return;
  StopTimers();
  _ftueService->ClaimFtueReward(EnumName(_gameConfig->LinkedFtueStage()));
  FillResults();
  GameEnded.Raise(finishReason);
}

// Hands the result service the stage's bundles, the ranks by card and the winnings by currency.
void FtueGameService::FillResults() {
  using CV::Framework::Shop::Data::Entities::Bundle;
  const std::string stage = EnumName(_gameConfig->LinkedFtueStage());
  std::shared_ptr<Bundle> instantBundle;
  std::shared_ptr<Bundle> vaultBundle;
  for (const auto& category : _shopModel->RootCategories()) {
    if (category->Type != CV::Framework::Shop::Data::Raw::CategoryType::Rewards) continue;
    for (const auto& bundle : category->Bundles()) {
      // The first bundle with the tag is kept. If there is none, the pointer stays null and is
      // passed on like that below.
      if (!instantBundle && HasTag(*bundle, stage)) instantBundle = bundle;
      if (!vaultBundle && HasTag(*bundle, stage + "Vault")) vaultBundle = bundle;
    }
  }
  _resultService->SetFtueInstantBundle(instantBundle);

  std::vector<std::vector<int>> ranksPerCard;
  for (const Game::CardPtr& card : _model->GetAllCards()) ranksPerCard.push_back(card->BingoRanks);
  _resultService->SetBingoRanksPerCard(std::move(ranksPerCard));

  // Works on a copy, so the round's own totals stay as they are. Collectibles are added to their
  // currency: 100 of it plus two collectibles of the same currency with 5 and 10 give 115.
  OrderedMap<CurrencyType, std::int64_t> currencies = _currencyRewards;
  for (const auto& [id, amount] : _collectibleRewards) currencies[_inventoryService->GetCurrencyType(id)] += amount;
  _resultService->SetCurrencies(std::move(currencies));

  // A card that called no bingo counts with 0, and so wins the vault too.
  if (vaultBundle && std::ranges::any_of(_cardRanks, [](int rank) { return rank < 2; })) {
    // Set only when the vault is won; otherwise the result service is not called for it.
    _resultService->SetItemPrizeBundle(vaultBundle);
  }
}

bool FtueGameService::HasCard(int cardIndex) const {
  if (cardIndex >= 0 && cardIndex < std::ssize(_simulationCards)) return true;
  CVLog::LogError(PTDLogType::FTUE, "The tutorial's round has no card {0}", cardIndex);
  return false;
}

// Checks the card first, so a wrong card index is logged once and its cell is not looked at.
bool FtueGameService::HasCell(int cardIndex, int cellIndex) const {
  if (!HasCard(cardIndex)) return false;
  if (cellIndex >= 0 && cellIndex < Scenes::Game::CellsPerCard) return true;
  CVLog::LogError(PTDLogType::FTUE, "Card {0} has no cell {1}", cardIndex, cellIndex);
  return false;
}

}  // namespace Plumtide::Services::FTUE
