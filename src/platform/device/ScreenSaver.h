#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Namespaces.h"

namespace Platform {

/// Keeps the session's screen saver from starting, for as long as it lives: a round is watched more than it is
/// touched. It asks the desktop's screen saver service on the session bus (org.freedesktop.ScreenSaver), and does
/// nothing where the session has none. The session drops the inhibition by itself when the process ends.
class ScreenSaverInhibition {
 public:
  /// `busAddress` names another bus than the session's, for a test.
  ScreenSaverInhibition(const std::string& application, const std::string& reason,
                        const std::optional<std::string>& busAddress = std::nullopt);
  ScreenSaverInhibition(const ScreenSaverInhibition&) = delete;
  ScreenSaverInhibition& operator=(const ScreenSaverInhibition&) = delete;
  ~ScreenSaverInhibition();

  /// Whether the session granted it.
  bool IsHeld() const { return _cookie.has_value(); }

 private:
  struct Bus;
  std::unique_ptr<Bus> _bus;
  std::optional<std::uint32_t> _cookie;
};

}  // namespace Platform
