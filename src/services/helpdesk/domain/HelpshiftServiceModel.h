#pragma once

#include <optional>

#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Helpshift::Models {

/// What the game shows of the help desk.
class HelpshiftServiceModel final {
 public:
  /// None until it is known.
  ReactiveProperty<std::optional<bool>> IsConversationOpen;
  ReactiveProperty<int> UnreadMessages{0};
};

}  // namespace CV::Framework::Helpshift::Models
