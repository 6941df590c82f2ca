/*
 * Fills the in-world bubble of a utility item: both currency sprites load on their own, the
 * generated amount is written once, and the progress and the "Left" text follow the player's
 * amount of the cost currency.
 */
#include "clubhouse/utility/UtilityItemComponent.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {

void UtilityItemComponent::OnModelApplied(const std::shared_ptr<IUtilityItemData>& model) {
  const UtilityItemCurrencyCost cost = model->CurrencyCost();
  const UtilityItemCurrencyGenerated generated = model->CurrencyGenerated();
  ShowSprite(cost.CurrencyId, _costCurrencyRenderer);
  ShowSprite(generated.CurrencyId, _generatedCurrencyRenderer);
  _generatedAmountText->SetText(std::to_string(generated.GeneratedAmount));
  if (const auto amount = _inventory->GetCurrencyProperty(cost.CurrencyId)) {
    amount->Subscribe(ModelSubscriptions,
                      [this, cost = cost.CostAmount](std::int64_t value) { OnAmountChanged(value, cost); });
  }
}

// The progress is whole or empty: it fills once the amount pays for a use. An item that costs nothing is always paid
// for.
void UtilityItemComponent::OnAmountChanged(std::int64_t amount, std::int64_t cost) {
  // With a cost of 5, an amount of 4 gives 0, while 5 and 12 both give 1 after the clamp. Testing
  // the cost first also avoids a division by zero.
  const std::int64_t paid = cost > 0 ? std::clamp<std::int64_t>(amount / cost, 0, 1) : 1;
  const Vector2 scale = _progressImage->Scale();
  _progressImage->SetScale({static_cast<float>(paid), scale.Y});
  // Capped at the cost of one use: with a cost of 5, an amount of 12 leaves 7 but shows 5, and an
  // amount of 3 shows 0. The inner max keeps the upper bound from falling below the lower one,
  // which clamp requires.
  _leftText->SetText(
      fmt::format("Left {0}", std::clamp<std::int64_t>(amount - cost, 0, std::max<std::int64_t>(cost, 0))));
}

Task<> UtilityItemComponent::ShowSprite(CurrencyType currency, Ref<Image> renderer) {
  const Sprite sprite = co_await _genericUiFactory->GetCurrencySprite(currency);
  // The image may have gone while the sprite was loading.
  if (!renderer) co_return;
  if (!sprite) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate icon with id {0}", EnumName(currency));
    co_return;
  }
  renderer->SetSprite(sprite);
}

}  // namespace Plumtide::Scenes::Clubhouse
