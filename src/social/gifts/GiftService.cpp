/*
 * Keeps the gift model in step with the game server and the web API. Outgoing calls only send a
 * notify or a signal; the model changes when the answer comes back through one of the handlers.
 * The handlers for gift messages share one order: update the model, run the virtual hook, then
 * send a signal, so that hooks and listeners both see the new state. Web gifts take a separate
 * route, from GiftRequest to GiftResponse, and replace their own list in the model.
 */
#include "social/gifts/GiftService.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"
#include "social/gifts/GiftServiceModel.h"
#include "social/gifts/GiftSignals.h"

namespace CV::Framework::Gifts {

void GiftService::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &GiftService::OnGiftList);
  _messageSubscriber->Subscribe(_listening, this, &GiftService::OnGiftSend);
  _messageSubscriber->Subscribe(_listening, this, &GiftService::OnGiftNotification);
  _messageSubscriber->Subscribe(_listening, this, &GiftService::OnGiftClaim);
  _messageSubscriber->Subscribe(_listening, this, &GiftService::OnWebCommand);
  _signalSubscriber->Subscribe<LoginOkSignal>(_listening, this, &GiftService::OnLoginOkSignal);
  _signalSubscriber->Subscribe(_listening, this, &GiftService::OnGiftResponse);
  // Runs after the base subscriptions are in place, so a subclass can send requests from here and
  // still hear the answers.
  OnInitialize();
}

// Subscriptions are dropped before the hook, so no handler runs while a subclass is cleaning up.
void GiftService::Dispose() {
  _listening.Renew();
  OnDispose();
}

// Looks at the web gifts without claiming them; ClaimWebGifts sends the same request with the flag
// set. Both return at once, and the result arrives in OnGiftResponse.
void GiftService::FetchWebGifts() { _signalSender->Send(GiftRequest{.ShouldClaim = false}); }

void GiftService::ClaimWebGifts() { _signalSender->Send(GiftRequest{.ShouldClaim = true}); }

void GiftService::SendGift(std::vector<std::int64_t> recipients, std::int64_t productId) {
  _notifySender->Send(GiftSendNotify{.ProductId = productId, .Recipients = std::move(recipients)});
}

void GiftService::ClaimGift(std::vector<std::int64_t> giftIds) {
  _notifySender->Send(ClaimGiftNotify{.GiftIds = std::move(giftIds)});
}

// Collects the ids and hands them to the other overload. The pointers must not be null, and an
// empty list still sends a notify, with no ids.
void GiftService::ClaimGift(const std::vector<GiftPtr>& gifts) {
  std::vector<std::int64_t> ids;
  for (const GiftPtr& gift : gifts) ids.push_back(gift->Id);
  ClaimGift(std::move(ids));
}

// The list replaces what the model holds instead of adding to it, so a gift missing from the sync
// disappears.
void GiftService::OnGiftList(const GiftListSync& sync) {
  _model->ReplaceGifts(sync.UnclaimedGifts);
  _model->UpdateNumberOfSentByUid(sync.NumberOfSentByUid);
  // The server sends a span, and the model stores a point in time, which stays right as the clock
  // moves on: a reset in 3600 seconds received at 10000 is stored as 13600.
  _model->SetGiftResetTimestamp(Timers::Epoch::After(Timers::Epoch::Current(), sync.NextResetInSeconds));
  OnGiftListSynced(sync);
  _signalSender->Send(GiftListSignal{.NextResetInSeconds = sync.NextResetInSeconds,
                                     .NumberOfSentByUid = sync.NumberOfSentByUid,
                                     .UnclaimedGifts = sync.UnclaimedGifts});
}

