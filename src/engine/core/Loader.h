#pragma once

#include "framework/core/Namespaces.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login

namespace Plumtide::Engine::Core {

/// The view of a `LoadingOverlay`, which a screen shows while it waits. It hides by itself when the connection fails,
/// so that it never covers the dialog which says so.
class Loader final : public Component {
 public:
  /// Fades the overlay in or out. It takes taps only while it is wanted.
  void SetActive(bool active);

 private:
  void Awake() override;

  InjectOptional<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Wired<Node> _canvas{this, "canvas", nullptr};
  Wired<Node> _canvasGroup{this, "canvasGroup"};
  Wired<TweenAnimation> _fadeAnimation{this, "fadeAnimation"};
};

}  // namespace Plumtide::Engine::Core
