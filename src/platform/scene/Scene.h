#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A view in a scene's template that binds the scene's services.
class SceneInstaller : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

/// What a scene's container is made with, besides the scene's own installers.
struct SceneBindings {
  Container* Parent = nullptr;
  Callback<void(Container&)> Before;
  /// These come last, so they replace the scene's own.
  Callback<void(Container&)> After;
};

/// A tree of nodes with a container of its own, from the template "Scenes/<name>". Scenes are additive: several are
/// loaded at once, also of one name, and one of them is the active one.
class Scene final : public Object {
 public:
  static constexpr std::string_view ProjectName = "Project";

  Scene(std::string name, Template content);

  /// Loads the template, but makes nothing of it until Activate. Throws if there is no such scene.
  static Ref<Scene> Prepare(const std::string& name) { return Prepare(name, Template::Load("Scenes/" + name)); }
  static Ref<Scene> Prepare(std::string name, Template content);
  /// Creates the nodes, runs the installers, becomes the active scene and starts the container.
  void Activate(const SceneBindings& bindings = {});
  /// At the end of the frame, disposes the container and destroys the nodes.
  void Unload();

  /// The scene that is never unloaded, for what outlives the others.
  static Ref<Scene> Project();
  /// Takes the nodes that are made without a parent. The project scene while no other is active.
  static Ref<Scene> Active();
  void MakeActive();
  /// Prepared and loaded ones, oldest first.
  static std::vector<Ref<Scene>> All();
  static Ref<Scene> Of(const Node& node);

  const std::string& Name() const { return _name; }
  bool IsLoaded() const { return static_cast<bool>(_root); }
  Ref<Node> Root() const { return _root; }
  /// Null before activation. The project scene has the project container once that is set.
  Container* GetContainer() const { return _container.get(); }
  void SetContainer(std::shared_ptr<Container> container) { _container = std::move(container); }

  /// For the stage, when it closes.
  static void UnloadAll();

 private:
  void CreateRoot();
  void Release();

  std::string _name;
  Template _content;
  Ref<Node> _root;
  std::shared_ptr<Container> _container;
};

}  // namespace Platform
