#pragma once

#include "platform/input/Input.h"
#include "platform/outside/Store.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Services::Shop {

class StoreSheetView final : public Component {
 public:
  Task<Platform::StoreAnswer> Ask(const Platform::StoreProductMetadata& product);

 private:
  Wired<Label> _message{this, "message"};
  Wired<Button> _buy{this, "buy"};
  Wired<Button> _cancel{this, "cancel"};
  Wired<Button> _decline{this, "decline"};
  /// The sheet stands in front of every window, and so answers the back key first, as its cancel button.
  Input::BackKeyTaker _backKey;
};

/// Shows the store stand-in's purchase dialog above every scene, as the store's own sheet would be.
class StoreSheet final : public Object, public Platform::IStorePrompt {
 public:
  DESCRIBE_BASES(StoreSheet, IStorePrompt)
  Task<Platform::StoreAnswer> Ask(Platform::StoreProductMetadata product) override;
};

}  // namespace Plumtide::Services::Shop
