#pragma once

#include <concepts>
#include <memory>

#include "framework/core/windows/IWindowController.h"
#include "platform/core/TypeId.h"

namespace CV::Framework::Core::WindowSystem::Windows {
class WindowControllerBase;
}  // namespace CV::Framework::Core::WindowSystem::Windows

namespace CV::Framework::Core::WindowSystem {

struct WindowSystemConfig;

/// A controller class, for the code that need not know it when it is compiled.
struct WindowType {
  template <std::derived_from<Windows::WindowControllerBase> TController>
  static WindowType Of() {
    return {TypeId::Of<TController>(),
            []() -> std::shared_ptr<Windows::WindowControllerBase> { return Make<TController>(); }};
  }

  TypeId Id;
  std::shared_ptr<Windows::WindowControllerBase> (*Construct)() = nullptr;
};

/// A window that had to wait for its layer, and has now been created.
struct DeferredWindowInfo {
  template <class TController>
  std::shared_ptr<TController> ControllerAs() const {
    return std::dynamic_pointer_cast<TController>(Controller);
  }

  WindowSystem::WindowParameters WindowParameters;
  std::shared_ptr<Windows::IWindowController> Controller;
};

/// Opens and closes the windows of one scene. An open returns the controller at once; its view comes later.
///
/// The manager holds a controller until its view is gone, so callers keep the result only if they have a use for it.
class IWindowManager {
 public:
  using DeferredCallback = Callback<void(const DeferredWindowInfo&)>;

  virtual ~IWindowManager() = default;

  /// Hides the window that is open on the same layer, and shows that again when this one has closed.
  template <class TController>
  std::shared_ptr<TController> Open(WindowParameters parameters = nullptr, bool enableBlocker = true) {
    return std::static_pointer_cast<TController>(
        OpenWindow(WindowType::Of<TController>(), std::move(parameters), enableBlocker));
  }

  /// Closes the windows of the same layer, and drops every deferred open.
  template <class TController>
  std::shared_ptr<TController> ForceOpen(WindowParameters parameters = nullptr, bool enableBlocker = true) {
    return std::static_pointer_cast<TController>(
        ForceOpenWindow(WindowType::Of<TController>(), std::move(parameters), enableBlocker));
  }

  /// Opens at once if the layer is free, or else when the window on it has closed. The latest to wait goes first.
  template <class TController>
  void DeferredOpen(DeferredCallback onOpenWindow = {}, bool enableBlocker = true,
                    WindowParameters parameters = nullptr) {
    DeferOpenWindow(WindowType::Of<TController>(), std::move(onOpenWindow), enableBlocker, std::move(parameters));
  }

  virtual void Close(const Windows::IWindowController& windowController) = 0;
  virtual void CloseWindows(WindowLayer windowLayer) = 0;
  virtual void CloseWindows(bool includingDeferred) = 0;
  virtual void ClearDeferredList(const Windows::IWindowController& parentWindowController) = 0;
  virtual void ClearDeferredList() = 0;

  /// The topmost window that is shown and not closing, or none.
  virtual Ref<Windows::IWindowController> GetActiveWindow() const = 0;

  /// Whether the main canvas is drawn.
  virtual bool UiEnabled() = 0;
  virtual void SetUiEnabled(bool enabled) = 0;
  virtual void SetCanvasConfig(const WindowSystemConfig& config) = 0;

  /// A window starts to open; its state is not `Open` yet.
  Event<Ref<Windows::IWindowController>> WindowOpenedEvent;
  /// A window's view has finished hiding for good.
  Event<Ref<Windows::IWindowController>> WindowClosedEvent;
  /// The last window has closed, and none waits.
  Event<> AllWindowsClosedEvent;
  /// The shown window of some layer has changed. Carries GetActiveWindow().
  Event<Ref<Windows::IWindowController>> ActiveWindowChangedEvent;

 protected:
  virtual std::shared_ptr<Windows::WindowControllerBase> OpenWindow(WindowType type, WindowParameters parameters,
                                                                    bool enableBlocker) = 0;
  virtual std::shared_ptr<Windows::WindowControllerBase> ForceOpenWindow(WindowType type, WindowParameters parameters,
                                                                         bool enableBlocker) = 0;
  virtual void DeferOpenWindow(WindowType type, DeferredCallback onOpenWindow, bool enableBlocker,
                               WindowParameters parameters) = 0;
};

}  // namespace CV::Framework::Core::WindowSystem
