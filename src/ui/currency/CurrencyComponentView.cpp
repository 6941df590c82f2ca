/*
 * Fills the title, amount and sprite of a view from a fixed model, or puts dashes and an empty
 * sprite where there is no model. Title and amount are set at once, while the sprite comes from a
 * coroutine that may finish later. The cost view replaces only the amount step and shares the
 * rest.
 */
#include "ui/currency/CurrencyComponentView.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Engine::Components::UI::CurrencyComponents {
namespace {

std::string Colored(std::string_view text, Color color) {
  // Clamped before it is scaled, so that a channel always fits into two hex digits: 0.38222224
  // becomes 97, written as 61.
  const auto channel = [](float value) { return RoundToInt(Clamp01(value) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(color.R), channel(color.G), channel(color.B),
                     text);
}

}  // namespace

template <class TData>
void CurrencyComponentViewBase<TData>::OnModelApplied(const std::optional<TData>& model) {
  if (Display.CurrencyTitle) SetTitle();
  if (Display.CurrencyAmount) ShowAmount();
  if (Display.CurrencyImage) ShowSprite(model->CurrencyId);
}

template <class TData>
void CurrencyComponentViewBase<TData>::OnNullModel() {
  if (Display.CurrencyTitle) Display.CurrencyTitle->SetText("-");
  if (Display.CurrencyAmount) Display.CurrencyAmount->SetText("-");
  if (Display.CurrencyImage) Display.CurrencyImage->SetSprite({});
}

template <class TData>
void CurrencyComponentViewBase<TData>::SetTitle() {
  const auto key = Services::Inventory::InventoryServiceExtension::GetLocaKeyForCurrency(this->Model->CurrencyId);
  Display.CurrencyTitle->SetText(fmt::format(fmt::runtime(*_titleFormat), Localize(key)));
}

template <class TData>
Task<> CurrencyComponentViewBase<TData>::ShowSprite(CurrencyType currency) {
  // A currency without a sprite leaves the image as it was, and an error in the log.
  if (const Sprite sprite = co_await LoadCurrencySprite(currency)) {
    Display.CurrencyImage->SetSprite(sprite);
  } else {
    CVLog::LogError(PTDLogType::Factory, "Cannot get currency image with id {0}", currency);
  }
}

// The member bodies are in this file, so the models that the header declares extern are
// instantiated here. A further model needs a line in both places.
template class CurrencyComponentViewBase<CurrencyData>;
template class CurrencyComponentViewBase<CostData>;

void CostComponentView::ShowAmount() {
  const std::string available = Display.GetFormattedAmount(Model->AvailableAmount);
  // Only the held amount gets the colour tags. With the default template, 50 held against a cost
  // of 100 reads as a red 50, then "/100" in the label's own colour.
  Display.ShowAmount(Colored(available, _colors.For(Model->CanAfford())), Display.GetFormattedAmount(Model->Amount));
}

}  // namespace Plumtide::Engine::Components::UI::CurrencyComponents
