#pragma once

// The steps through which the window manager runs every open, hide and close, one after the other.

#include <memory>

#include "framework/core/windows/WindowController.h"

namespace CV::Framework::Core {

/// The manager's record of one window, from its creation until it has closed.
struct WindowOpenInfo {
  std::shared_ptr<WindowSystem::Windows::WindowControllerBase> Window;
  /// Given again each time the window is shown.
  WindowParameters Parameters;
  bool EnableBlocker = true;

  Ref<WindowSystem::Windows::IWindowView> View;
  /// Holds the view if it is a stand-in, which has no node to live on.
  std::shared_ptr<WindowSystem::Windows::IWindowView> StandIn;
  /// The window lost its turn, and will never be shown.
  bool IsDropped = false;
};

/// The window manager as its commands see it.
class IWindowManagerManipulation {
 public:
  virtual ~IWindowManagerManipulation() = default;

  virtual void TryOpenNextWindow() = 0;
  virtual void Close(const WindowOpenInfo& windowOpenInfo) = 0;
};

}  // namespace CV::Framework::Core

namespace CV::Framework::Core::WindowSystem::Commands {

class IWindowCommand {
 public:
  virtual ~IWindowCommand() = default;
  virtual void Execute() = 0;
};

class ICommandFactory {
 public:
  virtual ~ICommandFactory() = default;

  virtual std::unique_ptr<IWindowCommand> GetOpenNextWindowCommand() = 0;
  virtual std::unique_ptr<IWindowCommand> GetCloseWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) = 0;
  virtual std::unique_ptr<IWindowCommand> GetHideWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) = 0;
};

class CommandFactory final : public Object, public ICommandFactory {
 public:
  DESCRIBE_BASES(CommandFactory, ICommandFactory)

  std::unique_ptr<IWindowCommand> GetOpenNextWindowCommand() override;
  std::unique_ptr<IWindowCommand> GetCloseWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) override;
  std::unique_ptr<IWindowCommand> GetHideWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) override;

 private:
  Inject<IWindowManagerManipulation> _windowManager;
};

}  // namespace CV::Framework::Core::WindowSystem::Commands
