#pragma once

#include "framework/core/Namespaces.h"

namespace Plumtide::Scenes::Clubhouse {

// TODO(hub): the rest of the world's presenter
class IWorldMapPresenter {
 public:
  virtual ~IWorldMapPresenter() = default;

  /// The gate that lets one world event run at a time, such as a delivery or a story. Each closes it while it runs.
  virtual bool IsEventAvailable() const = 0;
  virtual void SetEventAvailable(bool available) = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
