#include "framework/core/windows/WindowCommands.h"

namespace CV::Framework::Core::WindowSystem::Commands {
namespace {

class OpenNextWindowCommand final : public IWindowCommand {
 public:
  explicit OpenNextWindowCommand(IWindowManagerManipulation& windowManager) : _windowManager(windowManager) {}
  void Execute() override { _windowManager.TryOpenNextWindow(); }

 private:
  IWindowManagerManipulation& _windowManager;
};

class HideWindowCommand final : public IWindowCommand {
 public:
  explicit HideWindowCommand(std::shared_ptr<WindowOpenInfo> info) : _info(std::move(info)) {}
  void Execute() override { _info->Window->Hide(); }

 private:
  std::shared_ptr<WindowOpenInfo> _info;
};

class CloseWindowCommand final : public IWindowCommand {
 public:
  CloseWindowCommand(IWindowManagerManipulation& windowManager, std::shared_ptr<WindowOpenInfo> info)
      : _windowManager(windowManager), _info(std::move(info)) {}
  void Execute() override { _windowManager.Close(*_info); }

 private:
  IWindowManagerManipulation& _windowManager;
  std::shared_ptr<WindowOpenInfo> _info;
};

}  // namespace

std::unique_ptr<IWindowCommand> CommandFactory::GetOpenNextWindowCommand() {
  return std::make_unique<OpenNextWindowCommand>(*_windowManager);
}

std::unique_ptr<IWindowCommand> CommandFactory::GetCloseWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) {
  return std::make_unique<CloseWindowCommand>(*_windowManager, std::move(windowOpenInfo));
}

std::unique_ptr<IWindowCommand> CommandFactory::GetHideWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) {
  return std::make_unique<HideWindowCommand>(std::move(windowOpenInfo));
}

}  // namespace CV::Framework::Core::WindowSystem::Commands
