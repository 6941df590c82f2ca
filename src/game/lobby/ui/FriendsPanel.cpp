/*
 * Keeps the lobby's row of invited friends in step with the party and turns clicks into
 * invitations and removals. The collection of invited friends is the shared state: when it
 * changes, the model works out again whether play can start, the list view fills or closes up
 * slots, and the presenter sends signals. The view asks for buttons through a creator that the
 * presenter registers, and the presenter gets them from the factory asynchronously. Requests
 * travel the other way, from view to presenter to pop-up to invite manager. The view never edits
 * the party itself.
 */
#include "game/lobby/ui/FriendsPanel.h"

#include <algorithm>

#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/lobby/ui/ILobbyUIFactory.h"
#include "game/lobby/ui/PartyPopUps.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "social/party/IFriendInviteManager.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Services::Friends::Domain::FriendInPartyPtr;
using Plumtide::Services::Friends::Domain::InvitationState;

namespace Plumtide::Scenes::Lobby {

using namespace Signals::Friends;

FriendsPanelModel::FriendsPanelModel(const ReactiveCollection<FriendInPartyPtr>& invitedFriends,
                                     const ReactiveProperty<int>& maxInvitedFriends,
                                     const ReactiveProperty<UserPtr>& inviter,
                                     const ReactiveProperty<Lobby::LobbyState>& lobbyState)
    : InvitedFriends(invitedFriends), LobbyState(lobbyState), _inviter(inviter) {
  // Copies the value of this moment; later changes of the source don't arrive through this line.
  // The presenter sets it again in OnCreated from the invite manager.
  MaxInvitedFriends = *maxInvitedFriends;
  invitedFriends.Added.Subscribe(_subscriptions, [this](const auto& added) { Follow(added.Value); });
  // Losing a member can make the party ready. With one member Accepted and one Pending,
  // ReadyToPlay is false; once the pending one leaves, it becomes true.
  invitedFriends.Removed.Subscribe(_subscriptions, [this](const auto&) { CheckIsReadyToPlay(); });
  inviter.Subscribe(_subscriptions, [this](const UserPtr&) { CheckIsReadyToPlay(); });
}

void FriendsPanelModel::Follow(const FriendInPartyPtr& member) {
  member->InvitationState.Subscribe(_subscriptions, [this](InvitationState) { CheckIsReadyToPlay(); });
}

void FriendsPanelModel::CheckIsReadyToPlay() {
  // Without an inviter this player owns the party. IsOwner has to be set first, because the next
  // statement reads it.
  IsOwner = *_inviter == nullptr;
  // all_of is true for an empty range, so an owner without guests is ready at once. A guest is
  // never ready, whatever the states are.
  ReadyToPlay = *IsOwner && std::ranges::all_of(InvitedFriends, [](const FriendInPartyPtr& member) {
    return *member->InvitationState == InvitationState::Accepted;
  });
}

// An id alone is not enough: a player and an NPC may share a number, so both parts have to match.
// Returns null when nobody does.
FriendInPartyPtr FriendsPanelModel::GetUser(std::int64_t userId, bool isNpc) const {
  const auto found = std::ranges::find_if(
      InvitedFriends, [&](const FriendInPartyPtr& member) { return member->Id == userId && member->IsNpc == isNpc; });
  return found != InvitedFriends.end() ? *found : nullptr;
}

void FriendButtonComponent::OnModelApplied(const FriendInPartyPtr& member) {
  _friendAvatarComponentView->ApplyModel(member->Friend);
}

void FriendButton::Start() {
  Node& spinner = _pending->GetNode();
  // Three linear steps of 120 degrees at 330ms each make one full turn in 990ms at an even speed.
  // The end at -360 looks the same as the start at 0, so the endless loop shows no jump.
  _rotationAnimation = Sequence(this)
                           .Append(Tweens::Rotate(spinner, -120, 330ms).SetEase(Ease::Linear))
                           .Append(Tweens::Rotate(spinner, -240, 330ms).SetEase(Ease::Linear))
                           .Append(Tweens::Rotate(spinner, -360, 330ms).SetEase(Ease::Linear))
                           .SetLoops(-1);
  // The model may have been applied before Start, when there was no animation to play yet. Going
  // through the state again starts the spinner for a member who is still pending.
  if (Model) OnStateChanged(*Model->InvitationState);
}

void FriendButton::OnModelApplied(const FriendInPartyPtr& member) {
  FriendButtonComponent::OnModelApplied(member);
  _nameText->SetText(member->DisplayName());
  member->InvitationState.Subscribe(ModelSubscriptions, [this](InvitationState state) { OnStateChanged(state); });
}

void FriendButton::OnStateChanged(InvitationState state) {
  switch (state) {
    case InvitationState::Pending:
      _pendingContainer->SetActive(true);
      // The handle is inactive until Start has built the sequence, so a state that comes earlier
      // only switches the container.
      if (_rotationAnimation.IsActive()) _rotationAnimation.Play();
      break;
    case InvitationState::Accepted:
    case InvitationState::Declined:
      // Either answer ends the waiting. The sequence is paused rather than killed, so a later
      // Pending can resume it.
      if (_rotationAnimation.IsActive()) _rotationAnimation.Pause();
      _pendingContainer->SetActive(false);
      _anim->SetTrigger("joined");
      break;
    default:
      // Throwing makes a newly added state show up at once instead of leaving the old display in
      // place.
      throw std::out_of_range("invitationState");
  }
}

void FriendButton::OnButtonClicked() {
  if (!Model || !ButtonClicked.HasSubscribers()) return;
  // Judged by the runtime type of Friend, not by the member's flag. A null Friend gives a null
  // cast result and so counts as a player.
  const bool isNpc = dynamic_cast<const Services::Friends::Domain::NpcFriend*>(Model->Friend.get()) != nullptr;
  ButtonClicked.Raise({.UserId = Model->Id, .IsNpc = isNpc, .ScreenPoint = GetNode().ScreenPosition()});
}

void FriendListItem::OnModelApplied(const FriendInPartyPtr& member) {
  FriendButtonComponent::OnModelApplied(member);
  _friendName->SetText(member->DisplayName());
}

void FriendListItem::OnButtonClicked() {
  if (Model && ButtonClicked.HasSubscribers()) ButtonClicked.Raise(Model->Id, Model->IsNpc);
}

bool InvitedFriendsListView::IsAddButtonActive() const {
  // Views still being created count as taken. With three containers, one view shown and one
  // pending, 2 < 3 leaves the button active; another member makes it 3 < 3 and hides it. Before
  // Initialize the owner pointer is null and the answer is false.
  return _isOwner != nullptr && **_isOwner && Views.size() + PendingCreations.size() < _friendContainers->size();
}

void InvitedFriendsListView::Initialize(const ReactiveProperty<bool>& isOwner,
                                        const ReactiveCollection<FriendInPartyPtr>& invitedFriends,
                                        CreateViewDelegate createFriendButton, RemoveViewDelegate removeFriendButton) {
  ReactiveCollectionView::Initialize(invitedFriends, std::move(createFriendButton), std::move(removeFriendButton));
  // Only the address is stored, so the property has to outlive this list.
  _isOwner = &isOwner;
  isOwner.Subscribe(_ownerSubscription, [this](bool owner) { OnIsOwnerValueChanged(owner); });
}

// Remembers the button's offset as laid out in the scene. It has to run before PlaceAddButton
// first moves the button, which is why AddView and RemoveView both check the flag.
void InvitedFriendsListView::Init() {
  _isInitialized = true;
  _buttonOffset = _addFriendButton->GetNode().AnchoredPosition();
}

Ref<Node> InvitedFriendsListView::Placeholder(int slot) const {
  // A slot past the last container gives an empty Ref, which callers test. This happens when the
  // last place has just been filled.
  return slot < std::ssize(*_friendContainers) ? (*_friendContainers)[slot]->Find("placeholder") : Ref<Node>();
}

void InvitedFriendsListView::PlaceAddButton(int slot) {
  // With all containers taken there is no next slot, so the button stays under its present parent.
  if (slot >= std::ssize(*_friendContainers)) return;
  _addFriendButton->GetNode().SetParent(*(*_friendContainers)[slot]);
  // The offset is relative to the parent, so it is set again after each move to keep the same
  // place within the slot.
  _addFriendButton->GetNode().SetAnchoredPosition(_buttonOffset);
}

// The second parameter is ignored, since the container is chosen here from the number of taken
// slots. The member is passed by value because it must survive the wait for the button.
Task<> InvitedFriendsListView::AddView(FriendInPartyPtr member, Ref<Node>) {
  // Members that are still being made have their slots already, so two that come at once do not share one.
  const int slot = static_cast<int>(Views.size() + PendingCreations.size());
  if (slot >= std::ssize(*_friendContainers)) {
    CVLog::LogError(PTDLogType::Lobby,
                    "Trying to create a friend view while all friend containers are already in use (or not assigned)");
    co_return;
  }
  if (!_isInitialized) Init();
  // The slot changes its look before the wait, so the row reacts at once while the button is still
  // being made. For slot 1, its placeholder disappears and the add button moves to slot 2.
  if (const auto placeholder = Placeholder(slot)) placeholder->SetActive(false);
  PlaceAddButton(slot + 1);
  co_await ReactiveCollectionView::AddView(member, (*_friendContainers)[slot]);
  UpdateAddButton();
}

void InvitedFriendsListView::RemoveView(const FriendInPartyPtr& member) {
  // The position has to be found before the base class drops the entry. It is negative if the
  // member has no finished view, and then no button needs to move.
  const int index = FindIndexOf(Views, [&](const ShownView& shown) { return shown.Model == member; });
  ReactiveCollectionView::RemoveView(member);
  if (index >= 0) {
    // Closes the gap. When the view at 1 of four leaves, the former views 2 and 3 now stand at 1
    // and 2 and move to those containers; view 0 stays where it is.
    for (auto position = static_cast<std::size_t>(index); position < Views.size(); ++position) {
      Node& button = Views[position].View->GetNode();
      button.SetParent(*(*_friendContainers)[position]);
      button.SetAnchoredPosition({0, 0});
    }
  }
  if (!_isInitialized) Init();
  _addFriendButton->GetNode().SetActive(true);
  // The first free slot, counted after the removal: with two views left and none pending it is
  // slot 2, which gets the add button and its placeholder back.
  const int slot = static_cast<int>(Views.size() + PendingCreations.size());
  PlaceAddButton(slot);
  if (const auto placeholder = Placeholder(slot)) placeholder->SetActive(true);
  UpdateAddButton();
}

void FriendsPanelView::RegisterSpawnFriendButton(FriendButtonCreator creator) {
  _spawnFriendButton = std::move(creator);
  // If the panel was enabled before the creator arrived, OnEnable returned early, so it is run
  // again here.
  if (GetNode().IsActiveInHierarchy()) OnEnable();
}

void FriendsPanelView::OnEnable() {
  // The members already in the party get their buttons once there is somebody to make them.
  if (!Model || !_spawnFriendButton) return;
  // The list is set up only on the first complete enable. Doing it again on a later one would
  // subscribe to the same party twice.
  if (!_listInitialized) {
    _listInitialized = true;
    _invitedFriendsListView->Initialize(
        Model->IsOwner, Model->InvitedFriends,
        {this, [this](Ref<Node> parent, Callback<void(Ref<FriendButton>)> done) { CreateFriendButton(parent, done); }},
        {this, [this](Ref<FriendButton> button) { RemoveFriendButton(button); }});
  }
  _invitedFriendsListView->AddFriendButton().Clicked.Subscribe(_enabled, [this] { OnAddFriendClick(); });
}

void FriendsPanelView::OnModelApplied(const std::shared_ptr<FriendsPanelModel>& model) {
  model->InvitedFriends.Added.Subscribe(_modelSubscriptions, [this](const auto&) {
    // With a maximum of 3, two members leave the button usable and the third switches it off.
    _invitedFriendsListView->SetAddFriendButtonInteractable(Model->InvitedFriends.Count() < *Model->MaxInvitedFriends);
  });
  model->InvitedFriends.Removed.Subscribe(_modelSubscriptions, [this](const auto&) {
    _invitedFriendsListView->SetAddFriendButtonInteractable(Model->InvitedFriends.Count() < *Model->MaxInvitedFriends);
  });
  model->LobbyState.Subscribe(_modelSubscriptions, [this](LobbyState state) {
    _invitedFriendsListView->SetAddFriendButtonInteractable(state != LobbyState::Matchmaking);
  });
  // The model and the creator may come in either order; whichever is last completes the setup
  // through OnEnable.
  if (GetNode().IsActiveInHierarchy()) OnEnable();
}

void FriendsPanelView::CreateFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> success) {
  _spawnFriendButton(parent, {this, [this, success](Ref<FriendButton> button) {
                                if (!button) {
                                  CVLog::LogError(PTDLogType::Lobby, "Can't spawn friend button");
                                  // The callback runs on failure too, with null, so the list
                                  // doesn't wait forever for a button that won't come.
                                  success(nullptr);
                                  return;
                                }
                                // The click handler is attached before the button is handed over,
                                // so no click can come through unheard.
                                button->ButtonClicked.Subscribe(
                                    this, [this](const FriendClick& click) { OnFriendClicked(click); });
                                success(button);
                              }});
}

