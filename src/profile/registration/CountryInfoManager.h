#pragma once

#include <string>
#include <vector>

#include "platform/container/Lifecycle.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::RegistrationBonus {

/// One row of the country table that ships with the game.
struct CountryInfo {
  DESCRIBE(CountryInfo, (), (CountryCode, CountryName, Regex, DisplayRegex, PhoneDiallingCode))
  std::string CountryCode;
  std::string CountryName;
  std::string Regex;
  std::string DisplayRegex;
  std::string PhoneDiallingCode;
};

class ICountryInfoManager {
 public:
  virtual ~ICountryInfoManager() = default;
  /// Such as "+44" for "GB"; empty for a code that the table lacks. Codes are compared exactly.
  virtual std::string GetPhoneCodeByCountryCode(const std::string& countryCode) const = 0;
};

class CountryInfoManager final : public Object, public ICountryInfoManager, public IInitializable {
 public:
  DESCRIBE_BASES(CountryInfoManager, ICountryInfoManager, IInitializable)

  static constexpr const char* CountryInformationAddress = "CountryInformation";

  void Initialize() override;
  std::string GetPhoneCodeByCountryCode(const std::string& countryCode) const override;

 private:
  std::vector<CountryInfo> _countries;
};

}  // namespace CV::Framework::RegistrationBonus
