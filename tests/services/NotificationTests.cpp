/*
 * Tests how notifications are queued under a cap, handed to the device, shown on the desktop, sent
 * as pushes and set as reminders when the player leaves. The Notifications fixture schedules
 * through the manager and then reads back two places that have to agree: the stored queue and the
 * device's own schedule. PushIdLink and Retention build on it, adding the observer that links push
 * ids and the manager that sets reminders. Bindings go in before the container starts, and
 * scheduling comes after. Time moves by stepping or by pinning the clock, so due times are stated
 * relative to the current time.
 */
#include "framework/config/localization/LocalDataProvider.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/localization/StringFormatters.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/shared/UserSignals.h"
#include "framework/core/time/Epoch.h"
#include "missions/service/domain/MissionData.h"
#include "platform/core/EngineLog.h"
#include "platform/device/DesktopNotifier.h"
#include "platform/host/Application.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/outside/PushService.h"
#include "platform/storage/Preferences.h"
#include "services/notifications/ExternalIdentifiers.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationsInstaller.h"
#include "services/notifications/RetentionNotifications.h"
#include "support/PlayerFixture.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::Localization::Local::LocalDataProvider;
using CV::Framework::Localization::Local::LocalizationConfig;
using CV::Framework::Notifications::Adapters::Remote::OneSignalNotificationAdapter;
using CV::Framework::Notifications::Domains::Notification;
using CV::Framework::Notifications::Factories::OneSignalNotificationsFactory;
using CV::Framework::Notifications::Installers::NotificationsInstaller;
using CV::Framework::Notifications::Managers::INotificationManager;
using CV::Framework::Notifications::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::Notifications::Proxy::ExternalIdentifiersRequest;
using CV::Framework::Notifications::Proxy::UsersByExternalIdentifiersRequest;
using CV::Framework::Notifications::Queue::NotificationQueue;
using CV::Framework::Notifications::ScheduleResults::ScheduleError;
using CV::Framework::Notifications::ScheduleResults::ScheduleResult;
using CV::Framework::Notifications::Settings::INotificationsSettings;
using CV::Framework::Notifications::Signals::GetUsersByExternalIdSuccessSignal;
using CV::Framework::Source::Observers::OneSignalExternalIdObserver;

namespace CV::Framework::Notifications {
namespace {

using namespace Testing;
using Plumtide::Scenes::Generic::PushNotifications::PTDNotificationsManager;
using Plumtide::Scenes::Generic::PushNotifications::Domain::CardReplenishConfig;
using Plumtide::Scenes::Generic::PushNotifications::Factories::PTDAndroidNotificationsFactory;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One day, 86400 seconds. The tests of the cap schedule at most a few hours ahead, so that their
// entries compete for the same period.
constexpr int Period = 24 * 60 * 60;

// Settings whose cap a test can choose. Max is read afresh on each call, so a change to the shared
// object holds for whoever asks next.
class CapSettings final : public INotificationsSettings {
 public:
  DESCRIBE_BASES(CapSettings, INotificationsSettings)
  int LocalNotificationsPeriodInSeconds() const override { return Period; }
  int MaxNotificationsForPeriod() const override { return Max; }
  std::string GetAppId() const override { return "app"; }
  int Max = 2;
};

// Kept apart from the fixture so that a second container can get the same bindings, as the restart
// test needs. The pause event is passed by reference: raising the fixture's own event is what
// tells LocalNotifications that the game has gone away.
void BindNotifications(Container& container, const Event<bool>& pauses) {
  DefaultPersistenceDataInstaller::InstallBindings(container);
  container.Bind<LocalNotifications>(std::cref(pauses));
  container.Bind<LocalPushService>();
  container.Bind<PTDAndroidNotificationsFactory>().NonLazy();
  container.Bind<OneSignalNotificationsFactory>().NonLazy();
  NotificationsInstaller::InstallBindings(container);
}

struct Notifications : PlayerFixture, DataFolder {
  // Runs after both base classes are constructed, so the preferences are read again with the data
  // folder already in place.
  Notifications() { Preferences::ReadAfresh(); }

  // Call it once in a test, after any bindings of the test's own, since it ends by starting the
  // container. The cap goes into the settings object that the fixture shares, so a second
  // container bound to that object works under the same cap.
  void Start(int max = 2) {
    settings->Max = max;
    Services->BindInstance(settings);
    BindNotifications(*Services, pauses);
    Services->Start();
  }

