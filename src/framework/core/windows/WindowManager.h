#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/windows/IWindowManagerFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowCommands.h"
#include "platform/input/Input.h"

namespace CV::Framework::Core::WindowSystem {

/// Decides which window each layer of a scene shows. Opens, hides and closes go through a list of commands, the
/// latest first, which moves on when a view has finished hiding. Any step may open or close further windows.
class WindowManager final : public Object,
                            public IWindowManager,
                            public IWindowManagerManipulation,
                            public IWindowRegistration,
                            public IDisposable {
 public:
  DESCRIBE_BASES(WindowManager, IWindowManager, IWindowManagerManipulation, IWindowRegistration)

  void Close(const Windows::IWindowController& windowController) override;
  void CloseWindows(WindowLayer windowLayer) override;
  void CloseWindows(bool includingDeferred) override;
  void ClearDeferredList(const Windows::IWindowController& parentWindowController) override;
  void ClearDeferredList() override { _deferredOpenWindows.clear(); }
  Ref<Windows::IWindowController> GetActiveWindow() const override;

  bool UiEnabled() override;
  void SetUiEnabled(bool enabled) override;
  void SetCanvasConfig(const WindowSystemConfig& config) override;

  void TryOpenNextWindow() override;
  void Close(const WindowOpenInfo& windowOpenInfo) override;
  void Dispose() override;

 private:
  using Info = std::shared_ptr<WindowOpenInfo>;

  struct DeferredRequest {
    WindowType Type;
    WindowParameters Parameters;
    bool EnableBlocker;
    DeferredCallback OnOpenWindow;
  };

  struct LayerState {
    /// Opened and not yet fully closed, in the order of their first opening.
    std::vector<Info> Active;
    Info Shown;
  };

  void OnCreated() override;
  bool OnBackPressed();
  void AddViewCreator(TypeId controller, ViewCreator creator) override;
  std::shared_ptr<Windows::WindowControllerBase> OpenWindow(WindowType type, WindowParameters parameters,
                                                            bool enableBlocker) override;
  std::shared_ptr<Windows::WindowControllerBase> ForceOpenWindow(WindowType type, WindowParameters parameters,
                                                                 bool enableBlocker) override;
  void DeferOpenWindow(WindowType type, DeferredCallback onOpenWindow, bool enableBlocker,
                       WindowParameters parameters) override;

  Info CreateWindow(WindowType type, WindowParameters parameters, bool force, bool enableBlocker);
  void ApplyView(WindowOpenInfo& info, Ref<Windows::IWindowView> view);
  void Show(const Info& info);
  void Drop(WindowOpenInfo& info);
  void CloseHiddenCopies(const Windows::WindowControllerBase& shown);

  void OnClosingEnd(Ref<Windows::IWindowController> window, Windows::WindowState state);
  void OnClosed(const Info& info);
  bool StopShowing(const Info& info);
  void ReturnToPreviousWindow();
  void OpenLatest(std::vector<DeferredRequest> waiting);
  void Defer(const Windows::IWindowController& parent, const std::vector<DeferredRequest>& requests);

  void AddCommand(std::unique_ptr<Commands::IWindowCommand> command);
  void ExecuteNextCommand();

  LayerState& LayerOf(const Windows::IWindowController& window) { return _layers[window.Layer()]; }
  Info OpenWindowOn(WindowLayer layer);
  void OnActiveWindowChanged();
  void UpdateBlocker(const WindowOpenInfo* info);
  Node& MainCanvas();

  Inject<Factories::IWindowManagerFactory> _windowManagerFactory;
  Inject<Commands::ICommandFactory> _commandFactory;

  std::map<TypeId, ViewCreator> _viewCreators;
  std::map<WindowLayer, LayerState> _layers;
  /// Created and waiting to be shown; taken from the back.
  std::deque<Info> _deferredWindows;
  /// The opens that wait for a window to close. A key goes when its window has closed.
  std::map<const Windows::IWindowController*, std::vector<DeferredRequest>> _deferredOpenWindows;
  /// Opened and not yet closing, in the order of their first opening.
  std::vector<Info> _history;
  std::vector<std::unique_ptr<Commands::IWindowCommand>> _windowCommands;
  Ref<Node> _mainCanvas;
  Scope _following{this};
  /// Steps to the front of those that answer the back key whenever another window comes to the front.
  Input::BackKeyTaker _backKey;
};

}  // namespace CV::Framework::Core::WindowSystem
