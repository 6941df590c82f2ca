#pragma once

#include <memory>

#include "clubhouse/town/domain/TownMapServiceModel.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "tutorial/IFtueService.h"
#include "ui/bag/IInventoryService.h"

namespace CV::Framework::Shop {
class IShopModel;
}

namespace Plumtide::Scenes::Onboarding {

/// What the town's onboarding pays, by the tag of its reward bundle.
enum class OnboardingReward { TownTrade = 0 };
DESCRIBE_ENUM(OnboardingReward, TownTrade)

/// The town of the town's onboarding: one trade node of the client's own, whose trade is paid as a tutorial reward.
/// It sends no trade to the server and moves no currency; the claim does that.
class OnboardingTownMapService final : public Object,
                                       public Plumtide::Clubhouse::Town::ITownMapService,
                                       public IInitializable {
 public:
  DESCRIBE_BASES(OnboardingTownMapService, Plumtide::Clubhouse::Town::ITownMapService, IInitializable)
  static constexpr int OnboardingNodeId = 1;

  const Plumtide::Clubhouse::Town::ITownMapServiceModel& Model() const override { return *_serviceModel; }
  /// Any answer to the claim counts as a trade.
  void UseTradeOption(
      int nodeId, int optionIndex, int tradedAmount,
      Callback<void(Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus)> callback) override;
  /// Builds the node, or logs why it cannot.
  void Initialize() override;

 private:
  std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeEntityTrade> BuildTradeNode();
  void OnTradeClaimed(int nodeId, int optionIndex, int tradedAmount);

  Inject<IFtueService> _ftueService;
  Inject<IInventoryService> _inventoryService;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  std::shared_ptr<Plumtide::Clubhouse::Town::TownMapServiceModel> _serviceModel =
      std::make_shared<Plumtide::Clubhouse::Town::TownMapServiceModel>();
};

}  // namespace Plumtide::Scenes::Onboarding
