#pragma once

#include <memory>

#include "framework/core/windows/IWindowManager.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
class Canvas;
}  // namespace Platform

namespace CV::Framework::Core::WindowSystem {
class IBlocker;
}  // namespace CV::Framework::Core::WindowSystem

namespace CV::Framework::Core::WindowSystem::Factories {

/// Makes what a scene's window system is built of. The canvas and the blockers are made once, and again only if they
/// have been destroyed.
class IWindowManagerFactory {
 public:
  virtual ~IWindowManagerFactory() = default;

  /// The parent of every window's view.
  virtual Ref<Canvas> GetMainCanvas() = 0;
  /// Dims what lies behind a pop-up.
  virtual Ref<IBlocker> GetBackgroundBlocker() = 0;
  /// While active, swallows every tap.
  virtual Ref<Node> GetForegroundBlocker() = 0;

  virtual std::shared_ptr<Windows::WindowControllerBase> CreateWindowController(WindowType type,
                                                                                const WindowParameters& parameters) = 0;
  /// An invisible button of the canvas's size, behind the view's content.
  virtual Ref<Button> CreateOutsideAreaButton(Node& view) = 0;
};

}  // namespace CV::Framework::Core::WindowSystem::Factories