void FriendsPanelView::RemoveFriendButton(Ref<FriendButton> button) {
  // Null is accepted, because a failed creation leaves the list with an entry that has no button.
  if (button) button->GetNode().Destroy();
}

void FriendsPanelView::OnFriendClicked(const FriendClick& click) {
  // Clicks by a guest are dropped here, so only the owner can ask for a removal.
  if (*Model->IsOwner) RequestFriendRemoveEvent.Raise(click);
}

FriendsPanelPresenter::FriendsPanelPresenter(Ref<FriendsPanelView> view, std::shared_ptr<FriendsPanelModel> model,
                                             IFriendInviteManager& friendInviteManager)
    : PanelPresenter(std::move(view), std::move(model)), _friendInviteManager(friendInviteManager) {}

void FriendsPanelPresenter::OnCreated() {
  PanelPresenter::OnCreated();
  Model->MaxInvitedFriends = *_friendInviteManager.MaxInvitedFriends();
  Model->InvitedFriends.Added.Subscribe(_modelSubscriptions, [this](const auto& added) { OnFriendAdded(added.Value); });
  Model->InvitedFriends.Removed.Subscribe(_modelSubscriptions,
                                          [this](const auto& removed) { OnFriendRemoved(removed.Value); });
  View->RequestFriendAddEvent.Subscribe(_modelSubscriptions, [this] { ViewOnRequestAddFriend(); });
  View->RequestFriendRemoveEvent.Subscribe(_modelSubscriptions,
                                           [this](const FriendClick& click) { ViewOnRequestRemoveFriend(click); });
  // Registered last, since this may enable the list at once and ask for buttons straight away. The
  // subscriptions above are then already in place.
  View->RegisterSpawnFriendButton({this, [this](Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess) {
                                     SpawnFriendButton(parent, onSuccess);
                                   }});
}

