#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Time.h"
#include "platform/network/Uri.h"
#include "platform/tasks/Task.h"

namespace Platform {

/// Header fields in the order in which they were first set. Names compare without regard to case.
class HttpHeaders {
 public:
  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<FormFields::value_type> fields);

  void Set(std::string name, std::string value);
  void Remove(std::string_view name);
  std::optional<std::string> Get(std::string_view name) const;

  const FormFields& Fields() const { return _fields; }

 private:
  FormFields _fields;
};

struct MultipartSection {
  std::string Name;
  Bytes Data;
  /// Empty for plain data.
  std::string FileName;
  std::string ContentType;
};

/// Larger than any reply of the game's web services, which are a few kilobytes of JSON.
inline constexpr std::int64_t LargestReply = 4 << 20;
/// For a call whose job is to download a picture or other content.
inline constexpr std::int64_t LargestDownload = 64 << 20;

struct HttpRequest {
  void SetForm(const FormFields& fields);
  void SetMultipart(const std::vector<MultipartSection>& sections);

  Uri Address;
  std::string Method = "GET";
  HttpHeaders Headers;
  Bytes Body;
  /// The call fails when no byte has moved for this long, in unscaled time.
  Seconds Timeout = 30s;
  /// A reply whose body is longer fails as a network error, as soon as it is known to be.
  std::int64_t LargestBody = LargestReply;
};

struct HttpResponse {
  bool IsHttpError() const { return !IsNetworkError && StatusCode >= 400; }
  bool Succeeded() const { return !IsNetworkError && !IsHttpError(); }

  /// 0 when no answer came.
  int StatusCode = 0;
  /// The connection or the transfer failed.
  bool IsNetworkError = false;
  /// Empty on success. It never names the URL, whose query may hold a secret.
  std::string Error;
  HttpHeaders Headers;
  /// Also that of an error status.
  Bytes Body;
};

namespace Http {

/// Makes one HTTP or HTTPS call, following redirects that are no less safe. A failure is a response, not an
/// exception. The task completes in a later frame; the call is broken off when its owner ends.
Task<HttpResponse> Send(Lifetime owner, HttpRequest request);

}  // namespace Http
}  // namespace Platform
