// Gives the notification queue a stored file of its own making, and has it read the file at the start, move what is
// due, answer the questions of the cap and take a change. Whatever the file holds, the queue must neither crash nor
// throw, and must save a queue that it reads back whole.
//
// With PLUMTIDE_FUZZ_SEEDS set to a folder, the fuzzer first writes there a queue as the game stores it.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/time/Epoch.h"
#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "services/notifications/NotificationQueue.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::Notifications::Domains::Notification;
using CV::Framework::Notifications::Queue::NotificationQueue;
using CV::Framework::Notifications::Queue::NotificationQueueData;
using CV::Framework::Notifications::Settings::INotificationsSettings;

namespace {

using namespace Platform;
using namespace CV::Framework;
using namespace CV::Framework::Notifications;

struct Cap final : Object, INotificationsSettings {
  DESCRIBE_BASES(Cap, INotificationsSettings)
  int LocalNotificationsPeriodInSeconds() const override { return 24 * 60 * 60; }
  int MaxNotificationsForPeriod() const override { return 3; }
  std::string GetAppId() const override { return "app"; }
};

struct Folder {
  Folder() {
    EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
    const Path memory = std::filesystem::exists("/dev/shm") ? Path("/dev/shm") : std::filesystem::temp_directory_path();
    // Of this process alone, so that fuzzers that run side by side keep their files apart.
    Paths::SetData(memory / fmt::format("plumtide-notification-queue-fuzzer-{}", getpid()));
    std::filesystem::create_directories(Paths::Data());
  }
  ~Folder() { std::filesystem::remove_all(Paths::Data()); }

  /// The first byte says how the rest is stored: as it stands, or packed as the queue packs its own text.
  void Store(ByteView input) const {
    const ByteView rest = input.subspan(1);
    Files::Write(Paths::Data() / NotificationQueueData::StoredName,
                 ToText(input.front() % 2 == 0 ? Bytes(rest.begin(), rest.end()) : Gzip::Compress(rest)));
  }
};

NotificationQueueData Read(NotificationQueue& queue) {
  const std::int64_t now = Core::Timers::Epoch::Current();
  for (const std::int64_t time : {now, now - 3600, now + 3600, std::int64_t{0}})
    queue.FillNearestNotificationsList(time);
  auto later = std::make_shared<Notification>();
  later->DateTime = Time::UtcNow() + std::chrono::hours(2);
  queue.AddNotificationInQueue(later);
  if (!queue.Data().ScheduledNotificationList.empty())
    queue.AddNotificationInQueueInsteadOther(std::make_shared<Notification>(),
                                             queue.Data().ScheduledNotificationList[0]);
  queue.RemoveScheduledNotification(PushType::Local, later->Id);
  queue.UpdateQueue();
  return queue.Data();
}

/// Two notifications to come and one that has been shown, in the stored text that is then packed.
void WriteSeeds(const std::filesystem::path& folder) {
  NotificationQueueData queue;
  for (const int hours : {2, 30, -3}) {
    auto notification = std::make_shared<Notification>();
    notification->Priority = hours % 3;
    notification->Title = "Your energy is full";
    notification->Content = "Come back and play";
    notification->DateTime = Time::UtcNow() + std::chrono::hours(hours);
    notification->AdditionalData.emplace();
    notification->AdditionalData->emplace("kind", Json("energy"));
    (hours > 0 ? queue.ScheduledNotificationList : queue.LatestShownNotificationList).push_back(notification);
  }
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "queue", std::ios::binary) << '\1' << ToJson(queue).Dump();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("PLUMTIDE_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  if (size == 0) return 0;
  folder.Store({data, size});

  const auto start = [] {
    auto services = Make<Container>();
    DefaultPersistenceDataInstaller::InstallBindings(*services);
    services->Bind<Cap>();
    services->Bind<NotificationQueue>();
    services->Start();
    return services;
  };
  const auto first = start();
  const NotificationQueueData saved = Read(*first->Resolve<NotificationQueue>());
  first->Dispose();

  // What it saved, the next start reads back whole.
  const auto second = start();
  const NotificationQueueData& read = second->Resolve<NotificationQueue>()->Data();
  const auto count = [](const NotificationQueueData& queue) {
    return queue.ScheduledNotificationList.size() + queue.LatestShownNotificationList.size();
  };
  if (count(read) != count(saved)) std::abort();
  second->Dispose();
  // What the containers made, the frame loop frees at the end of its frame.
  FreeReleasedObjects();
  return 0;
}
