#pragma once

#include <string>
#include <utility>

namespace Platform {

/// A class of the app's own Java code on Android, reached by its dotted name at each call.
///
/// A call that fails (no such class or method, or the method throws) throws a `std::runtime_error` with the Java
/// exception's text. Where the game does not run on Android, every call fails so.
class JavaClass {
 public:
  explicit JavaClass(std::string name) : _name(std::move(name)) {}

  /// A static method without arguments that answers with a boolean.
  bool CallStaticBoolean(const char* method) const;
  /// A static method without arguments or result.
  void CallStaticVoid(const char* method) const;

 private:
  std::string _name;
};

}  // namespace Platform
