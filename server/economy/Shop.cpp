#include "server/economy/Shop.h"

#include <algorithm>
#include <ranges>

#include "platform/crypto/Crypto.h"
#include "platform/text/Strings.h"
#include "server/core/Secrets.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Promotions.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum Reason {
  NotAvailableProduct = 1,
  IllegalOperation = 2,
  IllegalProduct = 3,
  IllegalPrice = 4,
  EmptyPrice = 7,
  NotEnoughMoney = 9
};

bool HasPlaced(const Account& player, int item) {
  for (const auto& [type, section] : player.Sections) {
    for (const auto& [spot, instance] : section.Placed) {
      if (player.Items.at(instance) == item) return true;
    }
  }
  return false;
}

/// A game buys with a payment as soon as it has one, so more than a few waiting are none of a game's.
constexpr std::int64_t MostWaitingPayments = 20;
/// A game unpacks each delivery as soon as it comes, so more than a few waiting are none of a game's. Each is kept with
/// the account, which every command of the player saves.
constexpr std::size_t MostWaitingDeliveries = 50;
/// A game finishes one purchase at a time, and asks for it again after a restart if it did not hear the answer.
constexpr std::size_t KeptDeliveries = 8;

/// Drops all but the latest of the delivered payments. Their receipts stay used.
void ForgetOldDeliveries(Account& player) {
  std::vector<std::pair<std::int64_t, std::string>> delivered;
  for (const auto& [token, payment] : player.Payments) {
    if (payment.Delivered) delivered.emplace_back(payment.Delivery, token);
  }
  if (delivered.size() <= KeptDeliveries) return;
  std::ranges::sort(delivered);
  for (std::size_t i = 0; i + KeptDeliveries < delivered.size(); ++i) player.Payments.erase(delivered[i].second);
}

Json Rejected(std::string_view error) { return Json::Object({{"result", false}, {"error", error}}); }

}  // namespace

void Shop::Initialize() {
  _sockets->On(Protocol::C_GAME_SHOP_BUY, this, &Shop::Buy);
  _web->On("POST payments", this, &Shop::AcceptReceipt);
  // An older server kept the receipts only with their payments, and all of those.
  _store->Transact([this] {
    for (const auto& [id, account] : _store->All()) {
      for (const auto& [token, payment] : account.Payments) {
        if (!_store->Receipt(payment.ReceiptHash)) _store->KeepReceipt(payment.ReceiptHash, id, token);
      }
      if (std::cmp_greater(std::ranges::count(account.Payments | std::views::values, true, &Payment::Delivered),
                           KeptDeliveries))
        ForgetOldDeliveries(_store->Edit(id));
    }
  });
  _sockets->PlayerLeft.Subscribe(this, [this](Account& player) { _toldAt.erase(player.Id); });
  EverySecond(this, &Shop::Tick);
}

void Shop::PushState(Account& player) {
  _sockets->Push(player.Id, _products->TreeFor(player));
  _toldAt[player.Id] = Now();
}

// A sale runs out at the end of its period and begins again at once, with the next period's end to count down to.
void Shop::Tick(const Account& player) {
  std::int64_t* toldAt = Find(_toldAt, player.Id);
  if (toldAt == nullptr) return;
  const std::vector<std::int64_t> renewed = _products->SalesRenewedSince(*toldAt);
  *toldAt = Now();
  if (renewed.empty()) return;
  SGameShopUpdate update;
  update.updated.emplace();
  for (const std::int64_t id : renewed) update.updated->push_back(_products->ProductFor(player, id));
  _sockets->Push(player.Id, update);
}

