#pragma once

// Starts the attribution service once a process, and tells it who has signed in.

#include <string>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/reflection/Describe.h"

namespace Platform {
class IAttributionService;
}
namespace CV::Framework::SharedSignals::UserSignals {
struct UserIdentifiedSignal;
}  // namespace CV::Framework::SharedSignals::UserSignals
namespace CV::Framework::Notifications::Factories {
class OneSignalNotificationsFactory;
}

namespace CV::Framework::Appsflyer {

enum class LogType { AppsFlyer };
DESCRIBE_ENUM(LogType, AppsFlyer)

/// Content that comes with the game.
struct AppsFlyerConfig {
  DESCRIBE(AppsFlyerConfig, (),
           (DevKey, AppId, UWPAppId, GetConversionData, IsDebug, IsDeepLinkingAvailable, OneLinkId))

  std::string DevKey;
  std::string AppId;
  std::string UWPAppId;
  bool GetConversionData = false;
  bool IsDebug = false;
  bool IsDeepLinkingAvailable = false;
  std::string OneLinkId;
};

class IAppsFlyerInitializer {
 public:
  virtual ~IAppsFlyerInitializer() = default;
  virtual bool AutoInitEnabled() const = 0;
  virtual void SetAutoInitEnabled(bool enabled) = 0;
  /// Sets up and starts the service. A device id that is not empty goes with it as additional data.
  virtual void Init(std::string deviceId) = 0;
};

class AppsFlyerInitializer final : public Object,
                                   public IAppsFlyerInitializer,
                                   public IInitializable,
                                   public IDisposable {
 public:
  DESCRIBE_BASES(AppsFlyerInitializer, IAppsFlyerInitializer)
  static constexpr std::string_view ConfigPath = "Configs/CV AppsFlyer/AppsFlyerConfig";
  static constexpr std::string_view CustomerIdParameterName = "onesignalCustomerId";

  void Initialize() override;
  void Dispose() override;
  bool AutoInitEnabled() const override { return _autoInitEnabled; }
  void SetAutoInitEnabled(bool enabled) override { _autoInitEnabled = enabled; }
  void Init(std::string deviceId) override;

 private:
  void OnUserIdentified(const UserIdentifiedSignal& signal);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Platform::IAttributionService> _attribution;
  bool _autoInitEnabled = true;
};

}  // namespace CV::Framework::Appsflyer

namespace CV::Framework::AppsflyerOneSignalIntegration::Integrators {

/// Decides when attribution starts: with the device's push id, where the game has the push service that gives one.
class AppsflyerOneSignalIntegrator final : public Object, public IInitializable {
 public:
  void OnInjected() override;
  void Initialize() override;

 private:
  Inject<Appsflyer::IAppsFlyerInitializer> _initializer;
  InjectOptional<Notifications::Factories::OneSignalNotificationsFactory> _pushFactory;
};

}  // namespace CV::Framework::AppsflyerOneSignalIntegration::Integrators
