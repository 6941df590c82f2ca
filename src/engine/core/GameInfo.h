#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Network::Messages {
class IMessageSubscriber;
}

namespace Plumtide::Engine {

/// The versions of the client and of the server.
class GameInfo final : public Object, public IInitializable {
 public:
  void Initialize() override;

  static std::string GameVersion();
  /// Empty until the server has told it.
  ReactiveProperty<std::string> ServerVersion;

 private:
  Inject<IMessageSubscriber> _messageSubscriber;
};

}  // namespace Plumtide::Engine
