#include "framework/core/windows/WindowView.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/DefaultTransitionController.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "framework/core/windows/WindowChrome.h"
#include "platform/reflection/TypeName.h"

using CV::Framework::Core::WindowSystem::Animation::ITransitionController;
using CV::Framework::Core::WindowSystem::Animation::TransitionOf;

namespace CV::Framework::Core::WindowSystem::Windows {

WindowViewBase::WindowViewBase() = default;
WindowViewBase::~WindowViewBase() = default;

void WindowViewBase::Start() {
  if (_closeWindowButton) _closeWindowButton->Clicked.Subscribe(this, &WindowViewBase::CloseButtonClickHandler);
  OnStartEvent();
}

void WindowViewBase::OnDestroy() {
  if (_transitionController) _transitionController->Dispose();
  // A transition that is cut short must not leave the screen blocked.
  if (_raisedBlocker) _raisedBlocker->SetActive(false);
  ViewDestroyedEvent.Raise();
  OnDestroyEvent();
}

void WindowViewBase::ApplyModel(const std::shared_ptr<IWindowModel>& model) {
  // Only the previous window hears it: the next one listens once its model is applied.
  if (_model && _model != model) ViewDestroyedEvent.Raise();
  _modelSubscriptions.Renew();
  _initialized = false;
  _hidden = false;
  KeepModel(model);
  _model = model;
  if (*model->State == WindowState::Close) return Disable();

  Conceal();
  model->Layer.Subscribe(_modelSubscriptions, [this](WindowLayer layer) { ApplyLayer(layer); });
  model->State.Subscribe(_modelSubscriptions, [this](WindowState state) { ApplyState(state); });
  model->Covered.Subscribe(_modelSubscriptions, [this](bool covered) { ApplyCover(covered); });
  SetCloseOnClickOutside(*_closeOnClickOutside);
  RunApplyModelHook();
}

void WindowViewBase::Init() {
  _initialized = true;
  ApplyState(*_model->State);
}

bool WindowViewBase::OnBackPressed() {
  if (!_closeWindowButton || !_closeWindowButton->GetNode().IsActiveInHierarchy() ||
      !_closeWindowButton->IsInteractable()) {
    return false;
  }
  CloseButtonClickHandler();
  return true;
}

void WindowViewBase::SetCloseOnClickOutside(bool close) {
  *_closeOnClickOutside = close;
  if (close && !_outsideAreaButton) {
    _outsideAreaButton = _windowManagerFactory->CreateOutsideAreaButton(GetNode());
    _outsideAreaButton->Clicked.Subscribe(this, &WindowViewBase::OutsideAreaClickHandler);
  }
  if (_outsideAreaButton) _outsideAreaButton->SetInteractable(close);
}

void WindowViewBase::ApplyLayer(WindowLayer layer) {
  Node& canvas = _canvas ? *_canvas : GetNode();
  SetActive(true);
  if (canvas.IsActiveInHierarchy()) {
    canvas.OverrideSorting(GetSortingLayer(layer));
  } else {
    CVLog::LogError(LogType::Windows, "Couldn't set sorting order {0} when canvas disabled or inactive gameobject",
                    TypeNameOf(*this));
  }
  OnLayerChanged(layer);
}

void WindowViewBase::ApplyCover(bool covered) {
  for (const Ref<WindowChrome>& chrome : GetNode().GetComponentsInChildren<WindowChrome>()) chrome->SetCovered(covered);
}

void WindowViewBase::ApplyState(WindowState state) {
  if (!_initialized) return;
  switch (state) {
    case WindowState::None:
      return;
    case WindowState::Open:
      _hidden = false;
      Reveal();
      return TransitionController().Show();
    case WindowState::Hide:
      _hidden = true;
      return TransitionController().Hide();
    case WindowState::Close:
      if (!_hidden) return TransitionController().Hide();
      // A hide that is still under way has nothing left to report.
      TransitionController().Dispose();
      HideEndEvent.Raise();
      return Close();
  }
}

void WindowViewBase::Conceal() {
  _concealedAlpha = GetNode().Alpha();
  GetNode().SetAlpha(0);
  GetNode().SetBlocksInput(false);
}

void WindowViewBase::Reveal() {
  if (const auto alpha = std::exchange(_concealedAlpha, std::nullopt)) {
    GetNode().SetAlpha(*alpha);
    GetNode().SetBlocksInput(true);
  }
  SetActive(true);
}

void WindowViewBase::OnShowBegin() {
  SetActive(true);
  SetTapsBlocked(true);
  OnShowBeginEvent();
}

void WindowViewBase::OnShowEnd() {
  SetTapsBlocked(false);
  OnShowEndEvent();
}

void WindowViewBase::OnHideBegin() {
  SetTapsBlocked(true);
  OnHideBeginEvent();
}

void WindowViewBase::OnHideEnd() {
  SetTapsBlocked(false);
  CheckStateAtHideEnd(*_model->State);
  if (*_model->State == WindowState::Close) {
    Close();
  } else {
    Disable();
  }
  OnHideEndEvent();
  HideEndEvent.Raise();
}

void WindowViewBase::SetTapsBlocked(bool blocked) {
  const Ref<Node> blocker = _windowManagerFactory->GetForegroundBlocker();
  blocker->SetActive(blocked);
  _raisedBlocker = blocked ? blocker : nullptr;
}

ITransitionController& WindowViewBase::TransitionController() {
  if (!_transitionController) _transitionController = TransitionOf(GetNode(), *this);
  return *_transitionController;
}

}  // namespace CV::Framework::Core::WindowSystem::Windows
