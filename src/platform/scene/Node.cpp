/*
 * Wraps Qt Quick items as nodes, kept in one map that Of fills on demand and the item's destroyed
 * signal empties. Geometry goes through a NodeLayout made at first use: the setters for position
 * and size read the current values, replace one and hand both to Place. The item's visibility
 * signal reaches the components through their Refresh. Destroy only marks a node; DestroyMarked
 * later ends the components of the whole subtree and deletes the item, which in turn drops its
 * nodes from the map.
 */
#include "platform/scene/Node.h"

#include <private/qquickitem_p.h>

#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeLayout.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SortingLift.h"
#include "platform/widgets/RasterItem.h"
#include "platform/world/WorldItem.h"

namespace Platform {
namespace {

/// The UI is seen by a fixed camera that shows this many world units from bottom to top.
constexpr float UiViewHeight = 10;

/// A node is made for an item when code first asks for it, and lives as long as the item.
std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> nodes;
std::vector<Ref<Node>> marked;

Node* Existing(const QQuickItem* item) {
  const auto found = nodes.find(item);
  return found == nodes.end() ? nullptr : found->second.get();
}

}  // namespace

Node::Node(QQuickItem& item) : _item(&item) {
  // Connected by the signals' types, which takes no relay object of their own as a connection by name does: the hub
  // has ten thousand nodes.
  const auto on = [&item](auto signal, Action action) {
    QObject::connect(&item, signal, &item, [action = std::move(action)] { CallGuarded(action); });
  };
  const auto resized = [this] {
    // The layout corrects the place first, so listeners to SizeChanged find it settled. Without a
    // layout the template still rules, and there is nothing to correct.
    if (_layout) _layout->OnResized();
    SizeChanged.Raise();
  };
  on(&QQuickItem::visibleChanged, {this, &Node::OnVisibleChanged});
  on(&QQuickItem::widthChanged, {this, resized});
  on(&QQuickItem::heightChanged, {this, resized});
}

Node::~Node() = default;

Ref<Node> Node::Of(QQuickItem* item) {
  if (item == nullptr) return {};
  if (Node* node = Existing(item)) return node;

  const auto node = nodes[item] = Make<Node>(*item);
  QObject::connect(item, &QObject::destroyed, [item] {
    // Holding the node here keeps it alive through the steps below. When QObject emits destroyed,
    // the QQuickItem part is already gone, so the pointer to it is cleared at once.
    const auto gone = nodes.extract(item).mapped();
    gone->_item = nullptr;
    gone->_layout.reset();
    gone->_lift.reset();
    gone->Silence();
  });
  return node;
}

QQuickItem& Node::Item() const {
  if (_item == nullptr) ThrowDeadReference();
  return *_item;
}

NodeLayout& Node::Layout() const {
  // Made when code first moves or measures the node: most of the nodes of a scene stay as their template lays them out.
  if (!_layout) _layout = std::make_unique<NodeLayout>(Item());
  return *_layout;
}

Ref<Node> Node::Create(std::string_view name, Ref<Node> parent) {
  QQuickItem& parentItem = (parent ? parent : Scene::Active()->Root())->Item();
  const Ref<Node> node = Of(new QQuickItem(&parentItem));
  node->SetName(name);
  return node;
}

void Node::Destroy() { marked.emplace_back(this); }

void Node::DestroyMarked() {
  // A hook may mark further nodes while the batch is walked. The exchange keeps them out of the
  // vector being iterated, and the outer loop takes them in the same call.
  while (!marked.empty()) {
    for (const Ref<Node>& node : std::exchange(marked, {})) {
      // Dead by now if an earlier node of the batch was its ancestor and took it along.
      if (node) node->DestroyNow();
    }
  }
}

void Node::DestroyNow() {
  std::vector<Ref<Node>> doomed;
  // Items that no code has asked for have no node, and leave null entries that the loop below
  // skips.
  for (const QQuickItem* item : Subtree(Item())) doomed.emplace_back(Existing(item));
  // Hiding comes first, so that components still running get OnDisable before OnDestroy.
  SetActive(false);
  // All of them hear of it while all of them can still be used.
  for (const Ref<Node>& node : doomed) {
    if (node) node->EndComponents();
  }
  // The subtree is read afresh, since the hooks may have changed it.
  for (QQuickItem* item : Subtree(Item())) {
    if (Node* node = Existing(item)) {
      node->ClearSortingOverride();
      node->Silence();
    }
  }
  // Sets off the destroyed handler, which takes this node out of the map and may free it: nothing
  // after this may touch a member.
  delete _item;
}

// Runs from DestroyNow and again from the destroyed handler, so it has to bear being repeated.
void Node::Silence() {
  for (const auto& component : _components) component->EndLifetime();
  EndLifetime();
}

void Node::EndComponents() {
  // Walks a copy, because a hook may add a component and so reallocate the vector.
  for (const auto& component : std::vector(_components)) static_cast<Component&>(*component).End();
}

std::string Node::Name() const { return Item().objectName().toStdString(); }
void Node::SetName(std::string_view name) { Item().setObjectName(ToQt(name)); }

// The item's own flag, whatever its ancestors do; isVisible below also takes them into account.
bool Node::IsActiveSelf() const { return QQuickItemPrivate::get(&Item())->explicitVisible; }
bool Node::IsActiveInHierarchy() const { return Item().isVisible(); }
void Node::SetActive(bool active) { Item().setVisible(active); }

void Node::OnVisibleChanged() {
  for (const auto& component : std::vector(_components)) static_cast<Component&>(*component).Refresh();
}

Ref<Node> Node::Parent() const {
  QQuickItem* parent = ParentOf(Item());
  // A scene's root sits right under the stage's root item, and counts as having no parent.
  return parent == &Stage::Current().Root() ? Ref<Node>() : Of(parent);
}

void Node::SetParent(Node& parent, Keep keep) {
  // All of this is measured under the old parent, as the move changes what each value is relative
  // to. The two axes are the screen images of one local unit, and hold the scale and rotation of
  // all ancestors.
  const Vector2 local = LocalPosition();
  const Vector2 size = Size();
  const Vector2 origin = ScreenPosition();
  const Vector2 right = LocalToScreen({1, 0}) - origin;
  const Vector2 up = LocalToScreen({0, 1}) - origin;
  const std::optional<Sorting> sorting = _lift ? std::optional(_lift->GetSorting()) : std::nullopt;

  ClearSortingOverride();
  // Placing the node where it already is releases the template's anchors, before they could take
  // hold with the new parent.
  Layout().Place(AnchoredPosition(), SizeDelta());
  Item().setParentItem(&parent.Item());
  // The visual parent doesn't own the item. Without this line it would still be deleted along with
  // its old parent.
  Item().setParent(&parent.Item());
  if (sorting) OverrideSorting(sorting->Layer, sorting->Order);
  // Stores the old size as a delta from the new parent. With anchors from 0 to 1, a node 200 wide
  // that moves from a parent of 200 to one of 300 goes from delta 0 to -100; otherwise the next
  // resize of the parent would stretch it.
  SetSize(size);
  RasterItem::RefreshBelow(Item());

  if (keep == Keep::LocalPosition) return SetLocalPosition(local);
  const Vector2 newRight = LocalToScreen({1, 0}) - ScreenPosition();
  const Vector2 newUp = LocalToScreen({0, 1}) - ScreenPosition();
  // An axis has no length when some scale on the way up is 0; dividing by it is avoided by leaving
  // scale and rotation as they are.
  if (newRight.Length() > 0 && newUp.Length() > 0) {
    // Under a parent of scale 2, an axis that was 1 long becomes 2, so the node's own scale is
    // multiplied by 0.5.
    SetScale(Scale() * Vector2{right.Length() / newRight.Length(), up.Length() / newUp.Length()});
    SetRotation(Rotation() + right.Angle() - newRight.Angle());
  }
  SetScreenPosition(origin);
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (QQuickItem* child : ChildrenOf(Item())) children.push_back(Of(child));
  return children;
}

Ref<Node> Node::Find(std::string_view name) const {
  const QString wanted = ToQt(name);
  // The subtree starts with the item itself, which is skipped: a node doesn't find itself.
  for (QQuickItem* item : Subtree(Item()).mid(1)) {
    if (item->objectName() == wanted) return Of(item);
  }
  return {};
}

int Node::SiblingIndex() const { return static_cast<int>(ChildrenOf(*ParentOf(Item())).indexOf(&Item())); }

void Node::SetSiblingIndex(int index) {
  QList<QQuickItem*> others = ChildrenOf(*ParentOf(Item()));
  // The index counts among the siblings without this one. Moving A of A, B, C to 1 puts it before
  // C and gives B, A, C. A negative index means first, one past the end means last.
  others.removeOne(&Item());
  if (others.isEmpty()) return;
  if (index < others.size()) {
    PlaceOf(Item()).stackBefore(&PlaceOf(*others[std::max(index, 0)]));
  } else {
    PlaceOf(Item()).stackAfter(&PlaceOf(*others.last()));
  }
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Vector2 Node::Size() const { return FromQt(Item().size()); }
// The size is the anchors' span plus the delta, so the whole difference goes into the delta: with
// a span of 100 and a delta of 20, a size of 150 makes the delta 50.
void Node::SetSize(Vector2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
Vector2 Node::Pivot() const { return Layout().Pivot; }
Vector2 Node::AnchorMin() const { return Layout().AnchorMin; }
Vector2 Node::AnchorMax() const { return Layout().AnchorMax; }
Vector2 Node::SizeDelta() const { return Layout().SizeDelta(); }
void Node::SetSizeDelta(Vector2 delta) { Layout().Place(AnchoredPosition(), delta); }
Vector2 Node::AnchoredPosition() const { return Layout().AnchoredPosition(); }
void Node::SetAnchoredPosition(Vector2 position) { Layout().Place(position, SizeDelta()); }
Vector2 Node::Scale() const { return Layout().Scale; }
float Node::Rotation() const { return Layout().Rotation; }

void Node::SetPivot(Vector2 pivot) {
  // Read before the pivot changes, since it is computed from it. Writing it back moves the
  // rectangle instead: 100 wide at position 0 between point anchors, a pivot going from 0.5 to 0
  // shifts the left edge from -50 to 0.
  const Vector2 position = AnchoredPosition();
  Layout().Pivot = pivot;
  SetAnchoredPosition(position);
  Layout().UpdateTransform();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
  // Both values depend on the anchors, so they have to be read before those change.
  const Vector2 position = AnchoredPosition();
  const Vector2 delta = SizeDelta();
  Layout().AnchorMin = min;
  Layout().AnchorMax = max;
  Layout().Place(position, delta);
}

Vector2 Node::LocalPosition() const {
  // Unlike Parent, this also gives a node for the stage's root, so a scene's root can be measured
  // too. In a parent 200 wide with a centred pivot, an anchor at 0 and an anchored position of 30
  // give 30 + 0 - 100 = -70.
  const Ref<Node> parent = Of(ParentOf(Item()));
  return AnchoredPosition() + Layout().AnchorPoint() - parent->Size() * parent->Pivot();
}

void Node::SetLocalPosition(Vector2 position) { SetAnchoredPosition(AnchoredPosition() + position - LocalPosition()); }

void Node::SetScale(Vector2 scale) {
  Layout().Scale = scale;
  Layout().UpdateTransform();
}

void Node::SetRotation(float degrees) {
  Layout().Rotation = degrees;
  Layout().UpdateTransform();
}

Vector2 Node::Position() const { return ScreenToWorld(ScreenPosition()); }
void Node::SetPosition(Vector2 world) { SetScreenPosition(WorldToScreen(world)); }
void Node::SetScreenPosition(Vector2 screen) { SetLocalPosition(Of(ParentOf(Item()))->ScreenToLocal(screen)); }

Vector2 Node::LocalToScreen(Vector2 local) const {
  // Items have y down and local points have y up, hence the minus; ScreenToLocal undoes the same
  // steps in reverse.
  return ToScreen(ItemToWindow(Item()).map(Layout().PivotInItem() + QPointF(local.X, -local.Y)));
}

Vector2 Node::ScreenToLocal(Vector2 screen) const {
  const Vector2 local = FromQt(ItemToWindow(Item()).inverted().map(ToWindow(screen)) - Layout().PivotInItem());
  return {local.X, -local.Y};
}

Vector2 Node::WorldToScreen(Vector2 world) const {
  if (const auto* shownIn = NearestAncestor<WorldItem>(Item())) return shownIn->WorldToScreen(world);
  // World (0, 0) is the centre of the screen. At a height of 1080 one unit is 108 long, so (1, 0)
  // lies 108 to the right of it.
  return Screen::Size() / 2 + world * (Screen::Size().Y / UiViewHeight);
}

Vector2 Node::ScreenToWorld(Vector2 screen) const {
  if (const auto* shownIn = NearestAncestor<WorldItem>(Item())) return shownIn->ScreenToWorld(screen);
  return (screen - Screen::Size() / 2) * (UiViewHeight / Screen::Size().Y);
}

Rect Node::ScreenRect() const {
  // For a rotated node this is the upright box around it. Its bottom left in the window becomes
  // the origin, as the screen has y up.
  const QRectF bounds = ItemToWindow(Item()).mapRect(Item().boundingRect());
  return {ToScreen(bounds.bottomLeft()), FromQt(bounds.size())};
}

float Node::Alpha() const { return static_cast<float>(Item().opacity()); }
void Node::SetAlpha(float alpha) { Item().setOpacity(alpha); }
void Node::SetMasked(bool masked) { Item().setClip(masked); }
bool Node::BlocksInput() const { return Item().isEnabled(); }
void Node::SetBlocksInput(bool blocks) { Item().setEnabled(blocks); }

void Node::SetTint(Color tint) {
  _tint = tint;
  RasterItem::SetGroupTint(Item(), tint);
}

void Node::OverrideSorting(SortingLayer layer, int order) {
  if (!_lift) _lift = std::make_unique<SortingLift>(Item());
  _lift->SetSorting({layer, order});
}

void Node::ClearSortingOverride() { _lift.reset(); }

Sorting Node::GetSorting() const {
  for (const QQuickItem* item = &Item(); item != nullptr; item = ParentOf(*item)) {
    // Looks only at nodes that exist, so the climb creates none; an item without a node can't have
    // an override.
    if (const Node* node = Existing(item); node != nullptr && node->_lift) return node->_lift->GetSorting();
  }
  return {};
}

void Node::ForceLayout() { Stage::Current().Layout(); }

void Node::Attach(std::shared_ptr<Component> component) {
  // Has to be set before Awaken, as Awake may use the node and Refresh does nothing without it.
  component->_node = this;
  _components.push_back(std::move(component));
}

void Node::Awaken(Component& component) { component.Begin(); }

std::vector<Object*> Node::ComponentsBelow() const {
  std::vector<Object*> all;
  for (const QQuickItem* item : Subtree(Item())) {
    if (const Node* node = Existing(item)) {
      for (const auto& component : node->_components) all.push_back(component.get());
    }
  }
  return all;
}

}  // namespace Platform
