/*
 * Turns the player's support requests and the server's requests for a log into uploads and mails.
 * A request with the log gathers the recent files and sends them under a fresh id; the mail opens
 * later, when the success signal brings that id back. A request without the log opens the mail at
 * once. A failure on the way is raised as a signal, and the handler for it here tells listeners
 * which address to write to. The server's own request shares the upload path but fills in an
 * address and a description instead of an id.
 */
#include "services/support/SupportService.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/file/FileLogStrategy.h"
#include "framework/core/url/UrlHelper.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Waits.h"
#include "profile/player/IPTDProfileModel.h"

using CV::Framework::Support::PlatformClient::Messages::Notify::BugReportNotify;
using CV::Framework::Support::PlatformClient::Messages::Notify::RequestConsoleNotify;
using CV::Framework::Support::PlatformClient::Messages::Sync::RequestConsoleSync;
using CV::Framework::Support::Signals::SupportMailUnavailableSignal;
using CV::Framework::Support::Signals::SupportSendBugFailedSignal;
using CV::Framework::Support::Signals::SupportSendBugSuccessSignal;
using CV::Framework::Support::Signals::SupportSendSignal;

namespace CV::Framework::Support {
namespace {

/// What a mail program is given: a byte above 127 becomes "?".
std::string AsAscii(std::string text) {
  for (char& byte : text) {
    if (static_cast<unsigned char>(byte) > 127) byte = '?';
  }
  return text;
}

}  // namespace
}  // namespace CV::Framework::Support

namespace CV::Framework::Packages::Support::Runtime::Source {

// Registers both fields under the server's parameter names. The other constructor delegates here,
// so a config built from defaults has the same mapping.
SupportConfig::SupportConfig() {
  Map("BUG_REPORT_MAIL_TO_SUPPORT", MailToSupport);
  Map("FEEDBACK_EMAIL_ADDRESS", FeedBackEmailAddress);
}

SupportConfig::SupportConfig(const std::optional<Framework::Support::SupportConfigDefaultValues>& defaults)
    : SupportConfig() {
  if (!defaults) return;
  // An empty default counts as none: the field then stays unset instead of holding an empty
  // address.
  if (defaults->MailToSupport && !defaults->MailToSupport->empty()) MailToSupport = defaults->MailToSupport;
  if (defaults->FeedBackEmailAddress && !defaults->FeedBackEmailAddress->empty()) {
    FeedBackEmailAddress = defaults->FeedBackEmailAddress;
  }
}

}  // namespace CV::Framework::Packages::Support::Runtime::Source

