#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/TypeId.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core {

/// The core's own subjects.
enum class LogType { Windows, PersistenceData, ConfigParser, AssetDownloader, Advertising };
DESCRIBE_ENUM(LogType, Windows, PersistenceData, ConfigParser, AssetDownloader, Advertising)

}  // namespace CV::Framework::Core

namespace CV::Framework::Core::Logger {

/// What a log line is about: a member of any described enum. Each feature declares its own, and members of two enums
/// differ even if their names and values agree.
class CustomLogType {
 public:
  /// None, as on exception lines.
  constexpr CustomLogType() = default;

  template <DescribedEnum Enum>
  constexpr CustomLogType(Enum member)
      : _enumeration(TypeId::Of<Enum>()), _value(static_cast<int>(member)), _nameOf(&NameOf<Enum>) {}

  constexpr explicit operator bool() const { return _nameOf != nullptr; }
  /// The member's name; empty for none.
  std::string Name() const { return *this ? _nameOf(_value) : std::string(); }

  bool operator==(const CustomLogType& other) const {
    return _enumeration == other._enumeration && _value == other._value;
  }
  bool operator<(const CustomLogType& other) const {
    return _enumeration == other._enumeration ? _value < other._value : _enumeration < other._enumeration;
  }

 private:
  template <class Enum>
  static std::string NameOf(int value) {
    return EnumName(static_cast<Enum>(value));
  }

  TypeId _enumeration;
  int _value = 0;
  std::string (*_nameOf)(int) = nullptr;
};

/// How much detail a plain line is.
enum class LogLevel { Trace, Debug, Info };

/// How grave a line is: its common type.
enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

}  // namespace CV::Framework::Core::Logger
