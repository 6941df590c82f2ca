#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>

#include "net/codec/Msg.h"
#include "platform/container/Inject.h"
#include "platform/core/Bytes.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "server/core/Account.h"

namespace Nio {
class IMsgFactory;
}
namespace Platform {
class WebSocket;
class WebSocketServer;
}  // namespace Platform

namespace Plumtide::Server {

class Faults;
class Store;
struct Settings;

/// Thrown to refuse a request: nothing of it is kept, and its reply carries the status.
struct Refusal : std::runtime_error {
  explicit Refusal(int status) : std::runtime_error("refused with " + std::to_string(status)), Status(status) {}
  int Status;
};

inline void RefuseUnless(bool allowed, int status) {
  if (!allowed) throw Refusal(status);
}

/// One connection to the game socket.
struct Session final : Object {
  std::shared_ptr<WebSocket> Socket;
  /// 0 until it has signed in, and after it has ended.
  int UserId = 0;
  bool HasParams = false;
  /// The two letters of the language that the game asked its parameters in; empty for English.
  std::string Language;
  /// It has been sent the player's state, so changes to that are pushed to it.
  bool IsLoaded = false;
  /// A player had signed in on it, and has signed out.
  bool HasSignedOut = false;
  bool HasAskedToSignIn = false;
  /// A password that it sent is being checked: another sign-in on it waits for the answer to this one.
  bool IsCheckingPassword = false;

  /// The messages that it sent whose commands have yet to be served, oldest first; the oldest has been read up to
  /// `ReadOfOldest`.
  std::deque<Bytes> Unserved;
  std::size_t ReadOfOldest = 0;
  std::uint64_t UnservedSize = 0;
  /// The server is serving the commands of one of its messages, and has sent it this much since it began on it.
  bool IsAnswering = false;
  std::uint64_t SentForMessage = 0;

  /// Nobody has signed in on it yet.
  bool IsStranger() const { return UserId == 0 && !HasSignedOut; }
};

/// The game socket: hands each command to the module that serves it, in a transaction, and sends what modules push.
class Sockets final : public Object {
 public:
  int Port() const;

  /// For commands that come before a player is signed in.
  template <class Request, class Owner>
  void OnSession(std::int16_t id, Owner* owner, void (Owner::*handle)(Session&, const Request&)) {
    _handlers[id] = [=](Session& session, const Nio::Msg& request, std::optional<int>) {
      (owner->*handle)(session, dynamic_cast<const Request&>(request));
    };
  }

  /// For a signed-in player's command. The handler pushes whatever answers it.
  template <class Request, class Owner>
  void On(std::int16_t id, Owner* owner, void (Owner::*handle)(Account& player, const Request&)) {
    _handlers[id] = [=, this](Session& session, const Nio::Msg& request, std::optional<int>) {
      (owner->*handle)(PlayerOf(session), dynamic_cast<const Request&>(request));
    };
  }

  /// For a signed-in player's command that always has one reply, which follows whatever the handler pushes. The
  /// handler first fills in what the reply echoes, and may then throw a Refusal.
  template <class Request, class Reply, class Owner>
  void On(std::int16_t id, Owner* owner, void (Owner::*handle)(Account& player, const Request&, Reply&)) {
    _handlers[id] = [=, this](Session& session, const Nio::Msg& message, std::optional<int> forcedRefusal) {
      Account& player = PlayerOf(session);
      const auto& request = dynamic_cast<const Request&>(message);
      const auto reply = std::make_shared<Reply>();
      try {
        (owner->*handle)(player, request, *reply);
        if (forcedRefusal) throw Refusal(*forcedRefusal);
      } catch (const std::exception& error) {
        SetStatus(*reply, StatusFor(error));
        _refusedReply = reply;
        throw;
      }
      // What was done is sent once it is saved; if the save fails, the player hears that the command failed.
      const auto failed = std::make_shared<Reply>(*reply);
      SetStatus(*failed, InternalError);
      _refusedReply = failed;
      Send(session, *reply);
    };
  }

