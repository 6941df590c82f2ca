/*
 * Declares the two halves of the map, which meet in a shared TownMapModel: the presenter writes to
 * it and the view reacts to its changes. Each half keeps its subscriptions in a scope of its own,
 * so either can drop and rebuild them without touching the other's.
 */
#pragma once

// The town map: the presenter mirrors the town service's nodes into the map's model, and the view builds a node on
// every spot of a node's id.

#include <memory>
#include <vector>

#include "clubhouse/townmap/ITownMapPresenter.h"
#include "clubhouse/townmap/TownMapModel.h"
#include "clubhouse/townmap/TownMapSignals.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/townmap/nodes/TownMapNodes.h"
#include "framework/core/signals/Signal.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Lifecycle.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Clubhouse::Town {
class ITownMapService;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

// Nodes change through the model's dictionaries, whose events call the Set and Remove methods.
// Several spots may carry the same node id, and each of them gets its own node view.
class TownMapView final : public Engine::Core::PanelView<TownMapModel> {
 public:
  std::vector<Ref<TownSectionView>> TownSections() const;
  std::vector<Ref<TownMapGameNodeSpotView>> AllGameNodeSpots() const;
  std::vector<Ref<TownMapTradeNodeSpotView>> AllTradeNodeSpots() const;

  void SetGameNode(int nodeId, std::shared_ptr<TownNodeGameModeInfo> info);
  void SetTradeNode(int nodeId, std::shared_ptr<TownNodeTradeInfo> info);
  void RemoveAllGameNodes();
  void RemoveAllTradeNodes();

 private:
  void OnModelApplied(const std::shared_ptr<TownMapModel>& model) override;
  void OnDispose() override;
  // Both creations wait for the factory, so the spot must be checked again before the view is
  // attached.
  Task<> CreateGameNode(Ref<TownMapGameNodeSpotView> spot, std::shared_ptr<TownNodeGameModeInfo> info);
  Task<> CreateTradeNode(Ref<TownMapTradeNodeSpotView> spot);

  WiredList<TownSectionView> _townSections{this, "townSections"};
  Inject<Factory::Town::ITownMapUiFactory> _townMapUiFactory;
  Scope _modelSubscriptions{this};
};

// Also answers for the map's views as ITownMapPresenter, with empty lists when there is no view.
class TownMapPresenter final : public Engine::Core::PanelPresenter<TownMapView, TownMapModel>,
                               public ITownMapPresenter,
                               public IInitializable {
 public:
  DESCRIBE_BASES(TownMapPresenter, ITownMapPresenter, IInitializable)
  static constexpr int TradeNodeStartingIndex = 1;

  using PanelPresenter::PanelPresenter;

  void Initialize() override;
  std::vector<Ref<TownSectionView>> TownSections() const override;
  std::vector<Ref<TownMapGameNodeSpotView>> GameNodeSpots() const override;
  std::vector<Ref<TownMapTradeNodeSpotView>> TradeNodeSpots() const override;

 private:
  void SubscribeToTownService();
  void OnTownMapServiceChangedSignal(const TownMapServiceChanged&);
  void OnDispose() override;

  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Plumtide::Clubhouse::Town::ITownMapService> _townMapService;
  // Tied to the current service's dictionaries; renewed whenever the service is replaced.
  Scope _serviceSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
