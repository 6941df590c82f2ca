#pragma once

#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Clubhouse {

/// The world's deliveries, as the catalog's tutorial starts them.
class IDeliveryPresenter {
 public:
  virtual ~IDeliveryPresenter() = default;

  /// Both wait for the event gate. While one waits, another request is dropped.
  virtual Task<> ShowDeliveryTruck() = 0;
  virtual Task<> ShowVaultDelivery() = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
