#pragma once

// Two components for trying out rows that change their height.

#include "framework/core/Namespaces.h"
#include "platform/core/EngineLog.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::UI::VirtualList {

/// Doubles and halves its height with each click, keeping its top edge.
class TestExpandCollapse final : public Component {
 private:
  void Awake() override { _clickArea->Clicked.Subscribe(this, &TestExpandCollapse::Toggle); }

  void Toggle() {
    constexpr float collapsedHeight = 144;
    _expanded = !_expanded;
    Node& node = GetNode();
    node.SetSize({node.Size().X, _expanded ? 2 * collapsedHeight : collapsedHeight});
    node.SetAnchoredPosition(node.AnchoredPosition() +
                             Vector2{0, (_expanded ? -collapsedHeight : collapsedHeight) / 2});
  }

  Wired<Button> _clickArea{this, "clickArea"};
  bool _expanded = false;
};

/// Logs each change of its size.
class TestRtChange final : public Component {
 private:
  void Awake() override { GetNode().SizeChanged.Subscribe(this, &TestRtChange::Log); }

  void Log() {
    const Vector2 delta = GetNode().SizeDelta();
    const Vector2 size = GetNode().Size();
    EngineLog::Info(fmt::format("rt dim changed: ({}, {}) rect: {}x{}", delta.X, delta.Y, size.X, size.Y));
  }
};

}  // namespace CV::Framework::UI::VirtualList
