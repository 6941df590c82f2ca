#pragma once

#include <map>

#include "protocol/common/CBugReport.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

struct Settings;

/// Puts together the chunks of the log reports that games send, and keeps each report readable in the data folder:
/// its log as text, its screenshot as a picture, and what it says of itself. It can ask a game for its log.
///
/// What a player can make it hold is bounded: a report on its way goes when its player signs out, the reports on
/// their way share one budget, a log unpacks to no more than a game sends, a player keeps only the newest few
/// reports, and the folder stops taking new ones when it is full.
class LogReports final : public Module {
 public:
  static constexpr std::string_view FolderName = "reports";

  void Initialize() override;
  /// Asks the player's game for its log, to be sent for this address.
  void RequestLog(int userId, const std::string& email);

 private:
  struct Pending {
    Bytes Received;
    Nio::CBugReport First;
  };

  void Receive(Account& player, const Nio::CBugReport& chunk);
  void Keep(const Account& player, const Pending& report);
  /// Deletes the player's oldest reports, to leave room for one more.
  void MakeRoomFor(int userId) const;
  std::int64_t PendingSize() const;

  Inject<Settings> _settings;
  /// By player, the report that is on its way.
  std::map<int, Pending> _pending;
  int _kept = 0;
};

}  // namespace Plumtide::Server
