/*
 * Translates the friend list's traffic between the server's protocol and the game's own messages.
 * Sync handlers turn an incoming message into one or more game messages, and notify handlers turn
 * a game request into an outgoing one. Those with a Handle of their own do nothing while
 * FriendListEnabled is false, and strings pass through OrEmpty on the way in.
 * BindFriendListHandlers installs them all in the container.
 */
#include "social/friends/FriendListHandlers.h"

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "social/friends/FriendListMessages.h"
#include "social/friends/UserParser.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformMultipleSyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Friends {
namespace {

namespace Protocol = Nio::Protocol;
using FeaturesConfig::FriendListEnabled;
using UserParser::ParseToUser;

/// An entry that makes no sense is skipped, and the rest of the list still arrives.
class ReceiveFriendListSyncHandler final : public PlatformMultipleSyncHandler<Nio::SBuddyList, Protocol::S_BUDDY_LIST> {
  // Works in two passes: the first announces each friend, the second sends richer versions for
  // those with an entry in the update list. The second needs the first, as an update has no name
  // or attributes of its own here and borrows them from the added entry.
  void Handle(const Nio::SBuddyList& message) override {
    if (!FriendListEnabled()) return;
    // Keeps pointers to the entries instead of copies; the map must not outlive this call.
    std::map<int, const Nio::SBuddyList::Add*> added;
    for (const auto& entry : Nio::OrEmpty(message.addList)) {
      const UserPtr user = TryParse(entry);
      if (!user) continue;
      // For a repeated uid emplace keeps the first entry, and the second pass uses that one,
      // though both entries send their messages here.
      added.emplace(entry.uid, &entry);
      // The friend is added before being updated, so a receiver hears of the friend before the
      // change to it.
      Send(AddFriendMessageSync{.Friend = user});
      Send(UpdateFriendMessageSync{.User = user});
    }
    for (const auto& update : Nio::OrEmpty(message.updateList)) {
      // An update for someone not added by this same message is dropped. With 1 and 2 added and
      // updates for 2 and 9, friend 2 is sent again and 9 is skipped.
      if (!added.contains(update.buddyId)) continue;
      const auto& entry = *added.at(update.buddyId);
      Send(UpdateFriendMessageSync{.User = ParseToUser(entry.uid, Nio::OrEmpty(entry.name), entry.attributes, update)});
    }
  }

