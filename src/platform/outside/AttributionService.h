#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// The outside service that credits what players do to the campaigns that brought them.
class IAttributionService {
 public:
  using Values = std::optional<OrderedMap<std::string, std::string>>;

  virtual ~IAttributionService() = default;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

/// Stands in for it, and contacts nobody.
class LocalAttributionService final : public IAttributionService {
 public:
  DESCRIBE_BASES(LocalAttributionService, IAttributionService)

  void SendEvent(const std::string& name, const Values& values) override { EventSent.Raise(name, values); }

  Event<std::string, Values> EventSent;
};

}  // namespace Platform
