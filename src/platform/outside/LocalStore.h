#pragma once

#include <map>

#include "platform/container/Inject.h"
#include "platform/core/OrderedMap.h"
#include "platform/outside/Store.h"

namespace Platform {

/// Stands in for the app store: it charges nothing and contacts nobody. Its prices are the config asset
/// "Store/LocalStore", and its unconfirmed purchases are kept in the data folder.
///
/// Buying a product whose last purchase is unconfirmed tells of that one again. Where a prompt is bound, the player
/// buys, cancels or declines in it, as in the store's own dialog.
class LocalStore final : public Object, public IStore {
 public:
  DESCRIBE_BASES(LocalStore, IStore)

  LocalStore();

  Outcome Initialize(std::vector<StoreProductDefinition> definitions) override;
  Outcome FetchAdditionalProducts(std::vector<StoreProductDefinition> definitions) override;
  std::vector<StoreProduct> Products() const override;
  std::optional<StoreProduct> WithId(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const std::string& id) override;

  /// While set, the store cannot be reached.
  std::optional<InitializationFailureReason> Outage;
  /// Ends the next purchase, as the player or the bank might.
  std::optional<PurchaseFailureReason> NextFailure;

 private:
  Task<> Purchase(std::string id);
  void Pay(const std::string& id);
  void Announce(const std::string& id);
  /// False if the record cannot be written.
  bool SavePending() const;

  InjectOptional<IStorePrompt> _prompt;
  OrderedMap<std::string, StoreProductMetadata> _products;
  /// Transaction ids by product.
  std::map<std::string, std::string> _pending;
};

}  // namespace Platform
