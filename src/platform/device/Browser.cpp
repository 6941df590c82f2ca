#include "platform/device/Browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "platform/core/EngineLog.h"

namespace Platform::Browser {
namespace {

struct Interception {
  Callback<void(const std::string&)> Opener;
  bool Opens = true;
};

Interception& Interceptor() {
  static Interception interceptor;
  return interceptor;
}

/// The desktop's launcher starts even where no program takes mail links, and then fails out of sight. Where the
/// desktop can be asked, a mail link counts only if some program is registered for it.
bool HasProgramFor(const QUrl& url) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
  if (url.scheme() != QStringLiteral("mailto")) return true;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
  // A desktop that cannot be asked is left to answer for itself.
  if (!query.waitForFinished(2000) || query.exitStatus() != QProcess::NormalExit) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
#else
  (void)url;
  return true;
#endif
}

}  // namespace

bool OpenUrl(const std::string& url) {
  if (const Interception& interception = Interceptor(); interception.Opener) {
    interception.Opener(url);
    return interception.Opens;
  }
  const QUrl parsed(QString::fromStdString(url));
  // Links can come from the server, and the desktop would run a local file.
  const bool isLink = parsed.isValid() && !parsed.isRelative() && !parsed.isLocalFile();
  if (isLink && HasProgramFor(parsed) && QDesktopServices::openUrl(parsed)) return true;
  EngineLog::Warning("Cannot open " + parsed.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString());
  return false;
}

void Intercept(Callback<void(const std::string&)> opener, bool opens) { Interceptor() = {std::move(opener), opens}; }

}  // namespace Platform::Browser
