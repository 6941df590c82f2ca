#include "platform/device/Browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/EngineLog.h"

namespace Platform::Browser {
namespace {

Callback<void(const std::string&)>& Interceptor() {
  static Callback<void(const std::string&)> interceptor;
  return interceptor;
}

}  // namespace

void OpenUrl(const std::string& url) {
  if (Interceptor()) return Interceptor()(url);
  const QUrl parsed(QString::fromStdString(url));
  // Links can come from the server, and the desktop would run a local file.
  const bool isLink = parsed.isValid() && !parsed.isRelative() && !parsed.isLocalFile();
  if (!isLink || !QDesktopServices::openUrl(parsed)) {
    EngineLog::Warning("Cannot open " + parsed.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString());
  }
}

void Intercept(Callback<void(const std::string&)> opener) { Interceptor() = std::move(opener); }

}  // namespace Platform::Browser
