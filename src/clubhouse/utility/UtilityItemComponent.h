#pragma once

// A utility item's bubble drawn in the world itself, with sprites: the currencies that a use costs and gives, and how
// far the player's amount of the cost currency reaches.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/views/ComponentView.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Clubhouse {

/// What one use of the item costs.
struct UtilityItemCurrencyCost {
  Services::Clubhouse::Catalog::Domain::CurrencyType CurrencyId =
      Services::Clubhouse::Catalog::Domain::CurrencyType::None;
  std::int64_t CostAmount = 0;
};

/// What one use of the item gives.
struct UtilityItemCurrencyGenerated {
  Services::Clubhouse::Catalog::Domain::CurrencyType CurrencyId =
      Services::Clubhouse::Catalog::Domain::CurrencyType::None;
  std::int64_t GeneratedAmount = 0;
};

/// A utility item as the world's bubble shows it.
class IUtilityItemData {
 public:
  virtual ~IUtilityItemData() = default;
  virtual std::string ItemName() const = 0;
  virtual std::int64_t ItemId() const = 0;
  virtual UtilityItemCurrencyCost CurrencyCost() const = 0;
  virtual UtilityItemCurrencyGenerated CurrencyGenerated() const = 0;
};

/// Shows the cost and the generated currency with the generated amount, and follows the player's amount of the cost
/// currency: the progress fills once a use is paid for, and the text tells what would be left after one.
class UtilityItemComponent final : public Engine::Components::UI::ComponentView<std::shared_ptr<IUtilityItemData>> {
 private:
  void OnModelApplied(const std::shared_ptr<IUtilityItemData>& model) override;
  void OnAmountChanged(std::int64_t amount, std::int64_t cost);
  Task<> ShowSprite(Services::Clubhouse::Catalog::Domain::CurrencyType currency, Ref<Image> renderer);

  Wired<Image> _costCurrencyRenderer{this, "costCurrencyRenderer"};
  Wired<Image> _generatedCurrencyRenderer{this, "generatedCurrencyRenderer"};
  Wired<Label> _generatedAmountText{this, "generatedAmountText"};
  Wired<Node> _progressImage{this, "progressImage"};
  Wired<Label> _leftText{this, "leftText"};
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Services::Inventory::IInventoryService> _inventory;
};

}  // namespace Plumtide::Scenes::Clubhouse
