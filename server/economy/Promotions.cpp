/*
 * Runs the personal offers that are open to each player for a limited time. The first listing that
 * finds a player eligible writes a record with the time into the account, and that record then
 * decides both what is listed and what MaySell allows. The game reports how the player reacts
 * through SetStatus, and a final status closes the offer before its time is up.
 */
#include "server/economy/Promotions.h"

#include <algorithm>
#include <ranges>

#include "platform/text/Numbers.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

constexpr std::int64_t Hour = 60 * 60;
/// After these the promotion is not offered again.
const std::set<std::string, std::less<>> FinalStatuses{"buy", "decline"};

// The end itself no longer counts: 48 hours offered at 1000 stand through 173799 and are over at
// 173800.
bool Stands(const PromotionInfo& promotion, const PromotionRecord& record, std::int64_t now) {
  return record.OfferedAt + promotion.Hours * Hour > now && !FinalStatuses.contains(record.Status);
}

// The remaining time is in seconds. The bundle id is built as in Products::AddShop, so it names
// the product in the shop's tree.
Json OfferOf(const PromotionInfo& promotion, std::int64_t remaining, const std::string& language) {
  Json layout = Json::Object({{"priceText", promotion.PriceTextIn(language)},
                              {"buttonText", promotion.ButtonText},
                              {"image", ""},
                              {"virtualCurrency", Json()}});
  return Json::Object({{"id", promotion.Id},
                       {"trackingTag", promotion.TrackingTag},
                       {"deliveryHook", ToJson(promotion.Hooks)},
                       {"priority", promotion.Priority},
                       {"remainingTime", remaining},
                       {"pricepointID", promotion.Bundle.StoreProduct},
                       {"headerButtonText", ""},
                       {"triggerAction", ""},
                       {"bundleId", Products::ShopBundle(promotion.Bundle.NameKey)},
                       {"layoutSettings", std::move(layout)}});
}

}  // namespace

void Promotions::Initialize() {
  _web->On("GET users/{user}/personalpromotions", this, &Promotions::Offers);
  // The last part of the path is the promotion's id, which SetStatus reads.
  _web->On("PUT users/{user}/personalpromotions/*", this, &Promotions::SetStatus);
}

Json Promotions::Offers(Account& caller, const WebRequest&) {
  // The price line is written in the language that the game asked its parameters in.
  const Session* session = _sockets->SessionOf(caller.Id);
  const std::string language = session != nullptr ? session->Language : "";
  Json offers = Json::Array();
  const std::int64_t now = Now();
  for (const PromotionInfo& promotion : _world->Promotions) {
    // Both conditions are checked before a record is made, so the clock does not start for a
    // player who cannot see the offer yet.
    if (_wallet->LevelOf(caller) < promotion.Level || now - caller.CreatedAt < AfterHours(promotion) * Hour) continue;
    // An existing record is kept as it is, so asking again does not restart the time. Records of
    // ended offers stay for the same reason: without them the promotion would begin anew.
    PromotionRecord& record =
        caller.Promotions.try_emplace(promotion.Id, PromotionRecord{.OfferedAt = now}).first->second;
    if (Stands(promotion, record, now))
      offers.Add(OfferOf(promotion, record.OfferedAt + promotion.Hours * Hour - now, language));
  }
  return Json::Object({{"PersonalPromotions", std::move(offers)}});
}

// A bundle that no promotion offers passes, since there is nothing here to restrict it. A promoted
// one needs a record that still stands, so a player who was never shown the offer cannot buy it.
bool Promotions::MaySell(const Account& player, std::int64_t bundle) const {
  // An offer is bought once: one that was paid for is taken while the payment waits for the game's purchase.
  const bool isPaidFor = std::ranges::any_of(player.Payments | std::views::values, [&](const Payment& payment) {
    return !payment.Delivered && payment.Bundle == bundle;
  });
  bool promoted = false;
  for (const PromotionInfo& promotion : _world->Promotions) {
    if (Products::ShopBundle(promotion.Bundle.NameKey) != bundle) continue;
    promoted = true;
    const PromotionRecord* record = Find(player.Promotions, promotion.Id);
    if (record != nullptr && Stands(promotion, *record, Now())) return !isPaidFor;
  }
  return !promoted;
}

int Promotions::AfterHours(const PromotionInfo& promotion) const {
  // Unless newcomers are allowed offers, an account must be at least 24 hours old: 2 becomes 24,
  // while 48 stays 48.
  return _settings->OfferPromotionsToNewcomers ? promotion.AfterHours : std::max(promotion.AfterHours, 24);
}

Json Promotions::SetStatus(Account& caller, const WebRequest& request) {
  const std::optional<int> id = TryParse<int>(request.Path.back());
  // An id that is no number, or a promotion not yet offered to this player, gives null and is
  // refused below.
  PromotionRecord* record = id ? Find(caller.Promotions, *id) : nullptr;
  const std::string status = request.Field("status");
  static const std::set<std::string, std::less<>> Known{"trigger", "decline", "click", "accept", "abort", "buy"};
  if (record == nullptr || !Known.contains(status)) return Json::Object({{"Success", false}});
  // What is final stays so: a purchase may report "buy" after the window has declined nothing.
  if (!FinalStatuses.contains(record->Status)) record->Status = status;
  return Json::Object({{"Success", true}});
}

}  // namespace Plumtide::Server
