#pragma once

// The first section: the item that the player has won for first place, and the experience that came with it.

#include "framework/config/localization/LocalizedText.h"
#include "game/results/ui/ResultSections.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Image.h"
#include "ui/topbar/LevelVisualizerComponent.h"

namespace CV::Framework::Shop::Data::Entities {
class Bundle;
}
namespace Plumtide::Services::Clubhouse::Catalog::Domain {
struct ClubItemData;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace Plumtide::Game::Results {
class IResultService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}

namespace Plumtide::Scenes::Results {

struct ResultsPrizeOverviewModel final : Engine::Core::PanelModel {
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> ItemPrizeBundle;
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> PrizeClubItemData;

  /// Of the bundle's first experience line; 0 without one.
  std::int64_t ExperienceAmount() const;
};

class ResultsPrizeOverviewView final : public UI::ResultsScreen::ResultSections::ResultView<ResultsPrizeOverviewModel> {
 public:
  Routine Show() override;
  void Skip() override;
  Routine Hide() override;

 private:
  void OnModelApplied(const std::shared_ptr<ResultsPrizeOverviewModel>& model) override;

  Wired<Seconds> _timeBetweenAppearAndProgressBar{this, "timeBetweenAppearAndProgressBar", 1s};
  Wired<Seconds> _timeBetweenProgressBarAndAnimate{this, "timeBetweenProgressBarAndAnimate", 1s};
  Wired<Seconds> _timeBetweenAnimateAndHide{this, "timeBetweenAnimateAndHide", 1s};
  Wired<Seconds> _timeBetweenHideAndNext{this, "timeBetweenHideAndNext", 2s};
  Wired<Image> _prizeImage{this, "prizeImage"};
  WiredAnimator _progressBarAnimator{this, "progressBarAnimator", {.Parameters = {"isVisible"}}};
  Wired<Generic::UI::TopBar::LevelVisualizer::LevelSliderComponent> _levelSliderComponent{this, "levelSliderComponent"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _prizeMessageText{this, "prizeMessageText"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible"}}};
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
  Inject<Plumtide::Profile::IPTDProfileModel> _ptdProfileModel;
};

class ResultsPrizeOverviewPresenter final
    : public UI::ResultsScreen::ResultSections::ResultPresenter<ResultsPrizeOverviewView, ResultsPrizeOverviewModel> {
 public:
  using ResultPresenter::ResultPresenter;

  bool ShouldShow() const override { return Model && Model->ItemPrizeBundle != nullptr; }

 private:
  void OnApplyInputData() override;

  Inject<Plumtide::Game::Results::IResultService> _resultService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
};

}  // namespace Plumtide::Scenes::Results
