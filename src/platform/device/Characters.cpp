/*
 * Classifies text by Unicode category after decoding it from UTF-8, so the rules hold for any
 * script.
 */
#include "platform/device/Characters.h"

#include <QChar>
#include <QList>
#include <QString>

namespace Platform {
namespace {

bool IsLetter(char32_t character) {
  switch (QChar::category(character)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
      return true;
    default:
      return false;
  }
}

bool IsMark(char32_t character) {
  const QChar::Category category = QChar::category(character);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// UCS-4 gives each code point as one value, where UTF-16 would split those above U+FFFF into two
// surrogates that have no letter category.
QList<uint> CharactersOf(std::string_view text) {
  // What is not UTF-8 comes back as U+FFFD, which is neither letter nor digit.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
}

}  // namespace

bool IsWordCharacter(char32_t character) {
  switch (QChar::category(character)) {
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Punctuation_Connector:
      return true;
    default:
      return IsLetter(character);
  }
}

// An empty text passes, and so does one of separators or digits alone; HasLetter tells whether
// there is a letter as well.
bool IsMadeOfLettersAndDigits(std::string_view text) {
  bool followsLetter = false;
  for (const char32_t character : CharactersOf(text)) {
    const bool isLetter = IsLetter(character) || QChar::category(character) == QChar::Number_DecimalDigit;
    const bool isBetween = character == ' ' || character == '.' || character == '_' || character == '-';
    // A mark needs a letter, a digit or another accepted mark right before it: "e" followed by
    // U+0301 passes, a space followed by U+0301 does not.
    const bool isMarkOfLetter = followsLetter && IsMark(character);
    if (!isLetter && !isBetween && !isMarkOfLetter) return false;
    followsLetter = isLetter || isMarkOfLetter;
  }
  return true;
}

bool HasLetter(std::string_view text) {
  for (const char32_t character : CharactersOf(text)) {
    if (IsLetter(character)) return true;
  }
  return false;
}

}  // namespace Platform
