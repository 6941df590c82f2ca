/*
 * Fills the invite pop-up with the friends who may still join the party, and runs the removal
 * pop-up for a member. The invite presenter has the model gather NPCs and then players into one
 * dictionary, and a filter over it feeds the scroll view. A choice travels from the item or view
 * to the presenter, which raises its public event and closes the window. The views and presenters
 * renew their scopes on disable or close, so reopening does not stack handlers.
 */
#include "game/lobby/ui/PartyPopUps.h"

#include <algorithm>

#include "social/friends/IFriendServiceModel.h"
#include "social/party/IFriendInviteManager.h"

using Plumtide::Services::Friends::Domain::FriendInParty;
using Plumtide::Services::Friends::Domain::FriendInPartyPtr;

namespace Plumtide::Scenes::Lobby {

FriendInPartyPtr InviteFriendListPopupModel::Wrap(const Services::Friends::Domain::FriendPtr& member) {
  return std::make_shared<FriendInParty>(member);
}

void InviteFriendListPopupModel::SetUsers(
    const ReactiveDictionary<std::int64_t, Services::Friends::Domain::NpcFriendPtr>& npcs,
    const ReactiveCollection<FriendInPartyPtr>& invitedFriends) {
  // Only the address is kept, so the collection must outlive this model's use of it; IsNotInvited
  // reads it live.
  _invitedFriends = &invitedFriends;
  // Drops the handlers of an earlier call before _npcs is refilled; otherwise a change would be
  // applied once for each call.
  _subscriptions.Renew();
  _npcs.Clear();
  npcs.Added.Subscribe(_subscriptions, [this](const auto& added) {
    if (added.Value && added.Value->Friendship) _npcs.Add(added.Key, Wrap(added.Value));
  });
  npcs.Removed.Subscribe(_subscriptions, [this](const auto& removed) { _npcs.Remove(removed.Key); });
  npcs.Replaced.Subscribe(_subscriptions, [this](const auto& change) { _npcs.Set(change.Key, Wrap(change.NewValue)); });
  npcs.Reset.Subscribe(_subscriptions, [this] { _npcs.Clear(); });
  for (const auto& [id, npc] : npcs) {
    if (npc && npc->Friendship) _npcs.Add(id, Wrap(npc));
  }
  _filteredNpcs = Make<Engine::Core::FilteredReactiveDictionary<std::int64_t, FriendInPartyPtr>>(
      _npcs, Callback<bool(const FriendInPartyPtr&)>{
                 this, [this](const FriendInPartyPtr& user) { return IsNotInvited(user); }});
  // A friend who leaves the invited list may be offered again, but _npcs does not change then, so
  // the filter has to be run anew.
  invitedFriends.Removed.Subscribe(_subscriptions, [this](const auto&) { OnInvitedFriendRemoved(); });
}

// Must follow SetUsers, which renews the subscriptions and clears _npcs and would undo this.
void InviteFriendListPopupModel::SetPlayers(const Services::Friends::IFriendServiceModel& friends) {
  const auto& players = friends.PtdFriends();
  players.Added.Subscribe(_subscriptions, [this](const auto& added) { _npcs.Set(added.Key, Wrap(added.Value)); });
  players.Removed.Subscribe(_subscriptions, [this](const auto& removed) { _npcs.Remove(removed.Key); });
  // The players come first, before the townsfolk.
  const std::vector<std::pair<std::int64_t, FriendInPartyPtr>> townsfolk(_npcs.begin(), _npcs.end());
  // The copy above is needed because this empties _npcs. With townsfolk 7 and 9 and player 42, the
  // entries are set again in the order 42, 7, 9.
  _npcs.Clear();
  for (const auto& [id, player] : players) _npcs.Set(id, Wrap(player));
  for (const auto& [id, npc] : townsfolk) _npcs.Set(id, npc);
  // A friend who comes online, or whose friendship is confirmed, may be invited from then on.
  friends.Friends().Replaced.Subscribe(_subscriptions, [this](const auto&) {
    if (_filteredNpcs) _filteredNpcs->ReapplyFilter();
  });
  if (_filteredNpcs) _filteredNpcs->ReapplyFilter();
}

bool InviteFriendListPopupModel::IsNotInvited(const FriendInPartyPtr& user) const {
  if (!user->IsValidToBeInParty()) return false;
  // Ids are compared, not pointers, since Wrap makes a new object for the same friend. With 3 and
  // 8 invited, 8 is refused and a valid 5 passes.
  return std::ranges::none_of(*_invitedFriends, [&](const FriendInPartyPtr& member) { return member->Id == user->Id; });
}

void InviteFriendListPopupModel::Dispose() {
  // Ends first, so that no source event can refill _npcs during the teardown.
  _subscriptions.End();
  if (_filteredNpcs) _filteredNpcs->Dispose();
  _npcs.Clear();
}

void InviteFriendListPopupView::OnEnable() {
  _background->Clicked.Subscribe(_enabled, [this] { CancelEvent.Raise(); });
}

void InviteFriendListPopupPresenter::OnApplyView(InviteFriendListPopupView& view) {
  view.CancelEvent.Subscribe(_whileOpen, [this] { OnCancelled(); });
  // SetUsers creates the filter that FilteredNpcs() dereferences, so it has to run before the
  // scroll view is set up.
  Model->SetUsers(_friendServiceModel->Npc(), _friendInviteManager->InvitedFriends());
  Model->SetPlayers(*_friendServiceModel);
  view.NpcScrollView().Initialize(
      Model->FilteredNpcs(),
      {_whileOpen,
       [this](Ref<Node> parent, Callback<void(Ref<FriendListItem>)> done) { CreateFriendButton(parent, done); }},
      {_whileOpen, [this](Ref<FriendListItem> item) { RemoveFriendButton(item); }});
}

Task<> InviteFriendListPopupPresenter::CreateFriendButton(Ref<Node> parent,
                                                          Callback<void(Ref<FriendListItem>)> callback) {
  const Ref<FriendListItem> item = co_await _componentFactory->Create<FriendListItem>(ElementPath, parent);
  if (item) {
    item->ButtonClicked.Subscribe(_whileOpen,
                                  [this](std::int64_t userId, bool isNpc) { OnFriendAdded(userId, isNpc); });
  }
  // Called even with a null item, so that the list also hears of a creation that failed.
  callback(item);
}

void InviteFriendListPopupPresenter::RemoveFriendButton(Ref<FriendListItem> item) {
  if (item) item->GetNode().Destroy();
}

void InviteFriendListPopupPresenter::OnFriendAdded(std::int64_t userId, bool isNpc) {
  // Raised before Close, because OnCloseView clears the listeners of FriendAdded.
  FriendAdded.Raise(userId, isNpc);
  Close();
}

void InviteFriendListPopupPresenter::OnCloseView(InviteFriendListPopupView&) {
  _whileOpen.Renew();
  // Listeners added for this opening are dropped, so the next opener starts with none.
  FriendAdded.Clear();
}

void RemoveFriendPopupModel::SetParameters(const WindowParameters& parameters) {
  WindowModel::SetParameters(parameters);
  if (const auto* given = dynamic_cast<const Parameters*>(parameters.get())) {
    User = given->User;
    ScreenPoint = given->ScreenPoint;
  }
}

void RemoveFriendPopupView::Initialize(const FriendInPartyPtr& user, Vector2 screenPoint) {
  // A point of (300, 200) with an offset of (20, -10) puts the content at (320, 190).
  _content->SetScreenPosition(screenPoint + *_contentOffset);
  _userName->SetText(user ? user->DisplayName() : "");
}

void RemoveFriendPopupView::OnEnable() {
  _removeButton->Clicked.Subscribe(_enabled, [this] {
    // The user is read at the time of the click; without one nothing is raised and the pop-up
    // stays open.
    if (Model && Model->User) FriendRemovedEvent.Raise(Model->User->Id, Model->User->IsNpc);
  });
  _background->Clicked.Subscribe(_enabled, [this] { CancelEvent.Raise(); });
  _cancelButton->Clicked.Subscribe(_enabled, [this] { CancelEvent.Raise(); });
}

void RemoveFriendPopupPresenter::OnApplyView(RemoveFriendPopupView& view) {
  view.FriendRemovedEvent.Subscribe(_whileOpen,
                                    [this](std::int64_t userId, bool isNpc) { OnFriendRemoved(userId, isNpc); });
  view.CancelEvent.Subscribe(_whileOpen, [this] { OnCancelled(); });
  view.Initialize(Model->User, Model->ScreenPoint);
}

void RemoveFriendPopupPresenter::OnFriendRemoved(std::int64_t userId, bool isNpc) {
  FriendRemoved.Raise(userId, isNpc);
  Close();
}

}  // namespace Plumtide::Scenes::Lobby
