#include "game/round/GameUIFactory.h"

#include <map>

#include "framework/core/logging/PTDLogType.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/cards/CellCollectible.h"
#include "game/round/cards/CellPowerUp.h"
#include "game/round/cards/MovingDauberComponent.h"
#include "platform/core/Random.h"

namespace Plumtide::Scenes::Game {
namespace {

constexpr int BingoLineVariants = 3;

const std::map<GameEffectType, std::string> GameEffectTypeToPathMap{
    {GameEffectType::Collectible, "GameCardCollectiblePfx"},
    {GameEffectType::Daub, "GameCardDaubPfx"},
    {GameEffectType::PatternBingo, "GameCardBingoSinglePfx"},
    {GameEffectType::PatternBingoLine, "GameCardBingoLinePfx"},
    {GameEffectType::PatternDefault, "GameCardPatternPfx"},
    {GameEffectType::DaubGoodJob, "GameCardDaubTextPfx"},
};

std::string FieldAddress(std::string_view name) { return fmt::format("CoreGameUI/GameField/{}.prefab", name); }

}  // namespace

Task<Sprite> GameUIFactory::LoadBackgroundSprite(std::string name) {
  return LoadSprite("GameBackgrounds/background_" + name + ".png");
}

Task<Sprite> GameUIFactory::LoadPowerUpSprite(const Services::Lobby::PowerUpData& powerUp) {
  return LoadSprite("PowerUpImg/" + powerUp.ImagePath + ".png");
}

Task<Sprite> GameUIFactory::LoadMultiplierSprite(int multiplier) {
  return LoadSprite(fmt::format("PowerUpImg/powerup_award_{0}x.png", multiplier));
}

Task<Ref<CardComponentView>> GameUIFactory::CreateCardView(Services::Lobby::CardType cardType, Ref<Node> parent) {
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
    return FromResult(Ref<Node>());
  }
  std::string name = GameEffectTypeToPathMap.at(type);
  if (type == GameEffectType::PatternBingoLine) {
    const int variant = Random::Range(1, BingoLineVariants + 1);
    if (variant > 1) name += std::to_string(variant);
  }
  return InstantiateObject<Node>(FieldAddress("Effects/" + name), parent);
}

}  // namespace Plumtide::Scenes::Game
