#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/windows/WindowModel.h"
#include "platform/assets/Sprite.h"

namespace Platform {
class Node;
}

namespace CV::Framework::UI {

/// What ended a dialog. `Close` is its close button or a tap outside it; `None` is anything but the player.
enum class DialogButton { None, Close, First, Second, Third };
DESCRIBE_ENUM(DialogButton, None, Close, First, Second, Third)

}  // namespace CV::Framework::UI

namespace CV::Framework::UI::Dialog::Configuration {

/// The key wins if both are set.
struct ButtonConfig {
  std::string LabelKey;
  std::string LabelText;
};

/// What a dialog shows. A key wins over the text beside it.
///
///   _windowManager->Open<DialogController>(DialogParameters().WithTitleKey("a").WithLocalizedButton("btn_ok"))
///       ->WithResultCallback({this, &Lobby::OnAnswer});
class DialogParameters : public IWindowParameters {
 public:
  static constexpr std::size_t MaxButtonCount = 3;

  /// A copy to open a window with.
  operator WindowParameters() const { return std::make_shared<DialogParameters>(*this); }

  DialogParameters& WithTitle(std::string title) { return Set(Title, std::move(title)); }
  DialogParameters& WithTitleKey(std::string titleKey) { return Set(TitleKey, std::move(titleKey)); }
  DialogParameters& WithMessage(std::string message) { return Set(Message, std::move(message)); }
  DialogParameters& WithMessageKey(std::string messageKey) { return Set(MessageKey, std::move(messageKey)); }
  DialogParameters& WithIcon(Sprite icon) { return Set(Icon, std::move(icon)); }
  DialogParameters& WithCloseButtonActive(bool active) { return Set(CloseButtonActive, active); }
  DialogParameters& WithCloseOnClickOutside(bool active) { return Set(CloseOnClickOutside, std::optional(active)); }
  DialogParameters& WithButton(std::string label);
  DialogParameters& WithLocalizedButton(std::string labelKey);
  DialogParameters& WithBlueprint(std::string blueprintPath, Callback<void(Node&)> onBlueprintSpawnCallback = {});

  /// False, after a warning, if there are three already.
  bool AddButton(ButtonConfig config);
  const std::vector<ButtonConfig>& ButtonConfigs() const { return _buttonConfigs; }

  std::string Title;
  std::string TitleKey;
  /// Never read as markup, so it may hold a player's name.
  std::string Message;
  std::string MessageKey;
  Sprite Icon;
  /// A template to show inside the dialog.
  std::string BlueprintPath;
  Callback<void(Node&)> OnBlueprintSpawnCallback;
  bool CloseButtonActive = false;
  /// Unless set, the dialog's template decides.
  std::optional<bool> CloseOnClickOutside;

 private:
  template <class T>
  DialogParameters& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  std::vector<ButtonConfig> _buttonConfigs;
};

}  // namespace CV::Framework::UI::Dialog::Configuration

namespace CV::Framework::UI {

using DialogModel = WindowSystem::Windows::ParameterizedWindowModel<Dialog::Configuration::DialogParameters>;

}  // namespace CV::Framework::UI

// Nearly every feature asks something.
namespace Plumtide {
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;
}  // namespace Plumtide
