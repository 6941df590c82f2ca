#pragma once

#include "framework/core/windows/WindowModel.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core {

/// What a window wants when the one that was opened after it has closed.
enum class WindowActionState { Close, Open };

}  // namespace CV::Framework::Core

namespace CV::Framework::Core::WindowSystem::Windows {

class IWindowView;

/// A window as the rest of the game sees it.
class IWindowController : public virtual IDisposable {
 public:
  virtual WindowLayer Layer() const = 0;
  virtual WindowState State() const = 0;
  bool IsOpen() const { return State() == WindowState::Open; }
  /// Does nothing for a window that is closing already, or that still waits to be shown for the first time.
  virtual void Close() = 0;

  /// Each time the window is shown, before its state becomes `Open`.
  Event<Ref<IWindowController>> OnOpenEvent;
  /// When its close begins.
  Event<Ref<IWindowController>> OnCloseEvent;
  /// When its view has finished hiding, with the state `Hide` or `Close`.
  Event<Ref<IWindowController>, WindowState> ClosingEndEvent;
};

/// A window as the window manager drives it.
class IWindowManipulation {
 public:
  virtual ~IWindowManipulation() = default;

  virtual void Init() = 0;
  virtual void Close(bool force) = 0;
  virtual void Open(const WindowParameters& parameters) = 0;
  virtual void Hide() = 0;
  virtual WindowActionState PrevWindowClosed(const WindowParameters& parameters) = 0;
  virtual void ApplyInputData(const WindowParameters& parameters) = 0;
  virtual void ApplyView(IWindowView& view) = 0;
  virtual void SetLayer() = 0;
  virtual void SetCovered(bool covered) = 0;
};

}  // namespace CV::Framework::Core::WindowSystem::Windows
