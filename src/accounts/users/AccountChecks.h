/*
 * Checks the form of an e-mail address and the length of a password on the device, each behind a
 * small interface with one stateless implementation.
 */
#pragma once

// What an e-mail address and a password must be, before the server is asked.

#include <algorithm>
#include <string_view>

#include "platform/reflection/Describe.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Users::Common {

class IEmailValidator {
 public:
  virtual ~IEmailValidator() = default;
  virtual bool IsValid(std::string_view email) const = 0;
};

class EmailValidator final : public IEmailValidator {
 public:
  DESCRIBE_BASES(EmailValidator, IEmailValidator)
  bool IsValid(std::string_view email) const override {
    // "a@b" passes; "@b", "a@", "a@@b" and an empty text fail. The domain is not looked at, so a
    // dot is not required.
    return std::ranges::count(email, '@') == 1 && !email.starts_with('@') && !email.ends_with('@');
  }
};

struct PasswordStrengthReport {
  bool MeetsMinRequirements = false;
};

class IPasswordStrengthChecker {
 public:
  virtual ~IPasswordStrengthChecker() = default;
  virtual PasswordStrengthReport Check(std::string_view password) const = 0;
};

class PasswordStrengthChecker final : public IPasswordStrengthChecker {
 public:
  DESCRIBE_BASES(PasswordStrengthChecker, IPasswordStrengthChecker)
  /// In UTF-16 code units.
  static constexpr std::size_t MinLength = 8;

  PasswordStrengthReport Check(std::string_view password) const override {
    // A character outside the basic plane counts as two: four emoji make 8 units and pass, while
    // seven letters "é" make 7 and fail.
    return {Platform::ToUtf16(password).size() >= MinLength};
  }
};

}  // namespace CV::Framework::Users::Common
