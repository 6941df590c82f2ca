/*
 * Works out how many gifts the visited friend may still receive and shows it beside the friend's
 * name and picture. SetParameters stores the friend and the gift sources, then each change in the
 * sent counts leads to UpdatePresentAmount, whose result reaches the label through PresentsAmount.
 * The back button travels the other way, from the view's event to a signal sent by the presenter.
 */
#include "clubhouse/hud/FriendClubhouseHud.h"

#include <fmt/format.h>

#include "game/round/RoundSignals.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/IGiftServiceModel.h"

namespace Plumtide::Scenes::Clubhouse {

void FriendClubhouseHudModel::SetParameters(const WindowParameters& parameters) {
  // The cast is to a reference, so parameters of another type throw std::bad_cast before any field
  // has changed.
  const auto& given = dynamic_cast<const Parameters&>(*parameters);
  Friend = given.VisitedFriend;
  _giftsConfig = given.GiftsConfig;
  _giftServiceModel = given.GiftServiceModel;
  // Drops the handlers attached to an earlier gift service, so a second call does not leave two
  // sets running.
  _giftSubscriptions.Renew();
  const auto& sent = _giftServiceModel->NumberOfSentByUid();
  sent.Added.Subscribe(_giftSubscriptions, [this](const auto&) { UpdatePresentAmount(); });
  sent.Removed.Subscribe(_giftSubscriptions, [this](const auto&) { UpdatePresentAmount(); });
  sent.Replaced.Subscribe(_giftSubscriptions, [this](const auto&) { UpdatePresentAmount(); });
  sent.Reset.Subscribe(_giftSubscriptions, [this] { UpdatePresentAmount(); });
  // The subscriptions report later changes, so the starting amount is computed here, after the
  // friend, config and service are all set.
  UpdatePresentAmount();
}

void FriendClubhouseHudModel::UpdatePresentAmount() {
  const auto& visited = *Friend;
  const std::int8_t* sent = visited ? _giftServiceModel->NumberOfSentByUid().Find(visited->Id()) : nullptr;
  // With a maximum of 5 and 2 sent, 3 remain; a friend with no entry counts as 0 sent and leaves
  // the full 5. Without a friend the full maximum stands as well.
  PresentsAmount = _giftsConfig->MaxGiftsPerFriend - (sent != nullptr ? *sent : 0);
}

void FriendClubhouseHudView::OnStartEvent() {
  _backButton->Clicked.Subscribe(this, [this] { BackButtonClicked.Raise(); });
}

void FriendClubhouseHudView::OnApplyModel(FriendClubhouseHudModel& model) {
  model.Friend.Subscribe(this, [this](const Services::Friends::Domain::FriendPtr& visited) {
    if (!visited) return;
    // Ends the previous friend's avatar subscription, so a late picture of theirs cannot replace
    // the new friend's.
    _friendSubscriptions.Renew();
    visited->Avatar().Subscribe(_friendSubscriptions, [this](const Sprite& avatar) {
      // An empty sprite is skipped, which keeps the current picture in place.
      if (avatar) _friendAvatar->SetSprite(avatar);
    });
    // fmt::runtime moves the check of the pattern from compile time to run time, where a malformed
    // pattern throws.
    _titleText->SetText(fmt::format(fmt::runtime(TitleText), visited->DisplayName()));
  });
  model.PresentsAmount.Subscribe(
      this, [this](int amount) { _amountText->SetText(fmt::format(fmt::runtime(AmountText), amount)); });
}

void FriendClubhouseHudPresenter::OnApplyView(FriendClubhouseHudView& view) {
  view.BackButtonClicked.Subscribe(_viewSubscriptions,
                                   [this] { _signalSender->Send(Scenes::Game::Signals::EnterToClubhouseSignal{}); });
}

}  // namespace Plumtide::Scenes::Clubhouse
