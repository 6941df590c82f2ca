#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::Url {

class IUrlHelper {
 public:
  virtual ~IUrlHelper() = default;

  /// Opens a web page, a store page or a mail link in the program that handles it. False where none would.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// For a part of a link. A blank becomes "%20", since mail programs do not read a plus as one.
  virtual std::string MyEscapeURL(std::string_view url) const = 0;
};

class UrlHelper final : public IUrlHelper {
 public:
  DESCRIBE_BASES(UrlHelper, IUrlHelper)

  bool OpenUrl(const std::string& url) override;
  std::string MyEscapeURL(std::string_view url) const override;
};

}  // namespace CV::Framework::Core::Url
