/*
 * Stores free signals as untyped pointers, each with the deleter for its real type.
 */
#include "framework/core/signals/SignalPool.h"

namespace CV::Framework::Core::Signals {

SignalPool::SignalPool() = default;
SignalPool::~SignalPool() = default;

void SignalPool::Clear() { _signalPool.clear(); }

void* SignalPool::TakeOldest(TypeId type) {
  auto& queue = _signalPool[type];
  if (queue.empty()) return nullptr;
  // Released before the erase, which would otherwise destroy the signal; the caller now owns it
  // and must cast it back to the same type.
  void* oldest = queue.front().release();
  queue.erase(queue.begin());
  return oldest;
}

void SignalPool::Append(TypeId type, void* signal, Destroy destroy) { _signalPool[type].emplace_back(signal, destroy); }

}  // namespace CV::Framework::Core::Signals