  /// Priority and hours from now; the title names it.
  ScheduleResult Schedule(std::string title, int priority, int hours) {
    auto notification = std::make_shared<Notification>();
    notification->Title = std::move(title);
    notification->Priority = priority;
    // Zero or negative hours are allowed and give a time that has already come, which the tests
    // use for an entry that is due at once or has expired.
    notification->DateTime = Time::UtcNow() + std::chrono::hours(hours);
    return Get<INotificationManager>().ScheduleNotification(notification);
  }

  // Titles in the order in which the queue holds them, which the tests rely on to check the
  // sorting by time.
  std::vector<std::string> Queued() {
    std::vector<std::string> titles;
    for (const auto& entry : Get<NotificationQueue>().Data().ScheduledNotificationList) titles.push_back(entry->Title);
    return titles;
  }

  // The same view from the device's side. A test that compares it with Queued shows that an entry
  // pushed out of the queue or cancelled is withdrawn from the device too.
  std::vector<std::string> OnDevice() {
    std::vector<std::string> titles;
    for (const auto& [id, notification] : Get<LocalNotifications>().Scheduled()) titles.push_back(notification.Title);
    return titles;
  }

  Event<bool> pauses;
  std::shared_ptr<CapSettings> settings = std::make_shared<CapSettings>();
};

// A lower number means more important. With a cap of 2, the queue holds missions (5, in 1 hour)
// and energy (8, in 2 hours), and each further request has to displace one of them or be refused.
TEST_F(Notifications, AFullPeriodTakesOnlyAMoreImportantOneInPlaceOfTheLatestLessImportant) {
  Start();
  EXPECT_TRUE(Schedule("energy", 8, 2).IsSuccess);
  EXPECT_TRUE(Schedule("missions", 5, 1).IsSuccess);
  EXPECT_THAT(Queued(), ElementsAre("missions", "energy"));

  // Priority 8 is no better than the 8 and the 5 already there. An equal priority does not
  // displace, so the queue stays as it was.
  const ScheduleResult same = Schedule("another energy", 8, 3);
  EXPECT_FALSE(same.IsSuccess);
  EXPECT_EQ(same.Error, ScheduleError::LowPriority);

  // Priority 1 beats both entries, so the choice falls to time: energy at 2 hours is later than
  // missions at 1 hour, and it is energy that goes.
  EXPECT_TRUE(Schedule("reminder", 1, 4).IsSuccess);
  EXPECT_THAT(Queued(), ElementsAre("missions", "reminder"));
  EXPECT_THAT(OnDevice(), ElementsAre("missions", "reminder"));
}

// With a cap of 0 there is no entry to displace, so even priority 1 gets the same LowPriority
// error, and nothing reaches the device.
TEST_F(Notifications, WithoutRoomForAnyEveryOneIsRefused) {
  Start(0);
  EXPECT_EQ(Schedule("reminder", 1, 4).Error, ScheduleError::LowPriority);
  EXPECT_THAT(OnDevice(), IsEmpty());
}

TEST_F(Notifications, ACancelledOneLeavesItsPlaceUnderTheCap) {
  Start();
  Schedule("first", 1, 1);
  Schedule("second", 2, 2);
  // The list is in time order, so index 0 is "first", due in 1 hour. The id is copied because the
  // cancel removes the entry that it is read from.
  const std::string id = Get<NotificationQueue>().Data().ScheduledNotificationList[0]->Id;
  Get<INotificationManager>().Cancel(PushType::Local, id);
  // Priority 9 is worse than the remaining 2 and could not displace it. Success therefore proves
  // that the cancel freed a place: one entry is left under a cap of 2.
  EXPECT_TRUE(Schedule("third", 9, 3).IsSuccess);
  EXPECT_THAT(Queued(), ElementsAre("second", "third"));
  EXPECT_THAT(OnDevice(), ElementsAre("second", "third"));
}

// The cap of 9 is far above the four entries, so none is displaced and the order alone is tested.
// An entry an hour in the past sorts first, and the two set five hours ahead keep the order in
// which they were scheduled.
TEST_F(Notifications, TheScheduleKeepsItsTimeOrderAndSurvivesARestart) {
  Start(9);
  Schedule("late", 1, 5);
  Schedule("early", 1, 1);
  Schedule("also late", 1, 5);
  Schedule("gone", 1, -1);
  EXPECT_THAT(Queued(), ElementsAre("gone", "early", "late", "also late"));

  // The first container has not been disposed of here, so the schedule must already have been
  // stored when the entries were added. The second one gets the same settings and pause event, and
  // finds the entries again through its own queue.
  const auto restarted = Make<Container>();
  restarted->BindInstance(settings);
  BindNotifications(*restarted, pauses);
  restarted->Start();
  std::vector<std::string> scheduled;
  for (const auto& entry : restarted->Resolve<NotificationQueue>()->Data().ScheduledNotificationList) {
    scheduled.push_back(entry->Title);
  }
  EXPECT_THAT(scheduled, ElementsAre("early", "late", "also late"));
  // The expired entry is not lost on loading: "gone" leaves the scheduled list and is counted
  // among those shown latest.
  EXPECT_THAT(restarted->Resolve<NotificationQueue>()->Data().LatestShownNotificationList, SizeIs(1));
  // The fixture knows nothing of this container, so the test ends it itself.
  restarted->Dispose();
}

// The id in the queue is the one that the device gave, "1" for the first notification, and a
// cancel has to hand back exactly that number as text.
TEST_F(Notifications, TheDeviceGivesItsOwnIdWhichCancelsAndOnlyANumberDoes) {
  Start();
  Schedule("reminder", 1, 1);
  const std::string id = Get<NotificationQueue>().Data().ScheduledNotificationList[0]->Id;
  EXPECT_EQ(id, "1");
  // None of these may cancel anything. "1x" is the telling case: a parser that stops at the first
  // character that is no digit would read 1 and cancel the real entry.
  for (const std::string wrong : {"", "0", "1x", "guid-like-text"})
    Get<INotificationManager>().Cancel(PushType::Local, wrong);
  EXPECT_THAT(OnDevice(), SizeIs(1));
  Get<INotificationManager>().Cancel(PushType::Local, id);
  EXPECT_THAT(OnDevice(), IsEmpty());
}

// Two entries show both sides. The one at 0 hours falls due in the first second, while the game is
// open, and must not appear on the desktop; the one at 2 seconds falls due after the pause,
// between seconds 1 and 3, and must.
TEST_F(Notifications, WhatFallsDueWhileTheGameIsAwayShowsOnTheDesktop) {
  Start();
  std::vector<std::string> shown;
  DesktopNotifier::Intercept({Services.get(), [&](const std::string& title, const std::string& text) {
                                shown.push_back(title + ": " + text);
                                return true;
                              }});
  auto notification = std::make_shared<Notification>();
  notification->Title = "Come back";
  notification->Content = "The tide is in";
  notification->DateTime = Time::UtcNow() + 2s;
  Get<INotificationManager>().ScheduleNotification(notification);
  Schedule("while open", 1, 0);
  StepFor(1s);
  pauses.Raise(true);
  StepFor(2s);
  EXPECT_THAT(shown, ElementsAre("Come back: The tide is in"));
  // The handler refers to the local list of shown texts, so it has to be taken out before this
  // test returns.
  DesktopNotifier::Intercept({});
}

TEST_F(Notifications, APushGoesToThisDeviceItselfAndIsReceivedAtItsTime) {
  Start();
  Services->Resolve<OneSignalNotificationsFactory>()->GetAdapter();
  auto adapter = std::dynamic_pointer_cast<OneSignalNotificationAdapter>(
      Services->Resolve<OneSignalNotificationsFactory>()->GetAdapter());
  const std::string self = adapter->GetOneSignalUserId();
  EXPECT_FALSE(self.empty());
  Notification push;
  push.Type = PushType::Remote;
  push.Title = "Hello";
  push.DateTime = Time::UtcNow() + 3s;
  Get<INotificationManager>().Send(push);
  // The logged request names this device's own id as its single recipient.
  EXPECT_TRUE(WasLogged(R"("include_player_ids":[")" + self + R"("])"));
  // The push is set for 3 seconds ahead. After 2 seconds nothing may have come, and after 4 it has
  // arrived once.
  StepFor(2s);
  EXPECT_THAT(adapter->GetReceivedNotificationList(), IsEmpty());
  StepFor(2s);
  EXPECT_THAT(adapter->GetReceivedNotificationList(), SizeIs(1));
}

// Does not call the base's Start, but binds the observer and a push service that the test holds
// itself, then starts the container. The push service is left without an Initialize, so that a
// test decides when the first id is given.
struct PushIdLink : Notifications {
  PushIdLink() {
    Services->BindInstance(push);
    Services->Bind<OneSignalExternalIdObserver>().NonLazy();
    Services->Start();
  }