void FriendsPanelPresenter::SetFriends(const std::vector<FriendInPartyPtr>& friends) {
  // The manager owns the party; a reconnect gives it back the members that the server remembers. The lobby's manager
  // may know them already from the project's, and a member shown twice would take a slot of its own.
  auto& party = const_cast<ReactiveCollection<FriendInPartyPtr>&>(Model->InvitedFriends);
  for (const auto& member : friends) {
    if (!member) continue;
    // Compares id and NPC flag, as GetUser does. The party is searched afresh for each entry, so a
    // member listed twice in the argument is also added once.
    const auto known = std::ranges::any_of(
        party, [&](const FriendInPartyPtr& shown) { return shown->Id == member->Id && shown->IsNpc == member->IsNpc; });
    // Adding to the collection raises the same event as a fresh invitation, so buttons and
    // subscriptions come about in the same way.
    if (!known) party.Add(member);
  }
}

void FriendsPanelPresenter::OnFriendAdded(const FriendInPartyPtr& member) {
  auto& scope = _friendSubscriptions[member];
  // Each member has a scope of its own, so one can be unfollowed without the others. Should the
  // same pointer be added again, the new scope replaces the old one.
  scope = std::make_unique<Scope>(this);
  member->InvitationState.Subscribe(*scope, [this](InvitationState state) {
    switch (state) {
      case InvitationState::Pending:
        _signalSender->SendEmpty<FriendInvited>();
        break;
      case InvitationState::Accepted:
        _signalSender->SendEmpty<FriendJoined>();
        break;
      case InvitationState::Declined:
        break;
      default:
        throw std::out_of_range("inviteState");
    }
  });
}

