#pragma once

#include <vector>

#include "framework/config/parsing/PropertyInfo.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Configs {

enum class LogType { Config, ConfigParam, ConfigMissing };
DESCRIBE_ENUM(LogType, Config, ConfigParam, ConfigMissing)

}  // namespace CV::Framework::Configs

namespace CV::Framework::Configs::Configs {

/// The base of the objects through which features read the server's parameters. Its constructor maps the members to
/// their keys, and the feature's installer binds it:
///
///   struct GiftsConfig final : Config {
///     DESCRIBE_BASES(GiftsConfig, Config)
///     GiftsConfig() { Map("GIFTS_MAX_PER_FRIEND", MaxGiftsPerFriend); }
///     int MaxGiftsPerFriend = 1;
///   };
///
/// Members go back to their initial values when the session is cleared.
class Config {
 public:
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;
  virtual ~Config() = default;

  const std::vector<ConfigParser::PropertyInfo>& Properties() const { return _properties; }

 protected:
  Config() = default;

  template <class T>
  void Map(const char* key, T& member) {
    _properties.emplace_back(ConfigParser::BaseConfigAttribute{key}, member);
  }

  /// For a list or map whose entries come under the prefix and their index.
  template <class T>
  void Aggregate(const char* prefix, T& member) {
    _properties.emplace_back(ConfigParser::BaseConfigAttribute{prefix, true}, member);
  }

 private:
  std::vector<ConfigParser::PropertyInfo> _properties;
};

/// Binds what feeds the server's parameters into every bound Config: the key table, the mapper, the listener and the
/// resetter, all made at the start. Each feature binds its own Config classes.
struct ConfigInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Configs::Configs
