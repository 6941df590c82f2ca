/*
 * Splits a URL into its parts once, on construction, so that the accessors only return stored
 * values, and converts form fields to and from escaped text.
 */
#include "platform/network/Uri.h"

#include <QUrl>
#include <stdexcept>

#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace Platform {
namespace {

int DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return -1;
}

}  // namespace

Uri::Uri(std::string text) : _text(std::move(text)) {
  const QUrl parsed(QString::fromStdString(_text));
  // The text stays out of the message: its query may hold a secret.
  if (!parsed.isValid() || parsed.isRelative()) throw std::invalid_argument("Invalid URL");
  _scheme = parsed.scheme().toStdString();
  _host = parsed.host().toStdString();
  // An explicit port wins; a scheme without a known default gives -1.
  _port = parsed.port(DefaultPort(_scheme));
  _path = parsed.path().isEmpty() ? "/" : parsed.path().toStdString();
}

Uri Uri::WithQuery(std::string_view query) const {
  // Cuts at whichever of '?' and '#' comes first, so the fragment goes too: "/b?x=1#top" with
  // "y=2" becomes "/b?y=2". The result is parsed anew as a Uri.
  return _text.substr(0, _text.find_first_of("?#")) + '?' + std::string(query);
}

std::string EncodeForm(const FormFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return text;
}

FormFields DecodeForm(std::string_view text) {
  FormFields fields;
  for (const std::string& pair : Split(text, '&')) {
    if (pair.empty()) continue;
    // Only the first '=' separates: "a=b=c" gives "a" and "b=c", while "a" alone gives an empty
    // value.
    const std::size_t equals = pair.find('=');
    const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
    fields.emplace_back(PercentDecode(pair.substr(0, equals)), PercentDecode(value));
  }
  return fields;
}

}  // namespace Platform