void FriendsPanelPresenter::OnFriendRemoved(const FriendInPartyPtr& member) {
  _signalSender->SendEmpty<FriendLeft>();
  // Ends the subscription to this member's state, so a late answer from someone who has left sends
  // no signal.
  _friendSubscriptions.erase(member);
}

void FriendsPanelPresenter::SpawnFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess) {
  // Lets the coroutine run on without awaiting it, which fits the callback type that returns
  // nothing.
  CreateFriendButton(parent, std::move(onSuccess));
}

// The parameters are taken by value because a coroutine keeps its own copies of those, while
// references could dangle after the first suspension.
Task<> FriendsPanelPresenter::CreateFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess) {
  const Ref<FriendButton> button = co_await _factory->CreateFriendButton(parent);
  onSuccess(button);
}

void FriendsPanelPresenter::ViewOnRequestAddFriend() {
  const auto popUp = _windowManager->Open<InviteFriendListPopupPresenter>();
  // One scope serves both pop-ups. Renewing it drops the handler of the pop-up opened before, so
  // only the newest is heard.
  _popUpSubscription.Renew();
  popUp->FriendAdded.Subscribe(_popUpSubscription,
                               [this](std::int64_t userId, bool isNpc) { OnPopupOnFriendAdded(userId, isNpc); });
}

