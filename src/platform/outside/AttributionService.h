#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// The outside service that credits what players do to the campaigns that brought them. It is set up, then started
/// once; events and the customer's id may come at any time after.
class IAttributionService {
 public:
  using Values = std::optional<OrderedMap<std::string, std::string>>;

  virtual ~IAttributionService() = default;
  virtual void SetAdditionalData(const OrderedMap<std::string, std::string>& data) = 0;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetAppInviteOneLinkId(const std::string& oneLinkId) = 0;
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void StartSdk() = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

/// Stands in for it, and contacts nobody: it keeps what it was told, and logs the start.
class LocalAttributionService final : public IAttributionService {
 public:
  DESCRIBE_BASES(LocalAttributionService, IAttributionService)

  void SetAdditionalData(const OrderedMap<std::string, std::string>& data) override { AdditionalData = data; }
  void SetIsDebug(bool debug) override { Debug = debug; }
  void SetAppInviteOneLinkId(const std::string& oneLinkId) override { OneLinkId = oneLinkId; }
  void InitSdk(const std::string& devKey, const std::string& appId) override;
  void StartSdk() override;
  void SetCustomerUserId(const std::string& userId) override { CustomerUserId = userId; }
  void SendEvent(const std::string& name, const Values& values) override { EventSent.Raise(name, values); }

  Event<std::string, Values> EventSent;
  std::optional<OrderedMap<std::string, std::string>> AdditionalData;
  bool Debug = false;
  std::optional<std::string> OneLinkId;
  std::optional<std::string> AppId;
  int Starts = 0;
  std::optional<std::string> CustomerUserId;
};

}  // namespace Platform
