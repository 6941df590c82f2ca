/*
 * Declares a model, view and presenter for each of two pop-ups. The model holds what is shown, the
 * view turns button clicks into events, and the presenter subscribes to them while the window is
 * open and passes the result on through a public event. The invite model borrows its sources and
 * filters a dictionary of its own, while the removal model is filled from window parameters.
 */
#pragma once

// The two pop-ups of the party panel: the list of NPCs to invite, and the tooltip that removes a member.

#include <memory>

#include "engine/views/FilteredReactiveDictionary.h"
#include "framework/assets/ComponentFactory.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}

namespace Plumtide::Scenes::Lobby {

using WindowSystem::Windows::WindowController;
using WindowSystem::Windows::WindowModel;
using WindowSystem::Windows::WindowView;

using NpcDictionary = ReactiveDictionary<std::int64_t, FriendInPartyPtr>;

class InviteFriendListPopupModel final : public WindowModel, public IDisposable {
 public:
  void SetUsers(const ReactiveDictionary<std::int64_t, Services::Friends::Domain::NpcFriendPtr>& npcs,
                const ReactiveCollection<FriendInPartyPtr>& invitedFriends);
  /// Also offers the other players among the friends, while they are online.
  void SetPlayers(const Services::Friends::IFriendServiceModel& friends);
  // Valid only after SetUsers, which creates the filter. A further SetUsers makes a new filter, so
  // the reference must then be taken again.
  const NpcDictionary& FilteredNpcs() const { return _filteredNpcs->Entries(); }
  // Needs a non-null user, and SetUsers must have supplied the invited list.
  bool IsNotInvited(const FriendInPartyPtr& user) const;
  void OnInvitedFriendRemoved() { _filteredNpcs->ReapplyFilter(); }
  void Dispose() override;

 private:
  static FriendInPartyPtr Wrap(const Services::Friends::Domain::FriendPtr& member);

  // Candidates by id, NPCs and players together, including those the filter hides.
  NpcDictionary _npcs;
  // Built over _npcs; ReapplyFilter is needed when something else that IsNotInvited reads has
  // changed.
  std::shared_ptr<Engine::Core::FilteredReactiveDictionary<std::int64_t, FriendInPartyPtr>> _filteredNpcs;
  const ReactiveCollection<FriendInPartyPtr>* _invitedFriends = nullptr;
  Scope _subscriptions{this};
};

class InviteFriendListPopupView final : public WindowView<InviteFriendListPopupModel> {
 public:
  FriendsListView& NpcScrollView() const { return *_npcScrollView; }
  Event<> CancelEvent;

 private:
  void OnEnable() override;
  // Renewed rather than ended, so that OnEnable can subscribe again on the same scope.
  void OnDisable() override { _enabled.Renew(); }

  Wired<Button> _background{this, "background"};
  Wired<FriendsListView> _npcScrollView{this, "npcScrollView"};
  Scope _enabled{this};
};

class InviteFriendListPopupPresenter final
    : public WindowController<InviteFriendListPopupView, InviteFriendListPopupModel> {
 public:
  static constexpr const char* ElementPath = "CoreGameUI/Lobby/Friends/LobbyInviteFriendDrawerItem.prefab";

  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  /// The NPC's id, and whether it is one.
  Event<std::int64_t, bool> FriendAdded;

 private:
  void OnApplyView(InviteFriendListPopupView& view) override;
  void OnCloseView(InviteFriendListPopupView& view) override;
  // Closing leaves the model's subscriptions in place; they end here, or are replaced at the next
  // SetUsers.
  void OnDispose() override { Model->Dispose(); }
  Task<> CreateFriendButton(Ref<Node> parent, Callback<void(Ref<FriendListItem>)> callback);
  void RemoveFriendButton(Ref<FriendListItem> item);
  void OnFriendAdded(std::int64_t userId, bool isNpc);
  void OnCancelled() { Close(); }

  Inject<Services::Friends::FriendInvite::IFriendInviteManager> _friendInviteManager;
  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::AssetsManager::IComponentFactory> _componentFactory;
  // Holds the handlers of one opening: OnApplyView fills it and OnCloseView renews it.
  Scope _whileOpen{this};
};

class RemoveFriendPopupModel final : public WindowModel {
 public:
  // Given when the window is opened; SetParameters copies both values into the model, from where
  // the presenter hands them to the view.
  struct Parameters : IWindowParameters {
    Vector2 ScreenPoint;
    FriendInPartyPtr User;
  };

  void SetParameters(const WindowParameters& parameters) override;

  FriendInPartyPtr User;
  Vector2 ScreenPoint;
};

class RemoveFriendPopupView final : public WindowView<RemoveFriendPopupModel> {
 public:
  void Initialize(const FriendInPartyPtr& user, Vector2 screenPoint);

  Event<std::int64_t, bool> FriendRemovedEvent;
  Event<> CancelEvent;

 private:
  void OnEnable() override;
  void OnDisable() override { _enabled.Renew(); }

  Wired<Button> _background{this, "background"};
  Wired<Button> _cancelButton{this, "cancelButton"};
  Wired<Button> _removeButton{this, "removeButton"};
  Wired<Label> _userName{this, "userName"};
  Wired<Node> _content{this, "content"};
  // Added to the screen point; the default of (0, 0) places the content exactly there.
  Wired<Vector2> _contentOffset{this, "contentOffset", Vector2{0, 0}};
  Scope _enabled{this};
};

class RemoveFriendPopupPresenter final : public WindowController<RemoveFriendPopupView, RemoveFriendPopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  Event<std::int64_t, bool> FriendRemoved;

 private:
  void OnApplyView(RemoveFriendPopupView& view) override;
  void OnCloseView(RemoveFriendPopupView&) override { _whileOpen.Renew(); }
  void OnFriendRemoved(std::int64_t userId, bool isNpc);
  void OnCancelled() { Close(); }

  Scope _whileOpen{this};
};

}  // namespace Plumtide::Scenes::Lobby
