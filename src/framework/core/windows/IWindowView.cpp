/*
 * Lets a view's hiding end only in the states `Close` and `Hide`; any other, such as `Open`,
 * throws `std::logic_error` with the state in its message.
 */
#include "framework/core/windows/IWindowView.h"

#include <stdexcept>

namespace CV::Framework::Core::WindowSystem::Windows {

void CheckStateAtHideEnd(WindowState state) {
  if (state == WindowState::Close || state == WindowState::Hide) return;
  throw std::logic_error(fmt::format("{0} invalid state: {1}", "OnHideEnd", state));
}

}  // namespace CV::Framework::Core::WindowSystem::Windows
