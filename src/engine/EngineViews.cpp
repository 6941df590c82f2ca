/*
 * Makes the view classes of the engine layer known to ViewTypes. The window system's own views
 * come first, through RegisterWindowSystemViews, and the others follow in groups. A new view class
 * of this layer has to be added to one of these lists to be registered here.
 */
#include "engine/EngineViews.h"

#include "engine/animation/AnimatorComponent.h"
#include "engine/animation/TweenAnimationComponent.h"
#include "engine/buttons/ButtonTextMaterialChanger.h"
#include "engine/buttons/ButtonWithAudio.h"
#include "engine/buttons/ButtonWithCopyText.h"
#include "engine/buttons/LocalizedButtonHolder.h"
#include "engine/core/Loader.h"
#include "engine/extensions/MeshSortingUtility.h"
#include "engine/scenes/SceneTransitionController.h"
#include "engine/video/VideoPlayer.h"
#include "engine/views/ClickableObject.h"
#include "engine/views/ScrollSelectionView.h"
#include "engine/windows/TweenTransitionHandler.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/scene/ViewTypes.h"

using Plumtide::Engine::Core::Loader;
using Plumtide::Engine::Framework::WindowManager::TweenTransitionHandler;
using Plumtide::Engine::Utils::MeshSortingUtility;
using Plumtide::Scenes::Generic::UI::SceneTransitionController;

namespace Plumtide::Engine {

void RegisterEngineViews() {
  RegisterWindowSystemViews();
  // A framework class, registered here beside the engine's own views.
  ViewTypes::Register<CV::Framework::Localization::Core::LocalizedText>();
  ViewTypes::Register<Loader, MeshSortingUtility, SceneTransitionController, TweenTransitionHandler>();
  ViewTypes::Register<VideoPlayer>();
  ViewTypes::Register<AnimatorComponent, AnimatorKeepStateOnDisable, TweenAnimationComponent>();
  using namespace Components::UI::Buttons;
  // The using directive above reaches only to the end of this function; the call after this one
  // spells out Components because its classes lie outside Buttons.
  ViewTypes::Register<ButtonTextMaterialChanger, ButtonWithAudio, ButtonWithCopyText, LocalizedButtonHolder>();
  ViewTypes::Register<Components::ClickableObject, Components::UI::ScrollSelectionView>();
}

}  // namespace Plumtide::Engine
