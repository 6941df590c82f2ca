/*
 * Declares the service that owns the traffic between the servers and the player's model. Derived
 * services share its model and message buses, while the handlers and the claim's progress stay
 * private.
 */
#pragma once

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "profile/player/IProfileService.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Shop::Data::Entities {
class Bundle;
}
namespace CV::Framework::Shop {
class IShopModel;
}  // namespace CV::Framework::Shop

namespace CV::Framework::Profile {

// The category under which this service logs.
enum class LogType { Profile };
DESCRIBE_ENUM(LogType, Profile)

class ProfileServiceModel;
struct AddPlayerSync;
struct LevelUpGiftClaimedSync;
struct LpsDataSync;
struct StatisticsSync;
struct UpdatePlayerRatingSync;

/// Fills the player's model from what the servers say, counts down to the next energy, and sees level-ups through.
class ProfileService : public Object, public virtual IProfileService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(ProfileService, IProfileService)

  void Initialize() override;
  // Ends what was bound to the scope in `Initialize`: the subscriptions and the timer.
  void Dispose() override { _listening.Renew(); }
  // Also runs by itself when the level or the last claimed level changes. Does nothing unless a
  // gift is waiting.
  void CheckNewLevel() override;
  // One call covers all levels up to the current one, however many requests that takes.
  void ClaimLevelUpGift() override;

 protected:
  // Shared with derived services that parse statistics.
  void LogUnreadableStatistics() const;

  Inject<ProfileServiceModel> Model;
  Inject<IMessageSubscriber> MessageSubscriber;
  Inject<IMessageNotifySender> MessageSender;

 private:
  void ListenToGameServer();
  void ListenToWebApi();
  void OnLogin(int userId, std::string name);
  void OnAddPlayerSync(const AddPlayerSync& sync);
  void OnLpsDataSync(const LpsDataSync& sync);
  void OnStatisticsSync(const StatisticsSync& sync);
  void OnLevelUpGiftClaimedSync(const LevelUpGiftClaimedSync& sync);
  void OnUpdatePlayerRatingSync(const UpdatePlayerRatingSync& sync);
  // Null if the level has no gift.
  std::shared_ptr<Shop::Data::Entities::Bundle> GiftOf(int level) const;

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  // Tells which web user info is the player's own.
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<Shop::IShopModel> _shopModel;
  Scope _listening{this};
  /// The level up to which the server has been asked for the gifts.
  std::int16_t _cachedClaimedLevel = 0;
};

}  // namespace CV::Framework::Profile