namespace CV::Framework::Support::Services {

// Dispose undoes these four subscriptions one by one, so a handler added here needs its
// counterpart there.
void SupportService::Initialize() {
  _signalSubscriber->Subscribe(this, &SupportService::OnSupportSend);
  _signalSubscriber->Subscribe(this, &SupportService::OnBugSent);
  _signalSubscriber->Subscribe(this, &SupportService::OnBugFailed);
  _messageSubscriber->Subscribe(this, &SupportService::OnRequestConsole);
}

void SupportService::Dispose() {
  _signalSubscriber->Unsubscribe(this, &SupportService::OnSupportSend);
  _signalSubscriber->Unsubscribe(this, &SupportService::OnBugSent);
  _signalSubscriber->Unsubscribe(this, &SupportService::OnBugFailed);
  _messageSubscriber->Unsubscribe(this, &SupportService::OnRequestConsole);
}

// The cast to void drops the task, so nobody awaits it and its errors have to be handled inside
// the coroutine.
void SupportService::OnSupportSend(const SupportSendSignal& signal) {
  // The mail names the report only once it has gone up.
  if (signal.IncludeLog) return void(SendSupportEmail());
  OpenMail(GetMailUrl(""), "");
}

// Opens no mail itself: it fills in the report's id and language and passes it on. OnBugSent opens
// the mail once the success signal arrives with the id.
Task<> SupportService::SendSupportEmail() {
  try {
    BugReportNotify notify;
    // No secret: the player sees the id and mails it. Drawn as the game's other chances are, a repeated run names its
    // report alike.
    notify.Guid = Random::Guid();
    notify.Language = _paramsStrategy ? _paramsStrategy->GetLanguage() : "";
    co_await SendBugReport(std::move(notify));
  } catch (const std::exception& error) {
    // SendBugReport handles its own exceptions, so what lands here went wrong while the report was
    // being filled in, and one failure raises one signal.
    CVLog::LogError(SupportLogType::Support, "The support mail could not be prepared: {0}", error.what());
    _signalSender->Send(SupportSendBugFailedSignal());
  }
}

// Works for both reports because each inherits LogText from SendConsoleNotify. The report is taken
// by value, so that it lives on in the coroutine while the files are read. Handing it to the
// sender is not yet success, so no success signal is raised here.
template <class Notify>
Task<> SupportService::SendBugReport(Notify notify) {
  try {
    notify.LogText = co_await GetFile();
    _notifySender->Send(notify);
  } catch (const std::exception& error) {
    CVLog::LogError(SupportLogType::Support, "The log report could not be sent: {0}", error.what());
    _signalSender->Send(SupportSendBugFailedSignal());
  }
}

// Joins the files in the order in which the strategy lists them, with nothing between them.
// Without a strategy the text is empty, and an exception ends the loop but keeps what was
// gathered: if the third file throws, the first two still go up.
Task<std::string> SupportService::GetFile() {
  std::string text;
  if (!_fileLogStrategy) co_return text;
  try {
    for (const Path& file : _fileLogStrategy->GetFilesFromLatestSessions(SessionCount(), MaxLogSizeKb())) {
      // The logger writes on meanwhile; a file that has gone or is empty is left out.
      const auto content = Files::TryRead(file);
      if (!content || content->empty()) continue;
      text += AsAscii(*content);
      // Spreads the reading over frames, one file in each, so that large logs do not hold up a
      // single frame.
      co_await NextFrame();
    }
  } catch (const std::exception& error) {
    CVLog::LogError(SupportLogType::Support, "A log file could not be read: {0}", error.what());
  }
  co_return text;
}

void SupportService::OnBugSent(const SupportSendBugSuccessSignal& signal) {
  OpenMail(GetMailUrl(AddExtraMailInfo(fmt::format(fmt::runtime(MailBodyTemplate), signal.Guid))), signal.Guid);
}

// No mail opens without the report that it would name; whoever waits for it is told where to write instead.
void SupportService::OnBugFailed(const SupportSendBugFailedSignal&) {
  _signalSender->Send(
      SupportMailUnavailableSignal{.Address = _config->MailToSupport.value_or(""), .ReportFailed = true});
}

// Without a mail program the player still has the report's id and where to send it.
void SupportService::OpenMail(const std::string& url, const std::string& guid) {
  // ReportFailed keeps its default of false below, which tells this case from OnBugFailed. The id
  // is empty when the request came without the log.
  if (_urlHelper->OpenUrl(url)) return;
  _signalSender->Send(SupportMailUnavailableSignal{.Guid = guid, .Address = _config->MailToSupport.value_or("")});
}

void SupportService::OnRequestConsole(const RequestConsoleSync& sync) {
  RequestConsoleNotify notify;
  notify.Description = _subjectStrategy ? _subjectStrategy->GetRequestConsoleSubject() : "";
  // The server's address wins if it is there and not empty, then the configured feedback address.
  // With neither, the report goes out with an empty one.
  notify.Email = sync.Email && !sync.Email->empty() ? *sync.Email : _config->FeedBackEmailAddress.value_or("");
  SendBugReport(std::move(notify));
}

// Subject and body are escaped because an "&" in either would otherwise start a new parameter of
// the link. The address is put in as it stands. An empty body leaves the link ending in "&body=".
std::string SupportService::GetMailUrl(const std::string& body) const {
  const std::string subject = _subjectStrategy ? _subjectStrategy->GetEmailSubject() : "";
  return fmt::format(fmt::runtime(MailUrlTemplate), _config->MailToSupport.value_or(""),
                     _urlHelper->MyEscapeURL(subject), _urlHelper->MyEscapeURL(body));
}

}  // namespace CV::Framework::Support::Services

namespace Plumtide::Services::Support {

// Puts a blank line and the localized text with the user's id after the line that names the
// report. The line breaks are plain here, as GetMailUrl escapes the whole body afterwards.
std::string PtdSupportService::AddExtraMailInfo(std::string mailBody) const {
  return mailBody + "\n\n" + Localize("lbl_sendmail_body", {{"userId", std::to_string(*_profileModel->UserId())}});
}

}  // namespace Plumtide::Services::Support
