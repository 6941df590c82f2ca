/*
 * Sets up the UI that scenes share, in two separate steps: one puts timer text pools and a UI
 * factory into a container, the other makes component classes known to ViewTypes. Neither step
 * keeps state or calls the other. The using-declarations gather classes from many namespaces, so
 * that the registration lists can use short names. A new shared component needs its class added to
 * one of these lists, or to a registration function called from here.
 */
#include "ui/SharedUiInstaller.h"

#include "framework/rewardwindow/RewardOverviewWindowFactory.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "ui/bag/InventoryPopUpView.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NativeWindow.h"
#include "ui/effects/Effects.h"
#include "ui/effects/MaterialSwitcher.h"
#include "ui/factories/GenericUiFactory.h"
#include "ui/highlight/HandPointerComponent.h"
#include "ui/highlight/HighlightGlowComponent.h"
#include "ui/layout/CanvasNestedColorChanger.h"
#include "ui/layout/CustomVerticalLayout.h"
#include "ui/lists/ListSamples.h"
#include "ui/particles/TargetedParticleEmitter.h"
#include "ui/patterns/GameModePreviewPatternVisualizer.h"
#include "ui/timers/RichTimerText.h"
#include "ui/timers/TimerComponentView.h"
#include "ui/toasts/ErrorToast.h"
#include "ui/toasts/MoveController.h"
#include "ui/toasts/SwipeController.h"
#include "ui/tooltip/TextTooltipView.h"
#include "ui/topbar/TopBarComponentView.h"

using CV::Framework::ToastNotifications::MoveControllers::DefaultMoveController;
using CV::Framework::ToastNotifications::Swipe::DefaultSwipeController;
using CV::Framework::UI::Colors::CanvasNestedColorChanger;
using CV::Framework::UI::Timers::RichIntervalTimerTextPool;
using CV::Framework::UI::Timers::RichTimerTextPool;
using Plumtide::Scenes::Generic::Factories::GenericUiFactory;
using Plumtide::Scenes::Generic::UI::TimerComponentView;
using Plumtide::Scenes::Generic::UI::Effects::MaterialController;
using Plumtide::Scenes::Generic::UI::Effects::MaterialSwitcher;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXColorChange;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXGrayScale;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXHSV;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXPlasmaRainbow;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXShinyReflect;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::ShinyReflectOnce;
using Plumtide::Scenes::Generic::UI::ErrorToast::ErrorToastView;
using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpView;
using Plumtide::Scenes::Generic::UI::Inventory::Components::InventoryItemComponentView;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::Components::ParticleLayerSetter;
using Plumtide::Scenes::Generic::UI::Patterns::GameModePreviewPatternVisualizer;
using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentView;
using Plumtide::Scenes::Generic::UI::TopBar::Components::TopBarCurrencyComponent;
using Plumtide::Scenes::Generic::UI::TopBar::Components::TopBarCurrencySlotComponent;
using Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer::LevelImageComponent;
using Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer::LevelSliderComponent;

namespace Plumtide::Scenes::Generic {

using namespace CV::Framework::UI;
using namespace CV::Framework::UI::VirtualList;

// The function only adds bindings to the container it is given. NonLazy marks each of them to be
// created without waiting until something first asks for it.
void InstallSharedUi(Container& container) {
  container.Bind<RichTimerTextPool>().NonLazy();
  container.Bind<RichIntervalTimerTextPool>().NonLazy();
  container.Bind<GenericUiFactory>().NonLazy();
}

void RegisterSharedUiViews() {
  // These views belong to the framework, whose own function knows their classes, so they are not
  // named here.
  CV::Framework::Inventory::RegisterInventoryViews();
  // No using-declaration names these two; lookup finds them through the enclosing namespaces or
  // the using-directives above.
  ViewTypes::Register<DialogView, MobileDialogConfirm>();
  ViewTypes::Register<CanvasNestedColorChanger, CustomLayoutElement, CustomVerticalLayout>();
  ViewTypes::Register<MaterialController, MaterialSwitcher>();
  ViewTypes::Register<FXColorChange, FXGrayScale, FXHSV, FXPlasmaRainbow, FXShinyReflect, ShinyReflectOnce>();
  ViewTypes::Register<TestExpandCollapse, TestRtChange>();
  // The toast's view is registered together with the framework's default controllers for moving
  // and swiping toasts.
  ViewTypes::Register<ErrorToastView, DefaultMoveController, DefaultSwipeController>();
  ViewTypes::Register<FTUE::Components::HandPointerComponent, FTUE::Components::HighlightGlowComponent>();
  // TargetedParticleEmitter is also the name of the namespace around the class. The
  // using-declaration picks the class, so the short name is a type here.
  ViewTypes::Register<TargetedParticleEmitter, ParticleLayerSetter, TextTooltipView, TimerComponentView>();
  ViewTypes::Register<TopBarComponentView, TopBarCurrencyComponent, TopBarCurrencySlotComponent>();
  ViewTypes::Register<LevelImageComponent, LevelSliderComponent>();
  // The pop-up collects the slots of its layout as InventoryItemComponentView, so the slot's class
  // is registered along with the window's.
  ViewTypes::Register<InventoryItemComponentView, InventoryPopUpView>();
  ViewTypes::Register<GameModePreviewPatternVisualizer>();
}

}  // namespace Plumtide::Scenes::Generic
