/*
 * Types a line into the label and reports when it is complete. Both a new model and a renewed
 * showing restart the typing, and nothing is typed while the component is hidden.
 */
#include "clubhouse/npc/dialog/TextDialogComponent.h"

namespace Plumtide::Services::NPC::UI::Dialogs::Components {
namespace {

constexpr Seconds CharacterTime = 30ms;

}  // namespace

void TextDialogComponent::StartTyping() {
  StopAllRoutines();
  if (Model && IsActiveAndEnabled()) StartRoutine(Type(DialogTextHelper::ConvertToDialogTextSegments(*Model)));
}

Routine TextDialogComponent::Type(std::vector<Domain::DialogTextSegment> segments) {
  _text->SetText("");
  TextTaping = true;
  std::string complete;
  for (const Domain::DialogTextSegment& segment : segments) {
    // Once the flag is cleared, this loop is skipped for all remaining segments, so their text is
    // gathered without a delay. Tags add no delay either: "Hi <b>you</b>" has six typed characters
    // and takes about 180 ms.
    for (int index = 0; TextTaping && !segment.IsInstant && index < segment.Length(); ++index) {
      _text->SetText(complete + segment.GetColoredTextToIndex(index));
      co_await Delay(CharacterTime);
    }
    complete += segment.GetColoredText();
  }
  TextTaping = false;
  _text->SetText(complete);
  TextFinishedShowing.Raise();
}

}  // namespace Plumtide::Services::NPC::UI::Dialogs::Components
