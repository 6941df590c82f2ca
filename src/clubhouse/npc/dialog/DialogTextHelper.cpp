/*
 * Splits a line of rich text into segments that can be typed one character at a time without ever
 * showing half a tag. Plain stretches, instant tags and colour elements each become a segment of
 * their own, in the order of the text. A segment can then render any beginning of itself, closing
 * its colour tag again each time.
 */
#include "clubhouse/npc/dialog/DialogTextHelper.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Plumtide::Services::NPC::UI::Dialogs {
namespace {

constexpr std::array<std::string_view, 7> InstantTexts{"<br>", "<i>", "</i>", "<u>", "</u>", "<b>", "</b>"};
constexpr std::string_view ColorStart = "<color=#";
constexpr std::string_view ColorEnd = "</color>";
constexpr std::size_t ColorCodeLength = 6;
constexpr std::size_t ColorStringLengthStart = ColorStart.size() + ColorCodeLength + 1;
constexpr std::size_t ColorStringLengthEnd = ColorEnd.size();

// In UTF-8 the later bytes of a character have the form 10xxxxxx; every other byte begins one.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

/// The instant tag or the whole colour element with which the text begins, or nothing.
std::string_view MarkupAtStartOf(std::string_view text) {
  for (const std::string_view tag : InstantTexts) {
    if (text.starts_with(tag)) return tag;
  }
  // A colour tag that is never closed counts as plain text.
  const std::size_t end = text.starts_with(ColorStart) ? text.find(ColorEnd) : std::string_view::npos;
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + ColorEnd.size());
}

Domain::DialogTextSegment SegmentOf(std::string_view markup) {
  if (!markup.starts_with(ColorStart)) return {.Text = std::string(markup), .IsInstant = true};
  // The prefix has 8 bytes, so six digits put the first other character at index 14, and 14 + 1
  // equals the start length of 15. With five digits it would be 13 + 1, and the whole element
  // stays literal text.
  const std::size_t codeEnd = markup.find_first_not_of("0123456789ABCDEF", ColorStart.size());
  if (codeEnd + 1 != ColorStringLengthStart || markup[codeEnd] != '>') return {.Text = std::string(markup)};

  const std::string_view code = markup.substr(ColorStart.size(), ColorCodeLength);
  markup.remove_prefix(ColorStringLengthStart);
  markup.remove_suffix(ColorStringLengthEnd);
  return {.Text = std::string(markup), .ColorCode = std::string(code)};
}

}  // namespace

int Domain::DialogTextSegment::Length() const { return static_cast<int>(std::ranges::count_if(Text, BeginsCharacter)); }

std::string Domain::DialogTextSegment::GetColoredTextToIndex(int index) const {
  int begun = 0;
  // Stops at the first byte of the character after the index, so no character is cut. For "añb"
  // and index 1, the search passes both bytes of "ñ" and stops at "b".
  const auto end = std::ranges::find_if(Text, [&](char byte) { return BeginsCharacter(byte) && begun++ > index; });
  const std::string characters(Text.begin(), end);
  return ColorCode.empty() ? characters : fmt::format("{}{}>{}{}", ColorStart, ColorCode, characters, ColorEnd);
}

std::vector<Domain::DialogTextSegment> DialogTextHelper::ConvertToDialogTextSegments(std::string_view text) {
  std::vector<Domain::DialogTextSegment> segments;
  while (!text.empty()) {
    // Each pass takes off a plain stretch, a piece of markup or both, so the loop ends. "Hi
    // <b>you</b>" gives "Hi ", "<b>", "you" and "</b>".
    std::size_t plain = 0;
    while (plain < text.size() && MarkupAtStartOf(text.substr(plain)).empty()) ++plain;
    if (plain > 0) segments.push_back({.Text = std::string(text.substr(0, plain))});

    const std::string_view markup = MarkupAtStartOf(text.substr(plain));
    if (!markup.empty()) segments.push_back(SegmentOf(markup));
    text.remove_prefix(plain + markup.size());
  }
  return segments;
}

}  // namespace Plumtide::Services::NPC::UI::Dialogs
