#pragma once

#include <string>

#include "platform/device/SystemLanguage.h"

/// Facts about the machine that the game runs on.
namespace Platform::SystemInfo {

std::string DeviceModel();
/// 32 hexadecimal digits that stay the same on one machine, and say nothing about it to another program.
std::string DeviceUniqueIdentifier();
std::string OperatingSystem();
/// In megabytes.
int SystemMemorySize();
std::string EngineVersion();

/// The user's language; Unknown for one that is not listed.
SystemLanguage Language();
/// The user's locale, as "en-GB".
std::string CultureName();

}  // namespace Platform::SystemInfo
