#pragma once

#include <memory>
#include <vector>

#include "framework/core/messages/MessageManager.h"
#include "framework/core/signals/SignalManager.h"
#include "platform/container/Container.h"

namespace Testing {

using namespace Platform;
// The framework's vocabulary (the core, its log, the buses and what they carry), as the game has it.
using namespace CV;
using namespace CV::Framework::Core;
using namespace CV::Framework::Network;

/// A container with the signal bus and the message bus in it. A fixture derives from this, binds what it tests, and
/// starts the container.
struct Buses {
  Buses() {
    SignalInstaller::InstallBindings(*Services);
    MessageInstaller::InstallBindings(*Services);
    Signals = Services->Resolve<SignalManager>();
    Messages = Services->Resolve<MessageManager>();
  }
  ~Buses() { Services->Dispose(); }

  /// A list that gets a copy of each T that is sent from now on.
  template <class T>
  const std::vector<T>& Record() {
    const auto sent = std::make_shared<std::vector<T>>();
    const auto record = [sent](const T& signal) { sent->push_back(signal); };
    if constexpr (InFamily<T, IMessage>) {
      Messages->Subscribe(Services.get(), record);
    } else {
      Signals->Subscribe(Services.get(), record);
    }
    return *sent;
  }

  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<SignalManager> Signals;
  std::shared_ptr<MessageManager> Messages;
};

}  // namespace Testing
