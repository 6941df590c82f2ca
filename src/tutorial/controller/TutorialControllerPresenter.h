#pragma once

// The base of every scripted sequence: the tutorial's stages, the results of its rounds, and the onboardings.
//
// A script pairs a view, placed in the scene, with a model, and plays one sequence: `PlaySequence`, a routine that its
// view steps once a frame. It is made of the steps below: a dialog that is waited out, a signal, a hand that points
// until the player has done something, a control that is kept off, a glow.
//
//   Routine PlaySequence() override {
//     co_await TriggerDialog("Tutorial_Hello");
//     co_await PointAtButtonAndWaitForClick(2s, View->PlayButton(), View->PlayButton()->Clicked, WindowLayer::Screen,
//     300); co_await WaitForSignal<RoundStartedSignal>();
//   }

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/views/PanelPresenter.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowLayer.h"
#include "platform/tasks/Routine.h"
#include "platform/widgets/Widget.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::Core::WindowSystem::Windows {
class IWindowController;
}  // namespace CV::Framework::Core::WindowSystem::Windows

namespace Plumtide::Scenes::Generic {
class INpcDialogService;
}  // namespace Plumtide::Scenes::Generic
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::FTUE::Components {
class HandPointerComponent;
class HighlightGlowComponent;
}  // namespace Plumtide::Scenes::FTUE::Components

namespace Plumtide::Scenes::FTUE {

using Components::HandPointerComponent;

class IFtueFactory;

using CV::Framework::Core::WindowSystem::WindowLayer;

/// The base of the models of scripts.
class TutorialControllerModel : public Engine::Core::PanelModel {};

/// The base of the views of scripts. The script's routines run here, and end when the view is destroyed.
template <class TModel>
class TutorialControllerView : public Engine::Core::PanelView<TModel> {
 public:
  RoutineHandle RunRoutine(Routine routine) { return this->StartRoutine(std::move(routine)); }
  void StopRoutines() { this->StopAllRoutines(); }
};

/// The steps of which scripts are made, apart from their view and model. Its routines and tasks belong to the script.
class TutorialSteps {
 public:
  /// A hand that turns towards its target.
  static constexpr float FreeRotation = -1;

  TutorialSteps(const TutorialSteps&) = delete;
  TutorialSteps& operator=(const TutorialSteps&) = delete;

  using WindowTest = bool (*)(const CV::Framework::Core::WindowSystem::Windows::IWindowController&);
  /// The windows that a dialog waits out, each by its type: the settings, the round's menu, and a dialog that hides
  /// the top bar.
  static const std::array<WindowTest, 3> AwaitedWindowsForDialog;
  static bool IsAwaitedWindowForDialog(const CV::Framework::Core::WindowSystem::Windows::IWindowController& window);

  /// Shows the NPC story once no awaited window is the active one, and lasts until it has closed, and then for the
  /// extra delay.
  Routine TriggerDialog(std::string key, Seconds extraDelay = {});

  /// Ends with the first such signal that is sent after the routine has begun.
  template <BusSignal TSignal>
  Routine WaitForSignal() {
    return WaitForSignalFrom<TSignal>(ScriptLifetime(), SignalSubscriber.Get());
  }

  /// Points a hand, under `HandParent`, at a position that it follows in every frame. Replaces the current hand
  /// without deleting it: a script deletes its hand before it points again.
  void CreateHandPointerToTarget(Callback<Vector2()> getTargetPosition, WindowLayer layer, int order,
                                 float overrideRotation = FreeRotation);
  /// Also the hand that is still being made.
  void DeleteHandPointer();
  Ref<HandPointerComponent> CurrentHandPointer() const { return _handPointer; }

  /// Waits for the predicate; if it is not true after the delay, a hand points at the position until it is.
  Routine PointAtPositionAndWaitUntil(Seconds delay, Callback<Vector2()> getTargetPosition, Callback<bool()> predicate,
                                      WindowLayer layer, int order);
  /// Waits for a click; if none has come after the delay, a hand points at the target until one comes. The clicks are
  /// counted from the call on.
  Routine PointAtButtonAndWaitForClick(Seconds delay, Ref<Node> target, const Event<>& clicks, WindowLayer layer,
                                       int order, float overrideRotation = FreeRotation);

