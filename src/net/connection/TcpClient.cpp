/*
 * Turns whole WebSocket messages into a byte stream that can be read in pieces of any size.
 * Received messages wait as chunks in a queue, with a position in the first chunk and a running
 * total of unread bytes. Available is what pulls from the socket, while Read only drains what was
 * pulled, so a reader calls Available first. Writes skip the queue and go straight to the socket.
 */
#include "net/connection/TcpClient.h"

#include "net/connection/ClientConfig.h"
#include "net/connection/LogTypes.h"
#include "platform/text/Strings.h"

namespace Nio {
namespace {

constexpr auto PlainTemplate = "ws://<game_server>:<game_port>";

std::string FillTemplate(std::string url, const std::string& server, int port) {
  const bool isIpv6 = Contains(server, ":");
  if (isIpv6) url = Replace(url, "://<game_server>", "://[<game_server>]");
  return Replace(Replace(url, "<game_server>", server), "<game_port>", std::to_string(port));
}

const std::string& TemplateOf(const NetworkConfig& config) {
  return config.OverrideWsTemplate ? config.OverridenWsTemplate : config.WsTemplate;
}

}  // namespace

Socket::Socket(const std::string& server, int port, bool useWsTemplate, const std::string& wsTemplate,
               IWebSocketFactory& webSocketFactory) {
  const std::string url = FillTemplate(useWsTemplate ? wsTemplate : PlainTemplate, server, port);
  CVLog::Log(PlatformNetClientLogType::Network, "[ws_uri] {0}", url);
  _webSocket = webSocketFactory.Create(url);
}

std::size_t NetworkStream::Read(std::span<std::uint8_t> buffer) { return _client.Read(buffer); }

void NetworkStream::Write(ByteView buffer) { _client.Client().WebSocket().Send(buffer); }

TcpClient::TcpClient(bool useWsTemplate, const ClientConfig& config)
    : _socket(config.NetworkConfig->Address, config.NetworkConfig->Port, useWsTemplate,
              TemplateOf(*config.NetworkConfig), *config.WebSocketFactory) {}

std::size_t TcpClient::Available() {
  ReadToBuffer();
  return _readDataLength;
}

std::size_t TcpClient::Read(std::span<std::uint8_t> buffer) {
  std::size_t copied = 0;
  // One read may span chunks: with chunks of 3 and 5 bytes, a buffer of 4 takes 3 and then 1,
  // leaving position 1 and 4 bytes unread.
  while (copied < buffer.size() && !_readData.empty()) {
    const ByteView rest = ByteView(_readData.front()).subspan(_currentChunkPos);
    const std::size_t count = std::min(rest.size(), buffer.size() - copied);
    std::ranges::copy(rest.first(count), buffer.subspan(copied).begin());
    copied += count;
    Consume(count);
  }
  return copied;
}

void TcpClient::SkipRestOfMessage() {
  // Position 0 means an untouched chunk or an empty queue, so a message not yet begun is kept and
  // front() is not called on an empty queue.
  if (_currentChunkPos > 0) Consume(_readData.front().size() - _currentChunkPos);
}

void TcpClient::ReadToBuffer() {
  std::optional<Bytes> message = _socket.WebSocket().Recv();
  if (!message || message->empty()) return;
  // The size is added before the move, which may leave the message empty.
  _readDataLength += message->size();
  _readData.push_back(std::move(*message));
}

void TcpClient::Consume(std::size_t count) {
  _readDataLength -= count;
  _currentChunkPos += count;
  // Dropping a finished chunk at once keeps the position inside the first chunk, or at 0 when none
  // is left.
  if (_currentChunkPos < _readData.front().size()) return;
  _readData.pop_front();
  _currentChunkPos = 0;
}

}  // namespace Nio
