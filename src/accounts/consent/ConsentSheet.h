#pragma once

#include "platform/core/Namespaces.h"
#include "platform/input/Input.h"
#include "platform/outside/ConsentPrompt.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Accounts {

class ConsentSheetView final : public Component {
 public:
  Task<bool> Ask(std::string service);

 private:
  Wired<Label> _title{this, "heading"};
  Wired<Label> _message{this, "message"};
  Wired<Button> _allow{this, "allow"};
  Wired<Button> _cancel{this, "cancel"};
  /// The sheet stands in front of every window, and so answers the back key first, as its cancel button.
  Input::BackKeyTaker _backKey;
};

/// Shows the question of a sign-in service's stand-in above every scene, as the service's own dialog would be.
class ConsentSheet final : public Object, public IConsentPrompt {
 public:
  DESCRIBE_BASES(ConsentSheet, IConsentPrompt)
  Task<bool> Ask(std::string service) override;
};

}  // namespace Plumtide::Accounts