  /// What the web API is asked to do with the device's id.
  std::vector<std::string> Asked() {
    // Each call empties both records, so a test sees just what was asked since the last call.
    // Lookups are listed before links, whatever order they came in.
    std::vector<std::string> asked;
    for (const auto& request : std::exchange(lookups, {}))
      asked.push_back("who has " + request.Identifier.value_or(""));
    for (const auto& request : std::exchange(links, {})) asked.push_back("link " + request.Identifier.value_or(""));
    return asked;
  }

  // Sends the message that marks a finished load, as if it had come over the connection; the
  // observer starts its work from it.
  void Loaded() { static_cast<IMessageSyncSender&>(*Messages).Send(LoadedSync()); }

  std::shared_ptr<LocalPushService> push = Make<LocalPushService>();
  std::vector<UsersByExternalIdentifiersRequest> lookups;
  std::vector<ExternalIdentifiersRequest> links;
  // Both recording subscriptions belong to this scope. As the last member it is destroyed first,
  // before the two vectors that the handlers write to.
  Scope recording{Services.get()};
};

TEST_F(PushIdLink, EachLoadAsksWhoHasTheIdAndLinksItUnlessThePlayerIsAmongThem) {
  Signals->Subscribe(recording,
                     [this](const UsersByExternalIdentifiersRequest& request) { lookups.push_back(request); });
  Signals->Subscribe(recording, [this](const ExternalIdentifiersRequest& request) { links.push_back(request); });
  // The observer compares this name with those that a lookup returns, so it must be known before
  // the first answer.
  Signals->Send(UserIdentifiedSignal{.UserId = OwnId, .Username = "Nell"});

  // Not yet registered with the push service: the first id that it gives is looked up, and no later one.
  Loaded();
  EXPECT_THAT(Asked(), IsEmpty());
  push->Initialize("app");
  const std::string id = push->SubscriptionState().UserId;
  // Raised by hand to act as a later change of id. The lookup made for the first id must stay the
  // only one.
  push->SubscriptionChanged.Raise({true, "other"}, {});
  EXPECT_THAT(Asked(), ElementsAre("who has " + id));

  // Nell is among the owners, so there is nothing to link. With Anna alone the id is linked, and
  // so it is when the answer carries no list of names at all.
  Signals->Send(GetUsersByExternalIdSuccessSignal{.Usernames = std::vector<std::string>{"Anna", "Nell"}});
  EXPECT_THAT(Asked(), IsEmpty());
  Signals->Send(GetUsersByExternalIdSuccessSignal{.Usernames = std::vector<std::string>{"Anna"}});
  EXPECT_THAT(Asked(), ElementsAre("link " + id));
  Signals->Send(GetUsersByExternalIdSuccessSignal{});
  EXPECT_THAT(Asked(), ElementsAre("link " + id));

  // A reconnect asks again, at once now.
  Loaded();
  // The id asked about is still the one that the push service gave, not the "other" raised above.
  EXPECT_THAT(Asked(), ElementsAre("who has " + id));
}

// Adds the manager that sets reminders on leaving. Its bindings go in here, before a test calls
// Start. The localization manager is one instance for the whole process, so it is initialized by
// the first test that needs it, while the language is set each time, as the expected titles are
// English.
struct Retention : Notifications {
  Retention() {
    using namespace CV::Framework::Localization;
    using namespace CV::Framework::Localization::Core;
    ILocalizationManager& manager = *LocalizationManager::Instance();
    if (!manager.Initialized()) {
      const auto config = LoadConfigAsset<LocalizationConfig>("Configs/Localization/LocalizationConfig");
      manager.Initialize(
          std::make_shared<LocalDataProvider>(std::make_shared<NamedArgsStringFormatter>("{{{0}}}"), config), "en");
    }
    manager.ChangeLanguage("en");
    Services->Bind<CV::Framework::Core::Pause::PauseManager>().NonLazy();
    Services->Bind<CardReplenishConfig>();
    Services->Bind<PTDNotificationsManager>().NonLazy();
  }

