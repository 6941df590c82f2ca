#include "social/friendlist/FriendListElement.h"

#include <fmt/format.h>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/time/ServerTime.h"
#include "platform/core/EngineLog.h"
#include "platform/widgets/RichText.h"
#include "profile/avatars/IAvatarService.h"
#include "social/friends/IFriendListService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::FriendList {

using Friends::FriendStatus;

void FriendListElement::Init(UserProperty friendProperty) {
  // A recycled row lets go of its previous user first.
  Dispose();
  _friend = std::move(friendProperty);
  if (!_friend) return;
  _friend->Subscribe(_disposable, [this](const UserPtr& user) { OnUserChanged(user); });
  _acceptButton->Clicked.Subscribe(_disposable, [this] { OnAcceptButtonClicked(); });
  _declineButton->Clicked.Subscribe(_disposable, [this] { OnDeclineButtonClicked(); });
  _inviteButton->Clicked.Subscribe(_disposable, [this] { SuggestFriendship(); });
  _cancelRequestButton->Clicked.Subscribe(_disposable, [this] { CancelFriendshipRequest(); });
  _removeButton->Clicked.Subscribe(_disposable, [this] { RequestRemoveFriend(); });
  _receiveGiftButton->Clicked.Subscribe(_disposable, [this] { ReceiveGift(); });
  _sendGiftButton->Clicked.Subscribe(_disposable, [this] { SendGift(); });
  // The game's texts of the last time online are localized: they follow a change of language.
  Localization::Core::LocalizationManager::Instance()->OnChangeLanguageEvent().Subscribe(_disposable, [this] {
    if (const UserPtr user = CurrentUser(); user && _onlineStatusText) {
      _onlineStatusText->SetText(GetLastOnlineString(user->OfflineSince, user->OnlineSince));
    }
  });
  OnInit();
}

void FriendListElement::Dispose() {
  _disposable.Renew();
  OnDispose();
}

void FriendListElement::OnUserChanged(const UserPtr& user) {
  if (!user) return;
  // Other players choose their names: they are shown as text, never read as markup.
  if (_friendNameText) {
    _friendNameText->SetText(EscapeRichText(user->UserName));
  } else {
    EngineLog::Error("UserListElement: _friendNameText is missing!");
  }
  if (_onlineStatusText) _onlineStatusText->SetText(GetLastOnlineString(user->OfflineSince, user->OnlineSince));
  const auto show = [this](Sprite avatar) {
    if (_avatar && avatar) _avatar->SetSprite(std::move(avatar));
  };
  _avatarService->QueueLoadAvatar({user->UserName, Avatars::AvatarSize::SQUARE_NORMAL_SIZE, {_disposable, show}});
  UpdateButtons();
  OnUserChangedImpl(*user);
}

std::string FriendListElement::GetLastOnlineString(std::int64_t lastOnline, std::int64_t onlineSince) {
  if (onlineSince >= 1) return "Online";
  const auto elapsed = _serverTime->Time() - (UtcTime() + std::chrono::seconds(lastOnline));
  if (const auto days = std::chrono::floor<std::chrono::days>(elapsed).count(); days >= 1) {
    return fmt::format("Was online {0} days ago...", days);
  }
  if (const auto hours = std::chrono::floor<std::chrono::hours>(elapsed).count(); hours >= 1) {
    return fmt::format("Was online {0} hours ago...", hours);
  }
  if (const auto minutes = std::chrono::floor<std::chrono::minutes>(elapsed).count(); minutes >= 1) {
    return fmt::format("Was online {0} minutes ago...", minutes);
  }
  return "Online";
}

void FriendListElement::UpdateButtons() {
  for (Button* button : {_acceptButton.Get(), _declineButton.Get(), _cancelRequestButton.Get(), _removeButton.Get(),
                         _inviteButton.Get(), _receiveGiftButton.Get(), _sendGiftButton.Get()}) {
    button->GetNode().SetActive(false);
  }
  const UserPtr user = CurrentUser();
  if (!user) return;
  switch (user->FriendStatus) {
    case FriendStatus::NonFriend:
      _inviteButton->GetNode().SetActive(true);
      break;
    case FriendStatus::Confirmed:
      _removeButton->GetNode().SetActive(true);
      _receiveGiftButton->GetNode().SetActive(true);
      _sendGiftButton->GetNode().SetActive(true);
      break;
    case FriendStatus::AwaitsConfirm:
    case FriendStatus::AwaitsConfirmSecondTime:
      _cancelRequestButton->GetNode().SetActive(user->Outgoing);
      _acceptButton->GetNode().SetActive(!user->Outgoing);
      _declineButton->GetNode().SetActive(!user->Outgoing);
      break;
    case FriendStatus::Declined:
    case FriendStatus::DeclinedAndIgnored:
      _removeButton->GetNode().SetActive(true);
      break;
  }
}

void FriendListElement::RequestRemoveFriend() {
  _windowManager
      ->Open<UI::DialogController>(UI::Dialog::Configuration::DialogParameters()
                                       .WithTitle("Removing friend confirm")
                                       .WithMessage("Confirm removing friend")
                                       .WithButton("Confirm")
                                       .WithButton("Cancel"),
                                   true)
      ->WithResultCallback({_disposable, [this](UI::DialogButton button) {
                              if (button == UI::DialogButton::First) RemoveFriend();
                            }});
}

void FriendListElement::RemoveFriend() {
  if (const UserPtr user = CurrentUser()) _friendListService->RemoveFriend(user->UserId);
}

void FriendListElement::SuggestFriendship() {
  if (const UserPtr user = CurrentUser()) _friendListService->AddFriend(user->UserName);
}

void FriendListElement::AnswerFriendshipRequest(bool answer) {
  if (const UserPtr user = CurrentUser()) _friendListService->AnswerFriendshipRequest(user->UserId, answer);
}

void FriendListElement::CancelFriendshipRequest() {
  if (const UserPtr user = CurrentUser()) _friendListService->CancelFriendshipRequest(user->UserId);
}

}  // namespace CV::Framework::FriendList
