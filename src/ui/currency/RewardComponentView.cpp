/*
 * Shows a reward whose id may stand for a currency or for an item, which the inventory has to tell
 * apart. The amount is written first and needs no service. The id is then tried as a currency and,
 * failing that, as an item, whose sprite arrives through a callback.
 */
#include "ui/currency/RewardComponentView.h"

#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::RewardData;

namespace Plumtide::Engine::Components::UI::RewardComponents {

void RewardComponentView::OnModelApplied(const std::optional<RewardData>& model) {
  if (_currencyAmount) SetAmount();
  const auto inventory = Core::DynamicInjection::TryResolve<IInventoryService>();
  // The amount stays on the screen even where the scene has no inventory, and only the sprite is
  // left out.
  if (!inventory) return;

  const std::int64_t id = model->Reward;
  // None means that the id is not a currency, and sends it on to the item lookup.
  if (const CurrencyType currency = inventory->GetCurrencyType(id); currency != CurrencyType::None) {
    ShowCurrency(currency);
    return;
  }
  const auto item = inventory->GetItemById(id);
  if (!item) return CVLog::LogError(PTDLogType::Inventory, "Can not find item with {0} id", id);
  if (const auto factory = Core::DynamicInjection::TryResolve<Scenes::Generic::Factories::IClubItemFactory>()) {
    // The id goes along only to be named in the log if the sprite turns out empty.
    factory->GetSprite(item, {this, [this, id](const Sprite& sprite) { OnItemSprite(sprite, id); }});
  }
}

Task<> RewardComponentView::ShowCurrency(CurrencyType currency) {
  const Sprite sprite = co_await LoadCurrencySprite(currency);
  if (_currencyImage) _currencyImage->SetSprite(sprite);
}

void RewardComponentView::OnItemSprite(const Sprite& sprite, std::int64_t itemId) {
  if (!_currencyImage) return;
  // An empty sprite is set as well, so that the picture of an earlier reward does not stay beside
  // the new amount.
  _currencyImage->SetSprite(sprite);
  if (!sprite) CVLog::LogError(PTDLogType::Factory, "Cannot instantiate sprite with id {0}", itemId);
}

}  // namespace Plumtide::Engine::Components::UI::RewardComponents
