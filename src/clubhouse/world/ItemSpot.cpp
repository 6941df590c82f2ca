/*
 * Puts one club item on a spot and keeps it tinted. The spot view passes changes of its entity's
 * item on through ItemUpdated; the presenter answers by asking the factory for an item view and
 * storing it with SetItemView. The asking suspends, so CurrentItemAssetName is written first and
 * tells on arrival whether the view is still wanted. The tint lives in the spot, which lets it
 * outlast the item views that come and go.
 */
#include "clubhouse/world/ItemSpot.h"

#include <algorithm>

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/ClubItemView.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/InventoryDtos.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Status = CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType;

constexpr float PreviewAlpha = 0.5f;

}  // namespace

// Writes the whole colour, alpha included: locked gives {0.5, 0.5, 0.5, 1}, so a preview's half
// alpha is lost here.
void ItemSpotView::SetLocked(bool isLocked) {
  const float value = isLocked ? LockedColorValue : 1;
  _itemColor = {value, value, value, 1};
  ReapplyColor();
}

void ItemSpotView::SetAlpha(float alpha) {
  _itemColor.A = alpha;
  ReapplyColor();
}

void ItemSpotView::ForceSetColor(Color color) {
  _itemColor = color;
  ReapplyColor();
}

void ItemSpotView::TweenAlpha(float fromAlpha, float toAlpha, Seconds duration) {
  // Two running tweens would both write the alpha, so the earlier one ends first.
  _alphaTween.Kill();
  auto value = std::make_shared<float>(fromAlpha);
  _alphaTween = Tween::To<float>({this, [value] { return *value; }},
                                 {this,
                                  [this, value](const float& alpha) {
                                    *value = alpha;
                                    SetAlpha(alpha);
                                  }},
                                 toAlpha, duration);
}

void ItemSpotView::HardUpdate() {
  if (const auto entity = Entity(); entity && ItemUpdated.HasSubscribers())
    ItemUpdated.Raise(entity->ItemEntity().Value());
}

// Does not give the former view back; callers hand that to the factory before they replace or
// clear it.
void ItemSpotView::SetItemView(Ref<ClubItemView> view) {
  _clubItemView = std::move(view);
  if (!_clubItemView) return;
  _clubItemView->SpotView = this;
  ReapplyColor();
}

void ItemSpotView::OnModelApplied(const std::shared_ptr<ItemSpotModel>& model) {
  // Drops the former entity's subscription, or a spot given a new model would still follow the old
  // item.
  _modelSubscriptions.Renew();
  SetActive(true);
  if (!model || !model->ItemSpotEntity) return;
  model->ItemSpotEntity->ItemEntity().Subscribe(_modelSubscriptions,
                                                [this](const std::shared_ptr<ClubItemEntity>& item) {
                                                  // While this event runs, CurrentItemId still holds
                                                  // the former item's id.
                                                  ItemUpdated.Raise(item);
                                                  CurrentItemId = item ? item->InstanceId : 0;
                                                });
}

void ItemSpotView::ReapplyColor() {
  if (_clubItemView) _clubItemView->SetColor(_itemColor, false);
}

void ItemSpotPresenter::OnApplyView(ItemSpotView& view) {
  // The view has shown the present item already; what comes later is shown from here.
  view.ItemUpdated.Subscribe(_listening, [this](const std::shared_ptr<ClubItemEntity>& item) { UpdateItemView(item); });
}

Task<> ItemSpotPresenter::Initialize() {
  if (View && View->Entity()) co_await UpdateItemView(View->Entity()->ItemEntity().Value());
  _isInitialized = true;
}

Task<> ItemSpotPresenter::UpdateItemView(std::shared_ptr<ClubItemEntity> itemEntity) {
  // A null item leaves the spot as it stands. An update that comes while the delivery box opens is
  // dropped, not queued.
  if (!View || !itemEntity || _deliveryItemsService->DeliveryBoxOpening) co_return;
  const auto spot = View->Entity();
  if (spot && spot->ItemSpotData->IsUtilityItemSpot()) {
    if (co_await ShowUtilityPreview(*itemEntity)) co_return;
    // An earlier preview may have left the spot at half alpha.
    View->SetAlpha(1);
  }

  // The name is set before the view arrives, so this also stops a second request for an item still
  // on its way.
  if (View->CurrentItemAssetName && *View->CurrentItemAssetName == itemEntity->Data->AssetName) {
    View->ReapplyColor();
    co_return;
  }
  co_await ShowItem(itemEntity->Data);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): read before the first wait only
Task<bool> ItemSpotPresenter::ShowUtilityPreview(const ClubItemEntity& itemEntity) {
  const auto spot = View->Entity();
  const auto section = _clubhouseService->Model().FindSection(View->SectionType);
  const bool isPreview =
      itemEntity.InstanceId < 1 && section && section->IsUnlocked().Value() && spot->ItemSpotData->DefaultItem.empty();
  if (!isPreview) co_return false;

  std::vector<std::shared_ptr<ClubItemData>> placeable = spot->ItemSpotData->PlacableItems();
  // Sorts a local copy, so the pick does not hang on the list's order. With "b" and a secret "a",
  // the order is a, b and the preview is "b".
  std::ranges::sort(placeable, {}, &ClubItemData::AssetName);
  const auto preview = std::ranges::find_if(
      placeable, [](const auto& item) { return static_cast<Status>(item->Status) != Status::Secret; });
  // True ends the update with nothing changed, although there is no preview to show.
  if (preview == placeable.end()) co_return true;

  if (View->ItemView()) {
    if (View->CurrentItemAssetName == (*preview)->AssetName) {
      View->SetAlpha(PreviewAlpha);
      co_return true;
    }
    _clubhouseFactory->ReturnClubhouseItem(View->ItemView());
    View->SetItemView({});
  }
  co_await ShowItem(*preview);
  // Another item may have been asked for during the wait, and it must not be dimmed in the
  // preview's place.
  if (View && View->ItemView() && View->CurrentItemAssetName == (*preview)->AssetName) View->SetAlpha(PreviewAlpha);
  co_return true;
}

Task<> ItemSpotPresenter::ShowItem(std::shared_ptr<ClubItemData> data) {
  if (View->ItemView()) {
    _clubhouseFactory->ReturnClubhouseItem(View->ItemView());
    View->SetItemView({});
  }
  View->CurrentItemAssetName = data->AssetName;
  if (data->AssetName.empty()) co_return;

  Ref<ClubItemView> arrived;
  try {
    arrived = co_await _clubhouseFactory->CreateClubhouseItem(data, &View->GetNode());
  } catch (const OperationCanceledException&) {
    co_return;
  } catch (const std::runtime_error& error) {
    // An item without a template leaves the spot empty, rather than failing the section and so the clubhouse's load.
    CVLog::LogWarning(PTDLogType::Clubhouse, "No view for club item {0}: {1}", data->AssetName, error.what());
    co_return;
  }
  if (!View) {
    if (arrived) arrived->GetNode().Destroy();
    co_return;
  }
  // If A is asked for and then B before A arrives, the name is B by now and A's view is destroyed.
  if (View->CurrentItemAssetName && *View->CurrentItemAssetName != data->AssetName) {
    arrived->GetNode().Destroy();
    co_return;
  }
  // Asking for A, B and A again can bring two views that both match; the later one replaces the
  // earlier.
  if (View->ItemView()) _clubhouseFactory->ReturnClubhouseItem(View->ItemView());
  View->SetItemView(arrived);
}

}  // namespace Plumtide::Scenes::Clubhouse
