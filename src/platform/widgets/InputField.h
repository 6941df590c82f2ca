#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of an `InputField`.
class InputField final : public Control {
 public:
  Event<std::string> ValueChanged;
  Event<> Selected;
  /// When the field loses the focus, or Enter is pressed.
  Event<std::string> EndEdit;
  Event<std::string> Submitted;

  std::string Text() const { return Get<std::string>("text"); }
  void SetText(std::string_view text) { Set("text", text); }
  void SetCharacterLimit(int limit) { Set("maximumLength", limit); }
  /// Shows dots in place of the text.
  bool IsMasked() const { return Get<bool>("masked"); }
  void SetMasked(bool masked) { Set("masked", masked); }
  void Select() { Call("select"); }

 private:
  void Awake() override {
    Forward("textChanged", "text", ValueChanged);
    Forward("selected", Selected);
    Forward("editingFinished", "text", EndEdit);
    Forward("submitted", "text", Submitted);
  }
};

}  // namespace Platform
