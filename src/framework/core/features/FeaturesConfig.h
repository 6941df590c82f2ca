#pragma once

#include <map>

#include "framework/core/Namespaces.h"
#include "platform/core/Event.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework {

enum class Feature { Payments, RewardedVideo, Missions, FriendList, Rename, Inbox, InboxMails, InboxRewards, InboxP2P };
DESCRIBE_ENUM(Feature, Payments, RewardedVideo, Missions, FriendList, Rename, Inbox, InboxMails, InboxRewards, InboxP2P)

/// What becomes of the features that an Init does not name.
enum class NonExistentFeatureHandling { Enabled, Disabled, Ignore };

/// The switches with which the server turns features off. All are off until the first Init.
namespace FeaturesConfig {

void Init(const std::map<Feature, bool>& states, NonExistentFeatureHandling nonExistentFeatureHandling);
/// Raised by each Init.
const Event<>& Updated();

bool IsFeatureEnabled(Feature feature);
inline bool PaymentsEnabled() { return IsFeatureEnabled(Feature::Payments); }
inline bool RewardedVideoEnabled() { return IsFeatureEnabled(Feature::RewardedVideo); }
inline bool MissionsEnabled() { return IsFeatureEnabled(Feature::Missions); }
inline bool FriendListEnabled() { return IsFeatureEnabled(Feature::FriendList); }
inline bool RenameEnabled() { return IsFeatureEnabled(Feature::Rename); }
inline bool InboxEnabled() { return IsFeatureEnabled(Feature::Inbox); }
inline bool InboxMailsEnabled() { return InboxEnabled() && IsFeatureEnabled(Feature::InboxMails); }
inline bool InboxDeliveryTruckEnabled() { return InboxEnabled() && IsFeatureEnabled(Feature::InboxRewards); }

}  // namespace FeaturesConfig
}  // namespace CV::Framework
