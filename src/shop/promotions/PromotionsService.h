#pragma once

// Keeps the player's personal promotions, fetches them from the web API, reports what became of them, and gives each
// a tracker that says when it may be shown.

#include <memory>
#include <vector>

#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/AccessTokenProxy.h"
#include "platform/core/OrderedMap.h"
#include "shop/ShopSignals.h"
#include "shop/promotions/PromotionRecords.h"

namespace Platform {
class Container;
}
namespace CV::Framework::Login::Login2 {
class ILoginModel;
}  // namespace CV::Framework::Login::Login2
namespace CV::Framework::Shop {
class IShopService;
}
namespace CV::Framework::Core::AssetDownloading {
template <class TModel>
class IAssetDownloader;
}

namespace CV::Framework::PersonalPromotions {

using Promotions = std::vector<std::shared_ptr<Promotion>>;

/// Sent after a fetch has been applied; none after a failure.
struct PromotionsUpdatedSignal : Signal {
  DESCRIBE_BASES(PromotionsUpdatedSignal, Signal)
  void Clear() { *this = {}; }
  std::optional<PersonalPromotions::Promotions> Promotions;
};

class IPromotionServiceModel {
 public:
  virtual ~IPromotionServiceModel() = default;
  virtual const ReactiveProperty<PersonalPromotions::Promotions>& Promotions() const = 0;
  virtual void SetPromotions(PersonalPromotions::Promotions promotions) = 0;
  /// Without telling anybody.
  virtual void Clear() = 0;
};

class PTDPromotionServiceModel final : public Object, public IPromotionServiceModel {
 public:
  DESCRIBE_BASES(PTDPromotionServiceModel, IPromotionServiceModel)
  const ReactiveProperty<PersonalPromotions::Promotions>& Promotions() const override { return _promotions; }
  void SetPromotions(PersonalPromotions::Promotions promotions) override { _promotions = std::move(promotions); }
  void Clear() override { _promotions.SetSilently({}); }

 private:
  ReactiveProperty<PersonalPromotions::Promotions> _promotions;
};

class IPromotionsService {
 public:
  virtual ~IPromotionsService() = default;
  virtual void UpdatePromotions() = 0;
  virtual void SetPromotionStatus(int promotionId, std::string status, std::string trackingTag) = 0;
  virtual void Buy(const std::shared_ptr<Promotion>& promotion) = 0;
};

}  // namespace CV::Framework::PersonalPromotions

namespace CV::Framework::PersonalPromotions::Services {

/// The framework's default: a fetch replaces the list, and the end of a purchase of a promotion's bundle is reported.
class PromotionsService : public Object, public IPromotionsService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(PromotionsService, IPromotionsService)

  void UpdatePromotions() override { SignalSender->Send(UpdatePromotionsRequest{}); }
  void SetPromotionStatus(int promotionId, std::string status, std::string trackingTag) override;
  void Buy(const std::shared_ptr<Promotion>& promotion) override;
  void Initialize() override;
  void Dispose() override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnPromotionUpdatedResultHandler(const PromotionUpdateResultSignal& signal);
  virtual void OnBuyCompleteHandler(const Shop::BuyCompleteSignal& /*signal*/, const Promotion& /*promotion*/) {}
  virtual Nio::DeliveryType GetDeliveryType(const Promotion& /*promotion*/) const { return Nio::DeliveryType::regular; }

  /// The records that the factory can type, with their pictures on the way.
  PersonalPromotions::Promotions CreatePromotions(const UpdatePromotionsResponseDto& reply);

  Inject<ISignalSender> SignalSender;
  Inject<Shop::IShopService> ShopService;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IPromotionsFactory> PromotionsFactory;
  Inject<Core::AssetDownloading::IAssetDownloader<Sprite>> LoaderTextureSystem;
  Inject<IPromotionServiceModel> Model;
  Scope Listening{this};

