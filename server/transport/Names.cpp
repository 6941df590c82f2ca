#include "server/transport/Names.h"

#include <QList>
#include <QString>

namespace Plumtide::Server::Names {
namespace {

bool IsLetterOrDigit(char32_t character) {
  switch (QChar::category(character)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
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

}  // namespace

bool IsMadeOfLettersAndDigits(std::string_view name) {
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // What is not UTF-8 comes back as U+FFFD, which is no letter.
  bool followsLetter = false;
  for (const char32_t character : text.toUcs4()) {
    const bool isLetter = IsLetterOrDigit(character);
    const bool isBetween = character == ' ' || character == '.' || character == '_' || character == '-';
    if (!isLetter && !isBetween && !(followsLetter && IsMark(character))) return false;
    followsLetter = isLetter || (followsLetter && IsMark(character));
  }
  return true;
}

std::string AsRead(std::string_view name) {
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  QString shown;
  for (const char32_t character : text.normalized(QString::NormalizationForm_KC).toCaseFolded().toUcs4()) {
    if (QChar::category(character) != QChar::Other_Format) shown.append(QString::fromUcs4(&character, 1));
  }
  return shown.normalized(QString::NormalizationForm_KC).toStdString();
}

}  // namespace Plumtide::Server::Names
