/*
 * Plays the client's part in a test: web calls go over HTTP with the access token, game messages
 * over a WebSocket whose decoded frames queue up in Inbox. The constructor takes its credentials
 * from the web API and signs in on the socket with them. Nothing here blocks on a thread: each
 * wait steps the clock until its condition holds, and throws when the limit passes.
 */
#include "support/server/WirePlayer.h"

#include "net/codec/Frames.h"
#include "platform/text/Strings.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "support/stage/Headless.h"

namespace Testing {

using namespace Nio;

WirePlayer::WirePlayer(TestServer& server) : _server(server) {
  // This first call goes out with Id still 0 and an empty token; the fields below must be filled
  // before SignIn, which logs in with Name and Password.
  const Json guest = Call("POST", "guest").Body;
  Id = static_cast<int>(guest["userID"].AsInteger());
  Name = guest["name"].AsText();
  Password = guest["encryptedPassword"].AsText();
  AccessToken = guest["accessToken"].AsText();
  SignIn();
}

WirePlayer::Answer WirePlayer::Call(std::string method, std::string_view path, const FormFields& fields) {
  const HttpResponse response = Ended(Begin(std::move(method), path, fields));
  // A body that is not JSON gives an empty Json, so the status can still be checked.
  return {response.StatusCode, Json::TryParse(ToText(response.Body)).value_or(Json())};
}

HttpResponse WirePlayer::Call(HttpRequest request) {
  request.Headers.Set("CV-Context-Authentication-Token", AccessToken);
  return Ended(Http::Send(_scope, std::move(request)));
}

Task<HttpResponse> WirePlayer::Begin(std::string method, std::string_view path, const FormFields& fields) {
  const Uri address(_server->WebUrl() + '/' + Replace(path, "{user}", std::to_string(Id)));
  HttpRequest request{.Address = method == "GET" ? address.WithQuery(EncodeForm(fields)) : address};
  // GET carries the fields in the query, POST and PUT in a form; with another method they are
  // dropped. The method is moved from only after these comparisons.
  if (method == "POST" || method == "PUT") request.SetForm(fields);
  request.Method = std::move(method);
  request.Headers.Set("CV-Context-Authentication-Token", AccessToken);
  return Http::Send(_scope, std::move(request));
}

HttpResponse WirePlayer::Ended(const Task<HttpResponse>& call) {
  if (!StepUntil([&] { return call.IsCompleted(); }, 40s)) throw std::runtime_error("A web call never ended");
  return call.Result();
}

void WirePlayer::Connect() {
  // Emptied first, or a login query left from an earlier connection would end the wait below at
  // once.
  Inbox.clear();
  Socket = Make<WebSocket>();
  Socket->BinaryReceived.Subscribe(_scope, [this](const Bytes& frame) {
    // Made once: a player may be sent many thousands of messages.
    static const PlumtidePlayerMsgFactory factory;
    Inbox.push_back(DecodeFrame(frame, factory));
  });
  Socket->Open(fmt::format("wss://127.0.0.1:{}", _server->SocketPort()), "binary");
  Await(Protocol::S_QUERY_LOGIN);
}

void WirePlayer::SignIn() {
  Connect();
  Ask<SLoginOK>(With<CLogin>([this](CLogin& login) {
    login.user = Name;
    login.password = Password;
  }));
  Send(Msg(Protocol::C_LOADED));
  // Only looked for, not taken: S_LOADED stays in Inbox after the sign-in.
  if (!StepUntil([this] { return Has(Protocol::S_LOADED); })) throw std::runtime_error("The player was never loaded");
}

Nio::SBuyCardPack WirePlayer::BuyCards(int mode, int pack, int count) {
  return Ask<SBuyCardPack>(With<CBuyCardPack>([&](CBuyCardPack& order) {
    order.gameModeId = mode;
    // The wire holds a byte here, so pack and count must not exceed 127.
    order.cardPackId = static_cast<std::int8_t>(pack);
    order.cardsCount = static_cast<std::int8_t>(count);
  }));
}

void WirePlayer::Disconnect() {
  Socket->Abort();
  StepFrames(2);
}

void WirePlayer::Send(Msg& message) { Socket->Send(EncodeFrame(message)); }

bool WirePlayer::Has(std::int16_t id) {
  Headless::Settle();
  return std::ranges::find(Inbox, id, &Msg::getId) != Inbox.end();
}

// A limit of 60s gives steps of 0.2s, unless a frame is longer.
MsgPtr WirePlayer::AwaitMessage(std::int16_t id, Seconds limit) {
  // Long waits go in long steps.
  const Seconds step = std::max(FrameLength, limit / 300);
  if (!StepUntil([&] { return Has(id); }, limit, step))
    throw std::runtime_error(fmt::format("Message {} did not come", id));
  const auto found = std::ranges::find(Inbox, id, &Msg::getId);
  // Copied out before the erase, which invalidates the iterator. Later messages of the same id
  // keep their order.
  MsgPtr message = *found;
  Inbox.erase(found);
  return message;
}

}  // namespace Testing
