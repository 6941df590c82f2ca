/*
 * Keeps the base's child views in step with a dictionary's values. Initialize stores the
 * delegates, asks for the first views and then subscribes, after which changes of the dictionary
 * are passed on to the base. Keys play no part, as the base finds a view by its model.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/views/ReactiveView.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Engine::Core {

/// Shows a view for each value of a dictionary. All of the first views are asked for at once.
template <class TKey, class TModel, class TView>
class ReactiveDictionaryView : public ReactiveView<TModel, TView> {
  using Base = ReactiveView<TModel, TView>;
  using Dictionary = ReactiveDictionary<TKey, TModel>;

 public:
  void Initialize(const Dictionary& reactiveDictionary, typename Base::CreateViewDelegate createViewDelegate,
                  typename Base::RemoveViewDelegate removeViewDelegate) {
    // Comes first, since AddView calls the stored create delegate.
    Base::Initialize(std::move(createViewDelegate), std::move(removeViewDelegate));
    for (const TModel& model : reactiveDictionary.Values()) this->AddView(model, nullptr);

    reactiveDictionary.Added.Subscribe(this->Disposables, [this](const auto& added) { OnValueAdded(added); });
    reactiveDictionary.Removed.Subscribe(this->Disposables, [this](const auto& removed) { OnValueRemoved(removed); });
    reactiveDictionary.Replaced.Subscribe(this->Disposables, [this](const auto& change) { OnValueReplaced(change); });
    reactiveDictionary.Reset.Subscribe(this->Disposables, [this] { OnValueReset(); });
  }

 private:
  void OnValueAdded(const typename Dictionary::Change& added) { this->AddView(added.Value, nullptr); }
  void OnValueRemoved(const typename Dictionary::Change& removed) { this->RemoveView(removed.Value); }

  void OnValueReplaced(const typename Dictionary::Replacement& replacement) {
    // A shown view is kept and given the new model; a request still open is withdrawn and made
    // anew.
    this->ReplaceModel(replacement.OldValue, replacement.NewValue);
  }

  /// Views that are still on their way are shown when they arrive.
  void OnValueReset() {
    // Loops over a copy, because RemoveView erases from Views once the view is hidden, which by
    // default is at once.
    for (const auto& shown : std::vector(this->Views)) this->RemoveView(shown.Model);
  }
};

}  // namespace Plumtide::Engine::Core
