#pragma once

#include <atomic>
#include <map>

#include "protocol/common/CBugReport.h"
#include "server/core/Module.h"
#include "server/core/WorkQueue.h"

namespace Plumtide::Server {

struct Settings;

/// Puts together the chunks of the log reports that games send, and keeps each report readable in the data folder:
/// its log as text, its screenshot as a picture, and what it says of itself. It can ask a game for its log.
///
/// What a player can make it hold is bounded: a report on its way goes when its player signs out, the reports on
/// their way share one budget, a log unpacks to no more than a game sends, a player keeps only the newest few
/// reports, and the folder stops taking new ones when it is full. A whole report is unpacked and written on a thread
/// of its own, so that the thread which serves everybody never waits for the disk.
class LogReports final : public Module {
 public:
  static constexpr std::string_view FolderName = "reports";

  LogReports();
  ~LogReports() override;

  void Initialize() override;
  /// Asks the player's game for its log, to be sent for this address.
  void RequestLog(int userId, const std::string& email);

 private:
  struct Pending {
    Bytes Received;
    Nio::CBugReport First;
  };
  /// A whole report, and what it needs of its player, whose account may change while it is written.
  struct Whole {
    int UserId = 0;
    std::string Name;
    Pending Report;
    /// Of the folder that will hold it.
    Path Folder;
  };

  void Receive(Account& player, const Nio::CBugReport& chunk);
  std::int64_t HeldSize() const;

  // On the thread that writes.
  void Write(const Whole& whole);
  void Keep(const Whole& whole) const;
  /// Deletes the player's oldest reports, to leave room for this one.
  static void MakeRoomFor(const Whole& report);

  Inject<Settings> _settings;
  /// By player, the report that is on its way.
  std::map<int, Pending> _pending;
  int _kept = 0;

  /// The bytes of the whole reports that wait to be written, or are being written.
  std::atomic<std::int64_t> _writing = 0;
  /// What has come whole is still written when the server stops.
  WorkQueue<> _writes{1, WorkQueue<>::AtEnd::Finish};
};

}  // namespace Plumtide::Server
