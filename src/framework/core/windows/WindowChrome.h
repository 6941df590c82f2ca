#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::Core {

/// What tells a player whose a window is: its title and its close button. A window steps its chrome back while a
/// window of a higher layer stands in front of it, so that none of it is taken for the front window's own, and the
/// front window stands alone on the dimmed one behind it.
///
/// A template puts it on an item of its own that holds only the chrome, so that the chrome's own visibility (a close
/// button that a window hides) stays the template's.
class WindowChrome final : public Component {
 public:
  void SetCovered(bool covered);
  /// The close button, while it shows and can be tapped; else null.
  Ref<Button> TappableCloseButton() const;

 private:
  Tween _fade;
  Wired<Button> _closeButton{this, "closeButton", nullptr};
};

}  // namespace CV::Framework::Core