  /// Switches the object off again whenever it is switched on, until it is destroyed.
  Routine KeepSceneObjectInactive(Ref<Node> object);
  /// Makes the control not interactable again whenever it becomes so, until it is destroyed.
  Routine KeepButtonNotInteractable(Ref<Control> button);

  /// A rectangular glow around the parent. Fails if it cannot be made.
  Task<Ref<Components::HighlightGlowComponent>> HighlightTransform(Ref<Node> parent);

 protected:
  explicit TutorialSteps(const Object* script) : _script(script) {}
  ~TutorialSteps() = default;

  /// Where hands are made. None, unless the script points.
  virtual Ref<Node> HandParent() const { return {}; }

  Inject<Generic::INpcDialogService> DialogService;
  Inject<IFtueFactory> FtueFactory;
  Inject<Generic::Factories::IGenericUiFactory> GenericUiFactory;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> WindowManager;

  /// The NPC dialog window that was opened last.
  Ref<CV::Framework::Core::WindowSystem::Windows::IWindowController> CurrentDialog;

 private:
  Lifetime ScriptLifetime() const { return _script; }

  static Routine RunDialog(Lifetime script, TutorialSteps* steps, std::string key, Seconds extraDelay);
  static Task<> MakeHandPointerFor(Lifetime script, TutorialSteps* steps, Callback<Vector2()> getTargetPosition,
                                   WindowLayer layer, int order, float overrideRotation);
  static Routine PointAtPosition(Lifetime script, TutorialSteps* steps, Seconds delay,
                                 Callback<Vector2()> getTargetPosition, Callback<bool()> predicate, WindowLayer layer,
                                 int order);
  static Routine PointAtButton(Lifetime script, TutorialSteps* steps, Seconds delay, Ref<Node> target,
                               std::shared_ptr<Scope> listening, std::shared_ptr<bool> clicked, WindowLayer layer,
                               int order, float overrideRotation);
  static Routine KeepInactive(Lifetime script, Ref<Node> object);
  static Routine KeepNotInteractable(Lifetime script, Ref<Control> button);

  template <class TSignal>
  static Routine WaitForSignalFrom(Lifetime script, ISignalSubscriber* subscriber) {
    // Subscribed for as long as the routine runs, so that a wait that is given up never hears of its signal.
    Scope listening(script);
    bool received = false;
    subscriber->Subscribe<TSignal>(Lifetime(listening), [&] {
      received = true;
      listening.End();
    });
    co_await WaitUntil([&] { return received; });
  }

  const Object* _script;
  Ref<HandPointerComponent> _handPointer;
  bool _isHandPointerWanted = false;
};

/// A script that the tutorial or an onboarding plays. Its owner makes it with its view and model, injects it from the
/// scene's container, and calls `StartSequence` once; disposing it destroys the view, and with it every routine.
template <class TView, class TModel>
class TutorialControllerPresenter : public Engine::Core::PanelPresenter<TView, TModel>, public TutorialSteps {
 public:
  using ViewType = TView;
  using ModelType = TModel;

  TutorialControllerPresenter(Ref<TView> view, std::shared_ptr<TModel> model)
      : Engine::Core::PanelPresenter<TView, TModel>(std::move(view), std::move(model)), TutorialSteps(this) {}

  virtual void StartSequence() { _sequence = StartRoutine(PlaySequence()); }
  /// Whether the sequence that `StartSequence` started last is still playing.
  bool IsSequenceRunning() const { return _sequence.IsRunning(); }
  /// Stops the sequence where it waits; what runs beside it goes on.
  void StopSequence() { _sequence.Stop(); }

 protected:
  /// The script itself.
  virtual Routine PlaySequence() = 0;

  /// Runs a routine of the script beside its sequence, on its view. Nothing runs once the view is gone.
  RoutineHandle StartRoutine(Routine routine) {
    if (!this->View) return {};
    return this->View->RunRoutine(std::move(routine));
  }
  void StopAllRoutines() {
    if (this->View) this->View->StopRoutines();
  }

 private:
  RoutineHandle _sequence;
};

}  // namespace Plumtide::Scenes::FTUE
