#pragma once

// How the help desk is set up: the asset that comes with the game, the server's switches, and the option maps that
// the help desk is given.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/config/params/Config.h"
#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/json/Json.h"

namespace CV::Framework::Helpshift {

enum class LogType { Helpshift };
DESCRIBE_ENUM(LogType, Helpshift)

struct HelpshiftConstants {
  static constexpr std::string_view DefaultConversationConfig = "DefaultConversationConfig";
};

/// The option names that the help desk reads.
struct HelpshiftParameters {
  static constexpr std::string_view FullPrivacy = "fullPrivacy";
  static constexpr std::string_view CustomMetadata = "customMetadata";
  static constexpr std::string_view EnableInAppNotification = "enableInAppNotification";
  static constexpr std::string_view EnableLogging = "enableLogging";
  static constexpr std::string_view Tags = "tags";
  static constexpr std::string_view CustomIssueFields = "cifs";
};

class IHelpshiftInitializationSettings {
 public:
  virtual ~IHelpshiftInitializationSettings() = default;
  virtual std::string APIKey() const = 0;
  virtual std::string DomainName() const = 0;
  virtual std::string IOSAppId() const = 0;
  virtual std::string AndroidAppId() const = 0;
  /// The key of the identity tokens. Never logged, shown or sent.
  virtual std::string SecretKey() const = 0;
  /// Below 1, the unread count is not polled.
  virtual int UnreadMessagesPingInterval() const = 0;
  virtual bool UnreadMessagesRequestAsync() const = 0;
};

struct HelpshiftInitializationSettingsData {
  DESCRIBE(HelpshiftInitializationSettingsData, (),
           (APIKey, DomainName, IOSAppId, AndroidAppId, UnreadMessagesPingInterval, UnreadMessagesRequestAsync))
  std::string APIKey;
  std::string DomainName;
  std::string IOSAppId;
  std::string AndroidAppId;
  int UnreadMessagesPingInterval = 0;
  bool UnreadMessagesRequestAsync = false;
};

}  // namespace CV::Framework::Helpshift

namespace CV::Framework::Helpshift::Settings {

/// The asset "Settings/CV Helpshift/HelpshiftInitializationSettings", with the install's own identity key: the key is
/// no content of the game, which anybody could read.
class HelpshiftInitializationSettings final : public IHelpshiftInitializationSettings {
 public:
  DESCRIBE_BASES(HelpshiftInitializationSettings, IHelpshiftInitializationSettings)
  static constexpr std::string_view AssetAddress = "Settings/CV Helpshift/HelpshiftInitializationSettings";

  explicit HelpshiftInitializationSettings(HelpshiftInitializationSettingsData data) : _data(std::move(data)) {}

  std::string APIKey() const override { return _data.APIKey; }
  std::string DomainName() const override { return _data.DomainName; }
  std::string IOSAppId() const override { return _data.IOSAppId; }
  std::string AndroidAppId() const override { return _data.AndroidAppId; }
  std::string SecretKey() const override;
  int UnreadMessagesPingInterval() const override { return _data.UnreadMessagesPingInterval; }
  bool UnreadMessagesRequestAsync() const override { return _data.UnreadMessagesRequestAsync; }

 private:
  HelpshiftInitializationSettingsData _data;
};

}  // namespace CV::Framework::Helpshift::Settings

namespace CV::Framework::Helpshift::Configs {

using CV::Framework::Configs::Configs::Config;

struct HelpshiftMainConfig final : Config {
  DESCRIBE_BASES(HelpshiftMainConfig, Config)
  HelpshiftMainConfig();

  bool EnableHelpshift = true;
  bool EnableHelpshiftFaq = true;
  bool EnableHelpshiftDynamicFlow = false;
};

/// Each is "yes" or "no".
struct HelpshiftSdkConfig final : Config {
  DESCRIBE_BASES(HelpshiftSdkConfig, Config)
  HelpshiftSdkConfig();

  std::string EnableInAppNotification = "no";
  std::string EnableDefaultFallbackLanguage = "yes";
  std::string DisableEntryExitAnimations = "no";
  std::string EnableInboxPolling = "no";
  std::string EnableLogging = "yes";
  std::string EnableAutomaticThemeSwitching = "yes";
  std::string DisableErrorReporting = "no";
};

struct HelpshiftConversationConfig final : Config {
  DESCRIBE_BASES(HelpshiftConversationConfig, Config)
  HelpshiftConversationConfig();

  std::string EnableContactUs = "always";
  std::string GotoConversationAfterContactUs = "no";
  std::string RequireEmail = "no";
  std::string HideNameAndEmail = "no";
  std::string EnableFullPrivacy = "no";
  std::string ShowSearchOnNewConversation = "no";
  std::string ShowConversationResolutionQuestion = "yes";
  std::string EnableTypingIndicator = "yes";
  std::string ShowConversationInfoScreen = "yes";
};

}  // namespace CV::Framework::Helpshift::Configs

namespace CV::Framework::Helpshift {

/// The option maps. Each lives as long as the provider, so what a caller adds to one stays in it.
class IHelpshiftConfigProvider {
 public:
  virtual ~IHelpshiftConfigProvider() = default;
  virtual void Initialize() = 0;
  virtual Json& GetInstallConfig() = 0;
  virtual Json& GetConversationConfig() = 0;
  /// None for a name that has no configuration.
  virtual Json* GetCustomConfig(const std::string& name) = 0;
};

}  // namespace CV::Framework::Helpshift

namespace CV::Framework::Helpshift::Provider {

class HelpshiftConfigProvider : public Object, public IHelpshiftConfigProvider {
 public:
  void Initialize() override { OnSetupCustomConfigs(); }
  Json& GetInstallConfig() override;
  Json& GetConversationConfig() override;
  Json* GetCustomConfig(const std::string& name) override;

 protected:
  virtual void OnSetupConversationConfig() {}
  virtual void OnSetupCustomConfigs() {}
  void AddCustomConfig(std::string name, Json config) { _customConfigs[std::move(name)] = std::move(config); }

 private:
  Inject<Configs::HelpshiftSdkConfig> _sdkConfig;
  Inject<Configs::HelpshiftConversationConfig> _conversationConfig;
  Json _installOptions = Json::Object();
  Json _conversationOptions = Json::Object();
  std::map<std::string, Json> _customConfigs;
};

}  // namespace CV::Framework::Helpshift::Provider

namespace CV::Framework::Helpshift {

class IHelpshiftMetadataProvider {
 public:
  virtual ~IHelpshiftMetadataProvider() = default;
  /// Added to every conversation.
  virtual std::map<std::string, std::string> GetMetadata() = 0;
};

}  // namespace CV::Framework::Helpshift

namespace Plumtide::Services::Helpshift::Providers {

class PTDHelpshiftConfigProvider final : public CV::Framework::Helpshift::Provider::HelpshiftConfigProvider {
 public:
  DESCRIBE_BASES(PTDHelpshiftConfigProvider, IHelpshiftConfigProvider)
};

}  // namespace Plumtide::Services::Helpshift::Providers

namespace Plumtide::Services::Helpshift {

class PTDHelpshiftMetadataProvider final : public CV::Framework::Helpshift::IHelpshiftMetadataProvider {
 public:
  DESCRIBE_BASES(PTDHelpshiftMetadataProvider, IHelpshiftMetadataProvider)
  std::map<std::string, std::string> GetMetadata() override { return {}; }
};

}  // namespace Plumtide::Services::Helpshift
