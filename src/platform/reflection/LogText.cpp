#include "platform/reflection/LogText.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

constexpr int MaxDepth = 8;
constexpr std::array SecretWords{"password",      "passwd", "pwd",        "secret",    "receipt",
                                 "authorization", "nonce",  "credential", "signature", "advertisingid"};

}  // namespace

bool IsSecretName(std::string_view name) {
  const std::string lower = ToLower(name);
  const bool isToken = Contains(lower, "token") && !lower.ends_with("tokens");  // Those are a currency.
  return isToken || std::ranges::any_of(SecretWords, [&](std::string_view word) { return Contains(lower, word); });
}

LogTextWriter::LogTextWriter(const ILogTextConverter* converter) : _converter(converter) {}

void LogTextWriter::WriteToken(std::string_view token) {
  Separate();
  _text += token;
}

void LogTextWriter::WriteString(std::string_view text) { WriteQuoted(_masked && !text.empty() ? SecretMask : text); }

void LogTextWriter::WriteQuoted(std::string_view text) {
  WriteToken("\"");
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') {
      _text += {'\\', letter};
    } else if (letter == '\n') {
      _text += "\\n";
    } else if (static_cast<unsigned char>(letter) < ' ') {
      fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<int>(letter));
    } else {
      _text += letter;
    }
  }
  _text += '"';
}

void LogTextWriter::WriteInteger(std::int64_t number) { WriteToken(fmt::to_string(number)); }
void LogTextWriter::WriteReal(double number) { WriteToken(fmt::to_string(number)); }
void LogTextWriter::WriteReal(float number) { WriteToken(fmt::to_string(number)); }

bool LogTextWriter::Open(char bracket) {
  // A list under a secret name may be the secret's bytes.
  const bool isSecretList = _masked && bracket == '[';
  if (isSecretList || _depth == MaxDepth) {
    WriteQuoted(isSecretList ? SecretMask : "...");
    return false;
  }
  ++_depth;
  WriteToken({&bracket, 1});
  return true;
}

void LogTextWriter::Close(char bracket) {
  --_depth;
  _text += bracket;
}

bool LogTextWriter::BeginMember(std::string_view name) {
  WriteQuoted(name);
  _text += ':';
  return std::exchange(_masked, _masked || IsSecretName(name));
}

bool LogTextWriter::Convert(const LogValue& value) {
  if (!_converter->CanConvert(value)) return false;
  _converter->WriteJson(*this, value);
  return true;
}

void LogTextWriter::Separate() {
  if (!_text.empty() && !_text.ends_with('{') && !_text.ends_with('[') && !_text.ends_with(':')) _text += ',';
}

}  // namespace Platform
