#include "net/connection/Connection.h"

#include "net/connection/LogTypes.h"
#include "net/connection/TcpClient.h"

namespace Nio {

MsgPtr Connection::read() { return _channel ? _reader.Read(*_channel) : nullptr; }

void Connection::send(Msg& msg, bool flush) {
  const std::scoped_lock lock(_outputMutex);
  try {
    Encode(msg);
  } catch (const IOException&) {
    EncodeAfterFlush(msg);
  }
  if (flush) flushOutputBuffer();
}

void Connection::Encode(Msg& msg) {
  _outputBuffer.mark();
  try {
    msg.write(_outputBuffer.Writer());
  } catch (...) {
    _outputBuffer.reset();
    throw;
  }
}

void Connection::EncodeAfterFlush(Msg& msg) {
  flushOutputBuffer();
  try {
    Encode(msg);
  } catch (const IOException& error) {
    CVLog::LogWarning(LogType::Connection, "[IOException] failed to send message: {0}\nwith exception: {1}",
                      msg.ToString(), error.what());
    _outputBuffer.clear();
  }
}

void Connection::flushOutputBuffer() {
  const std::scoped_lock lock(_outputMutex);
  if (!isConnected()) return;
  _outputBuffer.flip();
  try {
    _outputBuffer.Write(*_channel);
  } catch (...) {
    _outputBuffer.clear();
    throw;
  }
  _outputBuffer.clear();
}

void Connection::setChannel(std::shared_ptr<TcpClient> channel) {
  const std::scoped_lock lock(_outputMutex);
  _channel = std::move(channel);
  _outputBuffer.clear();
  _reader.Reset();
}

void Connection::close() try {
  if (_channel) _channel->Close();
} catch (const std::exception& error) {
  CVLog::LogWarning(LogType::Connection, "Exception: {0}", error.what());
}

bool Connection::isConnected() const {
  const std::scoped_lock lock(_outputMutex);
  return _channel && _channel->IsConnected();
}

}  // namespace Nio
