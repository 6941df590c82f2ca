/*
 * Fills one reward slot of a mission row. SetReward chooses between two pictures, a sprite from
 * the settings or the currency view, and leaves exactly one of them active; ImageTransform later
 * reads that choice back from the active flag.
 */
#include "missions/ui/listitems/PTDMissionReward.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/DynamicInjection.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::Missions::MissionItems {
namespace {

std::string ThousandsBySpace(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  // Walks left from the end in steps of three: 1234567 gets a space at 4, then at 1, giving "1 234
  // 567". A negative number stops one place earlier, so -123 does not become "- 123".
  for (int at = static_cast<int>(digits.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 3) digits.insert(at, " ");
  return digits;
}

}  // namespace

void PTDMissionReward::SetReward(Core::MissionRewardPtr reward) {
  CurrentMissionRewardData = reward;
  // An empty slot is hidden whole, and its old texts and pictures stay as they were.
  GetNode().SetActive(reward != nullptr);
  if (!reward) return;
  _rewardAmountTextField->SetText(fmt::format("x{0}", reward->Amount()));
  const auto* entry = _rewardSettings != nullptr ? _rewardSettings->Find(reward->Currency()) : nullptr;
  _rewardImage->GetNode().SetActive(entry != nullptr);
  _rewardCurrencyView->GetNode().SetActive(entry == nullptr);
  if (entry != nullptr) {
    _rewardImage->SetSprite(Sprite::Load(entry->Sprite));
    _rewardAmountTextField->SetText(ThousandsBySpace(reward->Amount()));
    return;
  }
  // The scene's inventory knows every currency and component.
  const auto inventory = Engine::Core::DynamicInjection::TryResolve<IInventoryService>();
  // Without an inventory service the view is still filled, with CurrencyType::None.
  const CurrencyType currency = inventory ? inventory->GetCurrencyType(reward->Currency()) : CurrencyType::None;
  _rewardCurrencyView->ApplyModel(CurrencyData{currency, static_cast<int>(reward->Amount())});
  _rewardAmountTextField->SetText(ThousandsBySpace(reward->Amount()));
}

Ref<Node> PTDMissionReward::ImageTransform() const {
  // Asks for the node's own flag, so a hidden parent does not change the answer.
  if (_rewardImage->GetNode().IsActiveSelf()) return &_rewardImage->GetNode();
  return &_rewardCurrencyView->GetNode();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
