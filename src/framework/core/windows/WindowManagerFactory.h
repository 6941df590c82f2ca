/*
 * Keeps one main canvas and one of each blocker for those who share the factory, while controllers
 * and outside area buttons are new at each call. Views reach it through `IWindowManagerFactory`.
 */
#pragma once

#include "framework/core/factories/Factory.h"
#include "framework/core/windows/IWindowManagerFactory.h"

namespace CV::Framework::Core::WindowSystem::Factories {

class WindowManagerFactory final : public Factory, public IWindowManagerFactory {
 public:
  DESCRIBE_BASES(WindowManagerFactory, Factory, IWindowManagerFactory)

  Ref<Canvas> GetMainCanvas() override;
  Ref<IBlocker> GetBackgroundBlocker() override;
  Ref<Node> GetForegroundBlocker() override;
  std::shared_ptr<Windows::WindowControllerBase> CreateWindowController(WindowType type,
                                                                        const WindowParameters& parameters) override;
  Ref<Button> CreateOutsideAreaButton(Node& view) override;

 private:
  // Null until first asked for, as are the blockers, which are created under it.
  Ref<Canvas> _mainCanvas;
  Ref<IBlocker> _backgroundBlocker;
  Ref<Node> _foregroundBlocker;
};

}  // namespace CV::Framework::Core::WindowSystem::Factories
