#pragma once

#include <memory>
#include <string>

#include "engine/views/ComponentView.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Generic::UI::Inventory::Domain {

/// What one slot shows. The amount is that of the moment at which the slot was filled.
struct InventoryItemInfo {
  /// None until it has loaded.
  ReactiveProperty<Platform::Sprite> Sprite;
  std::int64_t Amount = 0;
  std::string ToolTipLocaKey;
};

}  // namespace Plumtide::Scenes::Generic::UI::Inventory::Domain

namespace Plumtide::Scenes::Generic::UI::Inventory::Components {

using Domain::InventoryItemInfo;

/// One slot of the inventory. It looks empty until it has a sprite.
class InventoryItemComponentView final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<InventoryItemInfo>> {
 public:
  const Event<>& Clicked() const { return _itemButton->Clicked; }

 private:
  void OnModelApplied(const std::shared_ptr<InventoryItemInfo>& info) override {
    _amountText->SetText(std::to_string(info->Amount));
    info->Sprite.Subscribe(ModelSubscriptions, [this](const Sprite& sprite) {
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
