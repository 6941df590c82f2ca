#pragma once

#include <memory>

#include "framework/core/windows/WindowModel.h"

namespace CV::Framework::Core::WindowSystem::Windows {

/// A window's view as the window manager drives it.
class IWindowViewManipulation {
 public:
  virtual ~IWindowViewManipulation() = default;

  /// From here on the view follows its model's state.
  virtual void Init() = 0;
  /// Destroys the view without a transition.
  virtual void Discard() = 0;
};

/// A window's view as its controller sees it.
class IWindowView : public IWindowViewManipulation {
 public:
  virtual void Disable() = 0;
  virtual void ApplyModel(const std::shared_ptr<IWindowModel>& model) = 0;
  /// The back key was pressed while this window was the one in front. True if it did what its back button does.
  virtual bool OnBackPressed() { return false; }

  /// The player wants the window closed.
  Event<> CloseWindowIntentEvent;
  Event<> HideEndEvent;
  Event<> ViewDestroyedEvent;
};

/// Throws unless the state is one in which a view hides.
void CheckStateAtHideEnd(WindowState state);

}  // namespace CV::Framework::Core::WindowSystem::Windows
