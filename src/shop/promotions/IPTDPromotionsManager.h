#pragma once

#include <memory>

#include "platform/core/Lifetime.h"
#include "shop/promotions/IPromotionsManager.h"
#include "shop/promotions/PromotionRecords.h"

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {

using CV::Framework::PersonalPromotions::IPromotionsManager;
using Services::PersonalPromotions::Domain::PTDPromotionWithType;

/// The game's promotion windows of a scene.
class IPTDPromotionsManager {
 public:
  virtual ~IPTDPromotionsManager() = default;
  virtual void TryOpenSpecificPromotionWindow(std::shared_ptr<PTDPromotionWithType> promotion,
                                              IPromotionsManager::OnOpened onOpened = {}) = 0;
  /// For a screen: a frame after each promotion becomes ready, for as long as the owner lasts.
  virtual void OpenWhenReady(Lifetime owner) = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions
