#include "server/transport/Names.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include "platform/device/Characters.h"

namespace Plumtide::Server::Names {
namespace {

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

}  // namespace

bool IsMadeOfLettersAndDigits(std::string_view name) {
  if (!Platform::IsMadeOfLettersAndDigits(name)) return false;
  // The game lets a player type these; they are refused here, where the names of all players are kept.
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return std::ranges::none_of(text.toUcs4(), ShowsNothing);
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
