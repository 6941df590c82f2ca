#include "server/core/Sockets.h"

#include "net/codec/DecodingException.h"
#include "net/codec/Frames.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "platform/core/EngineLog.h"
#include "platform/core/ScheduledCall.h"
#include "platform/network/Traffic.h"
#include "platform/network/WebSocket.h"
#include "platform/network/WebSocketServer.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "server/core/Faults.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/transport/WebListener.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

constexpr Seconds ClosingDelay = 1s;
/// A game signs in as soon as it has connected. A socket on which nobody has signed in within the time that an idle
/// web connection is given is closed.
constexpr Seconds SignInTime = std::chrono::duration_cast<Seconds>(WebLimits{}.Idle);
/// Fits the largest command that a game sends, a chunk of its log report, many times over.
constexpr std::uint64_t LargestCommand = 1 << 20;
/// Before signing in, a game sends only its sign-in and its questions for parameters.
constexpr std::uint64_t LargestGreeting = 64 << 10;
/// What a game has yet to take of what it was sent: many times what a sign-in pushes. One that takes nothing while it
/// asks for more is cut before the server holds all of it.
constexpr std::uint64_t MostUnsent = 8 << 20;
/// What one message may ask to be sent, even of a game that reads while it is answered: many times a sign-in's pushes
/// with the most user values that a player may keep.
constexpr std::uint64_t MostSentForMessage = 4 << 20;
/// What a game may have sent that waits to be served: many of the largest messages.
constexpr std::uint64_t MostUnserved = 8 << 20;
/// What all games together may have sent that waits to be served. A player may sign in many guests, each of which
/// could otherwise keep its own share waiting, and slow everybody else's turns for minutes.
constexpr std::uint64_t MostUnservedOfAll = 4 * MostUnserved;
/// How long one connection's commands are served before the others have their turn.
constexpr std::chrono::microseconds Turn = 5ms;
/// Connections on which nobody has signed in yet, nor tried to; the oldest of them goes when one more comes. Many
/// players may connect at the same moment, and none of them can send much yet.
constexpr std::size_t MostStrangers = 256;
/// Connections whose sign-in waits for its password to be checked, behind the others'. Far more than ever sign in at
/// once; past them, the oldest stranger goes.
constexpr std::size_t MostSigningIn = 256;
/// Lines about commands that are logged in a second. One message may hold many thousands of commands.
constexpr int MostCommandLines = 50;

/// Does it now, later or never, as the fault says.
void Subject(const Faults::Fault& fault, const Action& action) {
  if (fault.Delay) {
    After(*fault.Delay, action, TimeKind::Unscaled);
  } else if (!fault.Dropped) {
    action();
  }
}

}  // namespace

void Sockets::OnInjected() {
  _factory = std::make_shared<PlumtidePlayerMsgFactory>();
  _listener = Make<WebSocketServer>("binary", _settings->Identity, _settings->SocketPort);
  _listener->Accepted.Subscribe(this, &Sockets::Accept);
}

int Sockets::Port() const { return _listener->Port(); }

void Sockets::Accept(const std::shared_ptr<WebSocket>& socket) {
  LimitStrangers();
  Session& session = *_sessions.emplace_back(Make<Session>());
  session.Socket = socket;
  socket->SetLargestMessage(LargestGreeting);
  socket->BinaryReceived.Subscribe(&session, [this, &session](const Bytes& frames) {
    if (IsAlive()) Receive(session, frames);
  });
  socket->Closed.Subscribe(&session, [this, &session] {
    if (IsAlive()) SignOut(session);
    _sessions.remove(Share(&session));
  });
  Send(session, Msg(Protocol::S_QUERY_LOGIN));
  ExpectSignIn(session, true);
}

void Sockets::ExpectSignIn(Session& session, bool mayWaitAgain) {
  After(SignInTime,
        {&session,
         [this, &session, mayWaitAgain] {
           if (!session.IsStranger()) return;
           // A password that is being checked may keep a caller who has failed before waiting about as long again.
           if (mayWaitAgain && session.HasAskedToSignIn) return ExpectSignIn(session, false);
           session.Socket->Abort();
         }},
        TimeKind::Unscaled);
}

void Sockets::LimitStrangers() {
  // A right password may wait its turn behind many others, so a stranger whose sign-in is under way is not cut for
  // one who has only connected.
  const bool cut =
      CutOldestStranger([](const Session& each) { return each.IsStranger() && !each.HasAskedToSignIn; },
                        MostStrangers) ||
      CutOldestStranger([](const Session& each) { return each.IsStranger(); }, MostStrangers + MostSigningIn);
  if (!cut) return;
  ++_strangersCut;
  // A flood of them would flood the log too.
  if (_quietUntil.HasPassed()) {
    EngineLog::Info(fmt::format("Server: too many connections wait to sign in; {} of the oldest were cut",
                                std::exchange(_strangersCut, 0)));
    _quietUntil = Deadline(10s, TimeKind::Unscaled);
  }
}

