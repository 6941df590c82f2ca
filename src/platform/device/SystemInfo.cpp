/*
 * Gathers facts about the machine and its user from Qt, sysconf and the kernel's DMI files, with a
 * fallback where a source may be empty. Each function reads its source afresh and keeps no state.
 */
#include "platform/device/SystemInfo.h"

#include <QFile>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <unistd.h>

namespace Platform::SystemInfo {

std::string DeviceModel() {
  QFile product("/sys/devices/virtual/dmi/id/product_name");
  // A file that cannot be opened and one that holds only whitespace both lead to the fallback with
  // the processor architecture.
  const QByteArray name = product.open(QIODevice::ReadOnly) ? product.readAll().trimmed() : QByteArray();
  return name.isEmpty() ? "PC (" + QSysInfo::currentCpuArchitecture().toStdString() + ")" : name.toStdString();
}

std::string DeviceUniqueIdentifier() {
  QByteArray machine = QSysInfo::machineUniqueId();
  if (machine.isEmpty()) machine = QSysInfo::machineHostName().toUtf8();
  // The machine's own identifier goes in as the key of the HMAC, so the result does not reveal it.
  // Half of the 32-byte hash gives the 32 digits.
  const QByteArray hash = QMessageAuthenticationCode::hash("plumtide", machine, QCryptographicHash::Sha256);
  return hash.first(16).toHex().toStdString();
}

std::string OperatingSystem() {
  const QString kernel = QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
  return (QSysInfo::prettyProductName() + " / " + kernel).toStdString();
}

int SystemMemorySize() {
  // The product is taken in 64 bits, since it is in bytes: 4194304 pages of 4096 bytes shift down
  // to 16384.
  return static_cast<int>((std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
}

std::string EngineVersion() { return std::string("Qt ") + qVersion(); }

SystemLanguage Language() {
  const QLocale locale;
  switch (locale.language()) {
    // The C locale names no language, so it counts as English, as in CultureName.
    case QLocale::C:
      return SystemLanguage::English;
    case QLocale::Chinese:
      return locale.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                              : SystemLanguage::ChineseSimplified;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
      return SystemLanguage::Norwegian;
    case QLocale::Bosnian:
    case QLocale::Croatian:
    case QLocale::Serbian:
      return SystemLanguage::SerboCroatian;
    default:
      const std::string name = QLocale::languageToString(locale.language()).toStdString();
      // Other languages are matched by Qt's English name: "French" finds French, and a name
      // without an enumerator gives Unknown.
      return ParseEnum<SystemLanguage>(name).value_or(SystemLanguage::Unknown);
  }
}

std::string CultureName() {
  const QLocale locale;
  return locale.language() == QLocale::C ? "en-US" : locale.name().replace('_', '-').toStdString();
}

}  // namespace Platform::SystemInfo
