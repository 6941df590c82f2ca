#include "game/results/ui/ResultsUIFactory.h"

#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "framework/core/logging/PTDLogType.h"
#include "game/results/ui/CardOverview.h"
#include "game/results/ui/CatalogCards.h"
#include "game/results/ui/ResultsScreen.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Results::Factory {

using Services::Clubhouse::Catalog::CatalogClientConfig;

std::string ResultsUIFactory::CardPath(Services::Lobby::Domain::CardType cardType) {
  return "CoreGameUI/Results/Cards/ResultsCard" + EnumName(cardType) + ".prefab";
}

std::string ResultsUIFactory::BackgroundPath(std::string_view backgroundName) {
  return fmt::format("GameBackgrounds/background_{}.png", backgroundName);
}

Task<Ref<ResultsScreenView>> ResultsUIFactory::CreateResultsScreenPresenter(Ref<Node> parent) {
  return InstantiateObject<ResultsScreenView>(ScreenPath, parent);
}

Task<Ref<CardResultView>> ResultsUIFactory::CreateResultsCard(Services::Lobby::Domain::CardType cardType,
                                                              Ref<Node> parent) {
  return InstantiateObject<CardResultView>(CardPath(cardType), parent);
}

Task<Ref<ResultsCatalogCard>> ResultsUIFactory::CreateResultsCatalogCard(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> clubItemData, Ref<Node> parent) {
  const auto variant = co_await LocationVariant(clubItemData->SectionType);
  if (!variant) co_return {};
  co_return co_await InstantiateObject<ResultsCatalogCard>(
      "CoreGameUI/Results/Catalog/ResultsCatalogCard" + *variant + ".prefab", parent);
}

Task<Ref<ResultsSectionCard>> ResultsUIFactory::CreateResultsSectionCard(
    std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity, Ref<Node> parent) {
  const auto variant = co_await LocationVariant(sectionEntity->Data()->Type);
  if (!variant) co_return {};
  co_return co_await InstantiateObject<ResultsSectionCard>(
      "CoreGameUI/Results/Sections/ResultsSectionCard" + *variant + ".prefab", parent);
}

Task<Sprite> ResultsUIFactory::LoadBackgroundSprite(std::string backgroundName) {
  return LoadSprite(BackgroundPath(backgroundName));
}

Task<std::optional<std::string>> ResultsUIFactory::LocationVariant(int locationId) {
  if (!_catalogConfig) {
    _catalogConfig =
        co_await ResourceManager->LoadAssetAsync<CatalogClientConfig>(std::string(CatalogClientConfig::Address));
  }
  if (_catalogConfig) {
    for (const auto& group : _catalogConfig->LocationConfigs) {
      for (const auto& location : group.LocationConfigs) {
        if (location->LocationId == locationId) co_return group.LocationPrefabPath;
      }
    }
  }
  CVLog::LogError(PTDLogType::Catalog, "Couldn't find location config for type: {0}", locationId);
  co_return std::nullopt;
}

}  // namespace Plumtide::Scenes::Results::Factory
