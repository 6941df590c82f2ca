#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Namespaces.h"

namespace Platform {

/// An absolute URL. It keeps its text as it was given.
class Uri {
 public:
  /// Throws `std::invalid_argument` for a text that is no absolute URL.
  Uri(std::string text);
  Uri(const char* text) : Uri(std::string(text)) {}

  const std::string& Text() const { return _text; }
  /// In lower case.
  const std::string& Scheme() const { return _scheme; }
  const std::string& Host() const { return _host; }
  /// The scheme's own port when the text names none.
  int Port() const { return _port; }
  /// Without escapes, and "/" at least.
  const std::string& Path() const { return _path; }

  /// The same host and path with another query, which must be escaped already.
  Uri WithQuery(std::string_view query) const;

 private:
  std::string _text;
  std::string _scheme;
  std::string _host;
  int _port = 0;
  std::string _path;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The form "name=value&name=value" of queries and of form bodies.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

}  // namespace Platform
