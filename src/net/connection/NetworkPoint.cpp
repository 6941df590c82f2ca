/*
 * Moves messages between the threads that add them, the current state and the connection. `addMsg`
 * queues a command, the worker passes it to `proccessMsg`, and the state acts on it, for instance
 * by calling `send`. A failed send marks the point broken and queues a local message, so the
 * worker learns of the loss in the same way as of other messages. A message that cannot be encoded
 * is only logged.
 */
#include "net/connection/NetworkPoint.h"

#include "framework/core/messages/Message.h"
#include "net/codec/StringUtils.h"
#include "net/codec/ValueMsg.h"
#include "net/connection/LogTypes.h"
#include "platform/core/FrameLoop.h"

namespace Nio {

using CV::Framework::Network::NetworkLogType;

void AbstractState::processMessage(NetworkPoint& np, const MsgPtr& m) {
  if (!_parent) throw IllegalMessageException();
  _parent->processMessage(np, m);
}

std::string Cmd::ToString() const { return context->toString() + ' ' + msg->toString(); }

void NetworkPoint::Queue::add(Cmd cmd) {
  const std::scoped_lock lock(_mutex);
  _commands.push_back(std::move(cmd));
}

std::optional<Cmd> NetworkPoint::Queue::getFirst() {
  const std::scoped_lock lock(_mutex);
  if (_commands.empty()) return std::nullopt;
  Cmd first = std::move(_commands.front());
  _commands.pop_front();
  return first;
}

std::size_t NetworkPoint::Queue::size() const {
  const std::scoped_lock lock(_mutex);
  return _commands.size();
}

NetworkPoint::NetworkPoint(int id, std::shared_ptr<const IMsgFactory> factory, const std::string& queueName)
    : iq(queueName), _id(id), _connection(std::move(factory)) {
  updateToString();
  iq.Register(*this);
}

NetworkPoint::~NetworkPoint() { joinWorker(); }

void NetworkPoint::setState(int id) {
  // An unknown id throws here, before anything has changed, so the old state, id and label stay.
  _state = _states.at(id);
  _stateId = id;
  updateToString();
}

void NetworkPoint::updateToString() { _label = fmt::format("[np-{},state={}] ", _id, _stateId); }

void NetworkPoint::addMsg(MsgPtr msg) {
  if (!msg) return;
  // Only the thread that holds the point may skip the queue, and its message then goes ahead of
  // those still waiting. Any other thread's message is queued.
  if (_holder == std::this_thread::get_id() && _state->canBeSendImmediately(*msg)) {
    send(*msg);
    LogMessage(*msg);
  } else {
    iq.add({this, std::move(msg)});
  }
}

void NetworkPoint::proccessMsg(const MsgPtr& msg) {
  LogMessage(*msg);
  // The state may replace itself.
  std::shared_ptr(_state)->processMessage(*this, msg);
}

void NetworkPoint::LogMessage(const Msg& msg) const {
  if (!printMsgToLog || msg.id == Msg::PING()->id || msg.id == Msg::PONG()->id) return;
  if (msg.id == LocalMsg::Disconnected) {
    CVLog::LogWarning(NetworkLogType::Messaging, "{0}{1}", _label, msg.toString());
  } else {
    const std::string waiting = StringUtils::append(static_cast<std::int64_t>(queue.size()), 3, '0');
    CVLog::Log(NetworkLogType::Messaging, "{0} [{1}] {2}", _label, waiting, msg.toString());
  }
}

void NetworkPoint::send(Msg& msg) {
  // The mutex is recursive because a failure below reaches `setBroken`, which locks it again on
  // this thread.
  const std::scoped_lock lock(mutex);
  if (isBroken()) return;
  try {
    _connection.send(msg);
  } catch (const EncodingException& error) {
    failEncoding(msg, error);
  } catch (const std::exception& error) {
    failSend(msg, error);
  }
}

// Nothing of the message was written, so the connection goes on without it.
void NetworkPoint::failEncoding(const Msg& msg, const EncodingException& error) {
  CVLog::LogError(LogType::Connection, "{0} {1} is not sent: {2}", _label, msg.ToString(), error.what());
}

void NetworkPoint::failSend(const Msg& msg, const std::exception& error) {
  CVLog::LogWarning(LogType::Connection, "{0} {1} {2}", _label, msg.ToString(), error.what());
  reportBroken(error.what());
}

void NetworkPoint::setBroken(bool broken) {
  // During a reconnect the flag keeps its value, whichever one is passed, though `reportBroken`
  // still queues its message.
  if (initingReconnect) return;
  const std::scoped_lock lock(mutex);
  _broken = broken;
}

void NetworkPoint::reportBroken(const std::string& reason) {
  // The flag comes first, so that sends stop at once and not only when the worker reaches the
  // message.
  setBroken(true);
  addMsg(std::make_shared<Msg::Str>(LocalMsg::Disconnected, reason));
}

void NetworkPoint::onDisconnect(const std::string&) {
  // From here on `get` finds no point, so commands beyond the current pass stay queued until a
  // point is registered again.
  iq.Unregister();
  // This is the worker, and the socket is the main thread's to close.
  FrameLoop::Post({this, [this] { _connection.close(); }});
}

void NetworkPoint::onConnectionFailed(const std::string& reason) {
  CVLog::Log(LogType::Connection, "Connection failed with reason: {0}", reason);
}

}  // namespace Nio
