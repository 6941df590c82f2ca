#pragma once

#include "clubhouse/currency/CurrencyType.h"
#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Generic {

/// Makes the pieces of UI that many screens share.
class IGenericUiFactory {
 public:
  virtual ~IGenericUiFactory() = default;

  /// None for a currency that has no sprite.
  virtual Task<Sprite> GetCurrencySprite(CurrencyType currencyType) = 0;

  // TODO(ui): particle emitters, the inventory pop-up, tooltips, the loader and the glow outline
};

}  // namespace Plumtide::Scenes::Generic
