/*
 * Declares a support service that is driven by signals and server messages, and the game's variant
 * of it. Its public registration methods plug in strategies, and it works without them: the log
 * text, the subject or the language is then empty. The protected virtual methods let a subclass
 * change how much log is sent and what the mail says, while the flow itself stays private.
 */
#pragma once

// Mail to support, with the recent logs uploaded first where the player wants, and the log that the game server
// asks for.

#include <memory>
#include <string>

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "services/support/ISupportService.h"
#include "services/support/SupportMessages.h"

namespace CV::Framework::Core::Url {
class IUrlHelper;
}  // namespace CV::Framework::Core::Url
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace CV::Framework::Support::Services {

// Keeps no record of the reports under way. The id travels out in the report and comes back in the
// success signal, so each such signal that arrives opens a mail.
class SupportService : public Object, public ISupportService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(SupportService, ISupportService)
  static constexpr std::string_view MailUrlTemplate = "mailto:{0}?subject={1}&body={2}";
  static constexpr std::string_view MailBodyTemplate = "Log guid: {0}";

  // Replaces the strategy set before. A null one turns log collection off again, since GetFile
  // checks it first.
  void RegisterLogFileStrategy(std::shared_ptr<Core::Logger::FileLogStrategy> strategy) override {
    _fileLogStrategy = std::move(strategy);
  }
  void RegisterEmailSubjectStrategy(std::shared_ptr<IEmailSubjectStrategy> strategy) override {
    _subjectStrategy = std::move(strategy);
  }
  void RegisterParamsSubjectStrategy(std::shared_ptr<IEmailParamsStrategy> strategy) override {
    _paramsStrategy = std::move(strategy);
  }

  void Initialize() override;
  void Dispose() override;

 protected:
  /// The latest sessions whose logs go with a report.
  virtual int SessionCount() const { return 2; }
  /// In kilobytes of 1024 bytes.
  virtual float MaxLogSizeKb() const { return 25000; }
  // Receives the body with the report's id and returns the text to mail. It is called before
  // escaping, so overrides return plain text.
  virtual std::string AddExtraMailInfo(std::string mailBody) const { return mailBody; }

 private:
  void OnSupportSend(const Signals::SupportSendSignal& signal);
  void OnBugSent(const Signals::SupportSendBugSuccessSignal& signal);
  void OnBugFailed(const Signals::SupportSendBugFailedSignal& signal);
  void OnRequestConsole(const PlatformClient::Messages::Sync::RequestConsoleSync& sync);
  Task<> SendSupportEmail();
  template <class Notify>
  Task<> SendBugReport(Notify notify);
  Task<std::string> GetFile();
  std::string GetMailUrl(const std::string& body) const;
  void OpenMail(const std::string& url, const std::string& guid);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<Url::IUrlHelper> _urlHelper;
  // The addresses are read from here at each use, so one that the server names later is picked up
  // without a restart of the service.
  Inject<Packages::Support::Runtime::Source::SupportConfig> _config;
  // The three strategies are registered, not injected, and may be null, so each use has to test
  // them first.
  std::shared_ptr<Core::Logger::FileLogStrategy> _fileLogStrategy;
  std::shared_ptr<IEmailSubjectStrategy> _subjectStrategy;
  std::shared_ptr<IEmailParamsStrategy> _paramsStrategy;
};

}  // namespace CV::Framework::Support::Services

namespace Plumtide::Services::Support {

/// The game's: the mail also names the player.
class PtdSupportService final : public CV::Framework::Support::Services::SupportService {
 public:
  DESCRIBE_BASES(PtdSupportService, SupportService)

 private:
  std::string AddExtraMailInfo(std::string mailBody) const override;

  // Supplies the user id for the mail; the base class has no knowledge of profiles.
  Inject<Profile::IPTDProfileModel> _profileModel;
};

}  // namespace Plumtide::Services::Support
