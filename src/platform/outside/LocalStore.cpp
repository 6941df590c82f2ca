/*
 * Plays a purchase from the offer to the confirmation, with `_pending` as the record of what is
 * paid but not yet confirmed. Initialize loads the products and announces what an earlier run left
 * pending. A purchase passes through the prompt, a short wait and Pay, which records it before
 * Announce raises PurchasePaid. It stays in the record, and so is announced again at the next
 * start, until ConfirmPendingPurchase removes it.
 */
#include "platform/outside/LocalStore.h"

#include "platform/core/EngineLog.h"
#include "platform/core/ScheduledCall.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/ConfigAsset.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Waits.h"

namespace Platform {
namespace {

constexpr Seconds PaymentTime = 400ms;

Path PendingFile() { return Paths::Data() / "LocalStore.json"; }

std::string ReceiptOf(const std::string& productId, const std::string& transactionId) {
  return Json::Object({{"Store", IStore::Name}, {"TransactionID", transactionId}, {"Payload", productId}}).Dump();
}

}  // namespace

LocalStore::LocalStore() {
  try {
    FromJson(Json::Parse(Files::TryRead(PendingFile()).value_or("{}")), _pending);
  } catch (const JsonError&) {
    EngineLog::Exception(std::current_exception());
  }
}

IStore::Outcome LocalStore::Initialize(std::vector<StoreProductDefinition> definitions) {
  if (auto failure = co_await FetchAdditionalProducts(std::move(definitions))) co_return failure;
  if (_products.empty()) {
    co_return InitializationFailure{InitializationFailureReason::NoProductsAvailable, "No product is known."};
  }
  // Posted rather than raised inside the loop: a handler that confirms its purchase erases from
  // `_pending`, which would break the iteration.
  for (const auto& [id, transaction] : _pending) FrameLoop::Post({this, [this, id] { Announce(id); }});
  co_return std::nullopt;
}

IStore::Outcome LocalStore::FetchAdditionalProducts(std::vector<StoreProductDefinition> definitions) {
  co_await NextFrame();
  if (Outage) co_return InitializationFailure{*Outage, "The store cannot be reached."};
  const Json offers = ReadConfigAsset("Store/LocalStore").value_or(Json());
  for (const StoreProductDefinition& definition : definitions) {
    // An id without an offer adds no entry, so Initialize can still find `_products` empty and
    // fail.
    if (const Json* offer = offers.Find(definition.Id)) FromJson(*offer, _products[definition.Id]);
  }
  co_return std::nullopt;
}

std::vector<StoreProduct> LocalStore::Products() const {
  std::vector<StoreProduct> products;
  for (const auto& [id, metadata] : _products) products.push_back(*WithId(id));
  return products;
}

std::optional<StoreProduct> LocalStore::WithId(const std::string& id) const {
  const StoreProductMetadata* metadata = Find(_products, id);
  if (metadata == nullptr) return std::nullopt;
  StoreProduct product{.Id = id, .Metadata = *metadata};
  // Only an unconfirmed purchase gives the product a transaction id and a receipt; Announce tells
  // by the id whether there is something to tell.
  if (const std::string* transaction = Find(_pending, id)) {
    product.TransactionId = *transaction;
    product.Receipt = ReceiptOf(id, *transaction);
  }
  return product;
}

void LocalStore::InitiatePurchase(const std::string& id) { Purchase(id); }

// The id is taken by value because the coroutine outlives the call that started it.
Task<> LocalStore::Purchase(std::string id) {
  const StoreProductMetadata* product = Find(_products, id);
  // An unknown product or a failure set beforehand skips the prompt, as Pay will refuse the
  // purchase anyway.
  if (_prompt && product != nullptr && !NextFailure) {
    switch (co_await _prompt->Ask(*product)) {
      case StoreAnswer::Buy:
        break;
      case StoreAnswer::Cancel:
        NextFailure = PurchaseFailureReason::UserCancelled;
        break;
      case StoreAnswer::Decline:
        NextFailure = PurchaseFailureReason::PaymentDeclined;
        break;
    }
  }
  co_await DelayUnscaled(PaymentTime);
  Pay(id);
}

void LocalStore::Pay(const std::string& id) {
  if (!_products.contains(id)) NextFailure = PurchaseFailureReason::ProductUnavailable;
  // Taking the failure also clears it, so it ends one purchase and the next can succeed.
  if (const auto failure = std::exchange(NextFailure, std::nullopt)) {
    return PurchaseFailed.Raise({id, *failure, "The purchase was not made."});
  }
  // With a purchase of this product still pending, emplace changes nothing and nothing is saved: a
  // second buy before the confirmation announces the first transaction id again.
  if (_pending.emplace(id, Crypto::NewGuid()).second && !SavePending()) {
    // What the store takes is paid out from its record, and a payment that it cannot record would be gone with the
    // game; so it takes nothing.
    _pending.erase(id);
    return PurchaseFailed.Raise({id, PurchaseFailureReason::PurchasingUnavailable, "The purchase cannot be recorded."});
  }
  Announce(id);
}

void LocalStore::Announce(const std::string& id) {
  const std::optional<StoreProduct> product = WithId(id);
  // A posted announcement may run after its purchase was confirmed, and then there is no
  // transaction left to tell of.
  if (product && !product->TransactionId.empty()) PurchasePaid.Raise(*product);
}

void LocalStore::ConfirmPendingPurchase(const std::string& id) {
  if (_pending.erase(id) > 0) SavePending();
}

bool LocalStore::SavePending() const {
  try {
    Files::Write(PendingFile(), ToJson(_pending).Dump());
    return true;
  } catch (const std::filesystem::filesystem_error&) {
    EngineLog::Exception(std::current_exception());
    return false;
  }
}

}  // namespace Platform
