#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient::Rest {

/// How the client and its device describe themselves to the web API, whose lists differ from the game server's.
class RestModel {
 public:
  enum class Devices { Unknown, Editor, Ios, Android, WindowsPhone, Desktop, Uwp, Amazon, Udp };
  DESCRIBE_NESTED_ENUM(Devices, Unknown, Editor, Ios, Android, WindowsPhone, Desktop, Uwp, Amazon, Udp)

  enum class DeviceTypes { Tablet, Phone, Browser };
  DESCRIBE_NESTED_ENUM(DeviceTypes, Tablet, Phone, Browser)

  enum class ClientTechnologies { Webgl, Native };
  DESCRIBE_NESTED_ENUM(ClientTechnologies, Webgl, Native)

  static constexpr Devices DeviceSystem = Devices::Android;
  static constexpr ClientTechnologies ClientTechnology = ClientTechnologies::Native;

  static DeviceTypes DeviceType() { return IsTabletStatic() ? DeviceTypes::Tablet : DeviceTypes::Phone; }
  /// Two letters, in upper case.
  static std::string Language();
  static bool IsTabletStatic();
};

}  // namespace CV::Framework::HttpClient::Rest
