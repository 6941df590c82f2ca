#pragma once

// Personal promotions: offers of a shop bundle that the web API keeps for one player, each to be shown at its hooks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/signals/Signal.h"
#include "net/rest/HttpSignals.h"
#include "platform/assets/Sprite.h"
#include "platform/container/Inject.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::PersonalPromotions {

enum class LogType { Promotions };
DESCRIBE_ENUM(LogType, Promotions)

// The records of the web API.

struct VirtualCurrency {
  std::optional<std::string> currencyType;
  std::optional<std::string> currency;
  std::optional<std::string> amount;
  std::optional<std::string> stake;
  DESCRIBE(VirtualCurrency, (), (currencyType, currency, amount, stake))
};

struct Wheel {
  std::int32_t id = 0;
  std::optional<std::string> type;
  std::optional<std::string> name;
  DESCRIBE(Wheel, (), (id, type, name))
};

struct GameItem {
  std::optional<std::string> currencyType;
  std::optional<std::string> amount;
  std::optional<std::string> currencyName;
  std::optional<Wheel> wheel;
  std::optional<std::string> spinName;
  DESCRIBE(GameItem, (), (currencyType, amount, currencyName, wheel, spinName))
};

struct LayoutSettings {
  std::optional<std::string> price;
  /// May hold "<price>".
  std::optional<std::string> priceText;
  std::optional<std::string> buttonText;
  /// Of a background picture.
  std::optional<std::string> image;
  std::optional<PersonalPromotions::VirtualCurrency> virtualCurrency;
  std::optional<GameItem> game_item;
  DESCRIBE(LayoutSettings, (), (price, priceText, buttonText, image, virtualCurrency, game_item))
};

struct PromotionDto {
  std::int32_t id = 0;
  std::optional<std::string> trackingTag;
  std::optional<std::vector<std::string>> deliveryHook;
  std::int32_t priority = 0;
  /// In seconds.
  std::int64_t remainingTime = 0;
  std::optional<std::string> pricepointID;
  std::optional<std::string> headerButtonText;
  std::optional<std::string> triggerAction;
  std::int64_t bundleId = 0;
  std::optional<LayoutSettings> layoutSettings;
  DESCRIBE(PromotionDto, (),
           (id, trackingTag, deliveryHook, priority, remainingTime, pricepointID, headerButtonText, triggerAction,
            bundleId, layoutSettings))
};

struct UpdatePromotionsResponseDto {
  std::optional<std::vector<PromotionDto>> PersonalPromotions;
  DESCRIBE(UpdatePromotionsResponseDto, (), (PersonalPromotions))
};

struct SetPromotionStatusResponseDto {
  bool Success = false;
  DESCRIBE(SetPromotionStatusResponseDto, (), (Success))
};

/// The words that tell the web API what became of a promotion.
namespace PromotionStatus {
inline constexpr const char* Triggered = "trigger";
inline constexpr const char* Decline = "decline";
inline constexpr const char* Click = "click";
inline constexpr const char* Accept = "accept";
inline constexpr const char* Abort = "abort";
inline constexpr const char* Bought = "buy";
}  // namespace PromotionStatus

// The signals between the service and the proxy.

struct UpdatePromotionsRequest : HttpClient::HttpRequestSignal {
  DESCRIBE_BASES(UpdatePromotionsRequest, HttpRequestSignal)
};

struct SetPromotionStatusRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SetPromotionStatusRequest, (HttpRequestSignal), (Id, Status, TrackingTag))
  std::int32_t Id = 0;
  std::string Status;
  std::string TrackingTag;
};

struct PromotionUpdateResultSignal : HttpClient::HttpResponseSignal {
  DESCRIBE_BASES(PromotionUpdateResultSignal, HttpResponseSignal)
  void Clear() { *this = {}; }
  std::optional<UpdatePromotionsResponseDto> ResponseDto;
};

}  // namespace CV::Framework::PersonalPromotions

namespace CV::Framework::Source::Items::Promotions {

using PersonalPromotions::PromotionDto;

/// A promotion as the client keeps it. Its id is its identity.
class Promotion {
 public:
  static constexpr const char* deliverHook = "now";
  static constexpr const char* priceReplacer = "<price>";
  static constexpr const char* outOfCoins = "outOfCoins";

  explicit Promotion(const PromotionDto& dto);
  virtual ~Promotion() = default;

  virtual bool Equals(const Promotion* other) const { return other != nullptr && other->Id == Id; }
  /// In milliseconds; only meaningful for a promotion whose hooks hold "now".
  std::int64_t CalculateRemainingTime() const;

  const Sprite& Image() const { return _image; }
  void SetImage(Sprite image);

  std::int32_t Id = 0;
  std::string TrackingTag;
  std::int32_t Priority = 0;
  std::string HeaderButtonText;
  std::string TriggerAction;
  /// In seconds, within a century either way: the web API's number is summed with times, in seconds and in
  /// milliseconds, which a larger one would carry out of range.
  std::int64_t RemainingTime = 0;
  bool IsOutOfCoins = false;
  /// Unix milliseconds, or -1.
  std::int64_t StartTime = -1;
  std::string ProductId;
  std::string VirtualCurrency;
  std::string Amount;
  std::string Price;
  std::int64_t BundleId = 0;
  std::string ImageURL;
  ReactiveProperty<bool> ImageReady{false};

