/*
 * Computes the HUD's badges from the mail, mission, friend and helpdesk models and writes them to
 * the HUD model. Each Refresh method works its badge out anew from the whole source, so it can be
 * called at any time and in any order. Mission, mail and friend changes are followed from
 * injection on, live chat and viewed collections just while a view is followed. The Mark methods
 * store the ids seen, save them, and then refresh the same badge.
 */
#include "clubhouse/hud/HudMarkers.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "framework/core/features/FeaturesConfig.h"
#include "missions/service/IMissionService.h"
#include "missions/service/MissionSignals.h"
#include "services/helpdesk/HelpshiftConfig.h"
#include "services/helpdesk/domain/HelpshiftServiceModel.h"
#include "social/friends/IFriendListServiceModel.h"
#include "social/inbox/IInboxService.h"

using Plumtide::Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged;

namespace Plumtide::Scenes::Clubhouse {
namespace {

bool MissionsEnabled() { return CV::Framework::FeaturesConfig::MissionsEnabled(); }

bool IsDeliveryMail(const auto& mail) {
  return Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper::IsDeliveryMail(mail);
}

}  // namespace

void HudMarkers::OnInjected() {
  if (MissionsEnabled()) {
    _dailyMissions->UnclaimedRewardCount().Changed().Subscribe(_subscriptions,
                                                               [this](const auto&) { RefreshMissions(); });
    _signalSubscriber->Subscribe<CV::Framework::Missions::Core::MissionGroupsUpdatedSignal>(
        _subscriptions, [this](const auto&) { RefreshMissions(); });
  }
  _signalSubscriber->Subscribe<CV::Framework::Inbox::AddMailSignal>(_subscriptions,
                                                                    [this](const auto&) { RefreshMail(); });
  const auto& friends = _friendListServiceModel->Friends();
  friends.Added.Subscribe(_subscriptions, [this](const auto&) { RefreshFriends(); });
  friends.Removed.Subscribe(_subscriptions, [this](const auto&) { RefreshFriends(); });
  friends.Replaced.Subscribe(_subscriptions, [this](const auto&) { RefreshFriends(); });
}

void HudMarkers::FollowView() {
  _helpshiftModel->IsConversationOpen.Subscribe(_viewSubscriptions, [this](const auto&) { RefreshLiveChat(); });
  _helpshiftModel->UnreadMessages.Subscribe(_viewSubscriptions, [this](const auto&) { RefreshLiveChat(); });
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &HudMarkers::OnViewedCatalogCollectionsChanged);
  // These three are worked out at once, so that a new view need not wait for the next change.
  RefreshMail();
  RefreshMissions();
  RefreshFriends();
}

void HudMarkers::Dispose() {
  _viewSubscriptions.Renew();
  _subscriptions.Renew();
}

void HudMarkers::RefreshMissions() {
  // With missions switched off the model's value is left as it is, not cleared.
  if (!MissionsEnabled()) return;
  const auto& viewed = _viewedNotifications->Data().LastViewedMissionIds;
  bool fresh = false;
  for (const auto& group : _dailyMissions->MissionGroupDataList()) {
    // One unseen id is enough: with 1 and 2 viewed and missions 2 and 3 present, 3 makes it fresh.
    for (const auto& mission : group->MissionDataList()) fresh |= !viewed.contains(mission->Identifier());
  }
  // An unclaimed reward keeps the marker even when all missions were seen, so MarkMissionsAsViewed
  // does not always remove it.
  _model->HasNewMissions = fresh || *_dailyMissions->UnclaimedRewardCount() > 0;
}

void HudMarkers::MarkMissionsAsViewed() {
  std::set<std::int64_t> seen;
  for (const auto& group : _dailyMissions->MissionGroupDataList()) {
    for (const auto& mission : group->MissionDataList()) seen.insert(mission->Identifier());
  }
  // The set is replaced, not added to, so ids of missions that are gone drop out: 1 and 2 viewed,
  // with 2 and 3 present, becomes 2 and 3.
  _viewedNotifications->Data().LastViewedMissionIds = std::move(seen);
  _viewedNotifications->Save();
  RefreshMissions();
}

void HudMarkers::RefreshMail() {
  const auto& viewed = _viewedNotifications->Data().LastViewedMailIds;
  _model->HasNewMail = std::ranges::any_of(_inboxServiceModel->Mails(), [&](const auto& entry) {
    // Delivery mails are left out here and in MarkMailsAsViewed alike; both must use the same
    // test, or a mail could raise the marker and never be marked as seen.
    return !IsDeliveryMail(*entry.second) && !viewed.contains(entry.second->Id);
  });
}

void HudMarkers::MarkMailsAsViewed() {
  std::set<std::int64_t> viewed;
  for (const auto& [id, mail] : _inboxServiceModel->Mails()) {
    if (!IsDeliveryMail(*mail)) viewed.insert(mail->Id);
  }
  _viewedNotifications->Data().LastViewedMailIds = std::move(viewed);
  _viewedNotifications->Save();
  RefreshMail();
}

// The live chat is offered while a conversation is open, or while support's answers wait unread.
void HudMarkers::RefreshLiveChat() {
  const int unread = *_helpshiftModel->UnreadMessages;
  // A conversation state that has no value yet counts as closed.
  const bool open = _helpshiftModel->IsConversationOpen->value_or(false);
  // The config switch applies to the open conversation alone: two unread messages show the button
  // even with EnableHelpshift off.
  _model->LiveChatButtonActive = (_helpshiftConfig->EnableHelpshift && open) || unread > 0;
  _model->LiveChatNotificationsAmount = unread;
}

void HudMarkers::RefreshFriends() {
  using CV::Framework::Friends::FriendStatus;
  bool requests = false;
  int online = 0;
  for (const auto& [id, user] : _friendListServiceModel->Friends()) {
    // Requests that the player sent are Outgoing and raise no marker; just the ones awaiting the
    // player's answer do.
    requests |= !user->Outgoing && (user->FriendStatus == FriendStatus::AwaitsConfirm ||
                                    user->FriendStatus == FriendStatus::AwaitsConfirmSecondTime);
    // The condition is taken as a whole before the choice of 1 or 0, so an online user whose
    // request is still pending adds nothing.
    online += user->IsOnline && user->FriendStatus == FriendStatus::Confirmed ? 1 : 0;
  }
  _model->HasNewFriendRequests = requests;
  _model->OnlineFriendsAmount = online;
}

void HudMarkers::OnViewedCatalogCollectionsChanged(const ViewedCatalogCollectionsChanged& signal) {
  if (!signal.ViewedCatalogEntity) return;
  // Unlike missions and mails, collections are added to the stored set, so earlier ones stay
  // viewed.
  _viewedNotifications->Data().ViewedCollectionIds.insert(signal.ViewedCatalogEntity->CollectionCollectionData.Id);
  _viewedNotifications->Save();
}

}  // namespace Plumtide::Scenes::Clubhouse
