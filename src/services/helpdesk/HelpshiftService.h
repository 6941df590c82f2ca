#pragma once

// The game's one way to the help desk: its install once the server's parameters are in, the player's identity-checked
// login, and its conversation and questions.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "services/helpdesk/HelpshiftConfig.h"
#include "services/helpdesk/HelpshiftEvents.h"
#include "services/helpdesk/IHelpshiftService.h"

namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace CV::Framework::Helpshift::Data {

/// The player as the help desk's login takes it. It holds the token, so it is never logged.
class HelpshiftUserData {
 public:
  HelpshiftUserData(std::string userId, std::optional<std::string> userName, std::optional<std::string> email,
                    std::optional<std::string> token);
  explicit HelpshiftUserData(const std::map<std::string, std::string>& values);

  const std::map<std::string, std::string>& Map() const { return _map; }
  std::optional<std::string> UserId;
  std::optional<std::string> UserName;
  std::optional<std::string> Email;
  std::optional<std::string> Token;

 private:
  std::map<std::string, std::string> _map;
};

}  // namespace CV::Framework::Helpshift::Data

namespace CV::Framework::Helpshift {

class HelpshiftService final : public Object, public IHelpshiftService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(HelpshiftService, IHelpshiftService)

  void Initialize() override;
  void Dispose() override;

  void ShowConversation(std::optional<std::string> configName) override;
  void ShowFAQs(std::optional<std::string> faqConfigName) override;
  void ShowFAQSection(std::optional<std::string> faqConfigName, const std::string& sectionId);
  void ShowSingleFAQ(std::optional<std::string> faqConfigName, const std::string& faqId);
  void ClearAnonymousUserOnLogin(bool shouldClear) override;
  void Login(std::int64_t userId, std::optional<std::string> userName, std::optional<std::string> email,
             bool shouldClearAnonymousUser) override;
  void Logout() override;
  void LeaveBreadCrumb(const std::string& breadCrumb) override;
  void ClearBreadCrumbs() override;
  void SetLanguage(const std::string& locale) override;

  /// Set once the help desk is installed.
  Platform::IHelpDeskSdk* Support() const { return _support; }

 private:
  void Install();
  void RegisterPushToken();
  std::optional<Json> CustomConfig(const std::optional<std::string>& name);

  Inject<IHelpshiftConfigProvider> _configProvider;
  InjectOptional<IHelpshiftMetadataProvider> _metadataProvider;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  InjectOptional<IHelpshiftInitializationSettings> _settings;
  Inject<Configs::HelpshiftMainConfig> _mainConfig;
  Inject<Platform::IHelpDeskSdk> _sdk;
  Platform::IHelpDeskSdk* _support = nullptr;
  std::shared_ptr<HelpshiftListener> _listener;
  bool _installed = false;
  bool _pushTokenRegistered = false;
  Scope _listening{this};
  Scope _serving{this};
};

}  // namespace CV::Framework::Helpshift

namespace CV::Framework::Helpshift::Installer {

/// The settings that come with the game, the service and its two observers, in the order in which they start, and
/// the model that they keep; all made at the start.
struct HelpshiftInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Helpshift::Installer

namespace Plumtide::Services::Helpshift {

/// Logs the player into the help desk at each sign-in to the game server, and out at each sign-out.
class HelpshiftTracker final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _watching.Renew(); }

 private:
  void OnLoginState(CV::Framework::SharedModels::Login::LoginState state);

  Inject<CV::Framework::Helpshift::IHelpshiftService> _service;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<Profile::IPTDProfileModel> _profileModel;
  Scope _watching{this};
};

/// The help desk with the game's providers and its tracker, over the stand-in and its screens.
struct PTDHelpshiftInstaller {
  static void InstallBindings(Container& container);
};
void RegisterHelpDeskViews();

}  // namespace Plumtide::Services::Helpshift
