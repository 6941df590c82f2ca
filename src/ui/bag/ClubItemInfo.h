#pragma once

#include "engine/views/ComponentView.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}

namespace Plumtide::Scenes::Clubhouse {

/// A club item's name and picture.
class ClubItemInfoComponentView : public Engine::Components::UI::ComponentView<
                                      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> {
 protected:
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& model) override;

 private:
  Wired<Label> _itemNameText{this, "itemNameText", nullptr};
  Wired<Image> _itemImage{this, "itemImage"};
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
};

/// Also how many of the item there are.
class ClubItemAmountInfoComponentView final : public ClubItemInfoComponentView {
 public:
  void SetAmount(int amount);

 private:
  Wired<Label> _amountText{this, "amountText"};
  /// {0} stands for the amount.
  Wired<std::string> _amountDisplayFormat{this, "amountDisplayFormat", "x{0}"};
};

/// Clicks its button when the back key is pressed, which is Escape on a keyboard.
class BackButton : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { Input::ReleaseBackKey(_backKey); }
  bool OnBackPressed();

  Wired<Button> _button{this, "button", nullptr};
  Input::BackKeyTaker _backKey{this, &BackButton::OnBackPressed};
};

/// The same, on a button that also reports its presses and releases.
class BackButtonWithCallbacks final : public BackButton {};

}  // namespace Plumtide::Scenes::Clubhouse