 private:
  void BuyCompleteHandler(const Shop::BuyCompleteSignal& signal);
  Task<> LoadImage(std::shared_ptr<Promotion> promotion);
};

}  // namespace CV::Framework::PersonalPromotions::Services

namespace CV::Framework::PersonalPromotions {

/// Fetches the player's promotions and reports their status words.
class PromotionsProxy : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(PromotionsProxy, AccessTokenProxy)

 protected:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  virtual Task<> UpdatePromotionsRequestHandler(UpdatePromotionsRequest request);
  virtual Task<> SetPromotionStatusRequestHandler(SetPromotionStatusRequest request);

 private:
  std::string ActivePort() const;

  Inject<Login::Login2::ILoginModel> _loginModel;
  Scope _listening{this};
};

}  // namespace CV::Framework::PersonalPromotions

namespace Plumtide::Services::PersonalPromotions::Trackers {
class PromotionTracker;
}  // namespace Plumtide::Services::PersonalPromotions::Trackers

namespace Plumtide::Services::PersonalPromotions {

using CV::Framework::Source::Items::Promotions::Promotion;
using Domain::PersonalPromotionHook;
using Domain::PTDPromotionWithType;
using Trackers::PromotionTracker;
using TrackerMap = OrderedMap<PersonalPromotionHook, std::vector<std::shared_ptr<PromotionTracker>>>;

class IPTDPersonalPromotionsService {
 public:
  virtual ~IPTDPersonalPromotionsService() = default;
  virtual const TrackerMap& PromotionTrackers() const = 0;
  /// Those that are ready, by priority.
  virtual std::vector<std::shared_ptr<PTDPromotionWithType>> GetPromotionsToShow() const = 0;
  virtual void PromotionShowed(const PTDPromotionWithType& promotion) = 0;
};

namespace Service {
using CV::Framework::Clearable::IClearable;

/// Each promotion gets one tracker for as long as the service lives; one that the server stops sending, that has run
/// out or been shown once is disabled, and never replaced until the next `Clear`.
class PTDPersonalPromotionsService final : public CV::Framework::PersonalPromotions::Services::PromotionsService,
                                           public IPTDPersonalPromotionsService,
                                           public IClearable {
 public:
  DESCRIBE_BASES(PTDPersonalPromotionsService, PromotionsService, IPTDPersonalPromotionsService, IClearable)

  void Clear() override;
  const TrackerMap& PromotionTrackers() const override { return _promotionTrackers; }
  std::vector<std::shared_ptr<PTDPromotionWithType>> GetPromotionsToShow() const override;
  void PromotionShowed(const PTDPromotionWithType& promotion) override;

 private:
  void OnInitialize() override;
  void OnPromotionUpdatedResultHandler(
      const CV::Framework::PersonalPromotions::PromotionUpdateResultSignal& signal) override;
  Nio::DeliveryType GetDeliveryType(const Promotion&) const override { return Nio::DeliveryType::direct; }

  std::shared_ptr<PromotionTracker> CreatePromotionTracker(const std::shared_ptr<PTDPromotionWithType>& promotion);
  void OnTrackerFinished(PromotionTracker& tracker);
  void OnLanguageChanged();
  void OnEndParams();

  Inject<Container> _container;
  bool _isInitialPromotionsRequest = false;
  /// The language changed while offers were held, and the server has not yet answered in the new one.
  bool _rewordOffers = false;
  TrackerMap _promotionTrackers;
};

}  // namespace Service

/// Asks for the promotions after every login.
class PTDPersonalPromotionsProxy final : public CV::Framework::PersonalPromotions::PromotionsProxy {
 public:
  DESCRIBE_BASES(PTDPersonalPromotionsProxy, PromotionsProxy)

 private:
  void OnInitialize() override;

  Inject<IMessageSubscriber> _messageSubscriber;
};

/// The promotions' model, service, factory and proxy, each made at once, in this order.
struct PTDPersonalPromotionsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Services::PersonalPromotions
