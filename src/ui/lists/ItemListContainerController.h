/*
 * Joins the model and the view of a list section behind one controller. Item changes go to the
 * model and filters to the view; the controller never tells the view about items, which has the
 * same model from the factory. The factory creates model and controller, links them, and remembers
 * each controller in order to dispose it.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/factories/Factory.h"
#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "ui/lists/ItemListContainerView.h"

namespace CV::Framework::UI::ItemListContainer {

/// What a window holds of one section: it passes everything on to the section's model or view.
template <class TModel, class TView>
class ItemListContainerController : public Object, public IDisposable {
 public:
  using ModelType = TModel;
  using ViewType = TView;
  using Item = typename TModel::Item;

  void Init(std::shared_ptr<TModel> model, Ref<TView> view) {
    Model = std::move(model);
    View = std::move(view);
  }

  void Dispose() override {}

  void SetActive(bool on) {
    // Does nothing without a view, whereas the two filter methods need one.
    if (View) View->SetActive(on);
  }

  void FilterItems(std::string_view filter) { View->FilterItems(filter); }
  void ClearFilter() { View->ClearFilter(); }

  void Clear() { Model->Clear(); }
  void AddToList(std::string itemId, Item item) { Model->AddToList(std::move(itemId), std::move(item)); }
  void UpdateListElement(std::string itemId, Item item) {
    Model->UpdateListElement(std::move(itemId), std::move(item));
  }
  void RemoveFromList(const std::string& itemId) { Model->RemoveFromList(itemId); }
  int GetItemsCount() const { return Model->ItemList.Count(); }

  template <class Less>
  void SortItems(Less less) {
    Model->SortItems(less);
  }

 protected:
  std::shared_ptr<TModel> Model;
  Ref<TView> View;
};

/// Gives a section's view a new model and a controller, which is disposed with the factory's container.
template <class TController>
class ItemListContainerFactory : public Factory, public IDisposable {
 public:
  std::shared_ptr<TController> Create(Ref<typename TController::ViewType> view) {
    if (!view) {
      CVLog::LogError(Logger::LogType::Error, "ItemListContainerFactory: Unable to create container, view is null!");
    }
    // Comes before view->Init, so that the view has its dependencies when it receives the model.
    DiContainer->InjectInto(*view);
    const auto model = DiContainer->template Create<typename TController::ModelType>();
    const auto controller = DiContainer->template Create<TController>();
    controller->Init(model, view);
    // Entries can turn null once their controllers are gone. Dropping them on each call keeps the
    // list from growing.
    std::erase(_controllers, nullptr);
    _controllers.emplace_back(controller);
    // Comes last, when the controller already holds both model and view.
    view->Init(model);
    return controller;
  }

  void Dispose() override {
    // The exchange empties the member before the loop, so a second Dispose finds nothing to do.
    for (const Ref<TController>& controller : std::exchange(_controllers, {})) {
      if (controller) controller->Dispose();
    }
  }

 private:
  std::vector<Ref<TController>> _controllers;
};

}  // namespace CV::Framework::UI::ItemListContainer
