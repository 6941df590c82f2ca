#pragma once

#include "protocol/common/SessionCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

struct Settings;

/// Keeps what the game reports about its sessions in the data folder, a line of JSON each, so that a developer can
/// read the loading funnel, the logins, the rounds and the purchases of a session.
class Reports final : public Module {
 public:
  static constexpr std::string_view FileName = "user-session-events.jsonl";

  void Initialize() override;

 private:
  void Keep(Account& player, const Nio::CUserSessionEvent& event);

  Inject<Settings> _settings;
};

}  // namespace Plumtide::Server
