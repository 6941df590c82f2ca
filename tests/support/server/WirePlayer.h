#pragma once

#include <deque>

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "platform/json/Json.h"
#include "platform/network/Http.h"
#include "platform/network/WebSocket.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PlumtideProtocol.h"
#include "support/server/TestServer.h"

namespace Testing {

/// A player without a client, who speaks the wire itself. What does not come in time throws.
class WirePlayer {
 public:
  struct Answer {
    int Status = 0;
    Json Body;
  };

  /// Makes a guest account, and signs in with it.
  explicit WirePlayer(TestServer& server);

  /// Calls the web API with the player's access token. "{user}" in the path is the player's id.
  Answer Call(std::string method, std::string_view path, const FormFields& fields = {});
  HttpResponse Call(HttpRequest request);
  /// The same call, without waiting for its answer.
  Task<HttpResponse> Begin(std::string method, std::string_view path, const FormFields& fields = {});

  /// Opens a new socket, and waits for the server to ask for a login.
  void Connect();
  /// Connects and signs in. What the server pushes meanwhile is in Inbox.
  void SignIn();
  void Disconnect();
  void Send(Nio::Msg&& message) { Send(message); }
  void Send(Nio::Msg& message);

  /// Takes the oldest message of this id from the inbox, stepping the clock until there is one.
  template <class T = Nio::Msg>
  T Await(std::int16_t id, Seconds limit = 5s) {
    return dynamic_cast<const T&>(*AwaitMessage(id, limit));
  }
  template <class T>
  T Await(Seconds limit = 5s) {
    return Await<T>(T().getId(), limit);
  }
  template <class Reply>
  Reply Ask(Nio::Msg&& request) {
    Send(request);
    return Await<Reply>();
  }
  /// Whether the inbox holds a message of this id, once all that is under way has arrived.
  bool Has(std::int16_t id);
  /// Buys `count` cards of the mode's pack, in the lobby that the player has entered, and gives the server's answer.
  Nio::SBuyCardPack BuyCards(int mode, int pack = 1, int count = 1);

  int Id = 0;
  std::string Name;
  std::string Password;
  std::string AccessToken;
  std::shared_ptr<WebSocket> Socket;
  std::deque<Nio::MsgPtr> Inbox;

 private:
  Nio::MsgPtr AwaitMessage(std::int16_t id, Seconds limit);
  /// Steps the clock until the call has ended.
  static HttpResponse Ended(const Task<HttpResponse>& call);

  TestServer& _server;
  Scope _scope;
};

/// `With<CDaub>([](auto& daub) { daub.cell = 3; })`: a command with its fields filled in.
template <class Command, class Fill>
Command With(Fill fill) {
  Command command;
  fill(command);
  return command;
}

}  // namespace Testing
