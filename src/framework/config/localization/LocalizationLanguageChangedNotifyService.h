#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Object.h"

namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
}

namespace CV::Framework::Localization::Core::PlatformClient {

/// Tells the server of each change of language, so that it sends its parameters again in the new one. The changes
/// made before it starts (the game's first language among them) go untold.
class LocalizationLanguageChangedNotifyService final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _registration.Renew(); }

 private:
  void Notify();

  Inject<IMessageNotifySender> _messageNotifySender;
  Scope _registration{this};
};

}  // namespace CV::Framework::Localization::Core::PlatformClient
