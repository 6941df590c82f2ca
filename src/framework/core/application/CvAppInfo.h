#pragma once

#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/math/Geometry.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::ApplicationInfo {

enum class DeviceTypes { Tablet, Phone, Browser, Standalone };
DESCRIBE_ENUM(DeviceTypes, Tablet, Phone, Browser, Standalone)

enum class Devices { Unknown = 0, Ios = 3, Android = 4, Desktop = 5, Uwp = 7, Amazon = 8, Editor = 9 };
DESCRIBE_ENUM(Devices, Unknown, Ios, Android, Desktop, Uwp, Amazon, Editor)

enum class ClientTechnologies { Webgl, Native };
DESCRIBE_ENUM(ClientTechnologies, Webgl, Native)

/// What the client tells the server of its device.
namespace CvAppInfo {

// Screen sizes in pixels.
constexpr int IPAD_7TH_SCREEN_WIDTH = 2160;
constexpr int IPAD_10_5_INCH = 2224;
constexpr int IPAD_10_2_INCH = 2732;
constexpr int WIDTH_HD = 1024;
constexpr int WIDTH_FULL_HD = 2048;
constexpr int HEIGHT_FULL_HD = 1080;

/// Whether the diagonal is more than six inches.
bool IsTablet(Vector2 pixels, float dpi);
bool IsTablet();
inline DeviceTypes DeviceType() { return IsTablet() ? DeviceTypes::Tablet : DeviceTypes::Phone; }
/// The server knows this game as an Android client, wherever it runs.
constexpr Devices DeviceSystem() { return Devices::Android; }
constexpr ClientTechnologies ClientTechnology() { return ClientTechnologies::Native; }

}  // namespace CvAppInfo

enum class TargetDeviceType { Mobile, Webgl };

namespace TargetDeviceExtension {

/// The device's part of an asset variant's name.
std::string_view GetString(TargetDeviceType deviceType);

}  // namespace TargetDeviceExtension
}  // namespace CV::Framework::Core::ApplicationInfo
