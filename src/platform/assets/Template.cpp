/*
 * Resolves an address to a QML file, creates its items under a parent and builds views from the
 * declarations found among them. Instantiate keeps a fixed order of items, views, wiring, links to
 * the scene's container, the caller's hook and then waking, because later stages rely on earlier
 * ones. Verify shares the item and view stages to test a file, but wakes widgets alone.
 */
#include "platform/assets/Template.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <ranges>

#include "platform/container/Container.h"
#include "platform/host/Stage.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateValue.h"
#include "platform/scene/ViewDeclaration.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Declaration is a raw pointer to a child of a created item, so an entry must not outlive those
// items.
struct DeclaredView {
  std::shared_ptr<Component> View;
  ViewDeclaration* Declaration;
};

QQuickItem& CreateItems(const Path& file, QQuickItem& parent) {
  QQmlComponent& component = Stage::Current().Compiled(file);
  QObject* object = component.isError() ? nullptr : component.beginCreate(component.engine()->rootContext());
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item != nullptr) {
    // Both parents are set between beginCreate and completeCreate, so that completion handlers
    // already see them: setParent gives ownership, setParentItem the place in the visual tree.
    item->setParent(&parent);
    item->setParentItem(&parent);
  }
  // A creation that was begun is completed even if the root is no QQuickItem and is deleted next.
  if (object != nullptr) component.completeCreate();
  if (item == nullptr) {
    delete object;
    throw WiringError(fmt::format("Cannot create {}: {}", file.string(), component.errorString().toStdString()));
  }
  if (item->objectName().isEmpty()) item->setObjectName(ToQt(file.stem().native()));
  return *item;
}

std::vector<DeclaredView> CreateViews(QQuickItem& root) {
  std::vector<DeclaredView> views;
  for (QQuickItem* item : Subtree(root)) {
    for (auto* declaration : item->findChildren<ViewDeclaration*>(Qt::FindDirectChildrenOnly)) {
      const std::string type = declaration->Type.toStdString();
      if (declaration->IsOptional && !ViewTypes::IsRegistered(type)) continue;
      views.push_back({ViewTypes::Create(type), declaration});
      Node::Of(item)->Attach(views.back().View);
    }
  }
  // Wiring waits until all views are attached, so that a field can refer to a view that is
  // declared later.
  for (const auto& [view, declaration] : views) view->Wire(TemplateValue(QVariant::fromValue(declaration)));
  return views;
}

}  // namespace

Template Template::Load(std::string_view address) {
  const auto file = Paths::OfAddress("templates", address, ".qml");
  return file && Files::Exists(*file) ? Template(*file) : Template();
}

Ref<Node> Template::Instantiate(Ref<Node> parent, const Callback<void(Node&)>& beforeAwake) const {
  if (!*this) throw std::invalid_argument("There is no template to instantiate");
  if (!parent) parent = Scene::Active()->Root();
  const Ref<Node> node = Node::Of(&CreateItems(_file, parent->Item()));

  const std::vector<DeclaredView> views = CreateViews(node->Item());
  const Ref<Scene> scene = Scene::Of(*node);
  if (scene && scene->GetContainer() != nullptr) {
    for (const DeclaredView& entry : views) scene->GetContainer()->Link(*entry.View);
  }
  beforeAwake(*node);
  // From the leaves up, so that a view finds its widgets and nested views ready.
  std::vector<DeclaredView> waking = views;
  // With w for widgets, [A, w1, B, w2] becomes [A, B, w1, w2], which wakes as w2, w1, B, A.
  std::ranges::stable_partition(waking, [](const DeclaredView& entry) { return !entry.Declaration->IsWidget; });
  for (const DeclaredView& entry : waking | std::views::reverse) Node::Awaken(*entry.View);
  return node;
}

void Template::Verify() const {
  const Ref<Node> node = Node::Of(&CreateItems(_file, Scene::Active()->Root()->Item()));
  node->Destroy();
  for (const DeclaredView& entry : CreateViews(node->Item())) {
    // Widgets need no services, and check their own declarations when they wake.
    if (entry.Declaration->IsWidget) Node::Awaken(*entry.View);
  }
  Node::DestroyMarked();
}

}  // namespace Platform
