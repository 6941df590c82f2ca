/*
 * Holds the base address of the web API. RestProxy reads it whenever it builds a URL, so SetHost
 * affects the next request.
 */
#pragma once

#include "framework/core/Namespaces.h"
#include "platform/network/Uri.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient::Rest {

class IRestConfig {
 public:
  virtual ~IRestConfig() = default;

  /// The base address of the web API.
  virtual const Uri& Host() const = 0;
  virtual void SetHost(Uri host) = 0;
};

class RestConfig final : public IRestConfig {
 public:
  DESCRIBE_BASES(RestConfig, IRestConfig)

  explicit RestConfig(Uri host) : _host(std::move(host)) {}

  // Returns a reference to the member, so a caller that keeps it sees later changes.
  const Uri& Host() const override { return _host; }
  void SetHost(Uri host) override { _host = std::move(host); }

 private:
  Uri _host;
};

}  // namespace CV::Framework::HttpClient::Rest
