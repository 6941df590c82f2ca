#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace CV::Framework::Network::Messaging {

/// Hands out the wire messages that the game fills and sends, by their id. It keeps none for reuse: the protocol's
/// factory makes each one afresh, and a message given back is simply let go, since one that is still queued for the
/// socket must not be filled again.
template <class TMessageFactory>
class NetMessagePool {
 public:
  explicit NetMessagePool(std::shared_ptr<const TMessageFactory> messageFactory)
      : _messageFactory(std::move(messageFactory)) {}

  auto GetMessage(std::int16_t id) const { return _messageFactory->create(id); }

  template <class TMessage>
  void Recycle(const TMessage& /*message*/) const {}

 private:
  std::shared_ptr<const TMessageFactory> _messageFactory;
};

}  // namespace CV::Framework::Network::Messaging
