/*
 * Sets up the game's log as a service of the container. When LoggerInitializer starts, it collects
 * the places a log line goes to, hands them as one mediator to the static CVLog, and then
 * registers formatters that shorten or blank out the bulkiest signals. When it is disposed, it
 * takes CVLog down again. The file log is made by a factory, because it needs the session info
 * that the container injects there.
 */
#include "bootstrap/LoggerInstaller.h"

#include "clubhouse/customization/CustomizationMessages.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "engine/audiosignals/IAudioSignal.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/DebugLogStrategy.h"
#include "framework/core/logging/LogMediator.h"
#include "framework/core/logging/file/FileLogStrategy.h"
#include "framework/core/logging/remote/LogglyStrategy.h"
#include "framework/core/logging/remote/Sender.h"
#include "framework/core/messages/LogFormatterResolver.h"
#include "game/modes/messages/GameModesSync.h"
#include "missions/service/MissionSignals.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Strings.h"
#include "profile/player/ProfileMessages.h"
#include "services/analytics/AnalyticsSignals.h"
#include "services/crashlytics/CrashlyticsStrategy.h"
#include "services/support/SupportMessages.h"
#include "shop/ShopMessages.h"
#include "social/friends/FriendWebSignals.h"
#include "tutorial/FtueSceneSignals.h"

using CV::Framework::Analytics::SignalBus::Domain::IAnalyticsSignal;
using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Core::Logger::Strategies::Loggly::ErrorTriggeredWithContextSendingStrategy;
using CV::Framework::Core::Logger::Strategies::Loggly::LogglyConfig;
using CV::Framework::Core::Logger::Strategies::Loggly::LogglyStrategy;
using CV::Framework::Core::Logger::Strategies::Loggly::Sender;
using CV::Framework::Network::Messages::LogFormatter::NameOnlyLogFormatter;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Scenes::Project::LogFormatters::CollectionCollapsedLogFormatter;

namespace Plumtide::Scenes::Project {
namespace {

using namespace Logger;
namespace Crashlytics = CV::Framework::Crashlytics;

// Together they set how much context the remote log gets around an error. If event 100 is an
// error, events 80 to 99 (20 before) and 101 to 107 (7 after) go along with it.
constexpr int EventsBeforeError = 20;
constexpr int EventsAfterError = 7;

// The caller names the signal types and the fold makes one SetFormatter call for each, all with
// the same formatter object.
template <class... TSignals>
void LogCountsOfLists(Messages::LogFormatter::ILogFormatterResolver& resolver,
                      const std::shared_ptr<CollectionCollapsedLogFormatter>& formatter) {
  (resolver.SetFormatter<TSignals>(formatter), ...);
}

/// Keeps the largest and the most frequent signals from flooding the log.
void RegisterFormatters(Messages::LogFormatter::ILogFormatterResolver& resolver) {
  using namespace CV::Framework;
  const auto counts = std::make_shared<CollectionCollapsedLogFormatter>();
  LogCountsOfLists<Shop::GameShopProductsSync, Customization::CollectionInfoPackSync,
                   CV::Framework::Profile::LpsDataSync, Customization::InventorySync,
                   Customization::CustomizationCfgSync, Customization::CustomizationPlayerDataSync, GameModesSync>(
      resolver, counts);
  resolver.SetEmptyFormatterFor<ParamSync>();
  LogCountsOfLists<Friends::SuggestedFriendsResponse, Missions::Core::MissionGroupsUpdatedSignal>(resolver, counts);
  // Registered for an interface, as are IAnalyticsSignal and IFtueSignal below, so one line stands
  // for a whole family of signals rather than a single type.
  resolver.SetEmptyFormatterFor<Engine::Audio::IAudioSignal>();
  resolver.SetEmptyFormatterFor<IAnalyticsSignal>();
  // A log report carries the log itself.
  resolver.SetFormatter<Support::PlatformClient::Messages::Notify::SendConsoleNotify>(
      std::make_shared<NameOnlyLogFormatter>());
  resolver.SetEmptyFormatterFor<Services::FTUE::IFtueSignal>();
}

class LoggerInitializer final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override {
    LogStrategies strategies{DebugLogStrategyFactory::GetDebugLogStrategy(), _fileLogStrategy.Shared()};
    // A null means that no remote log is configured. It is left out here so that the mediator gets
    // only real strategies.
    if (auto remote = CreateRemoteStrategy()) strategies.push_back(std::move(remote));
    strategies.push_back(CreateCrashReportStrategy());
    // The list is moved into the mediator, so it can't be used after this line. Further strategies
    // have to be added above.
    CVLog::Initialize(std::make_shared<LogMediator>(std::move(strategies)));
    RegisterFormatters(*_logFormatterResolver);
  }

  // CVLog is static and doesn't end with the container by itself. Without this it would keep
  // strategies whose services, such as the analytics, belong to a container that is closing.
  void Dispose() override { CVLog::Uninstall(); }

 private:
  std::shared_ptr<ILogStrategy> CreateRemoteStrategy() const {
    // If the asset is absent, an empty Json stands in for it, so Host and Token are read the same
    // way in both cases.
    const Json settings = ReadConfigAsset(RemoteLogSettingsAddress).value_or(Json());
    const LogglyConfig config{FromJson<std::string>(settings["Host"]), FromJson<std::string>(settings["Token"])};
    // One blank value is enough to do without the remote log: a Host with no Token gives null, and
    // Initialize goes on with the other strategies.
    if (IsBlank(config.Host) || IsBlank(config.Token)) return nullptr;
    auto sending = std::make_shared<ErrorTriggeredWithContextSendingStrategy>(std::make_shared<Sender>(config),
                                                                              EventsBeforeError, EventsAfterError);
    return std::make_shared<LogglyStrategy>(std::move(sending), *_analytics);
  }

  std::shared_ptr<ILogStrategy> CreateCrashReportStrategy() const {
    return std::make_shared<Crashlytics::Logger::Strategies::CrashlyticsStrategy>(
        std::make_unique<Crashlytics::Logger::Strategies::SendingStrategies::FullSendingStrategy>(),
        _crashlytics.Shared());
  }

  // These four are injected before Initialize runs, so they are built while CVLog is not yet set
  // up. What they log from their constructors comes too early for the strategies made here.
  Inject<Crashlytics::ICrashlyticsManager> _crashlytics;
  Inject<FileLogStrategy> _fileLogStrategy;
  Inject<IEngineAnalytics> _analytics;
  Inject<Messages::LogFormatter::ILogFormatterResolver> _logFormatterResolver;
};

}  // namespace

std::shared_ptr<FileLogStrategy> LoggerInstaller::PtdFileLogStrategyFactory::Create() const {
  return DefaultFileLogStrategyFactory::GetFileLogStrategy(*_sessionInfo);
}

void LoggerInstaller::InstallBindings(Container& container) {
  container.Bind<PtdFileLogStrategyFactory>();
  // The lambda runs when the file log is asked for, not now. By resolving the factory from the
  // container, it gets one with its session info injected.
  container.BindFactory<FileLogStrategy>(
      [](Container& services) { return services.Resolve<PtdFileLogStrategyFactory>()->Create(); });
  // First to start and last to end, so that the files have what the other services say meanwhile.
  constexpr int beforeEverything = -1000;
  container.Bind<LoggerInitializer>().ExecutionOrder(beforeEverything);
}

}  // namespace Plumtide::Scenes::Project
