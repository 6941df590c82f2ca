/*
 * Keeps the box's item count and the vault's presence in the world in step with the delivery
 * model.
 */
#include "clubhouse/delivery/DeliveryView.h"

namespace Plumtide::Scenes::Clubhouse {

void DeliveryModel::UpdateRegularItems(const std::vector<Item>& items) {
  RegularItems.Clear();
  for (const Item& item : items) RegularItems.Add(item);
}

void DeliveryView::OnModelApplied(const std::shared_ptr<DeliveryModel>& model) {
  // Ends the subscriptions to the previous model, which could otherwise still change the box and
  // the vault.
  _modelSubscriptions.Renew();
  if (!model) return;
  // Set by hand once, as the subscription below tells of later changes.
  _regularBox->SetItemCount(model->RegularItems.Count());
  model->RegularItems.CountChanged.Subscribe(_modelSubscriptions,
                                             [this](int count) { _regularBox->SetItemCount(count); });
  model->HasVault.Subscribe(_modelSubscriptions, [this](bool hasVault) {
    if (hasVault) {
      // A vault that is dropping in or opening goes on as it is.
      if (!_vault->IsShown()) _vault->ShowIdle();
    } else {
      _vault->Disappear();
    }
  });
}

}  // namespace Plumtide::Scenes::Clubhouse
