/*
 * Carries out the steps that scripts await: dialogs, pointing hands, controls kept off and glows.
 * Most public steps are plain functions that hand the script's lifetime and their arguments to a
 * static coroutine, which takes them by value so that its frame owns them across waits. The hand
 * is shared state: `_handPointer` holds the finished one, and `_isHandPointerWanted` tells a
 * creation still in flight whether to keep it. Since both pointing routines use this one hand, a
 * script runs them one after the other.
 */
#include "tutorial/controller/TutorialControllerPresenter.h"

#include <algorithm>

#include "clubhouse/npc/INpcDialogService.h"
#include "engine/extensions/Extensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/settingsmenu/IGameSettingsMenuPresenter.h"
#include "profile/settingswindow/IPTDSettingsPopUpController.h"
#include "tutorial/stage/IFtueFactory.h"
#include "ui/dialogs/DialogController.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/highlight/HandPointerComponent.h"
#include "ui/highlight/HighlightGlowComponent.h"

using Plumtide::Scenes::FTUE::Components::HandPointerComponent;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;

namespace Plumtide::Scenes::FTUE {

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using Engine::Utils::CustomYields::WaitForSecondsOrUntil;

namespace {

template <class TWindow>
bool IsA(const IWindowController& window) {
  // Casting the address gives null for a window of another type, where casting the reference would
  // throw.
  return dynamic_cast<const TWindow*>(&window) != nullptr;
}

}  // namespace

// The tests are called without a null check, so the size in the header must match this list: with
// 4 there and 3 entries here, the last would be a null function pointer.
const std::array<TutorialSteps::WindowTest, 3> TutorialSteps::AwaitedWindowsForDialog{
    IsA<Generic::Settings::PopUps::PTDSettingsPopUp::IPTDSettingsPopUpController>,
    IsA<Scenes::Game::IGameSettingsMenuPresenter>, IsA<Generic::UI::Dialog::TopBarHidingDialogController>};

bool TutorialSteps::IsAwaitedWindowForDialog(const IWindowController& window) {
  return std::ranges::any_of(AwaitedWindowsForDialog, [&](WindowTest isOfType) { return isOfType(window); });
}

Routine TutorialSteps::TriggerDialog(std::string key, Seconds extraDelay) {
  return RunDialog(ScriptLifetime(), this, std::move(key), extraDelay);
}

Routine TutorialSteps::RunDialog(Lifetime /*script*/, TutorialSteps* steps, std::string key, Seconds extraDelay) {
  const auto isAwaitedWindowActive = [steps] {
    const Ref<IWindowController> active = steps->WindowManager->GetActiveWindow();
    return active && IsAwaitedWindowForDialog(*active);
  };
  if (isAwaitedWindowActive()) co_await WaitWhile(isAwaitedWindowActive);

  const std::shared_ptr<IWindowController> dialog = steps->DialogService->ShowStory(key);
  // Stored before the null test, so a story that yields no window also replaces the previous
  // dialog.
  steps->CurrentDialog = dialog;
  if (!dialog) co_return;
  bool closed = false;
  // Declared after `closed`, so that it is destroyed before the flag that its handler writes by
  // reference, even when the script is stopped during the wait.
  const Scope listening;
  dialog->OnCloseEvent.Subscribe(listening, [&closed] { closed = true; });
  co_await WaitUntil([&closed] { return closed; });

  if (extraDelay > Seconds::zero()) co_await Delay(extraDelay);
}

void TutorialSteps::CreateHandPointerToTarget(Callback<Vector2()> getTargetPosition, WindowLayer layer, int order,
                                              float overrideRotation) {
  // Set before the creation starts: the task reads it once the hand is ready, and would delete the
  // new hand if it were still false.
  _isHandPointerWanted = true;
  MakeHandPointerFor(ScriptLifetime(), this, std::move(getTargetPosition), layer, order, overrideRotation);
}

Task<> TutorialSteps::MakeHandPointerFor(Lifetime /*script*/, TutorialSteps* steps,
                                         Callback<Vector2()> getTargetPosition, WindowLayer layer, int order,
                                         float overrideRotation) {
  Ref<HandPointerComponent> pointer;
  try {
    pointer = co_await steps->FtueFactory->CreateHandPointer(steps->HandParent());
  } catch (const CV::Framework::Core::NullReferenceException& error) {
    // The script goes on without a hand: the waits depend on the predicate or the click, not on
    // the pointer.
    CVLog::LogError(PTDLogType::FTUE, "{0}", error.what());
    co_return;
  }
  if (!pointer) co_return;
  pointer->Init(layer, order, std::move(getTargetPosition), overrideRotation);
  steps->_handPointer = pointer;
  // Deleted while it was being made.
  if (!steps->_isHandPointerWanted) steps->DeleteHandPointer();
}

void TutorialSteps::DeleteHandPointer() {
  _isHandPointerWanted = false;
  // Empty if no hand was made or its node has already gone, so a second call has nothing to
  // destroy.
  if (_handPointer) _handPointer->GetNode().Destroy();
  _handPointer = nullptr;
}

Routine TutorialSteps::PointAtPositionAndWaitUntil(Seconds delay, Callback<Vector2()> getTargetPosition,
                                                   Callback<bool()> predicate, WindowLayer layer, int order) {
  return PointAtPosition(ScriptLifetime(), this, delay, std::move(getTargetPosition), std::move(predicate), layer,
                         order);
}

Routine TutorialSteps::PointAtPosition(Lifetime /*script*/, TutorialSteps* steps, Seconds delay,
                                       Callback<Vector2()> getTargetPosition, Callback<bool()> predicate,
                                       WindowLayer layer, int order) {
  co_await WaitForSecondsOrUntil(delay, [&predicate] { return predicate(); });
  // Tells which way the wait ended. With a delay of 2 s and a predicate that turns true after 1 s,
  // the routine returns here and no hand is made; if it is still false at 2 s, the hand appears.
  if (predicate()) co_return;
  steps->CreateHandPointerToTarget(std::move(getTargetPosition), layer, order);
  co_await WaitUntil([&predicate] { return predicate(); });
  steps->DeleteHandPointer();
}

Routine TutorialSteps::PointAtButtonAndWaitForClick(Seconds delay, Ref<Node> target, const Event<>& clicks,
                                                    WindowLayer layer, int order, float overrideRotation) {
  // Subscribed here and not in the coroutine, so that a click before the routine's first step
  // counts and the reference to the event is not needed after this call. The handler and the
  // coroutine share the flag through its pointer.
  auto listening = std::make_shared<Scope>(ScriptLifetime());
  auto clicked = std::make_shared<bool>(false);
  clicks.Subscribe(*listening, [clicked] { *clicked = true; });
  return PointAtButton(ScriptLifetime(), this, delay, std::move(target), std::move(listening), std::move(clicked),
                       layer, order, overrideRotation);
}

Routine TutorialSteps::PointAtButton(Lifetime /*script*/, TutorialSteps* steps, Seconds delay, Ref<Node> target,
                                     std::shared_ptr<Scope> listening, std::shared_ptr<bool> clicked, WindowLayer layer,
                                     int order, float overrideRotation) {
  co_await WaitForSecondsOrUntil(delay, [&clicked] { return *clicked; });
  if (!*clicked) {
    const auto position = [target] { return target ? target->Position() : Vector2(); };
    steps->CreateHandPointerToTarget({target.GetLifetime(), position}, layer, order, overrideRotation);
    co_await WaitUntil([&clicked] { return *clicked; });
    steps->DeleteHandPointer();
  }
  // Reached with or without a hand; later clicks are no longer heard.
  listening->End();
}

Routine TutorialSteps::KeepSceneObjectInactive(Ref<Node> object) { return KeepInactive(ScriptLifetime(), object); }

Routine TutorialSteps::KeepInactive(Lifetime /*script*/, Ref<Node> object) {
  while (object) {
    object->SetActive(false);
    // Tests the object's own switch, so a parent going on or off does not wake the loop. A
    // destroyed object ends the wait too, and then the loop.
    co_await WaitUntil([&object] { return !object || object->IsActiveSelf(); });
  }
}

Routine TutorialSteps::KeepButtonNotInteractable(Ref<Control> button) {
  return KeepNotInteractable(ScriptLifetime(), button);
}

Routine TutorialSteps::KeepNotInteractable(Lifetime /*script*/, Ref<Control> button) {
  while (button) {
    button->SetInteractable(false);
    co_await WaitUntil([&button] { return !button || button->IsInteractable(); });
  }
}

Task<Ref<HighlightGlowComponent>> TutorialSteps::HighlightTransform(Ref<Node> parent) {
  // The glow is not remembered here: the caller keeps the reference and destroys it.
  return GenericUiFactory->CreateRectOutlineGlowObject(std::move(parent));
}

}  // namespace Plumtide::Scenes::FTUE
