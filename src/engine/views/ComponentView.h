#pragma once

#include <utility>

#include "platform/scene/Wired.h"

namespace Plumtide::Engine::Components::UI {

/// The base of a reusable view that shows one model at a time.
///
/// A pointer or an optional can be empty, which clears the view; any other kind of model always counts as set.
template <class TModel>
class ComponentView : public Component {
 public:
  void ApplyModel(TModel model) {
    if (IsSet(Model)) OnModelUnset();
    Model = model;
    if (IsSet(model)) {
      OnModelApplied(model);
    } else {
      OnNullModel();
    }
  }

  /// Until the first model comes, an enum model holds a value that names nothing; it is only read once applied.
  TModel Model{};  // NOLINT(bugprone-invalid-enum-default-initialization)

 protected:
  virtual void OnModelApplied(const TModel& model) = 0;
  virtual void OnModelUnset() { ModelSubscriptions.Renew(); }
  virtual void OnNullModel() {}
  virtual void OnDestroyEvent() { ModelSubscriptions.End(); }

  /// The owner of whatever must end when the next model comes.
  Scope ModelSubscriptions{this};

 private:
  static bool IsSet([[maybe_unused]] const TModel& model) {
    if constexpr (requires { *model; }) {
      return static_cast<bool>(model);
    } else {
      return true;
    }
  }

  void OnDestroy() final {
    OnDestroyEvent();
    // Lets go of what the model holds. An enum model is left at a value that names nothing, and a destroyed view's
    // model is never read.
    Model = {};  // NOLINT(bugprone-invalid-enum-default-initialization)
  }
};

}  // namespace Plumtide::Engine::Components::UI
