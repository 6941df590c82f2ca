#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/PtdFactory.h"
#include "game/lobby/domain/CardType.h"

namespace Plumtide::Services::Clubhouse {
class PtdSectionEntity;
}
namespace Plumtide::Services::Clubhouse::Catalog::Domain {
struct ClubItemData;
}
namespace Plumtide::Services::Clubhouse::Catalog {
struct CatalogClientConfig;
}

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::Cards {
class CardResultView;
}
namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components {
class ResultsCatalogCard;
class ResultsSectionCard;
}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components

namespace Plumtide::Scenes::Results {
class ResultsScreenView;
}  // namespace Plumtide::Scenes::Results

namespace Plumtide::Scenes::Results::Factory {

using UI::ResultsScreen::ResultSections::CardOverview::Cards::CardResultView;
using UI::ResultsScreen::ResultSections::CatalogOverview::Components::ResultsCatalogCard;
using UI::ResultsScreen::ResultSections::CatalogOverview::Components::ResultsSectionCard;

/// Makes the views of the results scene from their templates. A view that cannot be made is none, after an error line.
class IResultsUIFactory {
 public:
  virtual ~IResultsUIFactory() = default;

  virtual Task<Ref<ResultsScreenView>> CreateResultsScreenPresenter(Ref<Node> parent) = 0;
  virtual Task<Ref<CardResultView>> CreateResultsCard(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) = 0;
  /// Each group of the clubhouse's locations has its own variant.
  virtual Task<Ref<ResultsCatalogCard>> CreateResultsCatalogCard(
      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> clubItemData, Ref<Node> parent) = 0;
  virtual Task<Ref<ResultsSectionCard>> CreateResultsSectionCard(
      std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity, Ref<Node> parent) = 0;
  /// None if there is no such picture.
  virtual Task<Sprite> LoadBackgroundSprite(std::string backgroundName) = 0;
};

class ResultsUIFactory final : public Engine::Core::PtdFactory, public IResultsUIFactory {
 public:
  DESCRIBE_BASES(ResultsUIFactory, PtdFactory, IResultsUIFactory)

  static constexpr const char* ScreenPath = "CoreGameUI/Results/ResultsScreen.prefab";
  static std::string CardPath(Services::Lobby::Domain::CardType cardType);
  static std::string BackgroundPath(std::string_view backgroundName);

  Task<Ref<ResultsScreenView>> CreateResultsScreenPresenter(Ref<Node> parent) override;
  Task<Ref<CardResultView>> CreateResultsCard(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) override;
  Task<Ref<ResultsCatalogCard>> CreateResultsCatalogCard(
      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> clubItemData, Ref<Node> parent) override;
  Task<Ref<ResultsSectionCard>> CreateResultsSectionCard(
      std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity, Ref<Node> parent) override;
  Task<Sprite> LoadBackgroundSprite(std::string backgroundName) override;

 private:
  /// The suffix of the first group that lists the location; none, after an error line, if none does.
  Task<std::optional<std::string>> LocationVariant(int locationId);

  std::shared_ptr<Services::Clubhouse::Catalog::CatalogClientConfig> _catalogConfig;
};

}  // namespace Plumtide::Scenes::Results::Factory
