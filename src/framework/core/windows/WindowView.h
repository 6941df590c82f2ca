#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "framework/core/windows/ITransitionController.h"
#include "framework/core/windows/IWindowView.h"
#include "platform/core/ScheduledCall.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace CV::Framework::Core::WindowSystem::Windows {

/// Shown and open to a tap.
bool IsTappable(const Button& button);
/// Answers the back key as a tap on the first of the buttons that is tappable; false if none is.
bool TapFirstTappable(std::initializer_list<Ref<Button>> buttons);

/// The part of a WindowView that does not depend on its model's class.
///
/// A template may wire `closeWindowButton` (or `backKeyButton`, for a window that has none), set `closeOnClickOutside`,
/// and put a transition on the view's node. Until
/// the window is first shown the view is active, but neither drawn nor tappable. A view whose `Close` keeps it can
/// serve one window after another: the next one's model lets the previous window go, as if the view had been destroyed.
class WindowViewBase : public Component, public IWindowView, public WindowSystem::Animation::ITransitionHandler {
 public:
  /// How long after it begins to show a dialog, or a window that comes up by itself, takes no tap, though it has
  /// finished popping in.
  static constexpr Seconds DialogTapGrace = 500ms;

  WindowViewBase();
  ~WindowViewBase() override;

  void Disable() override { SetActive(false); }
  void ApplyModel(const std::shared_ptr<IWindowModel>& model) override;
  void Init() override;
  void Discard() final { Close(); }

  void OnShowBegin() override;
  void OnShowEnd() override;
  void OnHideBegin() override;
  void OnHideEnd() override;

  /// Taps the close button, if it can be tapped.
  bool OnBackPressed() override;

  bool CloseOnClickOutside() const { return *_closeOnClickOutside && _outsideAreaButton; }
  void SetCloseOnClickOutside(bool close);

  /// Takes no tap for the grace from now: for a part of the window that comes up by itself, such as an offer, while
  /// the player may still be tapping what stood there before. Hiding ends it.
  void HoldOffTaps() { HoldOffTapsFor(DialogTapGrace); }

 protected:
  virtual void CloseButtonClickHandler() { CloseWindowIntentEvent.Raise(); }
  virtual void OutsideAreaClickHandler() { CloseWindowIntentEvent.Raise(); }
  /// Destroys the view. To ask for the window to be closed, raise `CloseWindowIntentEvent`.
  virtual void Close() { GetNode().Destroy(); }
  Ref<Button> CloseWindowButton() const { return _closeWindowButton; }

  virtual void OnStartEvent() {}
  virtual void OnDestroyEvent() {}
  virtual void OnShowBeginEvent() {}
  virtual void OnShowEndEvent() {}
  virtual void OnHideBeginEvent() {}
  virtual void OnHideEndEvent() {}
  virtual void OnLayerChanged(WindowLayer) {}
  /// Whether the window takes no tap in its first moments: a dialog does, and so does a window that comes up by itself
  /// while the player is tapping.
  virtual bool HasTapGrace() const;

 private:
  virtual void KeepModel(const std::shared_ptr<IWindowModel>& model) = 0;
  virtual void RunApplyModelHook() = 0;

  void Start() final;
  void OnDestroy() final;

  void ApplyLayer(WindowLayer layer);
  void ApplyCover(bool covered);
  void ApplyState(WindowState state);
  void Conceal();
  void Reveal();
  void SetTapsBlocked(bool blocked);
  void HoldOffTapsFor(Seconds grace);
  WindowSystem::Animation::ITransitionController& TransitionController();

  Inject<WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  /// The node that takes the window's layer, if that is not the view's own.
  Wired<Node> _canvas{this, "canvas", nullptr};
  Wired<Button> _closeWindowButton{this, "closeWindowButton", nullptr};
  /// What the back key taps in a window without a close button: a reward's button that takes it, a form's cancel.
  Wired<Button> _backKeyButton{this, "backKeyButton", nullptr};
  Wired<bool> _closeOnClickOutside{this, "closeOnClickOutside", false};

  std::shared_ptr<IWindowModel> _model;
  /// Ends when another model comes, for a view that serves several windows one after another.
  Scope _modelSubscriptions{this};
  std::shared_ptr<WindowSystem::Animation::ITransitionController> _transitionController;
  Ref<Button> _outsideAreaButton;
  /// The foreground blocker, while this view's transition or a dialog's first moments have it up.
  Ref<Node> _raisedBlocker;
  Seconds _showBeganAt{};
  ScheduledCall _tapGrace;
  /// The template's own alpha, while the view is concealed.
  std::optional<float> _concealedAlpha;
  bool _initialized = false;
  bool _hidden = false;
};

/// The base of every window's view.
template <class TModel>
class WindowView : public WindowViewBase {
 protected:
  /// Once, before the window is shown.
  virtual void OnApplyModel(TModel&) {}

  std::shared_ptr<TModel> Model;

 private:
  void KeepModel(const std::shared_ptr<IWindowModel>& model) final { Model = std::dynamic_pointer_cast<TModel>(model); }

  void RunApplyModelHook() final {
    if (Model) OnApplyModel(*Model);
  }
};

}  // namespace CV::Framework::Core::WindowSystem::Windows