  /// Sent once the transaction is saved. Nothing is sent to a player who is not here; all of it is in the account.
  void Push(int userId, const Nio::Msg& message);
  void Send(Session& session, const Nio::Msg& message);
  /// Sends a last message, and closes a little later: a client hears of a closing before it reads what is queued.
  void End(Session& session, const Nio::Msg& farewell);
  /// The player has signed in on it, and may send what a signed-in game sends.
  void Admit(Session& session, int userId);
  /// Signs the player out, but leaves the connection open.
  void Disown(int userId);
  /// Cuts every connection, as a failing network would.
  void CutAll();

  /// Null if the player is not signed in.
  Session* SessionOf(int userId) const;
  bool IsOnline(int userId) const;
  std::vector<int> OnlinePlayers() const;
  /// Logs what became of a command, unless many such lines have been logged just now: one message may hold many
  /// thousands of commands.
  void LogCommand(LogSeverity severity, std::string_view text);

  /// Raised in a transaction when a signed-in session ends, for whatever reason, loaded or not.
  Event<Account&> PlayerLeft;
  /// Raised with the player's id when any session that a player had signed in on ends or is signed out, loaded or
  /// not, outside of a transaction.
  Event<int> SignedOut;

 private:
  using Handler = std::function<void(Session&, const Nio::Msg&, std::optional<int> forcedRefusal)>;

  template <class Reply>
  static void SetStatus(Reply& reply, int status) {
    if constexpr (requires { reply.statusCode; }) {
      reply.statusCode = static_cast<std::int8_t>(status);
    } else if constexpr (requires { reply.reason; }) {
      reply.reason = status;
    } else {
      reply.status = static_cast<std::int8_t>(status);
    }
  }

  /// Every family of replies has this status for a fault of the server's.
  static constexpr int InternalError = 1;
  static int StatusFor(const std::exception& error);

  void OnInjected() override;
  void Accept(const std::shared_ptr<WebSocket>& socket);
  /// Cuts the connection unless a player has signed in on it in time.
  void ExpectSignIn(Session& session, bool mayWaitAgain);
  /// Makes room for one more connection on which nobody has signed in yet.
  void LimitStrangers();
  /// Cuts the oldest of the strangers that the filter takes if there are at least `most` of them.
  bool CutOldestStranger(bool (*counts)(const Session&), std::size_t most);
  void Receive(Session& session, const Bytes& frames);
  /// Whether what a session sends may wait to be served beside what the others have sent; else one of them is cut.
  bool MakeRoomToServe(Session& session, std::uint64_t size);
  /// Ends a connection with nothing of it served any more.
  void Cut(Session& session);
  /// Gives each connection with commands to serve a turn, and asks for another round while any of them has more.
  void ServeInTurns();
  /// Serves the connection's commands for the length of a turn. A message may hold many thousands of them, and the
  /// others wait for nothing but a turn.
  void ServeTurn(Session& session);
  void Dispatch(Session& session, const Nio::Msg& request, std::optional<int> forcedRefusal);
  void SignOut(Session& session);
  Account& PlayerOf(const Session& session);

  Inject<Settings> _settings;
  Inject<Store> _store;
  Inject<Faults> _faults;
  std::shared_ptr<Nio::IMsgFactory> _factory;
  std::shared_ptr<WebSocketServer> _listener;
  std::list<std::shared_ptr<Session>> _sessions;
  std::map<std::int16_t, Handler> _handlers;
  /// Another round of turns is on its way.
  bool _turnsPending = false;
  std::size_t _strangersCut = 0;
  Deadline _quietUntil{Seconds(0), TimeKind::Unscaled};
  int _commandLines = 0;
  std::size_t _commandLinesSkipped = 0;
  Deadline _commandLinesUntil{Seconds(0), TimeKind::Unscaled};
  /// Goes out if the transaction that it belongs to is undone, or cannot be saved.
  Nio::MsgPtr _refusedReply;
};

/// A module with state that a client needs when it signs in. They are asked in binding order.
class ISignInPush {
 public:
  virtual ~ISignInPush() = default;
  virtual void PushState(Account& player) = 0;
};

}  // namespace Plumtide::Server
