/*
 * Turns markup into runs of one style each in a single pass, and escapes text so that the pass
 * reads it literally. Text is added to the last run, and an accepted style tag starts a new run
 * from a changed copy of that run's style. Colours and sizes nest through stacks, while bold,
 * italic and underline are plain switches.
 */
#include "platform/widgets/RichText.h"

#include <charconv>

namespace Platform {
namespace {

constexpr std::string_view Verbatim = "<noparse>";
constexpr std::string_view VerbatimEnd = "</noparse>";

class MarkupParser {
 public:
  std::vector<TextRun> Parse(std::string_view rest) {
    while (!rest.empty()) {
      if (rest.starts_with(Verbatim)) {
        // Without an end tag, the rest of the markup is taken literally; both clamps keep the cut
        // within the text.
        const std::size_t end = std::min(rest.find(VerbatimEnd), rest.size());
        _runs.back().Text += rest.substr(Verbatim.size(), end - Verbatim.size());
        rest.remove_prefix(std::min(end + VerbatimEnd.size(), rest.size()));
        continue;
      }
      const std::size_t close = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
        rest.remove_prefix(close + 1);
      } else {
        // A refused tag gives up only its '<', so a later tag is still found: in "<x<b>", "<x" is
        // text and "<b>" applies.
        _runs.back().Text += rest.front();
        rest.remove_prefix(1);
      }
    }
    // Tags that follow each other directly leave empty runs behind.
    std::erase_if(_runs, [](const TextRun& run) { return run.Text.empty(); });
    return _runs;
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "br" || tag == "br/") {
      _runs.back().Text += '\n';
      return true;
    }
    TextRun style = _runs.back();
    style.Text.clear();
    const bool opens = !tag.starts_with('/');
    if (!opens) tag.remove_prefix(1);

    if (tag == "b") {
      style.Bold = opens;
    } else if (tag == "i") {
      style.Italic = opens;
    } else if (tag == "u") {
      style.Underline = opens;
    } else if (opens && tag.starts_with("color=")) {
      _outerColors.push_back(style);
      style.Color = tag.substr(tag.find('=') + 1);
      std::erase(style.Color, '"');
    } else if (opens && tag.starts_with("size=")) {
      if (!OpenSize(tag.substr(tag.find('=') + 1), style)) return false;
    } else if (!opens && tag == "color") {
      // Only the colour is taken back, so a bold switched on inside the colour tag stays on. A
      // closing tag without an opening one restores the default.
      style.Color = Pop(_outerColors).Color;
    } else if (!opens && tag == "size") {
      const TextRun outer = Pop(_outerSizes);
      style.Size = outer.Size;
      style.Scale = outer.Scale;
    } else {
      return false;
    }
    _runs.push_back(std::move(style));
    return true;
  }

  bool OpenSize(std::string_view value, TextRun& style) {
    constexpr float largest = 1000;
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    // A number that can't be read stays 0 and is refused here, before the stack changes; written
    // this way, the test refuses NaN too.
    if (!(number > 0 && number <= largest)) return false;
    _outerSizes.push_back(style);
    // "150%" gives no Size and a Scale of 1.5, "24" a Size of 24 and a Scale of 1. Nested
    // percentages replace each other rather than multiply.
    style.Size = value.ends_with('%') ? std::nullopt : std::optional(number);
    style.Scale = value.ends_with('%') ? number / 100 : 1;
    return true;
  }

  static TextRun Pop(std::vector<TextRun>& styles) {
    if (styles.empty()) return {};
    TextRun style = std::move(styles.back());
    styles.pop_back();
    return style;
  }

  // Starts with one run, so that back() is valid from the first character on.
  std::vector<TextRun> _runs{1};
  std::vector<TextRun> _outerColors;
  std::vector<TextRun> _outerSizes;
};

}  // namespace

// Each call needs a new parser, as Parse leaves its runs behind, perhaps none at all.
std::vector<TextRun> ParseRichText(std::string_view markup) { return MarkupParser().Parse(markup); }

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // Every tag begins with '<', so wrapping that alone is enough: "a<b" becomes
    // "a<noparse><</noparse>b".
    if (character == '<') {
      escaped.append(Verbatim).append("<").append(VerbatimEnd);
    } else {
      escaped += character;
    }
  }
  return escaped;
}

}  // namespace Platform
