/*
 * Turns requests for the round's views and pictures into asset paths and passes these to
 * InstantiateObject or LoadSprite. Prefabs of the game field get their path from FieldAddress, and
 * the two tables supply names for effects. Balls and portraits are pooled: a request takes a
 * pooled object first and instantiates one only if there is none, and a return parks the object
 * under an inactive node. The receiver therefore has to move a requested object to an active
 * parent to show it, and give it back through the return method of its kind.
 */
#include "game/round/GameUIFactory.h"

#include <map>

#include "framework/core/logging/PTDLogType.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/cards/CellCollectible.h"
#include "game/round/cards/CellPowerUp.h"
#include "game/round/cards/MovingDauberComponent.h"
#include "game/round/dispenser/BingoBallComponent.h"
#include "game/round/highscores/PlayerPortraitComponent.h"
#include "game/round/powerups/MovingPowerUpComponent.h"
#include "game/round/powerups/PowerUpEffectComponent.h"
#include "game/round/screen/GameOverlayComponent.h"
#include "game/round/screen/GameScreen.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"

namespace Plumtide::Scenes::Game {
namespace {

// The line effects are numbered from 1 to this value. Raising it needs a prefab for each added
// number.
constexpr int BingoLineVariants = 3;

// A type without an entry gets an error line and a null result from CreateEffect. The name for
// PatternBingoLine is only a stem, which may get a number added.
const std::map<GameEffectType, std::string> GameEffectTypeToPathMap{
    {GameEffectType::Collectible, "GameCardCollectiblePfx"},
    {GameEffectType::Daub, "GameCardDaubPfx"},
    {GameEffectType::PatternBingo, "GameCardBingoSinglePfx"},
    {GameEffectType::PatternBingoLine, "GameCardBingoLinePfx"},
    {GameEffectType::PatternDefault, "GameCardPatternPfx"},
    {GameEffectType::DaubGoodJob, "GameCardDaubTextPfx"},
};

// A type without an entry is an ordinary case here: CreatePowerUpEffect returns null for it and
// logs nothing.
const std::map<Services::Lobby::Domain::PowerUps::PowerUpType, std::string> PowerUpEffectTypeToPathMap{
    {Services::Lobby::Domain::PowerUps::PowerUpType::InstantBingo, "GameCardPowerupInstantBingoPfx"},
    {Services::Lobby::Domain::PowerUps::PowerUpType::DoubleRewards, "GameCardPowerupDoubleRewardPfx"},
    {Services::Lobby::Domain::PowerUps::PowerUpType::FreeCoins, "GameCardPowerupCoinBoosterPfx"},
    {Services::Lobby::Domain::PowerUps::PowerUpType::FreeEnergy, "GameCardPowerupEnergyPfx"},
    {Services::Lobby::Domain::PowerUps::PowerUpType::FreeCollectibles, "GameCardPowerupSingleRewardPfx"},
};

// The name may contain folders: "Effects/GameCardDaubPfx" becomes
// "CoreGameUI/GameField/Effects/GameCardDaubPfx.prefab".
std::string FieldAddress(std::string_view name) { return fmt::format("CoreGameUI/GameField/{}.prefab", name); }

}  // namespace

// Besides making the screen, this publishes the screen's reward bag manager in the scene
// container, so code that resolves IRewardBagManager must run after this task has finished.
Task<Ref<GameScreenView>> GameUIFactory::CreateGameScreenPresenter(Ref<Node> parent) {
  const Ref<GameScreenView> view = co_await InstantiateObject<GameScreenView>(FieldAddress("GameScreen"), parent);
  // Leaves before the container is touched, so a failed load keeps the earlier binding.
  if (!view) co_return nullptr;
  if (const Ref<RewardBagManager> bags = view->RewardBags()) {
    Container& scene = SceneContainer();
    // Removes the binding of an earlier screen before the new one is added. A screen without
    // reward bags does not get here and leaves the old binding in place.
    scene.Unbind<IRewardBagManager>();
    scene.BindInstance<IRewardBagManager>(Share(bags.Get()));
  }
  co_return view;
}

Task<Ref<GameSettingsMenuView>> GameUIFactory::CreateGameSettingsMenu(Ref<Node> parent) {
  return InstantiateObject<GameSettingsMenuView>(GameSettingsMenuView::Address, parent);
}

Task<Ref<GameOverlayComponent>> GameUIFactory::CreateGameOverlay(Ref<Node> parent) {
  return InstantiateObject<GameOverlayComponent>(GameOverlayComponent::Address, parent);
}

Task<Sprite> GameUIFactory::LoadBackgroundSprite(std::string name) {
  return LoadSprite("GameBackgrounds/background_" + name + ".png");
}

// Builds the path before returning, since this is a plain function and not a coroutine. The
// power-up need not outlive the call while the sprite loads.
Task<Sprite> GameUIFactory::LoadPowerUpSprite(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp) {
  return LoadSprite("PowerUpImg/" + powerUp.ImagePath + ".png");
}

// A multiplier of 2 loads "PowerUpImg/powerup_award_2x.png". The number is used as it comes, so
// each multiplier in play needs its own picture.
Task<Sprite> GameUIFactory::LoadMultiplierSprite(int multiplier) {
  return LoadSprite(fmt::format("PowerUpImg/powerup_award_{0}x.png", multiplier));
}

Task<Ref<CardComponentView>> GameUIFactory::CreateCardView(Services::Lobby::Domain::CardType cardType,
                                                           Ref<Node> parent) {
  // The enum's name is part of the address, so renaming a card type means renaming its prefab too.
  return InstantiateObject<CardComponentView>(FieldAddress("Cards/GameCard" + EnumName(cardType)), parent);
}

Task<Ref<CollectibleView>> GameUIFactory::CreateCollectibleView(Ref<Node> parent) {
  return InstantiateObject<CollectibleView>(FieldAddress("CardCells/GameCardCollectibleCell"), parent);
}

Task<Ref<PowerUpView>> GameUIFactory::CreatePowerUpView(Ref<Node> parent) {
  return InstantiateObject<PowerUpView>(FieldAddress("CardCells/GameCardPowerUpCell"), parent);
}

Task<Ref<MovingDauberComponent>> GameUIFactory::CreateMovingDauberComponent(Ref<Node> parent) {
  return InstantiateObject<MovingDauberComponent>(FieldAddress("MovingItems/GameCardMovingDauber"), parent);
}

Task<Ref<Node>> GameUIFactory::CreateEffect(GameEffectType type, Ref<Node> parent) {
  if (!GameEffectTypeToPathMap.contains(type)) {
    CVLog::LogError(PTDLogType::Game, "No prefab path defined for {0}", type);
    // Not a coroutine, so the null result is wrapped in a finished task.
    return FromResult(Ref<Node>());
  }
  // A copy, because the table is const and a number may be added below.
  std::string name = GameEffectTypeToPathMap.at(type);
  if (type == GameEffectType::PatternBingoLine) {
    // The + 1 counts on Range leaving out its upper bound, so that the variant is 1, 2 or 3.
    // Variant 1 keeps the plain name, and variant 3 gives "GameCardBingoLinePfx3".
    const int variant = Random::Range(1, BingoLineVariants + 1);
    if (variant > 1) name += std::to_string(variant);
  }
  return InstantiateObject<Node>(FieldAddress("Effects/" + name), parent);
}

// Makes the holder at the first request or return and hands out the same node afterwards.
Node& GameUIFactory::BingoBallPoolContainer() {
  if (!_bingoBallPoolContainer) {
    _bingoBallPoolContainer = Node::Create("BingoBall pool");
    _bingoBallPoolContainer->SetActive(false);
  }
  return *_bingoBallPoolContainer;
}

Task<BingoBallRequest> GameUIFactory::RequestBingoBall() {
  Node& pool = BingoBallPoolContainer();
  if (const Ref<BingoBallComponent> pooled = _bingoBallPool.Get()) co_return BingoBallRequest{pooled, false};
  // A new ball starts under the hidden holder, just like a pooled one. IsNew is true even if
  // instantiating gave null, so check Ball first.
  co_return BingoBallRequest{
      co_await InstantiateObject<BingoBallComponent>(FieldAddress("BallDispenser/GameBingoBall"), &pool), true};
}

void GameUIFactory::ReturnBingoBall(Ref<BingoBallComponent> ball) {
  // Lets a caller hand back the empty result of a failed request.
  if (!ball) return;
  // Must come before Put, because the reference is moved from there.
  ball->GetNode().SetParent(BingoBallPoolContainer());
  _bingoBallPool.Put(std::move(ball));
}

Task<Ref<MovingPowerUpComponent>> GameUIFactory::CreateMovingPowerUpView(
    Services::Lobby::Domain::PowerUps::PowerUpRarity rarity, Ref<Node> parent) {
  return InstantiateObject<MovingPowerUpComponent>(FieldAddress("MovingItems/GameCardMovingPowerUp" + EnumName(rarity)),
                                                   parent);
}

Task<Ref<PowerUpEffectComponent>> GameUIFactory::CreatePowerUpEffect(
    Services::Lobby::Domain::PowerUps::PowerUpType type, Ref<Node> parent) {
  const auto found = PowerUpEffectTypeToPathMap.find(type);
  // A single find serves both the check and the lookup.
  if (found == PowerUpEffectTypeToPathMap.end()) return FromResult(Ref<PowerUpEffectComponent>());
  return InstantiateObject<PowerUpEffectComponent>(FieldAddress("Effects/" + found->second), parent);
}

Node& GameUIFactory::PlayerPortraitPoolContainer() {
  if (!_playerPortraitPoolContainer) {
    _playerPortraitPoolContainer = Node::Create("PlayerPortrait pool");
    // Keeps waiting portraits out of sight until a caller gives them another parent.
    _playerPortraitPoolContainer->SetActive(false);
  }
  return *_playerPortraitPoolContainer;
}

Task<Ref<PlayerPortraitComponent>> GameUIFactory::RequestPlayerPortrait() {
  Node& pool = PlayerPortraitPoolContainer();
  // A pooled portrait comes back as it was returned, apart from its parent, so the caller has to
  // fill it anew.
  if (const Ref<PlayerPortraitComponent> pooled = _playerPortraitPool.Get()) co_return pooled;
  co_return co_await InstantiateObject<PlayerPortraitComponent>(FieldAddress("Ranking/GameRankingBingoAvatar"), &pool);
}

// Takes a reference, so unlike ReturnBingoBall it has no null case.
void GameUIFactory::ReturnPlayerPortrait(PlayerPortraitComponent& portrait) {
  portrait.GetNode().SetParent(PlayerPortraitPoolContainer());
  _playerPortraitPool.Put(&portrait);
}

}  // namespace Plumtide::Scenes::Game
