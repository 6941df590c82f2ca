#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Plumtide::Services::NPC::UI::Dialogs {
namespace Domain {

/// A stretch of a line that is typed in one colour, or a tag that takes effect at once.
struct DialogTextSegment {
  /// In characters.
  int Length() const;
  /// The characters up to and including that one, as rich text that is valid by itself.
  std::string GetColoredTextToIndex(int index) const;
  std::string GetColoredText() const { return GetColoredTextToIndex(Length() - 1); }

  std::string Text;
  bool IsInstant = false;
  /// RRGGBB, or empty.
  std::string ColorCode;
};

}  // namespace Domain

namespace DialogTextHelper {

/// Only a colour tag with six digits in upper case gives a colour. Any other is typed as it stands.
std::vector<Domain::DialogTextSegment> ConvertToDialogTextSegments(std::string_view text);

}  // namespace DialogTextHelper
}  // namespace Plumtide::Services::NPC::UI::Dialogs
