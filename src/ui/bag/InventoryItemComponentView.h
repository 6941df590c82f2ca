#pragma once

#include <memory>
#include <string>

#include "engine/views/ComponentView.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Generic::UI::Inventory::Domain {

/// What one slot shows. The amount is that of the moment at which the slot was filled.
class IInventoryItemInfo {
 public:
  virtual ~IInventoryItemInfo() = default;
  /// None until it has loaded.
  virtual ReactiveProperty<Platform::Sprite>& Sprite() = 0;
  virtual std::int64_t Amount() const = 0;
  virtual std::string ToolTipLocaKey() const = 0;
};

/// The part of a slot that does not depend on what it shows.
class InventoryItemInfo : public IInventoryItemInfo {
 public:
  ReactiveProperty<Platform::Sprite>& Sprite() override { return _sprite; }
  std::int64_t Amount() const override { return _amount; }

 protected:
  explicit InventoryItemInfo(std::int64_t amount) : _amount(amount) {}

 private:
  ReactiveProperty<Platform::Sprite> _sprite;
  std::int64_t _amount;
};

/// A currency's slot; every currency has the same tooltip.
class CurrencyInventoryItemInfo final : public InventoryItemInfo {
 public:
  static constexpr const char* ToolTipKey = "lbl_currency_collectibles_hint";

  CurrencyInventoryItemInfo(Services::Clubhouse::Catalog::Domain::CurrencyType currencyType, std::int64_t amount)
      : InventoryItemInfo(amount), _currencyType(currencyType) {}

  Services::Clubhouse::Catalog::Domain::CurrencyType CurrencyType() const { return _currencyType; }
  std::string ToolTipLocaKey() const override { return ToolTipKey; }

 private:
  Services::Clubhouse::Catalog::Domain::CurrencyType _currencyType;
};

/// A club item's slot, with the number of its instances that are not placed; its tooltip is the item's name.
class ClubItemInventoryItemInfo final : public InventoryItemInfo {
 public:
  ClubItemInventoryItemInfo(std::shared_ptr<const Services::Clubhouse::Catalog::Domain::ClubItemData> clubItemData,
                            std::int64_t amount)
      : InventoryItemInfo(amount), _clubItemData(std::move(clubItemData)) {}

  const std::shared_ptr<const Services::Clubhouse::Catalog::Domain::ClubItemData>& ClubItemData() const {
    return _clubItemData;
  }
  std::string ToolTipLocaKey() const override { return _clubItemData->DisplayNameLocalizationKey; }

 private:
  std::shared_ptr<const Services::Clubhouse::Catalog::Domain::ClubItemData> _clubItemData;
};

}  // namespace Plumtide::Scenes::Generic::UI::Inventory::Domain

namespace Plumtide::Scenes::Generic::UI::Inventory::Components {

using Domain::IInventoryItemInfo;

/// One slot of the inventory. It looks empty until it has a sprite.
class InventoryItemComponentView final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<IInventoryItemInfo>> {
 public:
  const Event<>& Clicked() const { return _itemButton->Clicked; }

 private:
  void OnModelApplied(const std::shared_ptr<IInventoryItemInfo>& info) override {
    _amountText->SetText(std::to_string(info->Amount()));
    // Ends when the slot is given another item, or none.
    info->Sprite().Subscribe(ModelSubscriptions, [this](const Sprite& sprite) {
      _itemImage->SetSprite(sprite);
      _contentContainer->SetActive(static_cast<bool>(sprite));
    });
  }

  void OnNullModel() override { _contentContainer->SetActive(false); }

  Wired<Label> _amountText{this, "amountText"};
  Wired<Image> _itemImage{this, "itemImage"};
  Wired<Node> _contentContainer{this, "contentContainer"};
  Wired<Button> _itemButton{this, "itemButton"};
};

}  // namespace Plumtide::Scenes::Generic::UI::Inventory::Components
