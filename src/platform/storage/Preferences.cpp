/*
 * Keeps the preferences in a map that mirrors one JSON file. Reads and changes go through Current,
 * which loads the file if none has been read yet or the data folder has changed. A change writes
 * the whole map back, but setting an equal value does not.
 */
#include "platform/storage/Preferences.h"

#include <map>
#include <optional>

#include "platform/core/EngineLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"

namespace Platform::Preferences {
namespace {

using Values = std::map<std::string, Json, std::less<>>;

Path File() { return Paths::Data() / "preferences.json"; }

// The folder that the values were read from: none before the first read, nor after `ReadAfresh`.
std::optional<Path>& LoadedFrom() {
  static std::optional<Path> folder;
  return folder;
}

Values& Current() {
  static Values values;
  // Notes the present file as loaded and compares it with the one noted before. This happens ahead
  // of the reading, so a damaged file is reported once and not at each use.
  if (std::exchange(LoadedFrom(), File()) == File()) return values;

  // Values from another data folder must not remain, even if the present one has no file.
  values.clear();
  try {
    if (Files::Exists(File())) FromJson(Json::Parse(Files::Read(File())), values);
  } catch (const std::exception& error) {
    EngineLog::Warning(fmt::format("The stored preferences are lost: {}", error.what()));
  }
  return values;
}

void Save() {
  try {
    Files::Write(File(), ToJson(Current()).Dump());
  } catch (const std::exception& error) {
    EngineLog::Error(fmt::format("Cannot save the preferences: {}", error.what()));
  }
}

Json Get(std::string_view key, Json fallback) {
  const auto found = Current().find(key);
  // The fallback's kind decides what is accepted: with the fallback 5, GetInt gives 5 for a stored
  // text "7".
  return found != Current().end() && found->second.GetKind() == fallback.GetKind() ? found->second : fallback;
}

void Set(std::string_view key, const Json& value) {
  if (std::exchange(Current()[std::string(key)], value) != value) Save();
}

}  // namespace

bool HasKey(std::string_view key) { return Current().contains(key); }

int GetInt(std::string_view key, int fallback) { return static_cast<int>(Get(key, fallback).AsInteger()); }
float GetFloat(std::string_view key, float fallback) { return static_cast<float>(Get(key, double{fallback}).AsReal()); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, fallback).AsText(); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, FloatToJson(value)); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void DeleteKey(std::string_view key) {
  if (Current().erase(std::string(key)) > 0) Save();
}

// Clears only the note of the loaded file. The old values stay until Current next runs and empties
// the map.
void ReadAfresh() { LoadedFrom().reset(); }

}  // namespace Platform::Preferences
