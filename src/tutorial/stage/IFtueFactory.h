#pragma once

#include "framework/core/factories/Factory.h"

namespace CV::Framework::Core::WindowSystem::Windows {
class IWindowView;
}

namespace Plumtide::Scenes::FTUE::Components {
class HandPointerComponent;
class HighlightGlowComponent;
}  // namespace Plumtide::Scenes::FTUE::Components

namespace Plumtide::Scenes::FTUE {

/// Makes the tutorial's own pieces of UI. What is made is injected from the active scene's container.
class IFtueFactory {
 public:
  virtual ~IFtueFactory() = default;

  /// The view of a stage's script, at the root of the active scene. None for a view type that no stage shows, and
  /// none after an error line if it cannot be made.
  template <class TView>
  Task<Ref<TView>> CreateFtueObjectForStage() {
    return As<TView>(InstantiateStageView(TypeId::Of<TView>(), &Pick<TView>));
  }

  /// The view of the script of a scripted round's results, at the root of the active scene. None after an error line
  /// if it cannot be made.
  template <class TView>
  Task<Ref<TView>> CreateResultScreenFtueObject() {
    return As<TView>(InstantiateResultScreenView(&Pick<TView>));
  }

  /// The round glow, to circle a ball. Fails if it cannot be made.
  virtual Task<Ref<Components::HighlightGlowComponent>> CreateOutlineGlowObject(Ref<Node> parent) = 0;
  /// Fails if it cannot be made, also when the parent is gone. Whoever asked for it gives it its target.
  virtual Task<Ref<Components::HandPointerComponent>> CreateHandPointer(Ref<Node> parent) = 0;
  /// The welcome letter of the name selection, as the view of its letter window. None after an error line.
  virtual Task<Ref<CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateNameSelectionLetter(
      Ref<Node> parent) = 0;

 protected:
  /// Finds the wanted component on a new node.
  using Picker = Object* (*)(Node&);

  virtual Task<Ref<Object>> InstantiateStageView(TypeId viewType, Picker pick) = 0;
  virtual Task<Ref<Object>> InstantiateResultScreenView(Picker pick) = 0;

 private:
  template <class T>
  static Object* Pick(Node& node) {
    return CV::Framework::Core::ComponentOf<T>(node).Get();
  }

  template <class T>
  static Task<Ref<T>> As(Task<Ref<Object>> creation) {
    const Ref<Object> component = co_await creation;
    co_return static_cast<T*>(component.Get());
  }
};

}  // namespace Plumtide::Scenes::FTUE
