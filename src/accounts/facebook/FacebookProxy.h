/*
 * Answers whether Facebook is ready and whether a user is logged in by asking the injected service
 * on each call, and keeps no login state of its own that could go stale. Logging in and
 * initialising are tasks, so a caller has to await them for the outcome. FacebookInstaller binds
 * the proxy in the container.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/facebook/IFacebookProxy.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/container/Inject.h"
#include "platform/outside/FacebookService.h"

namespace CV::Framework::Facebook::Signals {

struct FbInitializedSignal : Signal {
  DESCRIBE_BASES(FbInitializedSignal, Signal)
};

}  // namespace CV::Framework::Facebook::Signals

namespace CV::Framework::Facebook {

class FacebookProxy final : public Object, public IFacebookProxy {
 public:
  DESCRIBE_BASES(FacebookProxy, IFacebookProxy)
  explicit FacebookProxy(std::vector<std::string> initialPermissions)
      : _initialPermissions(std::move(initialPermissions)) {}

  // A constant that says nothing about the login; Authorized is the one that follows the service.
  bool SessionClosed() const override { return false; }
  Task<FacebookLoginResult> Authorize(bool debug) override;
  void Logout() override;
  bool IsInitialized() const override { return _service->IsInitialized(); }
  bool Authorized() const override { return _service->IsLoggedIn(); }
  Task<bool> Initialize() override;

 private:
  Task<FacebookLoginResult> AuthorizeImpl(bool debug);
  Task<FacebookLoginResult> LoginWithReadPermissions(std::vector<std::string> permissions);
  FacebookLoginResult ResultOf(const FacebookToken& token) const;

  Inject<IFacebookService> _service;
  Inject<ISignalSender> _signalSender;
  // Set once by the constructor, which takes its list by value and moves it in.
  std::vector<std::string> _initialPermissions;
};

/// Binds the proxy with the permissions that it asks for, and the stand-in for the service.
struct FacebookInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Facebook
