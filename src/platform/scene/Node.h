#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Geometry.h"
#include "platform/scene/SortingLayer.h"

class QQuickItem;

namespace Platform {

class Component;
class NodeLayout;
class SortingLift;

/// One item of a scene: a rectangle with a place in the tree, and the components that give it behaviour.
///
/// Lengths are the units of the template, with y up. Anchors and the pivot are fractions of a rectangle, from
/// (0, 0) at its lower left to (1, 1); they start out in the centre. The template lays a node out until code moves
/// it; from then on it follows its anchors. Scale and rotation set here add to those of the template.
class Node final : public Object {
 public:
  explicit Node(QQuickItem& item);
  ~Node() override;

  /// An empty node; in the active scene if it has no parent.
  static Ref<Node> Create(std::string_view name, Ref<Node> parent = {});
  /// Destroys the node with all below it at the end of the frame.
  void Destroy();

  std::string Name() const;
  void SetName(std::string_view name);

  bool IsActiveSelf() const;
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);

  // The tree.
  enum class Keep { LocalPosition, WorldPosition };
  Ref<Node> Parent() const;
  void SetParent(Node& parent, Keep keep = Keep::LocalPosition);
  std::vector<Ref<Node>> Children() const;
  /// The first node of that name below this one, at any depth.
  Ref<Node> Find(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The rectangle.
  Vector2 Size() const;
  void SetSize(Vector2 size);
  Vector2 Pivot() const;
  void SetPivot(Vector2 pivot);
  Vector2 AnchorMin() const;
  Vector2 AnchorMax() const;
  /// Keeps the anchored position and the size delta, so the node moves and stretches.
  void SetAnchors(Vector2 min, Vector2 max);
  /// The size beyond the span of the anchors.
  Vector2 SizeDelta() const;
  void SetSizeDelta(Vector2 delta);
  /// The pivot as seen from the anchors.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// The pivot as seen from the parent's pivot.
  Vector2 LocalPosition() const;
  void SetLocalPosition(Vector2 position);
  Vector2 Scale() const;
  void SetScale(Vector2 scale);
  float Rotation() const;
  void SetRotation(float degrees);
  Event<> SizeChanged;

  // Other spaces. World units are those of the camera that shows the node: its World's, or else the UI's.
  Vector2 Position() const;
  void SetPosition(Vector2 world);
  Vector2 ScreenPosition() const { return LocalToScreen({}); }
  void SetScreenPosition(Vector2 screen);
  /// Local points are measured from the pivot.
  Vector2 LocalToScreen(Vector2 local) const;
  Vector2 ScreenToLocal(Vector2 screen) const;
  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToWorld(Vector2 screen) const;
  Rect ScreenRect() const;

  // How it is drawn, with all below it.
  float Alpha() const;
  void SetAlpha(float alpha);
  Color Tint() const { return _tint; }
  void SetTint(Color tint);
  /// Cuts off what reaches out of the rectangle.
  void SetMasked(bool masked);
  /// Whether the node and all below it take taps.
  bool BlocksInput() const;
  void SetBlocksInput(bool blocks);
  /// Draws the node, and lets it take taps, at this place in the order of the whole screen, whatever its parent.
  void OverrideSorting(SortingLayer layer, int order = 0);
  void ClearSortingOverride();
  /// The sorting of the nearest node that has one.
  Sorting GetSorting() const;

  /// Brings rows, columns and grids up to date now, rather than at the end of the frame.
  static void ForceLayout();

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  /// Of this node and all below it, active or not, parents first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> all;
    for (Object* component : ComponentsBelow()) {
      if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
    }
    return all;
  }

  template <class T>
  Ref<T> GetComponentInChildren() const {
    const auto all = GetComponentsInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  template <class T>
  Ref<T> GetComponentInParent() const {
    if (Ref<T> own = GetComponent<T>()) return own;
    const Ref<Node> parent = Parent();
    return parent ? parent->GetComponentInParent<T>() : Ref<T>();
  }

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    const auto component = Make<T>(std::forward<Args>(args)...);
    Attach(component);
    Awaken(*component);
    return component;
  }

  // For the platform layer.
  static Ref<Node> Of(QQuickItem* item);
  QQuickItem& Item() const;
  void Attach(std::shared_ptr<Component> component);
  static void Awaken(Component& component);
  std::vector<Object*> ComponentsBelow() const;
  static void DestroyMarked();

 private:
  NodeLayout& Layout() const;
  void OnVisibleChanged();
  void EndComponents();
  void Silence();
  void DestroyNow();

  QQuickItem* _item;
  mutable std::unique_ptr<NodeLayout> _layout;
  std::unique_ptr<SortingLift> _lift;
  std::vector<std::shared_ptr<Object>> _components;
  Color _tint;
};

}  // namespace Platform