bool Sockets::CutOldestStranger(bool (*counts)(const Session&), std::size_t most) {
  const auto isCounted = [counts](const std::shared_ptr<Session>& session) { return counts(*session); };
  if (std::ranges::count_if(_sessions, isCounted) < static_cast<std::ptrdiff_t>(most)) return false;
  // Its socket goes with it, without an event.
  _sessions.erase(std::ranges::find_if(_sessions, isCounted));
  return true;
}

void Sockets::Receive(Session& session, const Bytes& frames) {
  if (session.UnservedSize + frames.size() > MostUnserved) {
    EngineLog::Warning(
        fmt::format("Server: player {} sends far more than it is served at a time, and is cut", session.UserId));
    return Cut(session);
  }
  if (!MakeRoomToServe(session, frames.size())) return;
  session.Unserved.push_back(frames);
  session.UnservedSize += frames.size();
  // While others have commands waiting, it waits for its turn in the next round; else it is served at once.
  if (!_turnsPending) ServeInTurns();
}

bool Sockets::MakeRoomToServe(Session& session, std::uint64_t size) {
  std::uint64_t unserved = 0;
  for (const auto& each : _sessions) unserved += each->UnservedSize;
  if (unserved + size <= MostUnservedOfAll) return true;
  // The one that has the most waiting goes, whoever sends now: a game that sends as a game does has little waiting.
  const auto most = std::ranges::max_element(_sessions, {}, [](const auto& each) { return each->UnservedSize; });
  const bool isThisOne = (*most)->UnservedSize <= session.UnservedSize + size;
  Session& cut = isThisOne ? session : **most;
  LogCommand(LogSeverity::Warning, fmt::format("Server: the games' commands that wait to be served are too many; "
                                               "player {}, who has sent the most of them, is cut",
                                               cut.UserId));
  Cut(cut);
  return !isThisOne;
}

void Sockets::Cut(Session& session) {
  session.Unserved.clear();
  session.UnservedSize = 0;
  session.Socket->Abort();
}

void Sockets::ServeInTurns() {
  _turnsPending = false;
  std::vector<std::shared_ptr<Session>> waiting;
  for (const auto& session : _sessions) {
    if (!session->Unserved.empty()) waiting.push_back(session);
  }
  bool anyLeft = false;
  for (const auto& session : waiting) {
    ServeTurn(*session);
    anyLeft = anyLeft || !session->Unserved.empty();
  }
  if (!anyLeft) return;
  _turnsPending = true;
  Traffic::Soon({this, [this] { ServeInTurns(); }});
}

void Sockets::ServeTurn(Session& session) {
  const auto end = std::chrono::steady_clock::now() + Turn;
  do {
    // What follows a command that cut the connection is not served.
    if (session.Socket->State() != WebSocketState::Open) {
      session.Unserved.clear();
      session.UnservedSize = 0;
      return;
    }
    const Bytes& oldest = session.Unserved.front();
    if (session.ReadOfOldest == 0) {
      session.IsAnswering = true;
      session.SentForMessage = 0;
    }
    NetBinaryReader reader(ByteView(oldest).subspan(session.ReadOfOldest));
    MsgPtr request;
    try {
      request = ReadFrame(reader, *_factory);
    } catch (const DecodingException& error) {
      // A message costs a sender a few bytes, so the lines about them are bounded as those about commands are.
      LogCommand(LogSeverity::Warning, fmt::format("Server: a frame is malformed: {}", error.what()));
      reader = NetBinaryReader(ByteView());
    }
    session.ReadOfOldest = oldest.size() - reader.Remaining();
    const bool isLast = reader.Remaining() == 0;
    if (isLast) {
      session.UnservedSize -= oldest.size();
      session.Unserved.pop_front();
      session.ReadOfOldest = 0;
    }
    if (request) {
      if (request->getId() == Protocol::C_LOGIN) session.HasAskedToSignIn = true;
      const Faults::Fault fault = _faults->Take(request->getId());
      Subject(fault, {&session, [=, this, &session] { Dispatch(session, *request, fault.Refusal); }});
    }
    if (isLast) session.IsAnswering = false;
  } while (!session.Unserved.empty() && std::chrono::steady_clock::now() < end);
}

