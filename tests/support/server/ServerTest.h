#pragma once

#include <gmock/gmock.h>

#include "protocol/common/MailboxCommands.h"
#include "server/economy/Wallet.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"
#include "support/server/WirePlayer.h"
#include "support/stage/Headless.h"

namespace Testing {

/// Claims the attachment of that mail, and gives the status of the claim: 0 when it is granted.
inline std::int64_t ClaimMail(WirePlayer& player, std::int64_t id) {
  return player
      .Ask<Nio::SMailboxClaimAttachment>(
          With<Nio::CMailboxClaimAttachment>([&](auto& claim) { claim.mailIds = std::vector{id}; }))
      .responses->at(0)
      .statusCode;
}

/// A test of the local server, with one guest who is signed in.
class ServerTest : public testing::Test {
 protected:
  std::int64_t Balance(const WirePlayer& who, const std::string& currency) const {
    return Plumtide::Server::Wallet::Balance(server.AccountOf(who.Id), currency);
  }

  void Give(const WirePlayer& who, const Plumtide::Server::Amounts& amounts, std::int64_t experience = 0) {
    server->Change(who.Id,
                   [&](auto& account) { server->Get<Plumtide::Server::Wallet>().Give(account, amounts, experience); });
  }

  DataFolder data;
  Headless headless;
  TestServer server;
  WirePlayer player{server};
};

}  // namespace Testing
