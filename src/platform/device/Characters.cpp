#include "platform/device/Characters.h"

#include <QChar>

namespace Platform {

bool IsWordCharacter(char32_t character) {
  switch (QChar::category(character)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Punctuation_Connector:
      return true;
    default:
      return false;
  }
}

}  // namespace Platform
