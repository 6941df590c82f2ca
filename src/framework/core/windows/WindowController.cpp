/*
 * Runs a window's life through the state in its model, which the view shares once it is applied. A
 * close asked of the window goes round through the manager, which then calls the overload that
 * sets the state. When the view has finished hiding, its event goes out again as
 * `ClosingEndEvent`. `Init` has to make the model before parameters, a view or a state can be set.
 */
#include "framework/core/windows/WindowController.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/FullscreenLoader.h"

namespace CV::Framework::Core::WindowSystem::Windows {

WindowControllerBase::WindowControllerBase() = default;
WindowControllerBase::~WindowControllerBase() = default;

WindowState WindowControllerBase::State() const { return _model ? *_model->State : WindowState::None; }

void WindowControllerBase::ApplyInputData(const WindowParameters& parameters) {
  _model->SetParameters(parameters);
  OnApplyInputData();
}

void WindowControllerBase::ApplyView(IWindowView& view) {
  KeepView(view);
  view.ApplyModel(_model);
  // The state is read when the hiding ends, so the manager learns whether the window went for now
  // (`Hide`) or for good (`Close`).
  view.HideEndEvent.Subscribe(_viewSubscriptions, [this] { ClosingEndEvent.Raise(this, State()); });
  view.CloseWindowIntentEvent.Subscribe(_viewSubscriptions, [this] { ViewOnCloseWindowIntentEvent(); });
  // Through this handler the view holds its controller, which the manager lets go of a little earlier.
  view.ViewDestroyedEvent.Subscribe(_viewSubscriptions, [self = Share(this)] {
    self->_viewSubscriptions.End();
    self->OnViewDestroyed();
  });
  RunApplyViewHook();
}

void WindowControllerBase::Open(const WindowParameters&) {
  // Listeners still see the old state here: `None` at the first showing, `Hide` on a return.
  OnOpenEvent.Raise(this);
  _model->State = WindowState::Open;
  OnOpen();
}

void WindowControllerBase::Hide() {
  _model->State = WindowState::Hide;
  HideFullscreenLoader();
}

void WindowControllerBase::Close() {
  if (WindowManager) WindowManager->Close(*this);
}

void WindowControllerBase::Close(bool) {
  // Set before the event, so that its listeners see a window that is closing already.
  _model->State = WindowState::Close;
  OnCloseEvent.Raise(this);
  RunCloseViewHook();
}

WindowActionState WindowControllerBase::PrevWindowClosed(const WindowParameters& parameters) {
  return OnPrevWindowClosed(parameters);
}

bool WindowControllerBase::HasFullscreenLoader() const {
  if (!_fullscreenLoaderManager) CVLog::LogWarning(LogType::Windows, "Loader is not configured");
  return static_cast<bool>(_fullscreenLoaderManager);
}

void WindowControllerBase::ShowFullscreenLoader() {
  if (HasFullscreenLoader()) _fullscreenLoaderManager->ShowLoader();
}

void WindowControllerBase::HideFullscreenLoader() {
  if (HasFullscreenLoader()) _fullscreenLoaderManager->HideLoader();
}

}  // namespace CV::Framework::Core::WindowSystem::Windows
