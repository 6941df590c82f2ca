/*
 * Decodes the escapes in both texts on their way into the model, then shows the texts in labels
 * that two toggles fold. SetParameters has to fill the model before OnApplyModel copies it into
 * the labels. After that a toggle changes visibility only, and the view returns to the top each
 * time.
 */
#include "accounts/ui/TermsOfServicePopupPresenter.h"

#include <optional>

#include "platform/text/Strings.h"

namespace Plumtide::Scenes::Login {

namespace {

// Gives 11 for 'b' or 'B', and -1 for a character that is no hex digit.
int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// The UTF-16 unit of the four hex digits at `at`, if they are there.
std::optional<char16_t> HexUnit(std::string_view text, std::size_t at) {
  // Too few characters are left for four digits. The test also keeps the start of the substr below
  // within the text.
  if (at + 4 > text.size()) return std::nullopt;
  char16_t unit = 0;
  for (const char digit : text.substr(at, 4)) {
    const int value = HexValue(digit);
    if (value < 0) return std::nullopt;
    // For 00e9 the unit goes 0, 0, 14, then 14 * 16 + 9 = 233. Four digits reach 65535 at most,
    // which just fits.
    unit = static_cast<char16_t>(unit * 16 + value);
  }
  return unit;
}

// The first half of a UTF-16 pair lies in this range.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::string Unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept; this also keeps the ++i below
    // in range.
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const char escaped = text[++i];
    switch (escaped) {
      case 'n':
        result += '\n';
        break;
      case 't':
        result += '\t';
        break;
      case 'r':
        result += '\r';
        break;
      case 'f':
        result += '\f';
        break;
      case 'v':
        result += '\v';
        break;
      case 'a':
        result += '\a';
        break;
      case 'e':
        result += '\x1B';
        break;
      case 'u': {
        // A character beyond the first 65536 is written as two escapes, one for each half of its UTF-16 pair.
        const std::optional<char16_t> unit = HexUnit(text, i + 1);
        if (!unit) {
          result += escaped;
          break;
        }
        std::u16string units(1, *unit);
        // Now i is on the last digit, so a following escape has its backslash at i + 1 and its
        // digits at i + 3.
        i += 4;
        const std::optional<char16_t> low = text.substr(i + 1).starts_with("\\u") ? HexUnit(text, i + 3) : std::nullopt;
        if (IsHighSurrogate(*unit) && low) {
          units += *low;
          i += 6;
        }
        result += Platform::FromUtf16(units);
        break;
      }
      default:
        result += escaped;  // \\, \", \. and the like stand for themselves.
    }
  }
  return result;
}

void TermsOfServicePopupModel::SetParameters(const WindowParameters& parameters) {
  const auto* given = dynamic_cast<const Parameters*>(parameters.get());
  // Absent parameters, or those of another type, leave the model's texts as they were.
  if (!given) return;
  TermsOfServiceText = Unescape(given->TermsOfServiceText);
  PrivacyNoticeText = Unescape(given->PrivacyNoticeText);
}

void TermsOfServicePopupView::Awake() {
  _termsOfServiceToggle->ValueChanged.Subscribe(this, [this](bool on) {
    _termsOfServiceText->SetActive(on);
    ScrollToTop();
  });
  _privacyNoticeToggle->ValueChanged.Subscribe(this, [this](bool on) {
    _privacyNoticeText->SetActive(on);
    ScrollToTop();
  });
}

void TermsOfServicePopupView::OnApplyModel(TermsOfServicePopupModel& model) {
  _termsOfServiceText->SetText(model.TermsOfServiceText);
  _privacyNoticeText->SetText(model.PrivacyNoticeText);
  // ValueChanged reports later changes, so the toggles' present state has to be applied here.
  _termsOfServiceText->SetActive(_termsOfServiceToggle->IsOn());
  _privacyNoticeText->SetActive(_privacyNoticeToggle->IsOn());
  ScrollToTop();
}

}  // namespace Plumtide::Scenes::Login
