#pragma once

#include "framework/config/localization/LocalizationManager.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Localization::Core {

/// Keeps the label of its item in step with a key, its arguments and the language. A text without arguments that
/// never changes needs only the label's `textKey`.
class LocalizedText final : public Component {
 public:
  const std::string& Key() const { return *_localizedKey; }
  void UpdateValue(std::string key, TextArguments args = {});
  void UpdateArgs(TextArguments args) { UpdateValue(Key(), std::move(args)); }

  /// While not following, the label keeps its text.
  bool Active() const { return *_active; }
  void SetFollowing(bool active);

  /// Null if the item has no label, and then the component shows nothing.
  Ref<Label> TextComponent() const { return GetNode().GetComponentInChildren<Label>(); }

 private:
  void Start() override;
  void Refresh();

  Wired<std::string> _localizedKey{this, "localizedKey", "INSERT_KEY_HERE"};
  Wired<bool> _active{this, "active", true};
  TextArguments _args;
};

/// Makes labels show the texts of their `textKey` in the manager's language, for as long as `owner` lives.
void LocalizeLabels(const Lifetime& owner);

}  // namespace CV::Framework::Localization::Core
