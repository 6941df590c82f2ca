#include "server/transport/Names.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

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

/// Shows nothing, although it may count as a letter, as the Hangul fillers do.
bool ShowsNothing(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

const USpoofChecker& SpoofChecker() {
  static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    if (U_FAILURE(status))
      throw std::runtime_error(std::string("The confusables cannot be read: ") + u_errorName(status));
    return std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)>(opened, uspoof_close);
  }();
  return *checker;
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
    if (ShowsNothing(character) || (!isLetter && !isBetween && !(followsLetter && IsMark(character)))) return false;
    followsLetter = isLetter || (followsLetter && IsMark(character));
  }
  return true;
}

namespace {

/// Its compatibility forms composed, and without the characters that show nothing.
QString Shown(std::string_view name, bool foldsCase) {
  QString text =
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).normalized(QString::NormalizationForm_KC);
  if (foldsCase) text = text.toCaseFolded();
  QString shown;
  for (const char32_t character : text.toUcs4()) {
    if (QChar::category(character) != QChar::Other_Format) shown.append(QString::fromUcs4(&character, 1));
  }
  return shown.normalized(QString::NormalizationForm_KC);
}

}  // namespace

std::string AsRead(std::string_view name) { return Shown(name, true).toStdString(); }

std::string Skeleton(std::string_view name) {
  // Before the case is folded, as an "I" reads like an "l".
  std::string read = Shown(name, false).toStdString();
  // Nor does a reader count the spaces between two words.
  read.erase(std::ranges::unique(read, [](char one, char next) { return one == ' ' && next == ' '; }).begin(),
             read.end());
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uspoof_getSkeletonUTF8(&SpoofChecker(), 0, read.data(), static_cast<int32_t>(read.size()), nullptr, 0, &status);
  std::string skeleton(static_cast<std::size_t>(length), '\0');
  status = U_ZERO_ERROR;
  uspoof_getSkeletonUTF8(&SpoofChecker(), 0, read.data(), static_cast<int32_t>(read.size()), skeleton.data(), length,
                         &status);
  // A name that is no UTF-8 reads as nothing that another could be taken for.
  if (U_FAILURE(status)) return AsRead(name);
  return QString::fromStdString(skeleton).toCaseFolded().toStdString();
}

}  // namespace Plumtide::Server::Names
