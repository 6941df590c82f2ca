/*
 * Translates between the wire messages for gifts and the messages on the game's bus. The handler
 * classes cover server messages that need conversion or checks: they turn DTOs into shared Gift
 * objects and raw codes into enums, then send a sync. Where fields can go across unchanged, an
 * alias lists the member pairs to copy instead. BindGiftHandlers puts both kinds into the
 * container, and GiftService picks up the syncs for gifts, claims and web commands.
 */
#include "social/gifts/GiftHandlers.h"

#include "framework/core/logging/CVLog.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/json/JsonMapping.h"
#include "platform/text/Strings.h"
#include "protocol/common/SessionCommands.h"
#include "social/gifts/GiftMessages.h"
#include "social/gifts/GiftRequestMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Gifts {
namespace {

namespace Protocol = Nio::Protocol;

// Makes a new shared Gift on each call, so converting the same DTO twice gives two separate
// objects. It takes a reference, so callers must first check that the gift is present.
GiftPtr Convert(const Nio::GiftDto& gift) {
  return std::make_shared<Gift>(Gift{.Id = gift.id,
                                     .TypeId = gift.type,
                                     .SenderTypeId = gift.senderType,
                                     .SenderId = gift.senderId,
                                     .RecipientTypeId = gift.recipientType,
                                     .RecipientId = gift.recipientId,
                                     .ProductId = gift.productId});
}

// Turns a raw code into an enum that has an Unknown member. The cast comes first and the
// membership test decides whether to keep it: if no enumerator has the value 99, code 99 is logged
// and becomes Unknown, so later code never meets an unnamed value.
template <class Result>
Result ConvertStatus(std::int8_t code, std::string_view command) {
  if (IsEnumMember(static_cast<Result>(code))) return static_cast<Result>(code);
  // The code is widened to int so that the log shows a number; an int8_t is usually a character
  // type.
  CVLog::LogWarning(LogType::Gifts, "Unhandled {0} status code: {1}", command, static_cast<int>(code));
  return Result::Unknown;
}

// The two wrappers fix the command name for the warning, so the log tells which message carried
// the odd code.
GiftSendResult ConvertToSendResult(std::int8_t code) { return ConvertStatus<GiftSendResult>(code, "S_GIFT_SEND"); }
GiftClaimResult ConvertToClaimResult(std::int8_t code) { return ConvertStatus<GiftClaimResult>(code, "S_GIFT_CLAIM"); }

class GiftListSyncHandler final : public PlatformSyncHandler<GiftListSync, Nio::SGiftList, Protocol::S_GIFT_LIST> {
  void Handle(const Nio::SGiftList& message) override {
    // An absent map of counts becomes an empty one, which for the receiver means that no gifts
    // have been counted as sent.
    GiftListSync sync{.NextResetInSeconds = message.nextResetInSeconds,
                      .NumberOfSentByUid = Nio::OrEmpty(message.numberOfSentByUid)};
    for (const auto& gift : Nio::OrEmpty(message.unclaimedGifts)) {
      // Absent entries are skipped, so the sync holds no null pointers: gift 5, a gap and gift 8
      // give two entries. GiftService::ClaimGift reads the id of each pointer without a check and
      // relies on this.
      if (gift) sync.UnclaimedGifts.push_back(Convert(*gift));
    }
    Send(sync);
  }
};

class GiftNotificationSyncHandler final
    : public PlatformSyncHandler<GiftNotificationSync, Nio::SGiftNotify, Protocol::S_GIFT_NOTIFY> {
  void Handle(const Nio::SGiftNotify& message) override {
    // A notification without a gift is dropped silently, since there would be nothing to add to
    // the model.
    if (message.gift) Send({.Gift = Convert(*message.gift)});
  }
};

// Carries one overall status and two maps keyed by recipient. The sync goes out whatever the
// status, so listeners hear of failures too.
class GiftSendSyncHandler final : public PlatformSyncHandler<GiftSendSync, Nio::SGiftSend, Protocol::S_GIFT_SEND> {
  void Handle(const Nio::SGiftSend& message) override {
    // The overall status stays a raw number, unlike the codes per recipient; GiftService treats 0
    // as success and logs anything else.
    GiftSendSync sync{.StatusCode = message.statusCode};
    for (const auto& [recipient, code] : Nio::OrEmpty(message.giftStatusCodes)) {
      sync.GiftStatusCodes[recipient] = ConvertToSendResult(code);
    }
    for (const auto& [recipient, gift] : Nio::OrEmpty(message.gifts)) {
      // A recipient whose gift is absent gets no entry here but may still have a status above. The
      // two maps can therefore differ in their keys, and readers must look a recipient up in each.
      if (gift) sync.Gifts[recipient] = Convert(*gift);
    }
    Send(sync);
  }
};

// Here the overall code is converted as well as the codes per gift. The checks below only log;
// neither stops the sync, so whoever waits for the answer to a claim still gets one.
class GiftClaimSyncHandler final : public PlatformSyncHandler<GiftClaimSync, Nio::SGiftClaim, Protocol::S_GIFT_CLAIM> {
  void Handle(const Nio::SGiftClaim& message) override {
    GiftClaimSync sync{.StatusCode = ConvertToClaimResult(message.statusCode)};
    if (sync.StatusCode == GiftClaimResult::InternalError) {
      CVLog::LogError(LogType::Gifts, "GiftClaimSyncHandler: SGiftClaim message reports an internal error");
    }
    // Without the map the loop below has nothing to go through, and the sync leaves with an empty
    // StatusCodes. GiftService then removes no gift from the model.
    if (!message.statusCodes) {
      CVLog::LogError(LogType::Gifts, "GiftClaimSyncHandler: SGiftClaim message contains null statusCodes parameter! ");
    }
    for (const auto& [id, code] : Nio::OrEmpty(message.statusCodes)) sync.StatusCodes[id] = ConvertToClaimResult(code);
    Send(sync);
  }
};

// Reads a command that arrives as JSON text into a flat map of strings. GiftService later looks
// for the key "action" in it.
class WebCommandSyncHandler final
    : public PlatformSyncHandler<WebCommandSync, Nio::SWebCommand, Protocol::S_WEB_COMMAND> {
  void Handle(const Nio::SWebCommand& message) override {
    // Must come before the parsing, which dereferences cmd.
    if (!message.cmd) return CVLog::LogError(LogType::Gifts, "SWebCommand received with null cmd");
    WebCommandSync sync;
    // Covers both the parsing and the filling of Data. If either throws a JsonError, the handler
    // returns before Send, so a half-filled map never reaches the bus.
    try {
      // Single quotes are removed throughout the text, not just at its ends, since they would not
      // be valid around JSON. For example '{"action":"reloadGifts"}' becomes
      // {"action":"reloadGifts"}, while an apostrophe inside a value is lost too.
      FromJson(Json::Parse(Replace(*message.cmd, "'", "")), sync.Data);
    } catch (const JsonError& error) {
      // Logs the command as received, with its quotes, and not the stripped text that was parsed.
      CVLog::LogError(LogType::Gifts, "Failed to read SWebCommand data: {0}\nWith error: {1}", *message.cmd,
                      error.what());
      return;
    }
    Send(sync);
  }
};

using SendGiftHandler = CopyNotifyHandler<GiftSendNotify, Nio::CGiftSend, Protocol::C_GIFT_SEND,
                                          Copy<&GiftSendNotify::Recipients, &Nio::CGiftSend::recipients>,
                                          Copy<&GiftSendNotify::ProductId, &Nio::CGiftSend::productId>>;

using ClaimGiftNotifyHandler = CopyNotifyHandler<ClaimGiftNotify, Nio::CGiftClaim, Protocol::C_GIFT_CLAIM,
                                                 Copy<&ClaimGiftNotify::GiftIds, &Nio::CGiftClaim::giftIds>>;

using GiftRequestSyncHandler =
    CopySyncHandler<GiftRequestSync, Nio::SGiftRequest, Protocol::S_GIFT_REQUEST,
                    Copy<&Nio::SGiftRequest::gift, &GiftRequestSync::Gift>,
                    Copy<&Nio::SGiftRequest::requestsAllowed, &GiftRequestSync::RequestsAllowed>>;

using GiftRequestResponseSyncHandler =
    CopySyncHandler<GiftRequestResponseSync, Nio::SGiftRequestResponse, Protocol::S_GIFT_REQUEST_RESPONSE,
                    Copy<&Nio::SGiftRequestResponse::giftId, &GiftRequestResponseSync::GiftId>>;

using GiftRequestClaimSyncHandler =
    CopySyncHandler<GiftRequestClaimSync, Nio::SGiftRequestClaim, Protocol::S_GIFT_REQUEST_CLAIM,
                    Copy<&Nio::SGiftRequestClaim::giftId, &GiftRequestClaimSync::GiftId>>;

using ClanMemberGiftRequestSyncHandler =
    CopySyncHandler<ClanMemberGiftRequestSync, Nio::SGiftRequestNotify, Protocol::S_GIFT_REQUEST_NOTIFY,
                    Copy<&Nio::SGiftRequestNotify::gift, &ClanMemberGiftRequestSync::Gift>>;

using GiftMessageNotifyHandler = CopyNotifyHandler<GiftRequestNotify, Nio::CGiftRequest, Protocol::C_GIFT_REQUEST,
                                                   Copy<&GiftRequestNotify::ProductId, &Nio::CGiftRequest::productId>>;

using GiftRequestResponseNotifyHandler =
    CopyNotifyHandler<GiftRequestResponseNotify, Nio::CGiftRequestResponse, Protocol::C_GIFT_REQUEST_RESPONSE,
                      Copy<&GiftRequestResponseNotify::GiftRequestId, &Nio::CGiftRequestResponse::giftRequestId>>;

using GiftRequestClaimNotifyHandler =
    CopyNotifyHandler<GiftRequestClaimNotify, Nio::CGiftRequestClaim, Protocol::C_GIFT_REQUEST_CLAIM,
                      Copy<&GiftRequestClaimNotify::GiftId, &Nio::CGiftRequestClaim::giftId>>;

using GetGiftListNotifyHandler =
    CopyNotifyHandler<GetGiftListNotify, Nio::SGiftRequestList, Protocol::S_GIFT_REQUEST_LIST,
                      Copy<&GetGiftListNotify::PendingRequests, &Nio::SGiftRequestList::pendingRequests>,
                      Copy<&GetGiftListNotify::RequestResponses, &Nio::SGiftRequestList::requestResponses>,
                      Copy<&GetGiftListNotify::RequestsAllowed, &Nio::SGiftRequestList::requestsAllowed>>;

}  // namespace

// A handler takes part only if it is named in one of these lists; defining a class or an alias
// above does not bind it.
void BindGiftHandlers(Container& container) {
  HandlerInstaller::InstallBindings<GiftListSyncHandler, GiftNotificationSyncHandler, GiftSendSyncHandler,
                                    GiftClaimSyncHandler, WebCommandSyncHandler, SendGiftHandler,
                                    ClaimGiftNotifyHandler>(container);
  // The handlers for gift requests form a second group, apart from plain gifts. All of them are
  // aliases that copy fields without converting them.
  HandlerInstaller::InstallBindings<GiftRequestSyncHandler, GiftRequestResponseSyncHandler, GiftRequestClaimSyncHandler,
                                    ClanMemberGiftRequestSyncHandler, GiftMessageNotifyHandler,
                                    GiftRequestResponseNotifyHandler, GiftRequestClaimNotifyHandler,
                                    GetGiftListNotifyHandler>(container);
}

}  // namespace CV::Framework::Gifts
