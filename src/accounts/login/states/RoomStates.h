#pragma once

// The two web queries that choose the game server's room.

#include "accounts/login/states/ConnectionStateBehavior.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Login {
class PlatformConfigProxy;
}  // namespace CV::Framework::Login
namespace CV::Framework::Login::Rest::Response {
struct SuggestedRoomResponseSignal;
}  // namespace CV::Framework::Login::Rest::Response

namespace CV::Framework::Login::Login2 {
/// Reads the rooms and the feature switches. A client that is too old stays here for good.
class QueryPlatformConfigStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> Query();
  void Accept(const GameConfig& config);
  void Finish(float duration);

  Inject<PlatformConfigProxy> _platformConfigProxy;
};

class QuerySuggestedRoomStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void OnResponse(const Rest::Response::SuggestedRoomResponseSignal& response);
};

}  // namespace CV::Framework::Login::Login2
