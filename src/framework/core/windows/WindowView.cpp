#include "framework/core/windows/WindowView.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/DefaultTransitionController.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "framework/core/windows/WindowChrome.h"
#include "platform/reflection/TypeName.h"

using CV::Framework::Core::WindowSystem::Animation::ITransitionController;
using CV::Framework::Core::WindowSystem::Animation::TransitionOf;

namespace CV::Framework::Core::WindowSystem::Windows {
namespace {

/// How many views hold the foreground blocker up.
class BlockerHolds final : public Component {
 public:
  int Count = 0;
};

}  // namespace

bool IsTappable(const Button& button) { return button.GetNode().IsActiveInHierarchy() && button.IsInteractable(); }

bool TapFirstTappable(std::initializer_list<Ref<Button>> buttons) {
  for (const Ref<Button>& button : buttons) {
    if (!button || !IsTappable(*button)) continue;
    button->Clicked.Raise();
    return true;
  }
  return false;
}

WindowViewBase::WindowViewBase() = default;
WindowViewBase::~WindowViewBase() = default;

void WindowViewBase::Start() {
  if (_closeWindowButton) _closeWindowButton->Clicked.Subscribe(this, &WindowViewBase::CloseButtonClickHandler);
  OnStartEvent();
}

void WindowViewBase::OnDestroy() {
  if (_transitionController) _transitionController->Dispose();
  // A transition that is cut short must not leave the screen blocked.
  SetTapsBlocked(false);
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

// A view that wires its close button itself, as many do, is served by the button in its chrome: the key taps it, and
// the view hears the tap as its own.
bool WindowViewBase::OnBackPressed() {
  if (_closeWindowButton) {
    if (!IsTappable(*_closeWindowButton)) return false;
    CloseButtonClickHandler();
    return true;
  }
  Ref<Button> button = _backKeyButton && IsTappable(*_backKeyButton) ? Ref<Button>(_backKeyButton) : nullptr;
  for (const Ref<WindowChrome>& chrome : GetNode().GetComponentsInChildren<WindowChrome>()) {
    if (!button) button = chrome->TappableCloseButton();
  }
  if (button) button->Clicked.Raise();
  return static_cast<bool>(button);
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
      // A hide that is still under way has nothing left to report, nor a hold on the blocker.
      TransitionController().Dispose();
      SetTapsBlocked(false);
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
  _tapGrace.Cancel();
  SetTapsBlocked(true);
  _showBeganAt = Time::Unscaled();
  OnShowBeginEvent();
}

// A dialog mostly comes up where the player has just tapped, and often where its own buttons stand: the rest of a
// quick double or triple tap, meant for what was there before, must not answer it.
void WindowViewBase::OnShowEnd() {
  const Seconds graceLeft = DialogTapGrace - (Time::Unscaled() - _showBeganAt);
  if (HasTapGrace() && graceLeft > 0s) {
    HoldOffTapsFor(graceLeft);
  } else {
    _tapGrace.Cancel();
    SetTapsBlocked(false);
  }
  OnShowEndEvent();
}

bool WindowViewBase::HasTapGrace() const { return *_model->Layer >= WindowLayer::Dialog; }

void WindowViewBase::HoldOffTapsFor(Seconds grace) {
  _tapGrace.Cancel();
  SetTapsBlocked(true);
  _tapGrace = After(grace, {this, [this] { SetTapsBlocked(false); }}, TimeKind::Unscaled);
}

void WindowViewBase::OnHideBegin() {
  _tapGrace.Cancel();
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

// One window's show often begins as another's hide ends: the blocker goes down with the last view that holds it.
void WindowViewBase::SetTapsBlocked(bool blocked) {
  if (blocked == static_cast<bool>(_raisedBlocker)) return;
  const Ref<Node> blocker = blocked ? _windowManagerFactory->GetForegroundBlocker() : _raisedBlocker;
  _raisedBlocker = blocked ? blocker : nullptr;
  Ref<BlockerHolds> holds = blocker->GetComponent<BlockerHolds>();
  if (!holds) holds = blocker->AddComponent<BlockerHolds>();
  holds->Count += blocked ? 1 : -1;
  blocker->SetActive(holds->Count > 0);
}

ITransitionController& WindowViewBase::TransitionController() {
  if (!_transitionController) _transitionController = TransitionOf(GetNode(), *this);
  return *_transitionController;
}

}  // namespace CV::Framework::Core::WindowSystem::Windows
