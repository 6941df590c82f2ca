/*
 * Loads the country table into memory once and answers dialling-code lookups from it.
 */
#include "profile/registration/CountryInfoManager.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "platform/json/ConfigAsset.h"
#include "profile/registration/domain/RegistrationBonusData.h"

namespace CV::Framework::RegistrationBonus {

void CountryInfoManager::Initialize() {
  const auto json = Platform::ReadConfigAsset(CountryInformationAddress);
  // The table then stays empty, so each lookup returns an empty code instead of failing.
  if (!json) return CVLog::LogError(LogType::RegistrationBonus, "No country table at {0}", CountryInformationAddress);
  _countries = FromJson<std::vector<CountryInfo>>(*json);
}

std::string CountryInfoManager::GetPhoneCodeByCountryCode(const std::string& countryCode) const {
  // Searches row by row, so the first row wins if a code occurs twice.
  const auto found = std::ranges::find(_countries, countryCode, &CountryInfo::CountryCode);
  return found != _countries.end() ? found->PhoneDiallingCode : "";
}

}  // namespace CV::Framework::RegistrationBonus