void Sockets::Dispatch(Session& session, const Msg& request, std::optional<int> forcedRefusal) {
  if (const auto* ping = dynamic_cast<const Msg::LongM*>(&request);
      ping != nullptr && ping->getId() == Protocol::C_PONG) {
    return Send(session, Msg::LongM(Protocol::S_PONG, ping->value));
  }
  const auto handler = _handlers.find(request.getId());
  // The client waits for nothing that it sends here: those that it waits for all have their module.
  if (handler == _handlers.end()) {
    return LogCommand(LogSeverity::Info,
                      fmt::format("Server: command {} is not served, and is ignored", request.getId()));
  }

  try {
    _store->Transact([&] { handler->second(session, request, forcedRefusal); });
    // Saved: the reply that the handler sent stands, and the one kept for a failure is not needed.
    _refusedReply = nullptr;
  } catch (const Refusal& refusal) {
    LogCommand(LogSeverity::Info, fmt::format("Server: command {} was {}", request.getId(), refusal.what()));
  } catch (const std::bad_cast&) {
    LogCommand(LogSeverity::Warning,
               fmt::format("Server: command {} came in a frame of another kind", request.getId()));
  } catch (const std::exception& error) {
    EngineLog::Error(fmt::format("Server: command {} has failed: {}", request.getId(), error.what()));
  }
  if (const MsgPtr reply = std::exchange(_refusedReply, nullptr)) Send(session, *reply);
}

void Sockets::Admit(Session& session, int userId) {
  session.UserId = userId;
  session.Socket->SetLargestMessage(LargestCommand);
}

void Sockets::LogCommand(LogSeverity severity, std::string_view text) {
  if (_commandLinesUntil.HasPassed()) {
    if (const std::size_t skipped = std::exchange(_commandLinesSkipped, 0))
      EngineLog::Info(fmt::format("Server: {} more lines about commands were not logged", skipped));
    _commandLines = 0;
    _commandLinesUntil = Deadline(1s, TimeKind::Unscaled);
  }
  if (++_commandLines > MostCommandLines) {
    ++_commandLinesSkipped;
    return;
  }
  EngineLog::Write(severity, text);
}

int Sockets::StatusFor(const std::exception& error) {
  const auto* refusal = dynamic_cast<const Refusal*>(&error);
  return refusal != nullptr ? refusal->Status : InternalError;
}

Account& Sockets::PlayerOf(const Session& session) {
  RefuseUnless(_store->Find(session.UserId) != nullptr, Protocol::LOGIN_FAILED_ACCESS_DENIED);
  return _store->Edit(session.UserId);
}

void Sockets::Push(int userId, const Msg& message) {
  if (IsOnline(userId)) Send(*SessionOf(userId), message);
}

void Sockets::Send(Session& session, const Msg& message) {
  // Only a message that goes out in chunks is changed by being written, and the server sends none of those.
  const Action write(&session, [&session, frame = EncodeFrame(const_cast<Msg&>(message))] {
    if (session.IsAnswering) session.SentForMessage += frame.size();
    const bool takesNothing = session.Socket->Unsent() + frame.size() > MostUnsent;
    if (!takesNothing && session.SentForMessage <= MostSentForMessage) return session.Socket->Send(frame);
    if (session.Socket->State() != WebSocketState::Open) return;
    EngineLog::Warning(
        takesNothing ? fmt::format("Server: player {} takes nothing of what it is sent, and is cut", session.UserId)
                     : fmt::format("Server: player {} asks for more in one message than a game takes, and is cut",
                                   session.UserId));
    session.Socket->Abort();
  });
  _store->AfterCommit({this, [this, write, id = message.getId()] { Subject(_faults->Take(id), write); }});
}

void Sockets::End(Session& session, const Msg& farewell) {
  Send(session, farewell);
  SignOut(session);
  After(ClosingDelay, {&session, [&session] { session.Socket->Close(); }}, TimeKind::Unscaled);
}

void Sockets::Disown(int userId) {
  if (Session* session = SessionOf(userId)) SignOut(*session);
}

void Sockets::CutAll() {
  for (const auto& session : std::exchange(_sessions, {})) {
    session->Socket->Abort();
    SignOut(*session);
  }
}

void Sockets::SignOut(Session& session) {
  // A player who never loaded may still have taken a seat, so whoever was signed in leaves.
  const int userId = std::exchange(session.UserId, 0);
  if (userId != 0) {
    session.HasSignedOut = true;
    SignedOut.RaiseGuarded(userId);
  }
  session.IsLoaded = false;
  if (userId == 0 || _store->Find(userId) == nullptr) return;
  _store->Transact([&] {
    Account& player = _store->Edit(userId);
    player.LastSeenAt = Now();
    PlayerLeft.RaiseGuarded(player);
  });
}

Session* Sockets::SessionOf(int userId) const {
  const auto found = std::ranges::find(_sessions, userId, &Session::UserId);
  return userId == 0 || found == _sessions.end() ? nullptr : found->get();
}

bool Sockets::IsOnline(int userId) const {
  const Session* session = SessionOf(userId);
  return session != nullptr && session->IsLoaded;
}

std::vector<int> Sockets::OnlinePlayers() const {
  std::vector<int> players;
  for (const auto& session : _sessions) {
    if (session->IsLoaded) players.push_back(session->UserId);
  }
  return players;
}

}  // namespace Plumtide::Server
