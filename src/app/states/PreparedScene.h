#pragma once

#include <optional>

#include "engine/scenes/IPTDSceneLoader.h"

namespace Plumtide::Services::AppStates {

/// A scene that is loaded ahead of the message that calls for it. It counts from the start of its load, so that message
/// may come at any moment, and it is forgotten once it is used. The loader is busy until then.
class PreparedScene {
 public:
  using Load = Task<std::shared_ptr<Engine::PTDScene>>;

  /// Gives the load back, to be awaited.
  Load Keep(Load load) { return *(_load = std::move(load)); }
  bool IsSet() const { return _load && (!_load->IsCompleted() || _load->IsCompletedSuccessfully()); }
  /// Only if it is set.
  Load Take() { return std::exchange(_load, std::nullopt).value(); }

  /// Does nothing unless it is set.
  Task<> Cancel() { return IsSet() ? CancelLoad(Take()) : Task<>(); }

 private:
  static Task<> CancelLoad(Load load) {
    const auto scene = co_await load;
    co_await scene->CancelLoad();
  }

  std::optional<Load> _load;
};

}  // namespace Plumtide::Services::AppStates
