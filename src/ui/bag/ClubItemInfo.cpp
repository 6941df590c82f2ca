/*
 * Fills in a club item's name, picture and amount, and lets the back key press a button.
 */
#include "ui/bag/ClubItemInfo.h"

#include "platform/input/Input.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Clubhouse {

void ClubItemInfoComponentView::OnModelApplied(
    const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& model) {
  // The label is optional: a layout may show the picture alone.
  if (_itemNameText) _itemNameText->SetTextKey(model->DisplayNameLocalizationKey);
  // A picture that comes after the view has moved on to another item is dropped.
  _clubItemFactory->GetSprite(model, {ModelSubscriptions, [this, model](Sprite sprite) {
                                        if (sprite && Model == model) _itemImage->SetSprite(sprite);
                                      }});
}

void ClubItemAmountInfoComponentView::SetAmount(int amount) {
  // The format is a field of the component, so it is parsed at run time; with the default, 3
  // becomes "x3".
  _amountText->SetText(fmt::format(fmt::runtime(*_amountDisplayFormat), amount));
}

void BackButton::OnEnable() { Input::TakeBackKey(_backKey); }

bool BackButton::OnBackPressed() {
  const Ref<Button> button = _button ? _button : GetNode().GetComponent<Button>();
  if (button) button->Clicked.Raise();
  // False tells the caller that there was no button to click.
  return static_cast<bool>(button);
}

}  // namespace Plumtide::Scenes::Clubhouse
