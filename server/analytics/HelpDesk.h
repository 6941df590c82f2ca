#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/core/Module.h"

namespace Plumtide::Server {

/// Plays the help desk's own server: it keeps each install's conversation and answers what the player writes.
class HelpDesk final : public Module {
 public:
  static constexpr std::size_t MaxConversations = 1000;
  static constexpr std::size_t MaxLinesKept = 200;

  void Initialize() override;

 private:
  Json Write(const WebRequest& request);

  /// By conversation id, the lines that the player wrote.
  std::map<std::string, std::deque<std::string>> _conversations;
};

}  // namespace Plumtide::Server
