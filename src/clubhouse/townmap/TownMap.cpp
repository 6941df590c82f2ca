/*
 * Carries the town service's nodes to the spots of the map. The presenter wraps each entity in an
 * info object and puts it into the model; the view follows the model and, for every spot with the
 * node's id, asks the UI factory for a view and has the container make a presenter around it.
 * Views can arrive frames after they are asked for, so the info stored on the spot decides whether
 * an arriving view is still wanted.
 */
#include "clubhouse/townmap/TownMap.h"

#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/town/ITownMapService.h"
#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "clubhouse/townmap/TownSections.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using Plumtide::Clubhouse::Town::TownNodeEntityGameMode;
using Plumtide::Clubhouse::Town::TownNodeEntityTrade;

namespace {

Container& SceneContainer() { return *CurrentContainer::DiContainer; }

// Makes a factory call with a callback awaitable. An empty optional means "not called yet", while
// one that holds a null Ref means "called with no view", so the loop ends on either answer;
// `create` must therefore call back in every case. The result is shared because the callback may
// run inside `create` or many frames later.
template <class T>
Task<Ref<T>> Deliver(Callback<void(Callback<void(Ref<T>)>)> create) {
  auto result = std::make_shared<std::optional<Ref<T>>>();
  create({Lifetime::Forever(), [result](Ref<T> view) { *result = std::move(view); }});
  while (!*result) co_await NextFrame();
  co_return **result;
}

}  // namespace

// The view.

std::vector<Ref<TownSectionView>> TownMapView::TownSections() const { return *_townSections; }

// Null sections are skipped here, but null spots are passed on, so callers test each spot.
std::vector<Ref<TownMapGameNodeSpotView>> TownMapView::AllGameNodeSpots() const {
  std::vector<Ref<TownMapGameNodeSpotView>> spots;
  for (const auto& section : *_townSections) {
    if (section) spots.insert(spots.end(), section->GameNodeSpots().begin(), section->GameNodeSpots().end());
  }
  return spots;
}

std::vector<Ref<TownMapTradeNodeSpotView>> TownMapView::AllTradeNodeSpots() const {
  std::vector<Ref<TownMapTradeNodeSpotView>> spots;
  for (const auto& section : *_townSections) {
    if (section) spots.insert(spots.end(), section->TradeNodeSpots().begin(), section->TradeNodeSpots().end());
  }
  return spots;
}

// Renewing comes before the null check, so that a null model also drops the subscriptions to the
// old one. Each SubscribeToNodes call sets the current entries at once.
void TownMapView::OnModelApplied(const std::shared_ptr<TownMapModel>& model) {
  _modelSubscriptions.Renew();
  if (!model) return;
  SubscribeToNodes<std::shared_ptr<TownNodeGameModeInfo>>(_modelSubscriptions, model->GameNodes,
                                                          {this, &TownMapView::SetGameNode},
                                                          {this, &TownMapView::RemoveAllGameNodes});
  SubscribeToNodes<std::shared_ptr<TownNodeTradeInfo>>(_modelSubscriptions, model->TradeNodes,
                                                       {this, &TownMapView::SetTradeNode},
                                                       {this, &TownMapView::RemoveAllTradeNodes});
}

void TownMapView::SetGameNode(int nodeId, std::shared_ptr<TownNodeGameModeInfo> info) {
  for (const auto& spot : AllGameNodeSpots()) {
    if (!spot || spot->NodeId() != nodeId) continue;
    // The info goes in first, because CreateGameNode compares the spot's info with its own after
    // the wait.
    spot->SetCurrentNodeInfo(info);
    if (info) {
      CreateGameNode(spot, info);
    } else {
      spot->RemoveNode();
    }
  }
}

// The old node stays on the spot until the new view is there. If node 5 gets info A, and then B
// while A's view loads, A's view finds B on the spot and is destroyed, and B's view becomes the
// node.
Task<> TownMapView::CreateGameNode(Ref<TownMapGameNodeSpotView> spot, std::shared_ptr<TownNodeGameModeInfo> info) {
  Ref<TownMapGameNodeView> view = co_await Deliver<TownMapGameNodeView>(
      {this, [this, spot, info](Callback<void(Ref<TownMapGameNodeView>)> delivered) {
         _townMapUiFactory->CreateGameModeNode(info->Entity().Data().GameMode->Data, spot ? &spot->GetNode() : nullptr,
                                               std::move(delivered));
       }});
  if (!view) co_return;
  if (!spot || spot->CurrentNodeInfo() != info) {
    view->GetNode().Destroy();
    co_return;
  }
  spot->RemoveNode();
  spot->SetNode(SceneContainer().Create<TownMapGameNodePresenter>(view, std::make_shared<TownMapGameNodeModel>(info)));
}

// A trade node that already has info is updated in place, not rebuilt as a game node is. While its
// view still loads there is no presenter, so only the stored info changes.
void TownMapView::SetTradeNode(int nodeId, std::shared_ptr<TownNodeTradeInfo> info) {
  for (const auto& spot : AllTradeNodeSpots()) {
    if (!spot || spot->NodeId() != nodeId) continue;
    if (!info) {
      spot->SetCurrentNodeInfo(nullptr);
      spot->RemoveNode();
    } else if (spot->CurrentNodeInfo()) {
      if (spot->CurrentNodePresenter) spot->CurrentNodePresenter->ApplyNodeInfo(info);
      spot->SetCurrentNodeInfo(info);
    } else {
      spot->SetCurrentNodeInfo(info);
      CreateTradeNode(spot);
    }
  }
}

