/*
 * Declares the party panel as a model, a view and a presenter, together with the slot and list
 * widgets they use. The model refers to reactive state that belongs to others, so that state has
 * to outlive it. Taps travel outwards as events: a party slot raises a FriendClick, and the panel
 * view has events of its own that ask for a friend to be added or removed. Buttons for members
 * come through a creator callback registered on the view, which hands the finished button to a
 * second callback instead of returning it, so making one may take time.
 */
#pragma once

// The party beside the lobby's cards: a slot for each member, an add button in the first free one, and whether the
// party is ready to play.

#include <map>
#include <memory>

#include "engine/buttons/ButtonComponentView.h"
#include "engine/views/PanelPresenter.h"
#include "engine/views/ReactiveCollectionView.h"
#include "engine/views/ReactiveDictionaryView.h"
#include "game/lobby/ui/LobbyState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "social/party/domain/FriendInParty.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Services::Friends {
class IFriendAvatarComponentView;
}  // namespace Plumtide::Services::Friends
namespace Plumtide::Services::Friends::FriendInvite {
class IFriendInviteManager;
}  // namespace Plumtide::Services::Friends::FriendInvite

namespace Plumtide::Scenes::Lobby {

using Services::Friends::UserPtr;
using Services::Friends::Domain::FriendInParty;
using Services::Friends::Domain::FriendInPartyPtr;
using Services::Friends::Domain::InvitationState;
using Services::Friends::FriendInvite::IFriendInviteManager;

class ILobbyUIFactory;
class InviteFriendListPopupPresenter;
class RemoveFriendPopupPresenter;

class FriendsPanelModel final : public Object, public Engine::Core::PanelModel, public IDisposable {
 public:
  // Everything is taken by reference. Temporaries must not be passed, since the collection, the
  // inviter and the lobby state are kept as references for the model's whole life.
  FriendsPanelModel(const ReactiveCollection<FriendInPartyPtr>& invitedFriends,
                    const ReactiveProperty<int>& maxInvitedFriends, const ReactiveProperty<UserPtr>& inviter,
                    const ReactiveProperty<LobbyState>& lobbyState);

  void Dispose() override { _subscriptions.End(); }
  /// None if the party has no such member.
  FriendInPartyPtr GetUser(std::int64_t userId, bool isNpc) const;

  const ReactiveCollection<FriendInPartyPtr>& InvitedFriends;
  // Held by value, so this property belongs to the model itself, while InvitedFriends and
  // LobbyState refer to the caller's objects.
  ReactiveProperty<int> MaxInvitedFriends;
  /// The player leads the party, and every member has accepted.
  ReactiveProperty<bool> ReadyToPlay;
  /// Nobody has invited the player.
  ReactiveProperty<bool> IsOwner;
  const ReactiveProperty<LobbyState>& LobbyState;

 private:
  void Follow(const FriendInPartyPtr& member);
  void CheckIsReadyToPlay();

  const ReactiveProperty<UserPtr>& _inviter;
  // Declared last and therefore destroyed first, while the properties above still exist. Keep new
  // reactive members above it.
  Scope _subscriptions{this};
};

/// What party slots and invite list entries have in common: the friend's badge.
/// A tap on a member of the party: who it is, and where on the screen its button is.
struct FriendClick {
  std::int64_t UserId = 0;
  // Goes with UserId wherever a member is named: GetUser and the presenter's popup handlers take
  // both. Treat the pair as the key, not the number alone.
  bool IsNpc = false;
  Vector2 ScreenPoint;
};

class FriendButtonComponent : public Engine::Components::UI::Buttons::ButtonComponentView<FriendInPartyPtr> {
 protected:
  // FriendButton and FriendListItem both override this again. C++ does not run the base version by
  // itself, so an override has to call it to keep what is done here.
  void OnModelApplied(const FriendInPartyPtr& member) override;

  Wired<Services::Friends::IFriendAvatarComponentView> _friendAvatarComponentView{this, "friendAvatarComponentView"};
};

/// A member in a party slot, with a spinner while the invitation is open.
class FriendButton final : public FriendButtonComponent {
 public:
  Event<FriendClick> ButtonClicked;

 private:
  void Start() override;
  void OnModelApplied(const FriendInPartyPtr& member) override;
  void OnButtonClicked() override;
  void OnStateChanged(InvitationState state);

  Wired<Node> _pendingContainer{this, "pendingContainer"};
  Wired<Image> _pending{this, "pending"};
  Wired<Label> _nameText{this, "nameText"};
  WiredAnimator _anim{this, "anim", {.Triggers = {"joined"}}};
  // Kept as a member so that a later state change can still reach the tween that an earlier one
  // started.
  Tween _rotationAnimation;
};

/// An NPC in the invite list.
class FriendListItem final : public FriendButtonComponent {
 public:
  // Carries no screen point, unlike the party slot's event of the same name, so a handler for one
  // does not fit the other.
  Event<std::int64_t, bool> ButtonClicked;

 private:
  void OnModelApplied(const FriendInPartyPtr& member) override;
  void OnButtonClicked() override;

