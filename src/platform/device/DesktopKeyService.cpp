/*
 * Stores a key for each data folder in the desktop's keychain. The keychain's jobs are
 * asynchronous, so a local event loop blocks the caller until the job has finished.
 */
#include "platform/device/DesktopKeyService.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace Platform {
namespace {

constexpr const char* KeychainService = "Plumtide";

void RunToItsEnd(QKeychain::Job& job, const Path& dataFolder) {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) throw std::runtime_error("there is no desktop session");
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  // The job lives on the caller's stack and is read after the loop, so it must not delete itself.
  job.setAutoDelete(false);
  job.setKey(QString::fromStdString(dataFolder.string()));
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace

std::optional<Bytes> DesktopKeyService::Read(const Path& dataFolder) {
  QKeychain::ReadPasswordJob job(KeychainService);
  RunToItsEnd(job, dataFolder);
  // A missing entry is kept apart from a failure, so a caller does not take an unreadable key for
  // one that was never stored.
  if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
  if (job.error() != QKeychain::NoError) throw std::runtime_error(job.errorString().toStdString());
  return ToBytes(job.binaryData().toStdString());
}

// An error of the keychain gives false, but a missing desktop session still throws.
bool DesktopKeyService::Write(const Path& dataFolder, ByteView key) {
  QKeychain::WritePasswordJob job(KeychainService);
  job.setBinaryData(QByteArray::fromStdString(ToText(key)));
  RunToItsEnd(job, dataFolder);
  return job.error() == QKeychain::NoError;
}

}  // namespace Platform
