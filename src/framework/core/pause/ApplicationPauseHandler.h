#pragma once

#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::InjectionExtension {

/// A service with work to do when the game goes to the background. To be found, it names this among its described
/// bases.
class IApplicationPauseHandler {
 public:
  virtual ~IApplicationPauseHandler() = default;

  virtual void OnPauseEnter() = 0;
  virtual void OnPauseExit() = 0;
};

/// Passes the application's pauses on to the handlers that are bound in its container, and to those that are added.
class ApplicationPauseHandlerManager final : public Object {
 public:
  /// An Object leaves by itself when it ends; any other handler must be removed before it does.
  void Add(IApplicationPauseHandler& handler);
  void Remove(IApplicationPauseHandler& handler);
  void NotifyPauseEnter();
  void NotifyPauseExit();

 private:
  struct Entry {
    IApplicationPauseHandler* Handler;
    Lifetime Owner;
  };

  void OnInjected() override;
  bool Holds(const IApplicationPauseHandler& handler) const;
  void Notify(void (IApplicationPauseHandler::*method)());

  InjectAll<IApplicationPauseHandler> _boundHandlers;
  std::vector<Entry> _handlers;
};

/// Makes the ApplicationPauseHandlerManager at the start, with the handlers bound by then; it listens to the
/// application's pauses itself.
struct InjectionExtensionInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Core::InjectionExtension
