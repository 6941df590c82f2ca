/*
 * Serves connection state from plain reactive properties that a test sets directly; nothing here
 * changes them by itself.
 */
#pragma once

#include "app/connection/IConnectionMonitorService.h"

namespace Testing {

/// Online and signed in until a test says otherwise.
struct FakeConnection final : Plumtide::Services::Connection::IConnectionMonitorService {
  DESCRIBE_BASES(FakeConnection, IConnectionMonitorService)
  const Platform::ReactiveProperty<bool>& IsConnectedAndLoggedIn() const override { return Connected; }
  const Platform::ReactiveProperty<bool>& IsLostConnection() const override { return Lost; }
  const Platform::ReactiveProperty<int>& AveragePing() const override { return Ping; }
  // Shares Ping with AveragePing, so a test that sets one value changes both.
  const Platform::ReactiveProperty<int>& SecondsSinceLastPing() const override { return Ping; }

  Platform::ReactiveProperty<bool> Connected{true};
  // Independent of Connected: setting that to false does not report a lost connection.
  Platform::ReactiveProperty<bool> Lost;
  Platform::ReactiveProperty<int> Ping;
};

}  // namespace Testing
