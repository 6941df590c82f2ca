/*
 * Tells tablets from phones by screen size and turns target device types into text.
 */
#include "framework/core/application/CvAppInfo.h"

#include <stdexcept>

#include "platform/host/Screen.h"

namespace CV::Framework::Core::ApplicationInfo {

bool CvAppInfo::IsTablet(Vector2 pixels, float dpi) {
  constexpr float largestPhoneInches = 6;
  // At 320 dpi the limit is 1920 pixels, and a diagonal of exactly that is still a phone.
  return pixels.Length() > largestPhoneInches * dpi;
}

bool CvAppInfo::IsTablet() { return IsTablet(Screen::Size(), Screen::Dpi()); }

std::string_view TargetDeviceExtension::GetString(TargetDeviceType deviceType) {
  switch (deviceType) {
    case TargetDeviceType::Mobile:
      return "mobile";
    case TargetDeviceType::Webgl:
      return "webgl";
  }
  // Reached only by a value outside the enum.
  throw std::out_of_range("deviceType");
}

}  // namespace CV::Framework::Core::ApplicationInfo
