#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/network/Http.h"
#include "platform/network/Tls.h"

namespace Plumtide::Server {

/// The largest picture that a player may upload for an avatar.
inline constexpr std::size_t LargestPicture = 4 << 20;

struct WebRequest {
  /// A field of the query or of a form body. Empty if there is none.
  std::string Field(std::string_view name) const;
  /// The content of the part of this name in a multipart body.
  std::optional<std::string> Part(std::string_view name) const;

  std::string Method;
  /// Its segments, without escapes.
  std::vector<std::string> Path;
  HttpHeaders Headers;
  FormFields Fields;
  std::string Body;
  /// The address that it came from.
  std::string Caller;
  /// Counts its body among the bodies that the server holds, for as long as any copy of the request is kept: a call
  /// may wait a while for its answer, as for a password's stretch, and its connection may have gone meanwhile.
  std::shared_ptr<const void> Held;
};

struct WebAnswer {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

/// What callers can make the web API hold.
struct WebLimits {
  /// Fits an avatar's picture and the form around it.
  std::size_t LargestBody = LargestPicture + (64 << 10);
  /// Fits every request's body but an avatar's upload.
  std::size_t LargestForm = 64 << 10;
  std::size_t LargestHead = 32 << 10;
  /// Far more than any caller sends: each is looked for among those before it.
  std::size_t MostHeaderFields = 100;
  /// Far more than any form of the game has: each field of a form costs time on the thread that serves everybody, and
  /// memory while its request waits for its answer.
  std::size_t MostFields = 256;
  std::chrono::milliseconds Idle = std::chrono::seconds(20);
  /// Answers that a caller has yet to take: until it has, nothing more of its connection is read.
  std::size_t MostUnread = 256 << 10;
  /// What the bodies on their way and those of the requests that wait for their answer may hold together beyond a
  /// form's size each, over all connections. A few large uploads fill it.
  std::size_t LargestBodies = 8 * LargestBody;
  /// Connections open at once; one more takes the place of the oldest that waits for no answer, and is cut at once
  /// if they all wait for one.
  std::size_t MostConnections = 256;
  /// What the same bodies may hold together up to a form's size each: kept apart, so that a few callers who announce
  /// large bodies and are slow to send them keep nobody's form waiting. It takes every connection at once to fill it
  /// with bodies on their way; only requests that wait for their answer, once their callers have gone, fill it too.
  std::size_t LargestForms = MostConnections * LargestForm;
};

/// Takes HTTP or HTTPS requests on the loopback address, one at a time on each connection.
///
/// Nobody has signed in when a request arrives, so what a caller can make it hold is bounded: a body larger than
/// `LargestBody` is refused with 413 before it is read, and the connection is closed, as is a head of more than
/// `MostHeaderFields` fields, with 431, and a form of more than
/// `MostFields` fields, with 400; so is one that has stayed
/// silent for `Idle` while no answer was due, or has not taken its answers in that time. A caller's next request is
/// read only once it has taken most of the answers before it, and a body that would take the bodies that are held, on
/// their way or while their requests are answered, past `LargestForms` up to a form's size each or past
/// `LargestBodies` beyond it, is refused with 503.
class WebListener final : public Object {
 public:
  using Limits = WebLimits;

  /// Answers the request, now or later. It does nothing if the caller has gone.
  using Responder = Callback<void(const WebAnswer&)>;

  /// Port 0 is any free one. Throws if it cannot listen.
  WebListener(int port, const std::optional<Tls::Identity>& identity, Limits limits = {});
  /// Whether nothing listens on the port of the loopback address.
  static bool IsFree(int port);
  ~WebListener() override;

  int Port() const { return _port; }
  Event<WebRequest, Responder> Received;

  /// Aborts every connection, without an answer to what they wait for.
  void CutAll();

 private:
  class Http;
  std::unique_ptr<Http> _http;
  int _port;
};

}  // namespace Plumtide::Server
