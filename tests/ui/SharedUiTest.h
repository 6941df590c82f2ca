/*
 * Puts the shared UI into a scene for the tests derived from it. The constructor registers the
 * view types and installs the services; Enter, which a derived fixture calls afterwards, opens the
 * scene and shows a canvas in it.
 */
#pragma once

#include "clubhouse/items/ClubItemFactory.h"
#include "composition/toasts/PTDToastInstaller.h"
#include "framework/assets/ComponentFactory.h"
#include "support/scene/SceneTest.h"
#include "ui/SharedUiInstaller.h"
#include "ui/currency/CurrencyViews.h"
#include "ui/dialogs/DialogInstaller.h"

namespace Testing {

/// A scene at dusk, in English, with dialogs, toasts, the shared factories and that of club items.
class SharedUiTest : public SceneTest {
 protected:
  SharedUiTest() {
    Plumtide::Engine::RegisterCurrencyViews();
    Plumtide::Scenes::Generic::RegisterSharedUiViews();
    Plumtide::Scenes::Generic::InstallSharedUi(*Services);
    Services->Bind<Plumtide::Scenes::Generic::Factories::ClubItemFactory>().NonLazy();
    Speak("en");
  }

  void Enter(const std::function<void(Container&)>& install = {}) {
    EnterScene([&](Container& scene) {
      CV::Framework::UI::Dialog::DialogInstaller::InstallBindings(scene);
      Plumtide::Scenes::Generic::Installers::PTDToastInstaller::InstallBindings(scene);
      scene.Bind<CV::Framework::AssetsManager::ComponentFactory>();
      // Runs last, so that a fixture's own bindings come after the shared ones; an empty function
      // is skipped.
      if (install) install(scene);
    });
    canvas = Show("ScreenCanvas { Backdrop {} }");
    canvas->SetAsFirstSibling();
  }

  Ref<Node> canvas;
};

}  // namespace Testing
