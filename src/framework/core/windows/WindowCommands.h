#pragma once

// The steps through which the window manager runs every open, hide and close, one after the other.

#include <memory>

#include "framework/core/windows/WindowController.h"

namespace CV::Framework::Core::WindowSystem {

/// The manager's record of one window, from its creation until it has closed.
struct WindowOpenInfo {
  std::shared_ptr<Windows::WindowControllerBase> Window;
  /// Given again each time the window is shown.
  WindowParameters Parameters;
  bool EnableBlocker = true;

  Ref<Windows::IWindowView> View;
  /// Holds the view if it is a stand-in, which has no node to live on.
  std::shared_ptr<Windows::IWindowView> StandIn;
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

}  // namespace CV::Framework::Core::WindowSystem

namespace CV::Framework::Core::WindowSystem::Commands {

class IWindowCommand {
 public:
  virtual ~IWindowCommand() = default;
  virtual void Execute() = 0;
};

/// A step that works on the manager that made it.
class WindowCommand : public IWindowCommand {
 public:
  explicit WindowCommand(IWindowManagerManipulation& windowManager) : WindowManager(windowManager) {}

  void Execute() override { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;

  IWindowManagerManipulation& WindowManager;
};

/// Shows the window that waits at the back of the queue, if its layer is free.
class OpenNextWindowCommand final : public WindowCommand {
 public:
  using WindowCommand::WindowCommand;

 private:
  void OnExecute() override;
};

/// Hides a shown window, which stays in the history.
class HideWindowCommand final : public WindowCommand {
 public:
  HideWindowCommand(IWindowManagerManipulation& windowManager,
                    std::shared_ptr<WindowSystem::WindowOpenInfo> windowOpenInfo)
      : WindowCommand(windowManager), WindowOpenInfo(std::move(windowOpenInfo)) {}

 private:
  void OnExecute() override;

  std::shared_ptr<WindowSystem::WindowOpenInfo> WindowOpenInfo;
};

class CloseWindowCommand final : public WindowCommand {
 public:
  CloseWindowCommand(IWindowManagerManipulation& windowManager,
                     std::shared_ptr<WindowSystem::WindowOpenInfo> windowOpenInfo)
      : WindowCommand(windowManager), WindowOpenInfo(std::move(windowOpenInfo)) {}

 private:
  void OnExecute() override;

  std::shared_ptr<WindowSystem::WindowOpenInfo> WindowOpenInfo;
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
