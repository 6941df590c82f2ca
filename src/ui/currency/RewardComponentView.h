/*
 * Pairs a reward's amount with a sprite from one of two sources. Applying a model picks the
 * source, and both ways end in the same image, which may be filled later than the label.
 */
#pragma once

#include <optional>

#include "engine/views/ComponentView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyData.h"

namespace Plumtide::Engine::Components::UI::RewardComponents {

using Services::Clubhouse::Catalog::Domain::RewardData;

/// Shows a reward's amount, and the sprite of its currency or club item.
class RewardComponentView : public Components::UI::ComponentView<std::optional<RewardData>> {
 protected:
  void OnModelApplied(const std::optional<RewardData>& model) override;
  // Writes plain digits and does not consult a number format setting as CurrencyDisplay does. An
  // override can rely on the label, which is checked before the call.
  virtual void SetAmount() { _currencyAmount->SetText(std::to_string(Model->Amount)); }

  Wired<Image> _currencyImage{this, "currencyImage", nullptr};
  Wired<Label> _currencyAmount{this, "currencyAmount", nullptr};

 private:
  Task<> ShowCurrency(Services::Clubhouse::Catalog::Domain::CurrencyType currency);
  void OnItemSprite(const Sprite& sprite, std::int64_t itemId);
};

}  // namespace Plumtide::Engine::Components::UI::RewardComponents
