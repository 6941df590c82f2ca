/*
 * Tells whether a whole list of costs can be paid, once or as a value that follows every cost.
 */
#include "ui/bag/IInventoryService.h"

#include "platform/text/Strings.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::Inventory {
namespace {

class Affordability final : public Object {
 public:
  explicit Affordability(Costs costs) : _costs(std::move(costs)) {
    for (const auto& cost : _costs) cost->CanAfford().Changed().Subscribe(this, &Affordability::Update);
    // Gives the first value; the subscriptions take care of later ones.
    Update();
  }

  ReactiveProperty<bool> CanAfford;

 private:
  void Update() { CanAfford = InventoryServiceExtension::CanAffordAll(_costs); }

  Costs _costs;
};

}  // namespace

std::string InventoryServiceExtension::GetLocaKeyForCurrency(CurrencyType currencyType) {
  // Energy, for instance, gives "lbl_currency_energy".
  return "lbl_currency_" + ToLower(EnumName(currencyType));
}

bool InventoryServiceExtension::CanAffordAll(const Costs& costData) {
  // An empty list counts as affordable.
  return std::ranges::all_of(costData, [](const auto& cost) { return *cost->CanAfford(); });
}

std::shared_ptr<const ReactiveProperty<bool>> InventoryServiceExtension::CanAffordAllReactive(Costs costData) {
  const auto affordability = Make<Affordability>(std::move(costData));
  // The pointer leads to the property but owns the whole Affordability, so the subscriptions live
  // as long as the caller holds it.
  return {affordability, &affordability->CanAfford};
}

}  // namespace Plumtide::Services::Inventory