void Shop::Buy(Account& player, const CGameShopBuy& order, SGameShopBuy& reply) {
  reply.productId = order.productId;
  reply.priceId = order.priceId;
  reply.source = order.source;
  reply.paymentToken = order.paymentToken;
  const Bundle* bundle = _products->FindBundle(order.productId);
  RefuseUnless(bundle != nullptr && bundle->InShop, IllegalProduct);
  RefuseUnless(order.priceId == bundle->PriceId(), IllegalPrice);
  RefuseUnless(bundle->IsForSale(), EmptyPrice);
  // Refused before anything is charged or a payment is used, which waits for the purchase to be asked for again.
  RefuseUnless(order.deliveryType != DeliveryType::mail || Mailbox::WaitingDeliveries(player) < MostWaitingDeliveries,
               IllegalOperation);

  if (bundle->StoreProduct.empty()) {
    RefuseUnless(_promotions->MaySell(player, bundle->Id), NotAvailableProduct);
    Charge(player, *bundle);
  } else {
    Payment* payment = Find(player.Payments, OrEmpty(order.paymentToken));
    RefuseUnless(payment != nullptr && payment->Bundle == bundle->Id, IllegalOperation);
    // A client that died before it heard the answer asks again, and must hear a success to finish with the store.
    if (std::exchange(payment->Delivered, true)) return;
    payment->Delivery = 1 + std::ranges::max(player.Payments | std::views::values, {}, &Payment::Delivery).Delivery;
    ForgetOldDeliveries(player);
    // It has been paid for, so it is delivered even if the player had it already.
    if (bundle->Once) player.BoughtOnce.insert(bundle->Id);
  }

  if (order.deliveryType == DeliveryType::mail) {
    _mailbox->Deliver(player, bundle->Id);
  } else {
    _wallet->Give(player, *bundle);
  }
  EndPromotionsOf(player, *bundle);
  reply.purchaseUUID = Crypto::NewGuid();
  // The client learns what it can no longer buy.
  if (bundle->Once || _products->IsCatalogItem(*bundle)) {
    const Products::Product bought = _products->ProductFor(player, bundle->Id);
    reply.products = {{bought}};
    if (bundle->Item != 0) reply.products->push_back(_products->ProductFor(player, bought.children->front()));
  }
}

// The game reports a promotion bought only once it has heard the answer, and asks for the offers meanwhile. A purchase
// that a lost connection or a killed game broke off is finished at a later sign-in, while it asks.
void Shop::EndPromotionsOf(Account& player, const Bundle& bundle) const {
  for (const PromotionInfo& promotion : _world->Promotions) {
    if (Products::ShopBundle(promotion.Bundle.NameKey) != bundle.Id) continue;
    if (PromotionRecord* record = Find(player.Promotions, promotion.Id)) record->Status = "buy";
  }
}

void Shop::Charge(Account& player, const Bundle& bundle) {
  RefuseUnless(_wallet->LevelOf(player) >= bundle.Level, NotAvailableProduct);
  const bool once = bundle.Once || _products->IsCatalogItem(bundle);
  RefuseUnless(!once || player.BoughtOnce.insert(bundle.Id).second, NotAvailableProduct);
  RefuseUnless(bundle.MadeBy == 0 || HasPlaced(player, bundle.MadeBy), IllegalOperation);
  RefuseUnless(_wallet->Take(player, bundle.Price), NotEnoughMoney);
}

Json Shop::AcceptReceipt(Account& caller, const WebRequest& request) {
  if (request.Field("userID") != std::to_string(caller.Id))
    throw WebError(403, WebError::NoAccess, "That is another user's payment.");
  // The store is a stand-in too, so there is nobody to ask whether a receipt is true.
  const Bundle* bundle = _products->SoldAs(request.Field("productID"));
  if (bundle == nullptr || IsBlank(request.Field("receipt"))) return Rejected("The receipt is not valid.");
  if (request.Field("gameShopBundleID") != std::to_string(bundle->Id))
    return Rejected("The receipt is for another product.");

  const auto accepted = [&](const std::string& token) {
    return Json::Object(
        {{"result", true}, {"productID", bundle->StoreProduct}, {"paymentToken", token}, {"sandbox", true}});
  };
  const std::string receipt = Secrets::Hash(request.Field("receipt"));
  // One whose account has gone stands in the way of nothing.
  if (const auto known = _store->Receipt(receipt); known && _store->Find(known->first) != nullptr) {
    const auto& [id, token] = *known;
    const Payment* payment = Find(_store->Find(id)->Payments, token);
    return payment != nullptr && id == caller.Id && payment->Bundle == bundle->Id
               ? accepted(token)
               : Rejected("The receipt has been used.");
  }
  // What was paid within its offer is delivered even if the offer ends before the game asks for it.
  if (!_promotions->MaySell(caller, bundle->Id)) return Rejected("The offer has ended.");
  // Each waits in the account until the game buys with it.
  if (std::ranges::count(caller.Payments | std::views::values, false, &Payment::Delivered) >= MostWaitingPayments)
    return Rejected("Too many payments wait for their purchase.");
  const std::string token = Crypto::NewGuid();
  caller.Payments[token] = {receipt, bundle->Id};
  _store->KeepReceipt(receipt, caller.Id, token);
  return accepted(token);
}

}  // namespace Plumtide::Server
