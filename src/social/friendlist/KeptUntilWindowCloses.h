#pragma once

// What a factory of the friend list window made for one opening of the window: its list containers or its tab
// controllers. The factory lives with the scene and makes them anew at each opening; kept past the closing, each would
// go on following the friend list for a page that is gone.

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/signals/Signal.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/core/Lifetime.h"

namespace CV::Framework::FriendList {

/// A friend list window closes its view. What was made for that opening is disposed on it.
struct FriendListWindowClosedSignal : Signal {
  DESCRIBE_BASES(FriendListWindowClosedSignal, Signal)
};

/// A factory's member, `KeptUntilWindowCloses<TabController> _disposable{this};`: it holds what the factory made,
/// and disposes and forgets all of it each time a friend list window closes, from `Follow` until `StopFollowing`.
template <class T>
class KeptUntilWindowCloses {
 public:
  /// The closings are followed no longer than the owner lives.
  explicit KeptUntilWindowCloses(const Object* owner) : _subscription(owner) {}

  /// A factory calls it once it is injected.
  void Follow(Core::Signals::ISignalSubscriber& signals) {
    signals.Subscribe<FriendListWindowClosedSignal>(_subscription, [this] { DisposeAll(); });
  }
  /// What is kept stays until `DisposeAll`.
  void StopFollowing() { _subscription.End(); }

  void Keep(std::shared_ptr<T> made) { _kept.push_back(std::move(made)); }
  /// Disposes in the order they were made. The next opening's are kept as before.
  void DisposeAll() {
    for (const auto& made : std::exchange(_kept, {})) made->Dispose();
  }
  const std::vector<std::shared_ptr<T>>& Kept() const { return _kept; }

 private:
  std::vector<std::shared_ptr<T>> _kept;
  Scope _subscription;
};

}  // namespace CV::Framework::FriendList
