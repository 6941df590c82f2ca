#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

/// What watching a video on a placement would pay, for an ads module that asks. The game shows no videos.
class VideoRewards final : public Module {
 public:
  void Initialize() override;

 private:
  Json Rewards(Account& caller, const WebRequest& request);
};

}  // namespace Plumtide::Server
