#pragma once

#include <string>
#include <string_view>

#include "platform/core/Namespaces.h"

/// Small values that the device keeps by key. Each change is saved at once. A file that cannot be read or written
/// is logged, and the game goes on with what it has in memory. Not for secrets: see KeyStore.
namespace Platform::Preferences {

bool HasKey(std::string_view key);
/// The fallback also stands in for a value of another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Lets go of what was read, so that the next use reads the file again. Each new stage of the game starts so, as a
/// new process would.
void ReadAfresh();

}  // namespace Platform::Preferences
