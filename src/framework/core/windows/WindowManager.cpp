/*
 * Queues, shows, hides and closes a scene's windows, with one shown per layer. An open or a close
 * pushes commands on a stack and runs the top one; when a view has finished hiding, `OnClosingEnd`
 * updates the layer and runs the next. A new window waits in `_deferredWindows`, then joins its
 * layer's `Active` list and `_history`, whose back is the window to return to after a close.
 * Deferred requests lie apart in `_deferredOpenWindows`, under the window they wait for, and
 * become windows only after it has closed. Views arrive on their own time, so a window may be open
 * without one.
 */
#include "framework/core/windows/WindowManager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <typeinfo>

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/AutoCloseWindowView.h"
#include "framework/core/windows/Blocker.h"
#include "platform/core/OrderedMap.h"
#include "platform/input/Input.h"
#include "platform/reflection/TypeName.h"

using CV::Framework::Core::WindowSystem::Commands::IWindowCommand;
using CV::Framework::Core::WindowSystem::Windows::AutoCloseWindowView;
using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::IWindowView;
using CV::Framework::Core::WindowSystem::Windows::WindowControllerBase;
using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace CV::Framework::Core::WindowSystem {
namespace {

std::shared_ptr<WindowOpenInfo> InfoOf(const IWindowController& window,
                                       const std::vector<std::shared_ptr<WindowOpenInfo>>& infos) {
  const auto found = std::ranges::find_if(infos, [&](const auto& info) { return info->Window.get() == &window; });
  return found == infos.end() ? nullptr : *found;
}

}  // namespace

void WindowManager::OnCreated() {
  MainCanvas();
  UpdateBlocker(nullptr);
  _backKey = {_following, [this] { return OnBackPressed(); }};
  Input::TakeBackKey(_backKey);
}

// Only the window in front hears the back key, as only it could be tapped. A screen that has no use for it passes it
// on to what stands before the scene's windows (a panel of the hub); a pop-up or dialog keeps it, as it keeps taps.
bool WindowManager::OnBackPressed() {
  for (const LayerState& layer : _layers | std::views::values | std::views::reverse) {
    // A window that is hiding or closing is passed over, so the key goes to the open one below it.
    // A window whose view has not come yet cannot use the key, but above `Screen` it still keeps
    // it.
    if (!layer.Shown || layer.Shown->Window->State() != WindowState::Open) continue;
    const bool taken = layer.Shown->View && layer.Shown->View->OnBackPressed();
    return taken || layer.Shown->Window->Layer() > WindowLayer::Screen;
  }
  return false;
}

void WindowManager::Dispose() {
  // Listening ends before the lists are emptied and the canvas goes, so that late events and views
  // find nothing to act on.
  _following.End();
  _layers.clear();
  _deferredWindows.clear();
  _deferredOpenWindows.clear();
  _history.clear();
  _windowCommands.clear();
  if (_mainCanvas) _mainCanvas->Destroy();
}

void WindowManager::AddViewCreator(TypeId controller, ViewCreator creator) {
  CVLog::Log(LogType::Windows, "Register {0}", controller.Name());
  _viewCreators[controller] = std::move(creator);
}

// Opening

std::shared_ptr<WindowControllerBase> WindowManager::OpenWindow(WindowType type, WindowParameters parameters,
                                                                bool enableBlocker) {
  const Info info = CreateWindow(type, std::move(parameters), false, enableBlocker);
  // Commands run last in, first out. With A open on the layer the stack ends in [open next, hide
  // A]: A hides first, and `OnClosingEnd` runs the open once A's view has finished. On a free
  // layer the open runs at once.
  AddCommand(_commandFactory->GetOpenNextWindowCommand());
  if (const Info open = OpenWindowOn(info->Window->Layer())) AddCommand(_commandFactory->GetHideWindowCommand(open));
  ExecuteNextCommand();
  return info->Window;
}

std::shared_ptr<WindowControllerBase> WindowManager::ForceOpenWindow(WindowType type, WindowParameters parameters,
                                                                     bool enableBlocker) {
  ClearDeferredList();
  // Queued before the closes below. One that ends on the spot then finds this window waiting, and
  // neither brings back an older window nor raises `AllWindowsClosedEvent`.
  const Info info = CreateWindow(type, std::move(parameters), true, enableBlocker);
  const WindowLayer layer = info->Window->Layer();
  const bool wasTaken = OpenWindowOn(layer) != nullptr;
  if (wasTaken) CloseWindows(layer);
  AddCommand(_commandFactory->GetOpenNextWindowCommand());

  // A close that is under way runs the command when it ends, but closes may also have ended on the spot.
  const auto isClosing = [](const Info& other) { return other->Window->State() == WindowState::Close; };
  if (!wasTaken || std::ranges::none_of(_layers[layer].Active, isClosing)) ExecuteNextCommand();
  return info->Window;
}

void WindowManager::DeferOpenWindow(WindowType type, DeferredCallback onOpenWindow, bool enableBlocker,
                                    WindowParameters parameters) {
  CVLog::Log(LogType::Windows, "{0} {1}", "DeferredOpen", type.Id.Name());
  // Only a controller can tell its layer, so one is made just to be asked, and is let go at once.
  if (const Info open = OpenWindowOn(type.Construct()->Layer())) {
    Defer(*open->Window, {{type, std::move(parameters), enableBlocker, std::move(onOpenWindow)}});
  } else {
    onOpenWindow({parameters, OpenWindow(type, parameters, enableBlocker)});
  }
}

WindowManager::Info WindowManager::CreateWindow(WindowType type, WindowParameters parameters, bool force,
                                                bool enableBlocker) {
  // Looked up before anything is queued, so a controller without a view creator leaves the queue
  // as it was.
  const ViewCreator* creator = Find(_viewCreators, type.Id);
  if (creator == nullptr) throw std::out_of_range(fmt::format("No view is registered for {}", type.Id.Name()));

  const auto window = _windowManagerFactory->CreateWindowController(type, parameters);
  const auto info = std::make_shared<WindowOpenInfo>(WindowOpenInfo{window, std::move(parameters), enableBlocker});
  // The back of the queue is shown first. With [B] waiting, an ordinary C gives [C, B] and B keeps
  // its turn; a forced D gives [C, B, D] and goes ahead of both.
  _deferredWindows.insert(force ? _deferredWindows.end() : _deferredWindows.begin(), info);
  window->OnOpenEvent.Subscribe(_following, [this](Ref<IWindowController> opened) { WindowOpenedEvent.Raise(opened); });
  window->ClosingEndEvent.Subscribe(
      _following, [this](Ref<IWindowController> hidden, WindowState state) { OnClosingEnd(hidden, state); });

  (*creator)(&MainCanvas(), {_following, [this, info](Ref<IWindowView> view) { ApplyView(*info, view); }});
  return info;
}

void WindowManager::ApplyView(WindowOpenInfo& info, Ref<IWindowView> view) {
  if (!view) {
    CVLog::LogError(LogType::Windows, "Couldn't create View: {0}", TypeNameOf(*info.Window));
    view = info.StandIn = Make<AutoCloseWindowView>();
  }
  info.View = view;
  view->Disable();
  // The window was dropped while its view was still being made, so `Drop` had no view to discard.
  if (info.IsDropped) return view->Discard();

  CVLog::Log(LogType::Windows, "Open {0} on {1} layer", TypeNameOf(*info.Window), info.Window->Layer());
  info.Window->ApplyView(*view);
  // Comes last, as the view follows the model's state from here on, and that state may be `Open`
  // already.
  view->Init();
}

void WindowManager::TryOpenNextWindow() {
  CVLog::Log(LogType::Windows, "TryOpenNextWindow");
  if (_deferredWindows.empty()) return;
  // Each command uses up one waiting window, whatever becomes of it: it is shown, dropped because
  // its layer is taken, or passed over because it has begun to close.
  const Info next = _deferredWindows.back();
  _deferredWindows.pop_back();

  if (const Info open = OpenWindowOn(next->Window->Layer())) {
    CVLog::Log(LogType::Windows, "Active window {0}", TypeNameOf(*open->Window));
    // A hidden window that misses its turn stays in the history, and gets another.
    if (next->Window->State() == WindowState::None) Drop(*next);
  } else if (next->Window->State() != WindowState::Close) {
    Show(next);
  }
}

void WindowManager::Show(const Info& info) {
  LayerState& layer = LayerOf(*info->Window);
  // A window that comes back from hiding is still in `Active` and in the history, and must not be
  // entered twice.
  const bool isFirstShowing = std::ranges::count(layer.Active, info) == 0;
  if (isFirstShowing) {
    layer.Active.push_back(info);
    info->Window->SetLayer();
    _history.push_back(info);
  }
  // Set before `Open`, in which the window may already close: `StopShowing` frees the layer only
  // if it finds this window there.
  layer.Shown = info;

  CVLog::Log(LogType::Windows, "Open window {0}", TypeNameOf(*info->Window));
  info->Window->Open(info->Parameters);
  OnActiveWindowChanged();
  // The window may have closed itself by now, and its close has then seen to the blocker.
  if (LayerOf(*info->Window).Shown == info) UpdateBlocker(info.get());
  // A window that closed itself while opening leaves its hidden copy alone, as that may be the one
  // to return to.
  if (isFirstShowing && info->Window->IsOpen()) CloseHiddenCopies(*info->Window);
}

// A screen or pop-up is a place: opened again, as a walk from one to the next comes round to it, it is shown anew,
// and the copy that waits hidden below goes. Otherwise every round of the walk would leave one more behind. Dialogs
// are questions that each wait for their own answer, and stay.
void WindowManager::CloseHiddenCopies(const WindowControllerBase& shown) {
  if (shown.Layer() >= WindowLayer::Dialog) return;
  // The class must match exactly: a window of a derived class is no copy.
  const auto isHiddenCopy = [&shown](const Info& other) {
    const WindowControllerBase& window = *other->Window;
    return &window != &shown && typeid(window) == typeid(shown) && window.State() == WindowState::Hide;
  };
  for (const Info& copy : std::vector(LayerOf(shown).Active)) {
    if (isHiddenCopy(copy)) Close(*copy->Window);
  }
}

// A dropped window was never shown, so it is in neither `Active` nor the history. Only its
// requests, its controller and its view are left to deal with.
void WindowManager::Drop(WindowOpenInfo& info) {
  info.IsDropped = true;
  ClearDeferredList(*info.Window);
  info.Window->Dispose();
  if (info.View) info.View->Discard();
}

// Closing

void WindowManager::Close(const IWindowController& windowController) {
  const Info info = InfoOf(windowController, _history);
  if (!info) return;
  AddCommand(_commandFactory->GetCloseWindowCommand(info));
  // Out of the history before the command runs, so that a second close finds nothing and
  // `ReturnToPreviousWindow` cannot pick this window. The command pushed above is on top of the
  // stack, so it is the one that runs next.
  std::erase(_history, info);
  ExecuteNextCommand();
}

void WindowManager::Close(const WindowOpenInfo& windowOpenInfo) {
  CVLog::Log(LogType::Windows, "Close window {0}", TypeNameOf(*windowOpenInfo.Window));
  windowOpenInfo.Window->Close(false);
  windowOpenInfo.Window->Dispose();
}

void WindowManager::CloseWindows(WindowLayer windowLayer) {
  // Hidden windows of the layer close too. The loop walks a copy, since a close that ends on the
  // spot takes its window out of `Active`.
  for (const Info& info : std::vector(_layers[windowLayer].Active)) Close(*info->Window);
}

void WindowManager::CloseWindows(bool includingDeferred) {
  // Goes first, because a window that closes while requests wait for it may open the latest of
  // them.
  if (includingDeferred) ClearDeferredList();
  for (const auto& layer : Enumerators<WindowLayer>) CloseWindows(layer.Value);
}

void WindowManager::OnClosingEnd(Ref<IWindowController> window, WindowState state) {
  // Looked up in `Active`, as a closing window has already left the history.
  const Info info = InfoOf(*window, LayerOf(*window).Active);
  if (!info) return;
  if (state == WindowState::Hide) {
    StopShowing(info);
  } else {
    OnClosed(info);
  }
  // A command that waited for this hide or close gets its turn here.
  ExecuteNextCommand();
}

void WindowManager::OnClosed(const Info& info) {
  const IWindowController& window = *info->Window;
  WindowClosedEvent.Raise(info->Window);
  std::erase(LayerOf(window).Active, info);
  // False if the window closed while hidden, in which case another may be showing on its layer.
  const bool wasShown = StopShowing(info);

  // The requests count only if no command is pending. They pass to the window that now shows on
  // the layer if the closed one was hidden; otherwise the latest of them opens at once.
  auto waiting = _deferredOpenWindows.extract(&window);
  if (!waiting || !_windowCommands.empty()) return ReturnToPreviousWindow();
  if (const Info shown = LayerOf(window).Shown; shown && !wasShown) {
    Defer(*shown->Window, waiting.mapped());
  } else {
    OpenLatest(std::move(waiting.mapped()));
  }
}

bool WindowManager::StopShowing(const Info& info) {
  Info& shown = LayerOf(*info->Window).Shown;
  if (shown != info) return false;
  shown = nullptr;
  OnActiveWindowChanged();
  return true;
}

void WindowManager::ReturnToPreviousWindow() {
  if (_history.empty()) {
    // A queued window or a pending command means that more is to come. So it is after a forced
    // open, when the old window ends while the new one still waits.
    if (!_deferredWindows.empty() || !_windowCommands.empty()) return;
    UpdateBlocker(nullptr);
    return AllWindowsClosedEvent.Raise();
  }

  const Info previous = _history.back();
  // The hook is also called on a window that never hid, such as a screen whose pop-up has closed.
  if (previous->Window->PrevWindowClosed(nullptr) == WindowActionState::Close) {
    // Unless the hook has closed its window by itself.
    if (std::erase(_history, previous) > 0) AddCommand(_commandFactory->GetCloseWindowCommand(previous));
  } else if (!previous->Window->IsOpen() && (_deferredWindows.empty() || _deferredWindows.back()->Window->IsOpen())) {
    // With the history [A, B] and A hidden, the close of B leaves [A]. A goes to the back of the
    // queue, and `OnClosingEnd` runs the open that shows it. If a new window already waits at the
    // back, A stays in the history for a later turn.
    _deferredWindows.push_back(previous);
    AddCommand(_commandFactory->GetOpenNextWindowCommand());
  }
  // Follows the previous window even before it shows again, so the blocker stays up from one
  // pop-up to another that uses it.
  UpdateBlocker(previous.get());
}

// Deferred opens

void WindowManager::Defer(const IWindowController& parent, const std::vector<DeferredRequest>& requests) {
  std::ranges::copy(requests, std::back_inserter(_deferredOpenWindows[&parent]));
}

void WindowManager::OpenLatest(std::vector<DeferredRequest> waiting) {
  // If B, C and D wait for A, D opens first while B and C wait for D; then C opens, and B waits
  // for C.
  const DeferredRequest request = std::move(waiting.back());
  waiting.pop_back();

  const Info info = CreateWindow(request.Type, request.Parameters, false, request.EnableBlocker);
  // Handed on before the window opens, so that they are in place even if it closes at once.
  if (!waiting.empty()) Defer(*info->Window, waiting);
  AddCommand(_commandFactory->GetOpenNextWindowCommand());
  ExecuteNextCommand();
  request.OnOpenWindow({request.Parameters, info->Window});
}

void WindowManager::ClearDeferredList(const IWindowController& parentWindowController) {
  _deferredOpenWindows.erase(&parentWindowController);
}

// Commands

void WindowManager::AddCommand(std::unique_ptr<IWindowCommand> command) {
  CVLog::Log(LogType::Windows, "Add next command: {0}", TypeNameOf(*command));
  _windowCommands.push_back(std::move(command));
}

void WindowManager::ExecuteNextCommand() {
  if (_windowCommands.empty()) return;
  // Taken off the stack before it runs, since running it may push and run further commands.
  const std::unique_ptr<IWindowCommand> command = std::move(_windowCommands.back());
  _windowCommands.pop_back();
  command->Execute();
}

// What is on the screen

WindowManager::Info WindowManager::OpenWindowOn(WindowLayer layer) {
  // Goes by state and not by `Shown`: a window that is hiding or closing no longer holds its
  // layer, even while its view is still on the screen.
  for (const Info& info : _layers[layer].Active | std::views::reverse) {
    if (info->Window->IsOpen()) return info;
  }
  return nullptr;
}

Ref<IWindowController> WindowManager::GetActiveWindow() const {
  for (const LayerState& layer : _layers | std::views::values | std::views::reverse) {
    // Looser than a test for `Open`: a window counts while it is still hiding, and also while its
    // open is being announced.
    if (layer.Shown && layer.Shown->Window->State() != WindowState::Close) return layer.Shown->Window;
  }
  return {};
}

// A pop-up or a dialog in front covers the windows of the lower layers that show behind it. They step back their
// titles and close buttons, which would otherwise peek out around it as if they were its own.
void WindowManager::OnActiveWindowChanged() {
  const Ref<IWindowController> front = GetActiveWindow();
  const WindowLayer frontLayer = front ? front->Layer() : WindowLayer::Default;
  for (const LayerState& layer : _layers | std::views::values) {
    if (!layer.Shown) continue;
    const WindowLayer own = layer.Shown->Window->Layer();
    // Behind a `Dialog`, a `Screen` window is covered. Behind a `Screen`, a `Default` window is
    // not, since the front must lie above `Screen`. The front window never covers itself.
    layer.Shown->Window->SetCovered(frontLayer > std::max(own, WindowLayer::Screen));
  }
  if (front) Input::TakeBackKey(_backKey);
  ActiveWindowChangedEvent.Raise(front);
}

void WindowManager::UpdateBlocker(const WindowOpenInfo* info) {
  if (info != nullptr && info->EnableBlocker && info->Window->Layer() > WindowLayer::Screen) {
    return _windowManagerFactory->GetBackgroundBlocker()->SetActive(true, info->Window->Layer());
  }
  // A failure to switch the blocker off is only logged, so that the close that led here can go on.
  // A failure to switch it on is passed to the caller.
  try {
    _windowManagerFactory->GetBackgroundBlocker()->SetActive(false);
  } catch (const std::exception&) {
    CVLog::LogError(LogType::Windows, "Window Manager: Something went wrong with window system");
  }
}

Node& WindowManager::MainCanvas() {
  if (!_mainCanvas) _mainCanvas = &_windowManagerFactory->GetMainCanvas()->GetNode();
  return *_mainCanvas;
}

bool WindowManager::UiEnabled() { return MainCanvas().Alpha() > 0; }

// Works on the alpha alone, so the windows keep their states and their places in the lists while
// nothing is drawn.
void WindowManager::SetUiEnabled(bool enabled) { MainCanvas().SetAlpha(enabled ? 1 : 0); }

void WindowManager::SetCanvasConfig(const WindowSystemConfig& config) {
  Canvas& canvas = *_windowManagerFactory->GetMainCanvas();
  canvas.SetMatchWidthOrHeight(config.CanvasScaler);
  canvas.SetScreenMatchMode(config.ScreenMatchMode);
  // Without a resolution in the config, the canvas keeps the one it has.
  if (config.ReferenceResolution) canvas.SetReferenceResolution(*config.ReferenceResolution);
  canvas.GetNode().OverrideSorting(SortingLayer::Default, config.Depth);
  _windowManagerFactory->GetBackgroundBlocker()->ApplyConfig(config.BlockerConfig);
}

}  // namespace CV::Framework::Core::WindowSystem
