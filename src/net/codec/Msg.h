#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nio {

class Archive;
class NetBinaryReader;
class NetBinaryWriter;
class Msg;

template <class Value>
class ValueMsg;

using MsgPtr = std::shared_ptr<Msg>;

/// A message of the game server's protocol; by itself, one without a body.
///
/// Its frame is a 16-bit type id, a 32-bit length, the version byte and the body, all big-endian. A command states its
/// body with WIRE_BODY (see Archive.h), and can then be read and written alike.
class Msg {
 public:
  // The commands that carry a single value. See ValueMsg.h.
  using ByteM = ValueMsg<std::int8_t>;
  using ShortM = ValueMsg<std::int16_t>;
  using Int = ValueMsg<std::int32_t>;
  using LongM = ValueMsg<std::int64_t>;
  using FloatM = ValueMsg<float>;
  using DoubleM = ValueMsg<double>;
  using Str = ValueMsg<std::optional<std::string>>;
  using Bool = ValueMsg<bool>;

  /// The connection's keepalive markers.
  static const MsgPtr& PING();
  static const MsgPtr& PONG();

  explicit Msg(std::int16_t commandId, std::int8_t currentVersion = 0) : id(commandId), version(currentVersion) {}
  Msg(const Msg&) = default;
  Msg& operator=(const Msg&) = default;
  virtual ~Msg();

  std::int16_t getId() const { return id; }
  /// What the frame begins with.
  virtual std::int16_t getTypeId() const { return id; }

  /// Reads the version byte and the body. Throws a DecodingException if they are malformed.
  void read(NetBinaryReader& reader);
  /// Writes the whole frame. Not const, because a message that goes out in chunks moves on to its next one.
  void write(NetBinaryWriter& writer);

  /// The log form, "[id=400.0,ball=7]", with secrets masked.
  virtual std::string toString() const;
  /// The fields alone.
  std::string ToString() const;

  virtual void Fields(Archive&) {}

  std::int16_t id;
  /// The sender's version, which decides what the body holds.
  std::int8_t version;
  bool incoming = true;

 protected:
  virtual void readImpl(NetBinaryReader& reader);
  virtual void writeImpl(NetBinaryWriter& writer);
  virtual void toStringImpl(std::string& text);
};

}  // namespace Nio
