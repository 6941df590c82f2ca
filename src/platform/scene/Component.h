#pragma once

#include <vector>

#include "platform/container/Inject.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Routine.h"

namespace Platform {

class TemplateValue;
class WiredField;

/// Behaviour on a node: the base of every view and widget. It lives as long as its node.
///
/// The hooks come in this order: Awake (its fields are wired and its `Inject` members work), OnEnable and OnDisable
/// as it becomes active and inactive, Start at the beginning of the frame after it was first enabled, and OnDestroy.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  Node& GetNode() const { return *_node; }
  void SetActive(bool active) { GetNode().SetActive(active); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  /// Fills the wired fields from the template's declaration. For the platform layer.
  void Wire(const TemplateValue& declaration);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Calls the action in this phase of every frame in which the component is active and enabled.
  void EachFrame(Phase phase, Action action);

  /// Routines stop when the node becomes inactive.
  RoutineHandle StartRoutine(Routine routine) { return _routines.Start(std::move(routine)); }
  void StopAllRoutines() { _routines.StopAll(); }

 private:
  friend class Node;
  friend class WiredField;

  void Begin();
  void Refresh();
  void StartOnce();
  void End();

  Ref<Node> _node;
  std::vector<WiredField*> _fields;
  Routines _routines{this};
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
};

}  // namespace Platform
