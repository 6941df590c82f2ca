/*
 * Keeps the list of scenes, with the project scene at its front, and takes each from its template
 * to a running container and back. Activate builds the root, the container and the content in that
 * order. Unloading goes the other way through the root: its destruction reaches RootWatch, whose
 * hook calls Release to dispose the container and drop the scene from the list.
 */
#include "platform/scene/Scene.h"

#include <QQmlProperty>
#include <QQuickItem>

#include "platform/container/Container.h"
#include "platform/host/Stage.h"
#include "platform/scene/SortingLift.h"

namespace Platform {
namespace {

std::vector<std::shared_ptr<Scene>> scenes;
Ref<Scene> active;

/// Sits on a scene's root, and tells when that is destroyed.
class RootWatch final : public Component {
 public:
  explicit RootWatch(Action destroyed) : _destroyed(std::move(destroyed)) {}

 private:
  void OnDestroy() override { _destroyed(); }

  Action _destroyed;
};

}  // namespace

Scene::Scene(std::string name, Template content) : _name(std::move(name)), _content(std::move(content)) {}

Ref<Scene> Scene::Prepare(std::string name, Template content) {
  if (!content) throw std::invalid_argument("There is no scene " + name);
  // Puts the project scene into the list before the first other one, as Project returns whatever
  // is at the front.
  Project();
  return scenes.emplace_back(Make<Scene>(std::move(name), std::move(content)));
}

void Scene::CreateRoot() {
  QQuickItem& window = Stage::Current().Root();
  auto* item = new QQuickItem(&window);
  QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(&window));
  item->setZ(SortingLift::DepthOf({}));
  _root = Node::Of(item);
  _root->SetName(_name);
  _root->AddComponent<RootWatch>(Action(this, &Scene::Release));
}

void Scene::Activate(const SceneBindings& bindings) {
  if (IsLoaded()) return;
  CreateRoot();
  _container = Make<Container>(bindings.Parent != nullptr ? bindings.Parent : Project()->GetContainer());
  // Comes before the content is made, so that nodes its components create without a parent land in
  // this scene.
  MakeActive();

  const auto install = [&](Node& content) {
    bindings.Before(*_container);
    for (const auto& installer : content.GetComponentsInChildren<SceneInstaller>())
      installer->InstallBindings(*_container);
    bindings.After(*_container);
  };
  const Ref<Node> content = _content.Instantiate(_root, {this, install});
  for (Object* component : content->ComponentsBelow()) _container->InjectInto(*component);
  _container->Start();
}

void Scene::Unload() {
  // Only marks the root, and Release follows when it is destroyed. A scene that was merely
  // prepared has no root to wait for.
  if (IsLoaded()) return _root->Destroy();
  Release();
}

void Scene::Release() {
  // The services are disposed while the views that they hold can still be used.
  if (_container) _container->Dispose();
  std::erase(scenes, Share(this));
  EndLifetime();
}

Ref<Scene> Scene::Project() {
  if (scenes.empty()) scenes.emplace_back(Make<Scene>(std::string(ProjectName), Template()))->CreateRoot();
  return scenes.front();
}

Ref<Scene> Scene::Active() { return active ? active : Project(); }

void Scene::MakeActive() { active = this; }

std::vector<Ref<Scene>> Scene::All() { return {scenes.begin(), scenes.end()}; }

Ref<Scene> Scene::Of(const Node& node) {
  // Climbs to the topmost node and looks for the scene with that root; the result is null if there
  // is none.
  if (const Ref<Node> parent = node.Parent()) return Of(*parent);
  const auto found = std::ranges::find(scenes, &node, [](const auto& scene) { return scene->_root.Get(); });
  return found == scenes.end() ? Ref<Scene>() : *found;
}

void Scene::UnloadAll() {
  // Newest first, so the project scene, whose container is the default parent of the others, goes
  // last. Destroying the marked nodes at once is what shortens the list; without it the loop would
  // meet the same scene again.
  while (!scenes.empty()) {
    scenes.back()->Unload();
    Node::DestroyMarked();
  }
}

}  // namespace Platform
