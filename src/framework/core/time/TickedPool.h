#pragma once

#include <memory>
#include <vector>

#include "framework/core/pools/Pool.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core::Timers {

/// The base of the timer pools: it knows the timers that are handed out, and resets those that come back.
template <class TTimer>
class TickedPool : public Pool::Pool<std::shared_ptr<TTimer>>, public ITickable {
 public:
  std::shared_ptr<TTimer> Get() override { return this->GetOrCreate(); }

 protected:
  void OnGet(const std::shared_ptr<TTimer>& timer) override { _activeTimerList.push_back(timer); }

  void OnPut(const std::shared_ptr<TTimer>& timer) override {
    if (std::erase(_activeTimerList, timer) > 0) timer->Reset();
  }

  /// From the last to the first. Timers may be put back and taken meanwhile.
  template <class Visitor>
  void ForEachActive(Visitor visit) {
    for (std::size_t end = _activeTimerList.size(); end > 0; end = std::min(end - 1, _activeTimerList.size())) {
      const std::shared_ptr<TTimer> timer = _activeTimerList[end - 1];
      visit(*timer);
    }
  }

 private:
  std::vector<std::shared_ptr<TTimer>> _activeTimerList;
};

}  // namespace CV::Framework::Core::Timers
