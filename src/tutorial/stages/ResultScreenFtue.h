#pragma once

// The results of the tutorial's two rounds, with one way on: Continue, which ends the round's stage.

#include <string>

#include "tutorial/FtueStage.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::Results {
class ResultsScreenView;
}  // namespace Plumtide::Scenes::Results
namespace Plumtide::Scenes::Results::Mapper {
class IResultsUIMapper;
}  // namespace Plumtide::Scenes::Results::Mapper
namespace Plumtide::Services::FTUE {
class FtueResultService;
class IFtueGameConfig;
class IFtueManager;
}  // namespace Plumtide::Services::FTUE
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::FTUE::ResultScreen::UI {

using Services::FTUE::FtueStage;

class ResultScreenFtueModel final : public FtueControllerModel {
 public:
  explicit ResultScreenFtueModel(FtueStage ftueStage) : _ftueStage(ftueStage) {}

  /// The round's: FirstCoreGame or SecondGame.
  FtueStage GetFtueStage() const { return _ftueStage; }
  /// The player has skipped the results' counting.
  bool HasSkipped = false;

 private:
  FtueStage _ftueStage;
};

class ResultScreenFtueView final : public FtueControllerView<ResultScreenFtueModel> {};

class ResultScreenFtuePresenter final : public FtueControllerPresenter<ResultScreenFtueView, ResultScreenFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  void StartSequence() override;

 protected:
  void OnDispose() override;
  Ref<Node> HandParent() const override;
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;

 private:
  Routine KeepBuyButtonsNotInteractable();
  /// The round's prize was won, and every currency of the stage's bundle was collected in full.
  bool HasAllRewards() const;
  void OnContinueClicked();
  Ref<Results::ResultsScreenView> Screen() const;

  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Services::FTUE::FtueResultService> _ftueResultService;
  Inject<Services::FTUE::IFtueGameConfig> _gameConfig;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Results::Mapper::IResultsUIMapper> _resultsUiMapper;

  Subscription _skipSubscription;
};

/// The round's prize was won, and at least the stage bundle's amount of each of its currencies was collected. The
/// bundle's items that are no currency do not count.
bool HasWonAllRewards(const Services::FTUE::FtueResultService& results,
                      const Services::Inventory::IInventoryService& inventory);

/// Makes the script on the results scene of a scripted round, once its view has been made. It lasts as long as the
/// scene, and the manager never keeps it.
Task<> StartResultScreenScript(Ref<Container> resultsScene, FtueStage stage);

}  // namespace Plumtide::Scenes::FTUE::ResultScreen::UI
