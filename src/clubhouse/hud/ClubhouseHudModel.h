#pragma once

#include "clubhouse/hud/domain/ClubhouseFeatures.h"
#include "framework/core/windows/WindowModel.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Clubhouse {

using UI::HUD::Own::Domain::ClubhouseFeatures;

/// What the hub's HUD shows and allows.
class ClubhouseHudModel final : public WindowSystem::Windows::WindowModel {
 public:
  /// While a delivery or an opening hides the bottom bar, whatever window is active.
  bool IsBottomBarNotVisibleOverride = false;
  ReactiveProperty<bool> IsBottomBarVisible{true};
  ReactiveProperty<bool> IsBuildModeActive;
  ReactiveProperty<bool> IsCompassActive;
  ReactiveProperty<ClubhouseFeatures> EnabledClubhouseFeatures{ClubhouseFeatures::All};
  /// Nothing sets it yet, so the catalog's marker stays hidden.
  ReactiveProperty<bool> HasNewCatalogPages;
  ReactiveProperty<bool> HasNewMissions;
  ReactiveProperty<bool> HasNewMail;
  ReactiveProperty<bool> HasNewFriendRequests;
  ReactiveProperty<int> OnlineFriendsAmount;
  ReactiveProperty<bool> LiveChatButtonActive;
  /// While mails other than rewards are enabled.
  ReactiveProperty<bool> InboxButtonActive;
  /// While the registration bonus can be had and every feature is enabled.
  ReactiveProperty<bool> RegistrationButtonActive;
  ReactiveProperty<int> LiveChatNotificationsAmount;
};

}  // namespace Plumtide::Scenes::Clubhouse
