#pragma once

#include <memory>

#include "framework/core/windows/IWindowController.h"
#include "platform/core/Callback.h"

namespace CV::Framework::PersonalPromotions {

/// What a screen asks of its scene's promotion windows.
class IPromotionsManager {
 public:
  virtual ~IPromotionsManager() = default;
  using OnOpened = Callback<void(std::shared_ptr<Core::WindowSystem::Windows::IWindowController>)>;
  /// Shows the best ready promotion, if there is one.
  virtual void TryOpenPromotionWindow(OnOpened onOpened = {}) = 0;
};

}  // namespace CV::Framework::PersonalPromotions
