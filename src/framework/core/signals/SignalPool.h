#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/core/TypeId.h"

namespace CV::Framework::Core::Signals {

/// The free signals of each concrete type, handed out again oldest first.
class SignalPool {
 public:
  SignalPool();
  ~SignalPool();

  template <class T>
  std::unique_ptr<T> GetSignal() {
    void* free = TakeOldest(TypeId::Of<T>());
    return std::unique_ptr<T>(free != nullptr ? static_cast<T*>(free) : new T());
  }

  /// A signal without a Clear keeps its values.
  template <class T>
  void Recycle(std::unique_ptr<T> signal) {
    if constexpr (requires { signal->Clear(); }) signal->Clear();
    Append(TypeId::Of<T>(), signal.release(), [](void* free) { delete static_cast<T*>(free); });
  }

  void Clear();

 private:
  using Destroy = void (*)(void*);

  void* TakeOldest(TypeId type);
  void Append(TypeId type, void* signal, Destroy destroy);

  // The queues are short, and a deque would allocate as it moves along.
  std::unordered_map<TypeId, std::vector<std::unique_ptr<void, Destroy>>> _signalPool;
};

}  // namespace CV::Framework::Core::Signals