// An overall error is logged but does not end the handler: any codes per recipient are still
// worked through, and the signal is still sent.
void GiftService::OnGiftSend(const GiftSendSync& sync) {
  if (sync.StatusCode != 0) {
    CVLog::LogError(LogType::Gifts, "GiftService: GiftSendSync message result failed with error code {0}",
                    static_cast<int>(sync.StatusCode));
  } else if (sync.GiftStatusCodes.empty()) {
    CVLog::LogError(LogType::Gifts, "GiftService: GiftSendSync message contains null giftStatusCodes parameter!");
  }
  for (const auto& [recipientId, result] : sync.GiftStatusCodes) {
    if (result != GiftSendResult::Success) {
      // One failed recipient does not stop the others. A success counts only if its gift came too:
      // with recipients 7 and 9 both successful but a gift for 7 alone, only the count for 7 goes
      // up.
      CVLog::LogError(LogType::Gifts, "GiftService: Error sending gift with status code: {0}", result);
    } else if (sync.Gifts.contains(recipientId)) {
      _model->IncrementNumberOfSentGifts(recipientId);
    }
  }
  OnGiftSendSynced(sync);
  _signalSender->Send(GiftSendResultSignal{.Gifts = sync.Gifts, .GiftStatusCodes = sync.GiftStatusCodes});
}

void GiftService::OnGiftNotification(const GiftNotificationSync& sync) {
  _model->AddGift(sync.Gift);
  OnGiftNotificationSynced(sync);
  _signalSender->Send(GiftNotificationSignal{.Gift = sync.Gift});
}

// The overall code is used just for logging and the signal; what leaves the model depends on the
// code of each gift.
void GiftService::OnGiftClaim(const GiftClaimSync& sync) {
  GiftClaimSignal signal{.StatusCode = sync.StatusCode, .StatusCodes = sync.StatusCodes};
  for (const auto& [giftId, result] : sync.StatusCodes) {
    // Looked up before RemoveGift, since afterwards the model could no longer supply the gift for
    // the signal. An id that the model does not know still gets an entry, with a default value, so
    // listeners must check it.
    signal.Gifts[giftId] = _model->GiftById().GetOrDefault(giftId);
    if (result == GiftClaimResult::Success) {
      _model->RemoveGift(giftId);
    } else {
      CVLog::LogError(LogType::Gifts, "GiftService: An error has occured during claiming gift {0} with status code {1}",
                      giftId, result);
    }
  }
  if (sync.StatusCode == GiftClaimResult::InternalError) {
    CVLog::LogError(LogType::Gifts, "GiftService: Internal error has occured during claiming gift!");
  } else if (sync.StatusCode == GiftClaimResult::UnknownGift) {
    CVLog::LogError(LogType::Gifts, "GiftService: Unknown gift error has occured during claiming gift!");
  }
  OnClaimGiftSynced(sync);
  _signalSender->Send(signal);
}

void GiftService::OnWebCommand(const WebCommandSync& sync) {
  const std::string* action = Find(sync.Data, "action");
  // Other actions, or data with no action, are ignored. The hook claims the web gifts unless a
  // subclass overrides it.
  if (action != nullptr && *action == "reloadGifts") OnReloadGiftsCommand();
}

void GiftService::OnGiftResponse(const GiftResponse& response) {
  // A failed response leaves the earlier web gifts in the model, but the signal goes out either
  // way so that listeners can stop waiting.
  if (response.Success) ApplyWebGifts(response.Gifts);
  _signalSender->Send(
      WebGiftsClaimedSignal{.Success = response.Success, .Gifts = response.Gifts, .ErrorInfo = response.ErrorInfo});
}

void GiftService::ApplyWebGifts(const std::vector<WebGift>& gifts) {
  std::vector<WebGift> unclaimed;
  for (const WebGift& gift : gifts) {
    // Both fields must match. Such a gift only sets the cooldown; its GiftType is "woftimed" and
    // not "claim", so it never joins the unclaimed list. If several match, the last one decides.
    if (gift.Type == GiftWofType && gift.GiftType == GiftWofGiftType) {
      _model->SetWheelOfFortuneFreeSpinCooldown(gift.RemainingTimeNextClaim);
    }
    // An empty GiftResult marks a gift as not yet claimed; one that already has a result is left
    // out.
    if (gift.GiftType == "claim" && gift.GiftResult.empty()) unclaimed.push_back(gift);
  }
  // Set once after the loop, even when nothing was found, so an answer without open gifts clears
  // the old list.
  _model->SetUnclaimedWebGifts(std::move(unclaimed));
}

}  // namespace CV::Framework::Gifts
