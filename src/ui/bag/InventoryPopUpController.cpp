/*
 * Fills the inventory pop-up's model and answers the clicks in its view. Once the view is applied,
 * the controller subscribes to its events, follows the currency amounts and counts the stored club
 * items. Currencies enter and leave the model while the window is open, whereas the club item
 * stacks are counted once, at that moment. Slots are left to the view, which draws them from the
 * model. The mapper registers the controller with the factory method for its window.
 */
#include "ui/bag/InventoryPopUpController.h"

#include "engine/audiosignals/GenericAudioSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "ui/bag/IInventoryService.h"
#include "ui/bag/InventoryDtos.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/tooltip/TextTooltipView.h"

using Plumtide::Scenes::Generic::Factories::IGenericUiFactory;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;

namespace Plumtide::Scenes::Generic::UI::Inventory {
namespace {

constexpr Vector2 TooltipPosition{0, 60};
constexpr int TooltipSortingOrder = 250;

// Only placed and hidden items are left out, so Locked ones are counted as well as Unlocked ones.
bool IsInStorage(const Services::Clubhouse::Catalog::Domain::ClubItemEntity& entity) {
  constexpr int hidden =
      static_cast<int>(CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType::Hidden);
  return *entity.ItemState() != Services::Clubhouse::Catalog::Domain::ClubItemState::Placed &&
         entity.Data->Status != hidden;
}

class InventoryPopUpMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _registration->Register<InventoryPopUpController>(_factory.Get(), &IGenericUiFactory::CreateInventoryPopUp);
  }

 private:
  Inject<IGenericUiFactory> _factory;
  Inject<IWindowRegistration> _registration;
};

}  // namespace

void InventoryPopUpController::OnApplyView(InventoryPopUpView& view) {
  view.TabClicked.Subscribe(_untilClosed, [this](int tabIndex) { ViewOnTabClicked(tabIndex); });
  view.ItemClicked.Subscribe(_untilClosed, [this](const auto& slot) { ViewOnItemClicked(slot); });
  FollowCurrencies();
  ListClubItems();
}

void InventoryPopUpController::FollowCurrencies() {
  for (const auto& [currency, amount] : _inventoryService->GetAllCurrencies()) {
    // These two are not listed, whatever their amounts.
    if (currency == CurrencyType::Energy || currency == CurrencyType::Supplies) continue;
    // Weakly, as the amount holds this handler.
    amount->Subscribe(_untilClosed, [this, currency, followed = std::weak_ptr(amount)] {
      OnCurrencyChanged(currency, followed.lock());
    });
  }
}

// The model holds the live amount itself, so only crossing 1 matters: 0 to 5 adds the entry, 5 to
// 3 leaves it alone, and 3 to 0 removes it.
void InventoryPopUpController::OnCurrencyChanged(CurrencyType currency, const LiveAmount& amount) {
  if (amount->Value() < 1) {
    Model->Currencies.Remove(currency);
  } else if (!Model->Currencies.ContainsKey(currency)) {
    Model->Currencies.Add(currency, amount);
  }
}

void InventoryPopUpController::ListClubItems() {
  OrderedMap<std::int64_t, InventoryPopUpModel::ClubItemStack> stacks;
  for (const auto& entity : _inventoryService->GetAllClubItemEntities()) {
    if (!IsInStorage(*entity)) continue;
    auto& stack = stacks[entity->Data->Id];
    // The old count is read before the stack is overwritten. A new id starts from 0, so three
    // instances of one item count 1, 2, 3.
    stack = {entity->Data, stack.Count + 1};
  }
  // Counting is finished first, so each id enters the model once, with its full count.
  for (const auto& [id, stack] : stacks) Model->ClubItemEntities.Set(id, stack);
}

void InventoryPopUpController::ViewOnTabClicked(int tabIndex) {
  // The index is that of the toggle in the view, so the toggles must stand in the order of
  // InventoryTab.
  Model->CurrentTab = static_cast<InventoryTab>(tabIndex);
  _signalSender->SendEmpty<Signals::Audio::Inventory::InventoryTabSwitched>();
}

Task<> InventoryPopUpController::ViewOnItemClicked(Ref<InventoryItemComponentView> slot) {
  const auto info = slot->Model;
  // A slot without an item has no model, and a click on it does nothing.
  if (!info) co_return;
  _signalSender->SendEmpty<Signals::Audio::Inventory::InventoryItemClicked>();
  const auto tooltip =
      co_await _genericUiFactory->CreateTextTooltip(&slot->GetNode(), TextTooltipOriginDirection::Bottom);
  tooltip->ApplyModel(TextTooltipData{{info->ToolTipLocaKey()}, TooltipPosition, {true, Layer(), TooltipSortingOrder}});
}

void InstallInventoryPopUp(Container& container) { container.Bind<InventoryPopUpMapper>(); }

}  // namespace Plumtide::Scenes::Generic::UI::Inventory
