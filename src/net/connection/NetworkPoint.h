#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "net/codec/DecodingException.h"
#include "net/connection/Connection.h"
#include "net/connection/InstructionQueue.h"
#include "platform/core/Object.h"

namespace Nio {

class NetworkPoint;

/// The ids of the messages that a connection makes for itself.
namespace LocalMsg {

/// A Msg::Str with the reason.
inline constexpr std::int16_t Disconnected = 100;
/// A Msg::Str with "host:port".
inline constexpr std::int16_t Connected = 101;

}  // namespace LocalMsg

/// No state handles the message.
struct IllegalMessageException : std::runtime_error {
  IllegalMessageException() : std::runtime_error("") {}
};

/// The message as the class that its id calls for. A peer can send any id in any kind of frame, so this throws
/// `std::runtime_error` if it is of another.
template <class T>
const T& MessageAs(const Msg& msg) {
  if (const auto* typed = dynamic_cast<const T*>(&msg)) return *typed;
  throw std::runtime_error("Message " + std::to_string(msg.id) + " came as a " + ClassNameOf(msg));
}

/// What a point does with its messages, on the worker thread.
class AbstractState {
 public:
  static constexpr int TELNET = -1;
  static constexpr int LOADING = 0;
  static constexpr int FREE = 1;

  explicit AbstractState(std::shared_ptr<AbstractState> parent = nullptr) : _parent(std::move(parent)) {}
  virtual ~AbstractState() = default;

  /// Passes the message to the parent. Without one, it throws an IllegalMessageException.
  virtual void processMessage(NetworkPoint& np, const MsgPtr& m);
  virtual bool canBeSendImmediately(const Msg&) const { return false; }

 private:
  std::shared_ptr<AbstractState> _parent;
};

using StateMap = std::map<int, std::shared_ptr<AbstractState>>;

/// A message that waits for the worker.
struct Cmd {
  std::string ToString() const;

  NetworkPoint* context;
  MsgPtr msg;
};

/// One end of a connection. Any thread may add messages, and its one worker runs them in order through the current
/// state. A class that derives from it calls `joinWorker` in its destructor.
class NetworkPoint : public Object {
 public:
  /// The pending commands. For any thread.
  class Queue {
   public:
    void add(Cmd cmd);
    std::optional<Cmd> getFirst();
    std::size_t size() const;
    bool isEmpty() const { return size() == 0; }

   private:
    mutable std::mutex _mutex;
    std::deque<Cmd> _commands;
  };

  /// Starts the worker of an instruction queue with this name.
  NetworkPoint(int id, std::shared_ptr<const IMsgFactory> factory, const std::string& queueName);
  ~NetworkPoint() override;

  Connection& getConnection() { return _connection; }
  int getId() const { return _id; }
  int getStateId() const { return _stateId; }
  const std::string& toString() const { return _label; }

  // States are set before the first message is added, or by the worker.
  void setStates(StateMap states) { _states = std::move(states); }
  void addState(int id, std::shared_ptr<AbstractState> state) { _states[id] = std::move(state); }
  /// Throws `std::out_of_range` for an id without a state.
  void setState(int id);

  /// Ignores null.
  void addMsg(MsgPtr msg);
  void proccessMsg(const MsgPtr& msg);
  /// Collects the frame for the next flush, unless the point is broken. A failure breaks it.
  void send(Msg& msg);

  /// While it is, the link must not be used.
  bool isBroken() const { return _broken; }
  void setBroken(bool broken);
  /// Breaks the point, and queues the local message that says why.
  void reportBroken(const std::string& reason);

  bool isLocked() const { return _holder != std::thread::id(); }
  void lock() { _holder = std::this_thread::get_id(); }
  void unlock() { _holder = std::thread::id(); }

  virtual void onConnect() {}
  virtual void onDisconnect(const std::string& reason);
  void onConnectionFailed(const std::string& reason);
  virtual void OnDestroy() { iq.stopAll(); }

  Queue queue;
  bool printMsgToLog = true;

 protected:
  /// Stops the worker and waits for the end of its pass. Not for the worker itself.
  void joinWorker() { iq.stopAndJoin(); }
  void failSend(const Msg& msg, const std::exception& error);
  void failEncoding(const Msg& msg, const EncodingException& error);

  /// Serialises sends and changes of the broken flag.
  std::recursive_mutex mutex;
  /// While it is set, a late failure of the old socket cannot break the point.
  std::atomic<bool> initingReconnect = false;
  InstructionQueue iq;

 private:
  void updateToString();
  void LogMessage(const Msg& msg) const;

  const int _id;
  Connection _connection;
  std::atomic<bool> _broken = false;
  std::atomic<std::thread::id> _holder;
  StateMap _states;
  int _stateId = 0;
  std::shared_ptr<AbstractState> _state;
  std::string _label;
};

}  // namespace Nio
