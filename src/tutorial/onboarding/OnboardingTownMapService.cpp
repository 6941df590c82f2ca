/*
 * Stands in for the town map service during the town's onboarding, offering one trade built from a
 * shop bundle. Initialize finds the tagged reward bundle, turns its first price and first item
 * into a trade option and puts the node into the model. UseTradeOption then claims the tutorial
 * reward and, on the answer, lowers the option's purchase limit before telling the caller. The
 * shop must be filled before Initialize runs, because the node is built only there.
 */
#include "tutorial/onboarding/OnboardingTownMapService.h"

#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "shop/catalog/IShopModel.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::Item;
using CV::Framework::Shop::Data::Entities::Tag;
using Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;
using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Onboarding {
namespace {

using namespace CV::Framework::Shop;
using namespace Plumtide::Clubhouse::Town;

/// The tag type that names the tutorial's reward bundles.
constexpr int RewardTagType = 80000;
// Offsets around the present that make the trade already started and not yet finished. With a
// current time of 1000000 the node starts at 996400 and finishes at 1086400.
constexpr std::int64_t StartedBefore = 3600;
constexpr std::int64_t FinishesAfter = 86400;

// Type and value must match on the same tag. The value is the enumerator's name, so renaming
// TownTrade would break the match with the shop's data and the claim.
bool IsTownTradeBundle(const Bundle& bundle) {
  const std::string reward(EnumName(OnboardingReward::TownTrade));
  return std::ranges::any_of(bundle.Tags,
                             [&](const Tag& tag) { return tag.Type == RewardTagType && tag.Value == reward; });
}

// The first match in shop order wins. Bundles outside the rewards categories are passed over even
// if they carry the tag.
std::shared_ptr<Bundle> FindTownTradeBundle(const IShopModel& shop) {
  for (const auto& category : shop.RootCategories()) {
    if (category->Type != Data::Raw::CategoryType::Rewards) continue;
    for (const auto& bundle : category->Bundles()) {
      if (IsTownTradeBundle(*bundle)) return bundle;
    }
  }
  return nullptr;
}

}  // namespace

void OnboardingTownMapService::Initialize() {
  // On failure the model keeps no trade node, and the reason has been logged.
  if (auto node = BuildTradeNode()) _serviceModel->SetTradeNode(OnboardingNodeId, std::move(node));
}

std::shared_ptr<TownNodeEntityTrade> OnboardingTownMapService::BuildTradeNode() {
  const auto bundle = FindTownTradeBundle(*_shopModel);
  if (!bundle) {
    CVLog::LogError(PTDLogType::Town, "Couldn't find bundle for town trade onboarding");
    return nullptr;
  }
  const auto items = bundle->Items();
  if (items.empty()) {
    CVLog::LogError(PTDLogType::Town, "Bundle for town onboarding doesn't have a reward. bundle id: {0}", bundle->Id);
    return nullptr;
  }
  const auto prices = bundle->Prices();
  // A bundle without prices and one whose first price lists no items both end up as empty costs,
  // so one check covers them and front() is never called on an empty list.
  const auto costs = prices.empty() ? EntityList<Item>() : prices.front()->Items();
  if (costs.empty()) {
    CVLog::LogError(PTDLogType::Town, "Bundle for town onboarding doesn't have a price. bundle id: {0}", bundle->Id);
    return nullptr;
  }

  // Maps a shop item to the game's currency by its external id, and narrows the amount to int.
  const auto currencyOf = [this](const Item& item) {
    return CurrencyData{_inventoryService->GetCurrencyType(item.ExternalItemId), static_cast<int>(item.Amount)};
  };
  // Only the first item of the first price and the first reward item are used; further ones are
  // ignored. A limit of 1 allows a single trade.
  const TownNodeTradeOptionData option{.Id = 1,
                                       .StartPurchaseLimit = 1,
                                       .CostData = currencyOf(*costs.front()),
                                       .GeneratedData = currencyOf(*items.front()),
                                       // Undiscounted: the town shows a multiplier of 0 as free, and this trade is
                                       // paid.
                                       .CostMultiplier = 1};
  const std::int64_t now = Timers::Epoch::Current();
  TownNodeDataTrade data{
      {.NodeId = OnboardingNodeId, .FinishAt = now + FinishesAfter, .StartedAt = now - StartedBefore}, {option}};
  // The entity is given the property of the currency that is paid, not of the one received.
  auto optionEntity = std::make_shared<TownNodeTradeOptionEntity>(
      option, _inventoryService->GetCurrencyProperty(option.CostData.CurrencyId));
  return Make<TownNodeEntityTrade>(std::move(data), TownNodeEntityTrade::Options{std::move(optionEntity)});
}

void OnboardingTownMapService::UseTradeOption(int nodeId, int optionIndex, int tradedAmount,
                                              Callback<void(TownMapTradeStatus)> callback) {
  // The reward is claimed by name, the same name that the bundle's tag carries.
  _ftueService->ClaimFtueReward(
      std::string(EnumName(OnboardingReward::TownTrade)),
      {this, [this, nodeId, optionIndex, tradedAmount, callback](FtueRewardStatus /*status*/) {
         // The limit goes down before the callback runs, so a caller that reads it there sees the
         // trade counted.
         OnTradeClaimed(nodeId, optionIndex, tradedAmount);
         if (callback) callback(TownMapTradeStatus::Success);
       }});
}

void OnboardingTownMapService::OnTradeClaimed(int nodeId, int optionIndex, int tradedAmount) {
  const auto* node = _serviceModel->TradeNodes().Find(nodeId);
  // The claim is answered later, so node and index are looked up anew; an unknown node, an empty
  // entry or an index out of range changes nothing.
  if (node == nullptr || !*node) return;
  const auto& options = (*node)->TradeOptionEntities;
  if (optionIndex < 0 || optionIndex >= static_cast<int>(options.size())) return;
  auto& limit = options[optionIndex]->PurchaseLimit;
  // Assigned through the property: a limit of 1 less a traded amount of 1 leaves 0.
  limit = *limit - tradedAmount;
}

}  // namespace Plumtide::Scenes::Onboarding