  // Sets the player's energy and the recovery times before raising the pause, because the
  // reminders are worked out from them while the pause is handled. It raises the application's
  // event and not the fixture's own, so the desktop display takes no part. Start must have been
  // called.
  void Pause(int energy) {
    Get<Profile>().SetPlayerStats({.UserID = OwnId, .Energy = energy});
    Get<Profile>().SetEnergyNextRecoveryInSec(60);
    Get<CardReplenishConfig>().CardRecoverySeconds = 300;
    Application::PauseChanged().Raise(true);
  }

  // Moves the clock before the return is announced, so that the handler sees the whole absence as
  // already past. Further calls add to the pinned time.
  void Return(std::chrono::hours away) {
    Time::PinUtc(Time::UtcNow() + away);
    Application::PauseChanged().Raise(false);
  }

  std::vector<std::string> Reminders() {
    std::vector<std::string> reminders;
    // Gives each fire time as seconds from now, so the expected texts hold whatever the clock
    // shows.
    for (const auto& [id, notification] : Get<LocalNotifications>().Scheduled()) {
      reminders.push_back(fmt::format(
          "{} in {}s", notification.Title,
          std::chrono::duration_cast<std::chrono::seconds>(notification.FireTime - Time::UtcNow()).count()));
    }
    return reminders;
  }
};

TEST_F(Retention, LeavingSchedulesTheRemindersAndTheFullEnergyWhileItIsLow) {
  Start(9);
  Pause(39);
  // The next energy point comes in 60 seconds and the others take 300 each. From 39 to 50 there
  // are 11 points, so 60 + 10 * 300 = 3060 seconds. The other two reminders lie one day and three
  // days ahead.
  EXPECT_THAT(Reminders(),
              ElementsAre("The tide is in! in 86400s", "Devade is waiting in 259200s", "Your energy is full in 3060s"));
  Return(std::chrono::hours(1));
  // Coming back withdraws whatever was scheduled, due or not.
  EXPECT_THAT(Reminders(), IsEmpty());
  // 40 is the first value that no longer counts as low: just the two standing reminders are set,
  // although the energy is not full.
  Pause(40);
  EXPECT_THAT(Reminders(), SizeIs(2));
}

TEST_F(Retention, NewMissionsAreRemindedOfWhenTheirTimeLiesAhead) {
  const auto missions = std::make_shared<CV::Framework::Missions::Core::MissionServiceModel>();
  // Bound before Start and under its interface, while the test keeps the concrete model to change
  // its timestamp.
  Services->BindInstance<CV::Framework::Missions::Core::IMissionServiceModel>(missions);
  Start(9);
  // An absolute time in seconds, 600 ahead of now. Energy is at 50, so no energy reminder mixes
  // with the one for missions.
  missions->UpdateMissionsTimestamp() = CV::Framework::Core::Timers::Epoch::Current() + 600;
  Pause(50);
  EXPECT_THAT(Reminders(),
              ElementsAre("The tide is in! in 86400s", "Devade is waiting in 259200s", "New missions in 600s"));
  Return(std::chrono::hours(1));
  // A time that has passed, even by one second, brings no reminder, and the two standing ones
  // remain.
  missions->UpdateMissionsTimestamp() = CV::Framework::Core::Timers::Epoch::Current() - 1;
  Pause(50);
  EXPECT_THAT(Reminders(), SizeIs(2));
}

// 30 hours away pass the one-day reminder but not the three-day one. The first is then used up for
// later pauses, while the second is set again for its full 259200 seconds from the new pause.
// Another 80 hours exceed those 72, and nothing is left to schedule.
TEST_F(Retention, ALongAbsenceUsesUpTheRemindersForGood) {
  Start(9);
  Pause(50);
  Return(std::chrono::hours(30));
  Pause(50);
  EXPECT_THAT(Reminders(), ElementsAre("Devade is waiting in 259200s"));
  Return(std::chrono::hours(80));
  Pause(50);
  EXPECT_THAT(Reminders(), IsEmpty());
}

}  // namespace
}  // namespace CV::Framework::Notifications