  Wired<Label> _friendName{this, "friendName"};
};

// Adds no code to the base template and only settles the key, the model and the entry widget. The
// class still needs a name of its own, because RegisterLobbyViews registers it by type.
class FriendsListView final
    : public Engine::Core::ReactiveDictionaryView<std::int64_t, FriendInPartyPtr, FriendListItem> {};

/// The party slots. The add button moves along into the first free slot.
class InvitedFriendsListView final : public Engine::Core::ReactiveCollectionView<FriendInPartyPtr, FriendButton> {
 public:
  bool IsAddButtonActive() const;
  Button& AddFriendButton() const { return *_addFriendButton; }

  void Initialize(const ReactiveProperty<bool>& isOwner, const ReactiveCollection<FriendInPartyPtr>& invitedFriends,
                  CreateViewDelegate createFriendButton, RemoveViewDelegate removeFriendButton);
  void SetAddFriendButtonInteractable(bool interactable) { _addFriendButton->SetInteractable(interactable); }

  // Takes the member by value, where RemoveView takes a reference: this returns a Task, and a
  // reference could dangle by the time suspended work resumes.
  Task<> AddView(FriendInPartyPtr member, Ref<Node> parent) override;
  void RemoveView(const FriendInPartyPtr& member) override;

 private:
  void Init();
  void PlaceAddButton(int slot);
  // Ignores the new value and works the state out again through IsAddButtonActive, so that one
  // rule decides, whatever caused the update.
  void OnIsOwnerValueChanged(bool) { UpdateAddButton(); }
  // Switches the whole node on or off. SetAddFriendButtonInteractable is separate: the button can
  // be on show and still refuse taps.
  void UpdateAddButton() { _addFriendButton->GetNode().SetActive(IsAddButtonActive()); }
  Ref<Node> Placeholder(int slot) const;

  WiredList<Node> _friendContainers{this, "friendContainers"};
  Wired<Button> _addFriendButton{this, "addFriendButton"};
  Vector2 _buttonOffset;
  bool _isInitialized = false;
  // Null until the view has been given its property. It is a pointer because the view exists
  // before Initialize is called, and a reference could not be left unset.
  const ReactiveProperty<bool>* _isOwner = nullptr;
  Scope _ownerSubscription{this};
};

class FriendsPanelView final : public Engine::Core::PanelView<FriendsPanelModel> {
 public:
  using FriendButtonCreator = Callback<void(Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess)>;

  // The return type is qualified because the method has the type's name and hides it inside this
  // class.
  Lobby::InvitedFriendsListView& InvitedFriendsListView() const { return *_invitedFriendsListView; }
  void RegisterSpawnFriendButton(FriendButtonCreator creator);

  Event<> RequestFriendAddEvent;
  Event<FriendClick> RequestFriendRemoveEvent;

 private:
  void OnEnable() override;
  // Drops what belongs to the enabled state only. The model's subscriptions sit in a scope of
  // their own, so hiding and showing the panel again leaves them alone.
  void OnDisable() override { _enabled.Renew(); }
  void OnModelApplied(const std::shared_ptr<FriendsPanelModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void CreateFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> success);
  void RemoveFriendButton(Ref<FriendButton> button);
  void OnFriendClicked(const FriendClick& click);
  void OnAddFriendClick() { RequestFriendAddEvent.Raise(); }

  Wired<Lobby::InvitedFriendsListView> _invitedFriendsListView{this, "invitedFriendsListView"};
  Scope _modelSubscriptions{this};
  Scope _enabled{this};
  FriendButtonCreator _spawnFriendButton;
  bool _listInitialized = false;
};

class FriendsPanelPresenter final : public Engine::Core::PanelPresenter<FriendsPanelView, FriendsPanelModel> {
 public:
  FriendsPanelPresenter(Ref<FriendsPanelView> view, std::shared_ptr<FriendsPanelModel> model,
                        IFriendInviteManager& friendInviteManager);

  /// After a reconnect, with the party that the server remembers.
  void SetFriends(const std::vector<FriendInPartyPtr>& friends);

 private:
  void OnCreated() override;
  void OnDispose() override;
  void OnFriendAdded(const FriendInPartyPtr& member);
  void OnFriendRemoved(const FriendInPartyPtr& member);
  // Has the parameters of the view's FriendButtonCreator. CreateFriendButton takes the same two
  // but returns a Task, as the factory's method does.
  void SpawnFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess);
  Task<> CreateFriendButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> onSuccess);
  void ViewOnRequestAddFriend();
  void ViewOnRequestRemoveFriend(const FriendClick& click);
  void OnPopupOnFriendAdded(std::int64_t userId, bool isNpc);
  void OnRemoveFriendPopupOnFriendRemoved(std::int64_t userId, bool isNpc);

  IFriendInviteManager& _friendInviteManager;
  Inject<ILobbyUIFactory> _factory;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> _windowManager;
  // A scope for each member, so that one member's subscriptions can end without touching the
  // others'. The key is the FriendInPartyPtr, not the user id.
  std::map<FriendInPartyPtr, std::unique_ptr<Scope>> _friendSubscriptions;
  Scope _modelSubscriptions{this};
  // Apart from the model's scope, so that a popup's subscriptions can end while the panel lives
  // on.
  Scope _popUpSubscription{this};
};

}  // namespace Plumtide::Scenes::Lobby
