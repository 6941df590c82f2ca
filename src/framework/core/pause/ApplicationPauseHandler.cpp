/*
 * Keeps a list of pause handlers and calls them in the order they were added, starting with those
 * bound in the container. Each entry pairs a handler with the lifetime that decides whether its
 * pointer may still be used.
 */
#include "framework/core/pause/ApplicationPauseHandler.h"

#include <algorithm>

#include "platform/container/Container.h"
#include "platform/host/Application.h"

namespace CV::Framework::Core::InjectionExtension {

void ApplicationPauseHandlerManager::OnInjected() {
  for (const auto& handler : _boundHandlers.Get()) Add(*handler);
  Application::PauseChanged().Subscribe(this, [this](bool paused) { paused ? NotifyPauseEnter() : NotifyPauseExit(); });
}

void ApplicationPauseHandlerManager::Add(IApplicationPauseHandler& handler) {
  // Ended entries go first: a new handler may lie at the address of an ended one, and Holds, which
  // compares addresses, would take it as already listed.
  std::erase_if(_handlers, [](const Entry& entry) { return !entry.Owner.IsAlive(); });
  const auto* object = dynamic_cast<const Object*>(&handler);
  // A handler that is no Object gets the manager's own lifetime, so only Remove takes it out.
  if (!Holds(handler)) _handlers.push_back({&handler, object != nullptr ? object : this});
}

void ApplicationPauseHandlerManager::Remove(IApplicationPauseHandler& handler) {
  std::erase_if(_handlers, [&](const Entry& entry) { return entry.Handler == &handler; });
}

void ApplicationPauseHandlerManager::NotifyPauseEnter() { Notify(&IApplicationPauseHandler::OnPauseEnter); }

void ApplicationPauseHandlerManager::NotifyPauseExit() { Notify(&IApplicationPauseHandler::OnPauseExit); }

bool ApplicationPauseHandlerManager::Holds(const IApplicationPauseHandler& handler) const {
  return std::ranges::find(_handlers, &handler, &Entry::Handler) != _handlers.end();
}

void ApplicationPauseHandlerManager::Notify(void (IApplicationPauseHandler::*method)()) {
  // A copy, since handlers may add and remove others.
  for (const Entry& entry : std::vector(_handlers)) {
    // Checked again for each entry: if the first handler removes the second, the copy still lists
    // the second, but it is skipped.
    if (entry.Owner.IsAlive() && Holds(*entry.Handler)) (entry.Handler->*method)();
  }
}

void InjectionExtensionInstaller::InstallBindings(Container& container) {
  container.Bind<ApplicationPauseHandlerManager>().NonLazy();
}

}  // namespace CV::Framework::Core::InjectionExtension