// Takes no info, since it reads the spot's latest after the wait. If a spot is emptied and filled
// again during loading, two creations run: the first view to arrive becomes the node and the
// second is destroyed.
Task<> TownMapView::CreateTradeNode(Ref<TownMapTradeNodeSpotView> spot) {
  Ref<TownMapTradeNodeView> view = co_await Deliver<TownMapTradeNodeView>(
      {this, [this, spot](Callback<void(Ref<TownMapTradeNodeView>)> delivered) {
         _townMapUiFactory->CreateTradeNode(spot ? &spot->GetNode() : nullptr, std::move(delivered));
       }});
  if (!view) co_return;
  // The spot was emptied meanwhile, or a view for its latest info is there already: this one is not needed.
  if (!spot || !spot->CurrentNodeInfo() || spot->CurrentNodePresenter) {
    view->GetNode().Destroy();
    co_return;
  }
  spot->SetNode(SceneContainer().Create<TownMapTradeNodePresenter>(
      view, std::make_shared<TownMapTradeNodeModel>(spot->CurrentNodeInfo())));
}

void TownMapView::RemoveAllGameNodes() {
  for (const auto& spot : AllGameNodeSpots()) {
    if (!spot) continue;
    // Clearing the info as well makes a view that is still loading unwanted when it arrives.
    spot->SetCurrentNodeInfo(nullptr);
    spot->RemoveNode();
  }
}

void TownMapView::RemoveAllTradeNodes() {
  for (const auto& spot : AllTradeNodeSpots()) {
    if (!spot) continue;
    spot->SetCurrentNodeInfo(nullptr);
    spot->RemoveNode();
  }
}

void TownMapView::OnDispose() {
  _modelSubscriptions.Renew();
  for (const auto& spot : AllGameNodeSpots()) {
    // The field is emptied before Dispose runs, so the spot never points at a disposed presenter.
    if (spot && spot->CurrentNodePresenter) std::exchange(spot->CurrentNodePresenter, nullptr)->Dispose();
  }
  for (const auto& spot : AllTradeNodeSpots()) {
    if (spot && spot->CurrentNodePresenter) std::exchange(spot->CurrentNodePresenter, nullptr)->Dispose();
  }
}

// The presenter.

void TownMapPresenter::Initialize() {
  SubscribeToTownService();
  _signalSubscriber->Subscribe<TownMapServiceChanged>(this, &TownMapPresenter::OnTownMapServiceChangedSignal);
  if (!View) return;
  for (const auto& section : View->TownSections()) {
    if (section) section->ApplyModel(_clubhouseService->Model().FindSection(section->SectionType()));
  }
}

// Passes no remove-all action, so clearing the service's dictionary sets each mirrored id to null
// in the model, and the view then empties the spots of that id.
void TownMapPresenter::SubscribeToTownService() {
  _serviceSubscriptions.Renew();
  const auto& model = _townMapService->Model();
  SubscribeToNodes<std::shared_ptr<TownNodeEntityGameMode>>(
      _serviceSubscriptions, model.GameNodes(),
      {this, [this](int nodeId, const std::shared_ptr<TownNodeEntityGameMode>& entity) {
         if (Model) Model->SetGameNode(nodeId, entity ? std::make_shared<TownNodeGameModeInfo>(entity) : nullptr);
       }});
  SubscribeToNodes<std::shared_ptr<TownNodeEntityTrade>>(
      _serviceSubscriptions, model.TradeNodes(),
      {this, [this](int nodeId, const std::shared_ptr<TownNodeEntityTrade>& entity) {
         if (Model) {
           Model->SetTradeNode(nodeId,
                               entity ? std::make_shared<TownNodeTradeInfo>(entity, TradeNodeStartingIndex) : nullptr);
         }
       }});
}

// Link runs before SubscribeToTownService, which reads `_townMapService`. Clearing must also come
// before it: subscribing fills the model with the current nodes at once, and a later Clear would
// wipe them.
void TownMapPresenter::OnTownMapServiceChangedSignal(const TownMapServiceChanged&) {
  SceneContainer().Link(*this);
  if (Model) Model->Clear();
  SubscribeToTownService();
}

void TownMapPresenter::OnDispose() {
  _serviceSubscriptions.End();
  _signalSubscriber->Unsubscribe<TownMapServiceChanged>(this, &TownMapPresenter::OnTownMapServiceChangedSignal);
}

std::vector<Ref<TownSectionView>> TownMapPresenter::TownSections() const {
  return View ? View->TownSections() : std::vector<Ref<TownSectionView>>();
}

std::vector<Ref<TownMapGameNodeSpotView>> TownMapPresenter::GameNodeSpots() const {
  return View ? View->AllGameNodeSpots() : std::vector<Ref<TownMapGameNodeSpotView>>();
}

std::vector<Ref<TownMapTradeNodeSpotView>> TownMapPresenter::TradeNodeSpots() const {
  return View ? View->AllTradeNodeSpots() : std::vector<Ref<TownMapTradeNodeSpotView>>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
