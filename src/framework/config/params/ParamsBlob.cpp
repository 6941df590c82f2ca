#include "framework/config/params/ParamsBlob.h"

#include <charconv>
#include <span>

#include <fmt/format.h>

#include "platform/crypto/Gzip.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Configs::Messages {
namespace {

constexpr char FieldSeparator = '\x01';
constexpr char ItemSeparator = '\x02';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

using Fields = std::span<const std::string>;

/// Unsigned, so that sums wrap as the server's do.
std::uint32_t ReadHex(std::string_view text) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("a number is not hexadecimal");
  return number;
}

Fields Take(Fields& fields, std::size_t count) {
  if (count > fields.size()) throw std::runtime_error("there are fewer fields than announced");
  return std::exchange(fields, fields.subspan(count)).first(count);
}

std::string Unpack(ByteView blob) {
  const std::optional<Bytes> bytes = Gzip::Decompress(blob);
  if (!bytes) throw std::runtime_error("the data is not gzip");
  const std::string text = FromUtf16(ToUtf16(ToText(*bytes)));
  return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

}  // namespace

void DecodeParamsBlob(ByteView blob, const Callback<void(std::string_view, std::string_view)>& onParam) {
  const std::vector<std::string> all = Split(Unpack(blob), FieldSeparator);
  Fields rest = all;

  for (const std::string& value : Take(rest, ReadHex(Take(rest, 1).front()))) {
    for (const std::string& key : Split(Take(rest, 1).front(), ItemSeparator)) onParam(key, value);
  }

  // A line's first id counts from the first of the line before, and each further one from its neighbour.
  std::uint32_t base = 0;
  for (const std::string& text : Take(rest, ReadHex(Take(rest, 1).front()))) {
    const std::vector<std::string> deltas = Split(Take(rest, 1).front(), ItemSeparator);
    std::uint32_t id = base;
    base += ReadHex(deltas.front());
    for (const std::string& delta : deltas) {
      id += ReadHex(delta);
      onParam(fmt::format("LB_{}", static_cast<std::int32_t>(id)), text);
    }
  }
}

}  // namespace CV::Framework::Configs::Messages