void FriendsPanelPresenter::OnPopupOnFriendAdded(std::int64_t userId, bool isNpc) {
  // Renewed before the invitation, so each opened pop-up delivers one choice at most.
  _popUpSubscription.Renew();
  _friendInviteManager.InviteFriend(userId, isNpc);
}

void FriendsPanelPresenter::ViewOnRequestRemoveFriend(const FriendClick& click) {
  // Members can be removed only while the lobby is idle; during matchmaking, for one, the click
  // does nothing.
  if (*Model->LobbyState != LobbyState::Lobby) return;
  auto parameters = std::make_shared<RemoveFriendPopupModel::Parameters>();
  parameters->User = Model->GetUser(click.UserId, click.IsNpc);
  parameters->ScreenPoint = click.ScreenPoint;
  const auto popUp = _windowManager->Open<RemoveFriendPopupPresenter>(parameters);
  _popUpSubscription.Renew();
  popUp->FriendRemoved.Subscribe(_popUpSubscription,
                                 [this](std::int64_t id, bool npc) { OnRemoveFriendPopupOnFriendRemoved(id, npc); });
}

void FriendsPanelPresenter::OnRemoveFriendPopupOnFriendRemoved(std::int64_t userId, bool isNpc) {
  _popUpSubscription.Renew();
  // The row is not touched here. The button goes and OnFriendRemoved runs when the member leaves
  // the collection.
  _friendInviteManager.RemoveInvite(userId, isNpc);
}

void FriendsPanelPresenter::OnDispose() {
  // Ended first, so that no Added event can create another friend scope after the map has been
  // cleared.
  _modelSubscriptions.End();
  _friendSubscriptions.clear();
  _popUpSubscription.End();
}

}  // namespace Plumtide::Scenes::Lobby
