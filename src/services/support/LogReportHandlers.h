#pragma once

// Log reports on their way to the game server: compressed, with a screenshot behind them, in chunks.

#include <memory>
#include <string>

#include "framework/core/signals/SignalBus.h"
#include "net/handlers/MessageHandler.h"
#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"
#include "services/support/SupportMessages.h"

namespace Nio {
struct CBugReport;
}

namespace CV::Framework::Support {

enum class ImageEncodingFormat { PNG, JPG, EXR, TGA };

}  // namespace CV::Framework::Support

namespace CV::Framework::Support::Managers {

/// A capture of the whole screen at the end of the frame, bracketed by TakingScreenshotSignal.
class IScreenshotManager {
 public:
  virtual ~IScreenshotManager() = default;
  virtual Task<Bytes> GetScreenshotBytes(ImageEncodingFormat encodingFormat) = 0;
  virtual Task<Sprite> GetScreenshot() = 0;
};

class ScreenshotManager final : public Object, public IScreenshotManager {
 public:
  DESCRIBE_BASES(ScreenshotManager, IScreenshotManager)

  Task<Bytes> GetScreenshotBytes(ImageEncodingFormat encodingFormat) override;
  Task<Sprite> GetScreenshot() override;

 private:
  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::Support::Managers

namespace CV::Framework::Support::PlatformClient::Handlers::Notify {

/// Turns a report's notify into the chunks of one wire message.
template <class TMessage>
class SendConsoleNotifyHandler : public Network::Handlers::MessageHandler {
 public:
  static constexpr std::int32_t LimitTextLength = 30'000'000;

  SendConsoleNotifyHandler();

 protected:
  virtual void OnMessageConvert(const TMessage& message, Nio::CBugReport& wire) = 0;
  virtual std::string GetDescription(const TMessage& /*message*/) const { return {}; }
  virtual void OnMessageSend(const std::string& /*description*/, const std::string& /*console*/) {}

  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  InjectOptional<Managers::IScreenshotManager> ScreenshotManager;

 private:
  void Subscribe() final;
  void Unsubscribe() final;
  void Handle(const TMessage& message);
  void OnCancel(const Signals::SupportSendBugCancelSignal& signal);
  Task<> SendMsgAsync(TMessage message);

  Scope _uploads{this};
  /// Renewed when the connection drops, which fails the uploads under way: what is sent without it is lost.
  Scope _connection{this};
  Scope _subscribed{this};
};

}  // namespace CV::Framework::Support::PlatformClient::Handlers::Notify

namespace CV::Framework::Support {

using PlatformClient::Handlers::Notify::SendConsoleNotifyHandler;
using PlatformClient::Messages::Notify::BugReportNotify;
using PlatformClient::Messages::Notify::RequestConsoleNotify;

class BugReportNotifyHandler final : public SendConsoleNotifyHandler<BugReportNotify> {
 public:
  static constexpr std::string_view ReportType = "SUPPORT";

 private:
  void OnMessageConvert(const BugReportNotify& message, Nio::CBugReport& wire) override;
  std::string GetDescription(const BugReportNotify& message) const override { return message.Guid; }
  void OnMessageSend(const std::string& description, const std::string& console) override;
};

class RequestConsoleNotifyHandler final : public SendConsoleNotifyHandler<RequestConsoleNotify> {
  void OnMessageConvert(const RequestConsoleNotify& message, Nio::CBugReport& wire) override;
  std::string GetDescription(const RequestConsoleNotify& message) const override { return message.Description; }
  void OnMessageSend(const std::string& description, const std::string& console) override;
};

/// Binds the upload handlers and the handler of the server's request for the log.
void BindLogReportHandlers(Container& container);

}  // namespace CV::Framework::Support