 private:
  Sprite _image;
};

}  // namespace CV::Framework::Source::Items::Promotions

namespace CV::Framework::PersonalPromotions {

using Source::Items::Promotions::Promotion;

/// Gives a promotion's local price; none is bound here.
class IPromotionResolver {
 public:
  virtual ~IPromotionResolver() = default;
  virtual std::string GetLocalPrice(const std::string& priceText, const std::string& productId) const = 0;
};

class PromotionWithType : public Promotion {
 public:
  enum class EType { None, Coins, Cards, WoF };

  PromotionWithType(const PromotionDto& dto, const IPromotionResolver* resolver);
  virtual EType Type() const { return EType::None; }

  std::string ButtonText;
};

class IPromotionsFactory {
 public:
  virtual ~IPromotionsFactory() = default;
  /// None for a record that names no hook of a known kind.
  virtual std::shared_ptr<Promotion> Create(const PromotionDto& dto) const = 0;
};

}  // namespace CV::Framework::PersonalPromotions

namespace Plumtide::Services::PersonalPromotions::Domain {

using CV::Framework::PersonalPromotions::PromotionDto;

enum class PersonalPromotionHook { SectionUnlock, EnergyLow, Now, OutOfCoins, Login, ShopOpened, ShopClosed };
DESCRIBE_ENUM(PersonalPromotionHook, SectionUnlock, EnergyLow, Now, OutOfCoins, Login, ShopOpened, ShopClosed)

class PTDPromotionWithType : public CV::Framework::PersonalPromotions::PromotionWithType {
 public:
  PTDPromotionWithType(const PromotionDto& dto, const CV::Framework::PersonalPromotions::IPromotionResolver* resolver,
                       PersonalPromotionHook hook);

  const PersonalPromotionHook HookType;
};

/// The text after the key in the first hook that starts with it, if any.
std::optional<std::string> HookArgument(const PromotionDto& dto, std::string_view key);

class SectionUnlockPromotion final : public PTDPromotionWithType {
 public:
  static constexpr const char* Hook = "SectionUnlocked_";
  static constexpr int ItemSpotId = 91;

  SectionUnlockPromotion(const PromotionDto& dto,
                         const CV::Framework::PersonalPromotions::IPromotionResolver* resolver);
  SectionUnlockPromotion(const PromotionDto& dto, const CV::Framework::PersonalPromotions::IPromotionResolver* resolver,
                         int sectionType);

  std::int32_t SectionType = 0;
};

class EnergyLowPromotion final : public PTDPromotionWithType {
 public:
  static constexpr const char* Hook = "OutOfEnergy";
  static constexpr int DefaultEnergyAmount = 10;

  EnergyLowPromotion(const PromotionDto& dto, const CV::Framework::PersonalPromotions::IPromotionResolver* resolver);
  EnergyLowPromotion(const PromotionDto& dto, const CV::Framework::PersonalPromotions::IPromotionResolver* resolver,
                     int energyAmount);

  std::int32_t EnergyAmount = DefaultEnergyAmount;
};

constexpr const char* HookKey(PersonalPromotionHook hook) {
  switch (hook) {
    case PersonalPromotionHook::Login:
      return "OnLogin";
    case PersonalPromotionHook::ShopOpened:
      return "ShopOpened";
    case PersonalPromotionHook::ShopClosed:
      return "ShopClosed";
    default:
      return "";
  }
}

/// A kind that has no data of its own.
template <PersonalPromotionHook THook>
class HookPromotion final : public PTDPromotionWithType {
 public:
  static constexpr const char* Hook = HookKey(THook);

  HookPromotion(const PromotionDto& dto, const CV::Framework::PersonalPromotions::IPromotionResolver* resolver)
      : PTDPromotionWithType(dto, resolver, THook) {}
};

using LoginPromotion = HookPromotion<PersonalPromotionHook::Login>;
using ShopOpenedPromotion = HookPromotion<PersonalPromotionHook::ShopOpened>;
using ShopClosedPromotion = HookPromotion<PersonalPromotionHook::ShopClosed>;

}  // namespace Plumtide::Services::PersonalPromotions::Domain

namespace Plumtide::Services::PersonalPromotions {

using CV::Framework::PersonalPromotions::PromotionDto;

/// Picks the kind of each record by its hooks, in the order of its table.
class PTDPersonalPromotionsFactory final : public Object, public CV::Framework::PersonalPromotions::IPromotionsFactory {
 public:
  DESCRIBE_BASES(PTDPersonalPromotionsFactory, IPromotionsFactory)

  std::shared_ptr<CV::Framework::Source::Items::Promotions::Promotion> Create(const PromotionDto& dto) const override;

 private:
  InjectOptional<CV::Framework::PersonalPromotions::IPromotionResolver> _resolver;
};

/// Asks the game's service to fetch the promotions again, after a login or not.
struct SendUpdatePromotionsSignal : Signal {
  DESCRIBE(SendUpdatePromotionsSignal, (Signal), (IsInitialRequest))
  void Clear() { *this = {}; }
  bool IsInitialRequest = false;
};

}  // namespace Plumtide::Services::PersonalPromotions
