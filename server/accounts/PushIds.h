#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

/// Which players a device's push id belongs to, so that a push can find them.
class PushIds final : public Module {
 public:
  void Initialize() override;

 private:
  Json Usernames(const WebRequest& request);
  Json Link(Account& caller, const WebRequest& request);
};

}  // namespace Plumtide::Server
