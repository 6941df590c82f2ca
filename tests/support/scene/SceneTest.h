#pragma once

#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/Scene.h"
#include "support/Buses.h"
#include "support/stage/StageTest.h"

namespace Testing {

/// A stage with a project container (`Services`) that has the buses, the resource manager and the scene loader.
///
/// A test registers its views, binds its project services, and calls EnterScene.
class SceneTest : public Buses, public StageTest {
 protected:
  SceneTest();

  /// Starts the project's services, then activates an empty scene with a window system and with what `install` binds.
  Container& EnterScene(const std::function<void(Container&)>& install = {});

  /// Gives texts and labels the words of this language.
  void Speak(std::string_view languageCode);

  /// Of the active scene.
  static IWindowManager& Windows() { return *Resolve<IWindowManager>(); }
  static IWindowRegistration& Registration() { return *Resolve<IWindowRegistration>(); }

  template <class T>
  static std::shared_ptr<T> Resolve() {
    return Scene::Active()->GetContainer()->Resolve<T>();
  }

  /// Steps until the task is done, and gives its result.
  template <class T>
  static T Await(const Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
};

}  // namespace Testing
