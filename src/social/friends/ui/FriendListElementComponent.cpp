/*
 * Extends a row of the friend list so that it can show either a real player or an NPC, with gift,
 * visit and profile actions for players. A change of user drops the previous user's subscriptions,
 * then fills the row for the new kind. For a player, the gift model's events keep the receive and
 * send buttons current while the row stays on that user. Taps go out as calls to the gift and
 * friend services or as a signal, and most handlers read the current user afresh.
 */
#include "social/friends/ui/FriendListElementComponent.h"

#include <fmt/format.h>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/ServerTime.h"
#include "platform/core/Random.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/friends/IPTDFriendService.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogParameters.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

using Plumtide::Services::Friends::Domain::NpcFriendPtr;
using Plumtide::Services::Friends::Domain::RealFriend;

namespace Plumtide::Services::Friends {
namespace {

using CV::Framework::Friends::FriendStatus;
using CV::Framework::Friends::User;

/// The sum of the gifts that the player has sent in this period, to anybody.
int SentInAll(const Social::Gifts::IPTDGiftServiceModel& gifts) {
  int sent = 0;
  // Two gifts to one friend and three to another give 5, which is what the overall limit is
  // compared with.
  for (const auto& [id, count] : gifts.NumberOfSentByUid()) sent += count;
  return sent;
}

}  // namespace

bool FriendListElementComponent::IsNpc() const {
  const auto user = CurrentUser();
  return user && user->IsNpc;
}

void FriendListElementComponent::OnInit() {
  // Renewing first keeps a repeated init from leaving two handlers on one button, which would make
  // a single tap act twice.
  _listeners.Renew();
  _visitButton->Clicked.Subscribe(_listeners, [this] { Visit(); });
  if (_friendButton) _friendButton->Clicked.Subscribe(_listeners, [this] { OnRowTapped(); });
}

void FriendListElementComponent::OnDispose() {
  _listeners.Renew();
  _serviceDisposables.Renew();
  _userSubscriptions.Renew();
  // Lets go of the friend object, so a row that is no longer in use does not keep it alive.
  _realFriend = nullptr;
}

void FriendListElementComponent::ShowGroup(const Ref<Label>& label, bool shown) {
  if (!label) return;
  // Switches the label's parent, so whatever decorates the number goes with it; a label without a
  // parent is switched itself. A template may lack the label altogether.
  const Ref<Node> group = label->GetNode().Parent();
  (group ? *group : label->GetNode()).SetActive(shown);
}

void FriendListElementComponent::OnUserChangedImpl(const User& user) {
  // Has to come before the new user is shown, or events about the previous one would still change
  // this row's buttons and portrait.
  _userSubscriptions.Renew();
  _serviceDisposables.Renew();
  _realFriend = user.IsNpc ? nullptr : _friendServiceModel->GetUser(user.UserId);
  // Both pictures go off first, and the branch below turns on the one that fits, so a row that
  // changes kind never shows two.
  if (Avatar()) Avatar()->GetNode().SetActive(false);
  if (_npcAvatarContainer) _npcAvatarContainer->SetActive(false);
  if (user.IsNpc) {
    ShowNpc(user);
  } else {
    ShowRealFriend(user, _realFriend);
  }
}

void FriendListElementComponent::ShowNpc(const User& user) {
  ShowGroup(_playerLevel, false);
  // Looks up by NpcId, not by the record's UserId. The result may be null, and then the row has
  // neither level nor portrait of its own.
  const NpcFriendPtr npc = _friendServiceModel->GetNpcFriend(user.NpcId);
  const bool hasLevel = npc && npc->Friendship;
  ShowGroup(_friendshipLevel, hasLevel);
  if (hasLevel) _friendshipLevel->SetText(std::to_string(npc->Friendship->Level));
  // The tab made this record for the row alone.
  if (const auto shown = CurrentUser()) shown->FriendStatus = FriendStatus::Confirmed;
  if (npc && _npcAvatarImage) {
    npc->Avatar().Subscribe(_userSubscriptions, [this](const Sprite& portrait) {
      // The portrait is empty until it has loaded, and an empty one must not wipe the image.
      if (portrait) _npcAvatarImage->SetSprite(portrait);
    });
  }
  if (_npcAvatarContainer) _npcAvatarContainer->SetActive(true);
}

void FriendListElementComponent::ShowRealFriend(const User& user, const std::shared_ptr<RealFriend>& realFriend) {
  ShowGroup(_friendshipLevel, false);
  ShowGroup(_playerLevel, false);
  if (Avatar()) Avatar()->GetNode().SetActive(true);
  // With gifts off, nothing is subscribed; UpdateButtons hides both gift buttons.
  if (!_giftsConfig->GiftsEnabled) return;
  // The handlers outlive this call, so they capture a copy of the id and not the reference to the
  // user.
  const int userId = user.UserId;
  const auto& bySender = _ptdGiftServiceModel->UserIdToGiftsMap();
  bySender.Added.Subscribe(_serviceDisposables, [this, userId](const auto& added) {
    // The table covers all senders, so each event is matched against this row's user.
    if (added.Key == userId) ReceiveGiftButton()->SetInteractable(true);
  });
  bySender.Removed.Subscribe(_serviceDisposables, [this, userId](const auto& removed) {
    if (removed.Key == userId) ReceiveGiftButton()->SetInteractable(false);
  });
  const auto& sent = _ptdGiftServiceModel->NumberOfSentByUid();
  // There is no filter by user here, because a gift to anybody counts towards the overall limit
  // and can disable this row's button. CountChanged covers entries that come or go, and Replaced a
  // new number in an existing entry.
  sent.CountChanged.Subscribe(_serviceDisposables, [this](int) { UpdateSendGiftButton(); });
  sent.Replaced.Subscribe(_serviceDisposables, [this](const auto&) { UpdateSendGiftButton(); });
  if (realFriend) {
    realFriend->HasGiftErrorOccured.Subscribe(_userSubscriptions, [this](bool) { UpdateSendGiftButton(); });
  }
  // The events above report later changes, so the present state is set by hand.
  UpdateReceiveGiftButton();
  UpdateSendGiftButton();
}

void FriendListElementComponent::UpdateReceiveGiftButton() {
  const auto user = CurrentUser();
  ReceiveGiftButton()->SetInteractable(user && _ptdGiftServiceModel->UserIdToGiftsMap().ContainsKey(user->UserId));
}

void FriendListElementComponent::UpdateSendGiftButton() {
  const auto user = CurrentUser();
  if (!user) return;
  const auto& config = *_giftsConfig;
  const auto* sentToUser = _ptdGiftServiceModel->NumberOfSentByUid().Find(user->UserId);
  // All four conditions must hold. With limits of 10 in all and 2 per friend, a friend who has had
  // 1 gift can get another while the sum is 9 or less. A missing entry means that nothing has been
  // sent to this friend, and a missing friend object counts as no refusal.
  const bool may = user->FriendStatus == FriendStatus::Confirmed &&
                   !(_realFriend && *_realFriend->HasGiftErrorOccured) &&
                   SentInAll(*_ptdGiftServiceModel) < config.MaxSentTotal &&
                   (sentToUser == nullptr || *sentToUser < config.MaxGiftsPerFriend);
  SendGiftButton()->SetInteractable(may);
}

void FriendListElementComponent::UpdateButtons() {
  const auto user = CurrentUser();
  if (user && user->IsNpc) {
    // An NPC takes none of these actions, so every button goes off and the base class, which would
    // set them by the friend status, is not asked.
    for (Button* button :
         {AcceptButton().Get(), DeclineButton().Get(), CancelRequestButton().Get(), RemoveButton().Get(),
          InviteButton().Get(), ReceiveGiftButton().Get(), SendGiftButton().Get()}) {
      button->GetNode().SetActive(false);
    }
    _visitButton->GetNode().SetActive(false);
    return;
  }
  // The base class goes first, since the lines below narrow down what it has set.
  FriendListElement::UpdateButtons();
  _visitButton->GetNode().SetActive(user && user->FriendStatus == FriendStatus::Confirmed);
  UpdateReceiveGiftButton();
  if (!_giftsConfig->GiftsEnabled) {
    ReceiveGiftButton()->GetNode().SetActive(false);
    SendGiftButton()->GetNode().SetActive(false);
  }
}

std::string FriendListElementComponent::GetLastOnlineString(std::int64_t lastOnline, std::int64_t onlineSince) {
  // A running session wins over any stored time, and an NPC always counts as present.
  if (onlineSince > 0 || IsNpc()) return Localize("lbl_justnow");
  // Without a time of last presence, the row shows no text rather than a false age.
  if (lastOnline < 1) return "";
  const auto elapsed = ServerTime().Time() - (UtcTime() + std::chrono::seconds(lastOnline));
  const auto days = std::chrono::floor<std::chrono::days>(elapsed).count();
  // Hours and minutes are remainders: 26 hours and 5 minutes give 1 day, 2 hours and 5 minutes,
  // and the largest part that is not zero is shown, here 1 day.
  const auto hours = std::chrono::floor<std::chrono::hours>(elapsed).count() % 24;
  const auto minutes = std::chrono::floor<std::chrono::minutes>(elapsed).count() % 60;
  // Day 30 is still shown as a number; from 31 on, the general text takes over. A time ahead of
  // the server's clock gives no positive part and ends at "lbl_justnow".
  if (days >= 1) return days > 30 ? Localize("lbl_more_monthago") : fmt::format("{} ", days) + Localize("lbl_daysago");
  if (hours >= 1) return fmt::format("{} ", hours) + Localize("lbl_hoursago");
  if (minutes >= 1) return fmt::format("{} ", minutes) + Localize("lbl_minutesago");
  return Localize("lbl_justnow");
}

void FriendListElementComponent::RequestRemoveFriend() {
  namespace UI = CV::Framework::UI;
  WindowManager()
      .Open<UI::DialogController>(UI::Dialog::Configuration::DialogParameters()
                                      .WithTitleKey("friendlist_removefriend_title")
                                      .WithMessageKey("friendlist_removefriend_desc")
                                      .WithLocalizedButton("btn_confirm")
                                      .WithLocalizedButton("btn_cancel"),
                                  true)
      ->WithResultCallback({_listeners, [this](UI::DialogButton button) {
                              // First stands for the button added first, btn_confirm, so the order
                              // of the two buttons above matters.
                              if (button == UI::DialogButton::First) RemoveFriend();
                            }});
}

void FriendListElementComponent::ReceiveGift() {
  if (!_giftsConfig->GiftsEnabled) return;
  const auto user = CurrentUser();
  if (!user) return;
  // Disabled before the claim goes out, so that a second tap does not claim the same gift again.
  ReceiveGiftButton()->SetInteractable(false);
  // Tests both that there is an entry and that its pointer is set before the gift is dereferenced.
  if (const auto* gifts = _ptdGiftServiceModel->UserIdToGiftsMap().Find(user->UserId); gifts && *gifts) {
    _ptdGiftService->ClaimGift(**gifts);
  } else {
    CVLog::LogError(PTDLogType::FriendList, "FriendListElementComponent: No gift with ID {0}", user->UserId);
  }
}

void FriendListElementComponent::SendGift() {
  if (!_giftsConfig->GiftsEnabled) return;
  const auto user = CurrentUser();
  if (!user) return;
  const auto& available = _ptdGiftService->GetAvailableGiftIds();
  // 0 serves as the mark for no product, so an empty list ends in the toast and nothing is sent.
  const std::int64_t productId = available.empty() ? 0 : Random::Pick(available);
  if (productId == 0) return _toastManager->OpenToast(ErrorToastData("error_no_available_gifts_toast", true));
  // The button is not touched here; it follows the sent counts through the subscriptions made in
  // ShowRealFriend.
  _ptdGiftService->SendGift({user->UserId}, productId);
}

void FriendListElementComponent::Visit() {
  if (const auto user = CurrentUser()) _friendService->VisitFriend(user->UserId);
}

void FriendListElementComponent::OnRowTapped() {
  const auto user = CurrentUser();
  // The signal is for real players, so a tap on an NPC's row has no effect.
  if (!user || user->IsNpc) return;
  _signalSender->Send(FriendClickedSignal{.Username = user->UserName, .UserId = user->UserId});
}

}  // namespace Plumtide::Services::Friends
