#pragma once

#include "platform/container/Inject.h"
#include "social/gifts/GiftMessages.h"
#include "social/gifts/IGiftService.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
class IMessageSubscriber;
}  // namespace CV::Framework::Network::Messages

namespace CV::Framework::Gifts {

class GiftServiceModel;
struct GiftResponse;

/// Mirrors what the game server and the web API report of the player's gifts.
class GiftService : public Object, public virtual IGiftService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(GiftService, IGiftService)

  // Together these mark the web gift that is the timer of the wheel of fortune's free spin.
  static constexpr std::string_view GiftWofType = "timedGiftTimer";
  static constexpr std::string_view GiftWofGiftType = "woftimed";

  void Initialize() override;
  void Dispose() override;

  void FetchWebGifts() override;
  void ClaimWebGifts() override;
  void SendGift(std::vector<std::int64_t> recipients, std::int64_t productId) override;
  void ClaimGift(std::vector<std::int64_t> giftIds) override;
  void ClaimGift(const std::vector<GiftPtr>& gifts) override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnReloadGiftsCommand() { ClaimWebGifts(); }
  virtual void OnLoginOkSignal() { ClaimWebGifts(); }

  // These run after the model has changed, and before the signal is sent.
  virtual void OnGiftListSynced(const GiftListSync&) {}
  virtual void OnGiftSendSynced(const GiftSendSync&) {}
  virtual void OnGiftNotificationSynced(const GiftNotificationSync&) {}
  virtual void OnClaimGiftSynced(const GiftClaimSync&) {}

 private:
  void OnGiftList(const GiftListSync& sync);
  void OnGiftSend(const GiftSendSync& sync);
  void OnGiftNotification(const GiftNotificationSync& sync);
  void OnGiftClaim(const GiftClaimSync& sync);
  void OnWebCommand(const WebCommandSync& sync);
  void OnGiftResponse(const GiftResponse& response);
  void ApplyWebGifts(const std::vector<WebGift>& gifts);

  Inject<GiftServiceModel> _model;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
};

}  // namespace CV::Framework::Gifts