  // Turns std::out_of_range into a logged error and a null user, which Handle skips. Other
  // exceptions are not caught here.
  static UserPtr TryParse(const Nio::SBuddyList::Add& entry) {
    try {
      return ParseToUser(entry.uid, Nio::OrEmpty(entry.name), entry.attributes);
    } catch (const std::out_of_range& error) {
      CVLog::LogException(error);
      return nullptr;
    }
  }
};

class UpdateFriendSyncHandler final
    : public PlatformSyncHandler<UpdateFriendMessageSync, Nio::SUpdateBuddy, Protocol::S_UPDATE_BUDDY> {
  void Handle(const Nio::SUpdateBuddy& message) override {
    // The message itself serves as the source of the user's details, besides its id and name.
    if (FriendListEnabled()) Send({.User = ParseToUser(message.buddyId, Nio::OrEmpty(message.name), message)});
  }
};

class AddFriendSyncHandler final
    : public PlatformSyncHandler<AddFriendMessageSync, Nio::SAddBuddy, Protocol::S_ADD_BUDDY> {
  void Handle(const Nio::SAddBuddy& message) override {
    // A single added friend sends just the add message, with no update after it as in the full
    // list.
    if (FriendListEnabled()) Send({.Friend = ParseToUser(message.uid, Nio::OrEmpty(message.name), message.attributes)});
  }
};

class AddFriendDeniedSyncHandler final
    : public PlatformSyncHandler<AddFriendDeniedMessageSync, Nio::SDeniedAddingBuddy, Protocol::S_DENIED_ADDING_BUDDY> {
  void Handle(const Nio::SDeniedAddingBuddy& message) override {
    if (!FriendListEnabled()) return;
    // Passes on both the limit and the present count, so a receiver can tell how full the list is
    // without asking.
    Send({.FriendLimit = message.max,
          .CurrentFriendsCount = message.numOfBuddies,
          .UserType = Nio::OrEmpty(message.userType)});
  }
};

class RemoveFriendSyncHandler final
    : public PlatformSyncHandler<RemoveFriendMessageSync, Nio::Msg::Int, Protocol::S_REMOVE_BUDDY> {
  void Handle(const Nio::Msg::Int& message) override {
    if (FriendListEnabled()) Send({.FriendId = message.value});
  }
};

using UserChangedNameSyncHandler =
    CopySyncHandler<UserChangedNameSync, Nio::SChangeUserName, Protocol::S_CHANGE_USER_NAME,
                    Copy<&Nio::SChangeUserName::userId, &UserChangedNameSync::UserId>,
                    Copy<&Nio::SChangeUserName::nameNew, &UserChangedNameSync::NameNew>>;

// The server's reply is one string, handed on as the user name; a missing one becomes empty.
class AddFriendFailedSyncHandler final
    : public PlatformSyncHandler<AddFriendFailedMessageSync, Nio::Msg::Str, Protocol::S_ADD_BUDDY_FAILED> {
  void Handle(const Nio::Msg::Str& message) override {
    if (FriendListEnabled()) Send({.UserName = Nio::OrEmpty(message.value)});
  }
};

class AddFriendNotifyHandler final
    : public PlatformNotifyHandler<AddFriendMessageNotify, Nio::Msg::Str, Protocol::C_ADD_BUDDY> {
  void Handle(const AddFriendMessageNotify& notify) override {
    if (!FriendListEnabled()) return;
    // The base class supplies the outgoing message, so just its value is filled in before sending.
    const auto message = GetMessage();
    message->value = notify.PlayerName;
    Send(message);
  }
};

// Serves requests that consist of a friend's id alone and differ just in the protocol number.
// TNotify has to have a FriendId that fits Nio::Msg::Int.
template <class TNotify, std::int16_t Id>
class FriendIdNotifyHandler final : public PlatformNotifyHandler<TNotify, Nio::Msg::Int, Id> {
  void Handle(const TNotify& notify) override {
    // The explicit this is required: the base class depends on TNotify, so a bare Send would not
    // be looked up in it.
    if (FriendListEnabled()) this->Send(std::make_shared<Nio::Msg::Int>(Id, notify.FriendId));
  }
};

using RemoveFriendNotifyHandler = FriendIdNotifyHandler<RemoveFriendMessageNotify, Protocol::C_REMOVE_BUDDY>;
using CancelFriendRequestNotifyHandler =
    FriendIdNotifyHandler<CancelFriendRequestNotify, Protocol::C_CANCEL_AUTHORIZATION_REQUEST>;

class AnswerFriendRequestNotifyHandler final
    : public PlatformNotifyHandler<AnswerFriendRequestNotify, Nio::CAckAddBuddy, Protocol::C_ACK_ADD_BUDDY> {
  void Handle(const AnswerFriendRequestNotify& notify) override {
    if (!FriendListEnabled()) return;
    const auto message = GetMessage();
    message->uid = notify.UserId;
    message->bid = notify.FriendId;
    // Copied as it stands, so a refusal is sent to the server just as an acceptance is.
    message->accept = notify.Accept;
    Send(message);
  }
};

}  // namespace

// A new handler has to be added to this list too, since defining its class does not install it.
void BindFriendListHandlers(Container& container) {
  HandlerInstaller::InstallBindings<ReceiveFriendListSyncHandler, UpdateFriendSyncHandler, AddFriendSyncHandler,
                                    AddFriendDeniedSyncHandler, RemoveFriendSyncHandler, UserChangedNameSyncHandler,
                                    AddFriendFailedSyncHandler, AddFriendNotifyHandler, RemoveFriendNotifyHandler,
                                    CancelFriendRequestNotifyHandler, AnswerFriendRequestNotifyHandler>(container);
}

}  // namespace CV::Framework::Friends
