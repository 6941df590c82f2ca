/*
 * Fetches the player's web gifts over HTTP in answer to a GiftRequest signal and reports back with
 * a GiftResponse signal. It also remembers the port of the latest game server connection, which
 * goes along as a header.
 */
#include "social/gifts/GiftProxy.h"

#include "net/connection/ConnectionSignals.h"
#include "social/gifts/GiftSignals.h"

namespace CV::Framework::Gifts {
namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;
using PlatformNetClient::ConnectionSucceededSignal;

// The shape of the JSON answer, used only inside this file.
struct WebGifts {
  struct ErrorDto {
    DESCRIBE(ErrorDto, (), (Code, Message))

    int Code = 0;
    std::optional<std::string> Message;
  };

  std::vector<WebGift> Gifts;
  /// A refusal comes inside a successful answer.
  std::optional<ErrorDto> ErrorData;
  DESCRIBE(WebGifts, (), (Gifts, ErrorData))
};

}  // namespace

void GiftProxy::OnInitialize() {
  // The returned task is not awaited here; the result comes back solely as a signal.
  SignalSubscriber->Subscribe(_listening, [this](const GiftRequest& request) { RequestGifts(request.ShouldClaim); });
  SignalSubscriber->Subscribe(_listening,
                              [this](const ConnectionSucceededSignal& signal) { _cachedPort = signal.Port; });
}

Task<> GiftProxy::RequestGifts(bool shouldClaim) {
  // The flag is inverted on the wire: shouldClaim true sends noClaim "0", and false sends "1". The
  // port is still 0 if no connection has succeeded yet.
  auto reply = co_await GetRequestWithToken<WebGifts>(fmt::format("users/{0}/gifts", WebAuthInfo->UserId),
                                                      {{"RENEWCACHE", "0"}, {"noClaim", shouldClaim ? "0" : "1"}},
                                                      {{"CV-Context-Port", std::to_string(_cachedPort)}});
  // A reply without a body counts as an empty answer, so an error already in reply.Error stays as
  // it is.
  const WebGifts answer = reply.Value.value_or(WebGifts());
  // Must come before ResponseFor, which judges success by reply.Error; otherwise a refusal would
  // pass as a success with no gifts.
  if (answer.ErrorData) {
    reply.Error =
        ErrorInfo{.Type = ErrorType::Api, .Code = answer.ErrorData->Code, .Message = answer.ErrorData->Message};
  }
  auto response = ResponseFor<GiftResponse>(reply.Error);
  if (response.Success) response.Gifts = answer.Gifts;
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Gifts
