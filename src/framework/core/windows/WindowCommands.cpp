/*
 * Turns the manager's steps into objects that it can stack and run later. Opening and closing call
 * back into the manager, while hiding goes straight to the window. The hide and close commands
 * share ownership of the window's record, so it stays alive until they have run.
 */
#include "framework/core/windows/WindowCommands.h"

namespace CV::Framework::Core::WindowSystem::Commands {

void OpenNextWindowCommand::OnExecute() { WindowManager.TryOpenNextWindow(); }

void HideWindowCommand::OnExecute() { WindowOpenInfo->Window->Hide(); }

void CloseWindowCommand::OnExecute() { WindowManager.Close(*WindowOpenInfo); }

std::unique_ptr<IWindowCommand> CommandFactory::GetOpenNextWindowCommand() {
  return std::make_unique<OpenNextWindowCommand>(*_windowManager);
}

std::unique_ptr<IWindowCommand> CommandFactory::GetCloseWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) {
  return std::make_unique<CloseWindowCommand>(*_windowManager, std::move(windowOpenInfo));
}

std::unique_ptr<IWindowCommand> CommandFactory::GetHideWindowCommand(std::shared_ptr<WindowOpenInfo> windowOpenInfo) {
  return std::make_unique<HideWindowCommand>(*_windowManager, std::move(windowOpenInfo));
}

}  // namespace CV::Framework::Core::WindowSystem::Commands
