#pragma once

#include <optional>
#include <string>

#include "engine/views/ComponentView.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Clubhouse {

/// The badge on a button: "!", or a number. Without a text it hides.
class NotificationMarkerComponent final : public Engine::Components::UI::ComponentView<std::optional<std::string>> {
 private:
  /// A model that came first keeps its text.
  void Start() override {
    if (!Model) _markerText->SetText("!");
  }
  void OnModelApplied(const std::optional<std::string>& text) override;
  void OnNullModel() override { _markerHolder->SetActive(false); }

  Wired<Node> _markerHolder{this, "markerHolder"};
  Wired<Label> _markerText{this, "markerText"};
};

}  // namespace Plumtide::Scenes::Clubhouse
