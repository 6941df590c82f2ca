/*
 * Keeps the list of who is in the player's party, and whether the player is host or guest.
 * Requests go out as notifies, and the list follows the server's syncs and answers. While
 * _inviterUser is set, the player is that user's guest; null means host. A manager in a child
 * container copies the state of the one in the parent container during Initialize, and its
 * _project then keeps it from repeating the toast and the ready message. _savedNpcIds remembers
 * the townspeople of a round, for LoadNpcFriends to invite again.
 */
#include "social/party/FriendInviteManager.h"

#include <algorithm>

#include "app/states/IAppStateService.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "framework/core/shared/IUserModel.h"
#include "game/lobby/ILobbyService.h"
#include "game/round/messages/RoundSyncs.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/party/GameInviteToast.h"
#include "ui/toasts/ErrorToastData.h"

using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::InvitedFriendInfo;
using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::SentGameStatus;
using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::TeamMemberStatus;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteAcceptedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteRejectedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::KickUserNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::PlayerReadyNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::SendGameInviteNotify;
using Plumtide::PlatformClient::Messages::Sync::Friends::AllTeamMembersSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::GameInviteErrorSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::ReceiveGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::RemoveTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::SentGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::TeamKickedSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameAbortedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync;
using Plumtide::Services::Friends::Domain::FriendInParty;
using Plumtide::Services::Friends::Domain::FriendInPartyPtr;
using Plumtide::Services::Friends::Domain::InvitationState;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Plumtide::Services::Friends::FriendInvite {
namespace {

// How long one invitation waits for its answer. LoadNpcFriends invites one after another, so three
// unanswered invitations take about nine seconds.
constexpr Seconds InviteTimeLimit = 3s;

Nio::FriendType TypeOf(bool isNpc) { return isNpc ? Nio::FriendType::npc : Nio::FriendType::player; }

// Takes refusals only: Success has no text and ends in the exception too, so the caller checks for
// it first.
std::string TextKeyOf(SentGameStatus refusal) {
  switch (refusal) {
    case SentGameStatus::InternalError:
      return "error_friend_invite_internal_toast";
    case SentGameStatus::InvalidTarget:
      return "error_friend_invite_invalid_target_toast";
    case SentGameStatus::TeamSizeLimit:
      return "error_friend_invite_team_full_toast";
    default:
      throw std::out_of_range(fmt::format("Unknown answer to an invitation: {}", refusal));
  }
}

// The status was cast from the server's number, hence the check: 2, which is Invited, gives
// Pending, while 7 throws.
InvitationState StateOf(TeamMemberStatus status) {
  if (!IsEnumMember(status)) throw std::out_of_range(fmt::format("Unknown status of a team member: {}", status));
  return status == TeamMemberStatus::Ready ? InvitationState::Accepted : InvitationState::Pending;
}

/// Some scenes show no toasts.
template <class TOpenData>
void OpenToast(TOpenData data) {
  if (const auto toasts = Engine::Core::DynamicInjection::TryResolve<IToastManager>())
    toasts->OpenToast(std::move(data));
}

}  // namespace

// Removes one entry at most and returns at once, since RemoveAt shifts the indexes behind it.
// Without a match nothing changes.
template <class Predicate>
void FriendInviteManager::RemoveFirst(Predicate matches) {
  for (int index = 0; index < _invitedFriends.Count(); ++index) {
    if (matches(*_invitedFriends[index])) return _invitedFriends.RemoveAt(index);
  }
}

void FriendInviteManager::Initialize() {
  IMessageSubscriber& messages = *_messageSubscriber;
  // Subscribe takes the message type from the handler's parameter; the handlers below that have no
  // parameter need it spelled out.
  messages.Subscribe(_listening, this, &FriendInviteManager::OnInviteReceived);
  messages.Subscribe(_listening, this, &FriendInviteManager::OnMemberRemoved);
  messages.Subscribe<CardPackBoughtSync>(_listening, this, &FriendInviteManager::OnCardsBought);
  messages.Subscribe(_listening, this, &FriendInviteManager::OnMemberUpdated);
  messages.Subscribe<TeamKickedSync>(_listening, this, &FriendInviteManager::OnKicked);
  messages.Subscribe(_listening, this, &FriendInviteManager::OnInviteError);
  messages.Subscribe(_listening, this, &FriendInviteManager::OnAllMembers);
  messages.Subscribe<GameOverSync>(_listening, this, &FriendInviteManager::SaveNpcFriends);
  messages.Subscribe<GameAbortedSync>(_listening, this, &FriendInviteManager::SaveNpcFriends);

  // If the parent offers no other manager, _project stays null, and this manager shows the toasts
  // and sends the ready message for purchases itself. The comparison keeps a manager from taking
  // over itself.
  Container* parent = _container->Parent();
  auto project = parent != nullptr ? parent->TryResolve<FriendInviteManager>() : nullptr;
  if (project && project.get() != this) TakeOver(*project);
}

// The members are shared by pointer, so a state set through one manager shows in the other. The
// lists are separate, and each manager updates its own from the syncs.
void FriendInviteManager::TakeOver(const FriendInviteManager& project) {
  _project = std::static_pointer_cast<const FriendInviteManager>(project.shared_from_this());
  for (const FriendInPartyPtr& member : project._invitedFriends) _invitedFriends.Add(member);
  _savedNpcIds = project._savedNpcIds;
  // Works one way: a new inviter in the project's manager arrives here, but a change made here
  // doesn't go back.
  project._inviterUser.Subscribe(_listening, [this](const UserPtr& inviter) { _inviterUser = inviter; });
}

// Forgets the saved townspeople too, unlike OnKicked. The server isn't told.
void FriendInviteManager::Clear() {
  _savedNpcIds.clear();
  _inviterUser.Set(nullptr);
  _acceptedSinceReset = false;
  _invitedFriends.Clear();
}

// Only asks the server. The entry leaves the list when RemoveTeamMemberSync arrives in
// OnMemberRemoved.
void FriendInviteManager::RemoveInvite(std::int64_t userId, bool isNpc) {
  _notifySender->Send(KickUserNotify{.UserIdToKick = userId, .FriendType = TypeOf(isNpc)});
}

// True means that the server took the invitation and that the friend has an entry in the list. It
// doesn't mean that they have joined: the entry is set to Pending.
Task<bool> FriendInviteManager::InviteFriend(std::int64_t userId, bool isNpc) {
  Messages::Async::AsyncMessageNotifySender<SendGameInviteNotify, SentGameInviteSync> sender(*_notifySender,
                                                                                             *_messageSubscriber);
  SentGameInviteSync answer;
  // An exception while sending or waiting is logged and turned into false, so that the loop in
  // LoadNpcFriends goes on with the next id.
  try {
    answer =
        co_await TimeoutAfter(sender.Send({.InvitedUserId = userId, .FriendType = TypeOf(isNpc)}), InviteTimeLimit);
  } catch (const std::exception& error) {
    CVLog::LogError(PTDLogType::Friends, "Can't invite friend with exception: {0}", error.what());
    co_return false;
  }
  co_return OnInviteAnswered(answer);
}

// The first call after AcceptInvite finds the flag set, clears it and keeps the inviter. A second
// call finds it cleared and makes the player a host again.
void FriendInviteManager::Reset() {
  // The server has taken the player into the party on entering this lobby: they are a guest there still.
  if (!std::exchange(_acceptedSinceReset, false)) _inviterUser.Set(nullptr);
  SaveNpcFriends();
}

void FriendInviteManager::CancelPendingInvites() {
  RemoveFirst([](const FriendInParty& member) { return *member.InvitationState != InvitationState::Accepted; });
}

Task<> FriendInviteManager::LoadNpcFriends() {
  // Only the host asks anybody in: a guest's invitations would all be refused, each with a toast.
  if (*_inviterUser) co_return;
  // The list may change while an answer is awaited.
  const std::vector<std::int64_t> ids = _savedNpcIds;
  for (const std::int64_t id : ids) co_await InviteFriend(id, true);
}

void FriendInviteManager::AcceptInvite(UserPtr inviter) {
  _signalSender->SendEmpty<Signals::InviteAcceptedSignal>();
  _inviterUser = inviter;
  // Lets the next Reset pass without ending the player's new role as a guest.
  _acceptedSinceReset = true;
  _notifySender->Send(GameInviteAcceptedNotify{.InvitedUserId = inviter->UserId});
  if (!HasCardsInThisLobby()) _notifySender->Send(PlayerReadyNotify());
}

bool FriendInviteManager::HasCardsInThisLobby() const {
  // The lobby service keeps the cards of its last visit until the next one begins, though they were given up on
  // leaving or played in a round: outside the lobby there are none.
  if (*_appStates->CurrentState() != AppStates::Domain::AppState::Lobby) return false;
  // Looked up on each call, because there may be no lobby service; the answer is then false.
  const auto lobby = Engine::Core::DynamicInjection::TryResolve<Lobby::ILobbyService>();
  return lobby && lobby->IsCardBought();
}

void FriendInviteManager::DeclineInvite(UserPtr inviter) {
  _notifySender->Send(GameInviteRejectedNotify{.InvitedUserId = inviter->UserId});
}

void FriendInviteManager::OnInviteReceived(const ReceiveGameInviteSync& sync) {
  // One toast for one invitation: the project's shows it.
  if (_project) return;
  // An inviter whom the friend model doesn't know gets neither a toast nor an answer.
  const RealFriendPtr inviter = _friendModel->GetUser(sync.InviterUserId);
  if (!inviter) return;
  OpenToast(GameInviteToastData(inviter->User, {this, &FriendInviteManager::AcceptInvite},
                                {this, &FriendInviteManager::DeclineInvite}));
}

bool FriendInviteManager::OnInviteAnswered(const SentGameInviteSync& answer) {
  if (answer.State != SentGameStatus::Success) {
    OpenToast(ErrorToastData(TextKeyOf(answer.State), true));
    return false;
  }
  // An entry that is already there is reused, so a repeated invitation adds no duplicate. Null
  // means that no such friend was found, and the result is false.
  const FriendInPartyPtr member = FindOrAddMember(answer.InvitedUserId, answer.FriendType);
  if (member) member->InvitationState = InvitationState::Pending;
  return member != nullptr;
}

void FriendInviteManager::OnMemberRemoved(const RemoveTeamMemberSync& sync) {
  const bool isNpc = sync.FriendType == Nio::FriendType::npc;
  // A townsperson whom the player has sent away is not asked back with the next cards, where it would be one too many.
  if (isNpc) std::erase(_savedNpcIds, sync.UserToRemove);
  RemoveFirst([&](const FriendInParty& member) { return member.Id == sync.UserToRemove && member.IsNpc == isNpc; });
}

void FriendInviteManager::OnMemberUpdated(const UpdateTeamMemberSync& sync) { UpdateMember(sync.UpdateFriendInfo); }

void FriendInviteManager::OnAllMembers(const AllTeamMembersSync& sync) {
  // The server lists the whole party that the player has joined. The townspeople of the player's own party, whom it
  // lets go without a word, are not in it, and are not asked back when the player is a host again.
  const auto listed = [&](const FriendInParty& member) {
    return std::ranges::any_of(sync.InvitedFriendsInfo, [&](const InvitedFriendInfo& info) {
      return info.UserId == member.Id && (info.FriendType == Nio::FriendType::npc) == member.IsNpc;
    });
  };
  // Runs backwards because RemoveAt shifts only the entries behind the index, which have been
  // checked by then. If entry 1 of 0 to 3 goes, the old 2 and 3 move down, and the loop continues
  // at 0.
  for (int index = _invitedFriends.Count() - 1; index >= 0; --index) {
    const FriendInParty& member = *_invitedFriends[index];
    if (listed(member)) continue;
    // The id has to be read before RemoveAt, since member refers to the entry being removed.
    if (member.IsNpc) std::erase(_savedNpcIds, member.Id);
    _invitedFriends.RemoveAt(index);
  }
  // Adds those who are new and refreshes the states of those who stayed.
  for (const InvitedFriendInfo& info : sync.InvitedFriendsInfo) UpdateMember(info);
}

void FriendInviteManager::OnInviteError(const GameInviteErrorSync& sync) {
  RemoveFirst([&](const FriendInParty& member) { return member.Id == sync.InviteeUserId; });
}

// The saved townspeople are kept, so LoadNpcFriends can invite them again now that the player has
// no inviter.
void FriendInviteManager::OnKicked() {
  // One by one, since the party's panel follows removals.
  while (!_invitedFriends.IsEmpty()) _invitedFriends.RemoveAt(0);
  _inviterUser.Set(nullptr);
  _acceptedSinceReset = false;
}

void FriendInviteManager::OnCardsBought() {
  // One ready message for one purchase: the project's sends it.
  if (*_inviterUser && !_project) _notifySender->Send(PlayerReadyNotify());
}

void FriendInviteManager::UpdateMember(const InvitedFriendInfo& info) {
  // The server may name the player as well, who gets no entry in their own list.
  if (info.UserId == *_userModel->UserId()) return;
  if (const auto member = FindOrAddMember(info.UserId, info.FriendType)) member->InvitationState = StateOf(info.Status);
}

// Returns null and adds nothing when the friend can't be found, so callers must check the result.
FriendInPartyPtr FriendInviteManager::FindOrAddMember(std::int64_t id, Nio::FriendType type) {
  for (const FriendInPartyPtr& member : _invitedFriends) {
    if (member->Id == id) return member;
  }
  const FriendInPartyPtr member = FriendInParty::Find(*_friendModel, id, type);
  if (member) _invitedFriends.Add(member);
  return member;
}

// An empty list leaves the earlier ids in place, so a call after the party has emptied doesn't
// wipe them. Otherwise they are rebuilt: a party of one player and two townspeople saves two ids.
void FriendInviteManager::SaveNpcFriends() {
  if (_invitedFriends.IsEmpty()) return;
  _savedNpcIds.clear();
  for (const FriendInPartyPtr& member : _invitedFriends) {
    if (member->IsNpc) _savedNpcIds.push_back(member->Id);
  }
}

}  // namespace Plumtide::Services::Friends::FriendInvite
