#include "services/support/LogReportHandlers.h"

#include "framework/core/extensions/ZipExtension.h"
#include "framework/core/logging/CVLog.h"
#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/host/Screen.h"
#include "platform/tasks/Waits.h"
#include "protocol/common/CBugReport.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using CV::Framework::Support::PlatformClient::Handlers::Notify::SendConsoleNotifyHandler;
using CV::Framework::Support::PlatformClient::Messages::Sync::RequestConsoleSync;
using CV::Framework::Support::Signals::RequestConsoleSendSuccessSignal;
using CV::Framework::Support::Signals::SupportSendBugCancelSignal;
using CV::Framework::Support::Signals::SupportSendBugFailedSignal;
using CV::Framework::Support::Signals::SupportSendBugSuccessSignal;
using CV::Framework::Support::Signals::TakingScreenshotSignal;

namespace CV::Framework::Support::PlatformClient::Handlers::Sync {

using RequestConsoleSyncHandler = CopySyncHandler<RequestConsoleSync, Nio::Msg::Str, Nio::Protocol::S_REQ_JAVACONSOLE,
                                                  Copy<&Nio::Msg::Str::value, &RequestConsoleSync::Email>>;

}  // namespace CV::Framework::Support::PlatformClient::Handlers::Sync

namespace CV::Framework::Support::Managers {

Task<Sprite> ScreenshotManager::GetScreenshot() {
  _signalSender->Send(TakingScreenshotSignal{.Started = true});
  // What steps aside does so in this frame; the capture shows the frame as it is drawn.
  co_await EndOfFrame();
  Sprite capture = Screen::Capture();
  _signalSender->Send(TakingScreenshotSignal{.Started = false});
  co_return capture;
}

Task<Bytes> ScreenshotManager::GetScreenshotBytes(ImageEncodingFormat encodingFormat) {
  const Sprite capture = co_await GetScreenshot();
  switch (encodingFormat) {
    case ImageEncodingFormat::PNG:
      co_return capture.Encode(Sprite::Format::Png);
    case ImageEncodingFormat::JPG:
      co_return capture.Encode(Sprite::Format::Jpeg);
    case ImageEncodingFormat::EXR:
      co_return capture.Encode(Sprite::Format::Exr);
    case ImageEncodingFormat::TGA:
      co_return capture.Encode(Sprite::Format::Tga);
  }
  throw std::out_of_range("encodingFormat: Wrong image encoding format");
}

}  // namespace CV::Framework::Support::Managers

namespace CV::Framework::Support {
namespace {

using namespace Nio::Protocol;

constexpr Seconds ChunkPause = 25ms;
/// A report that no chunk of goes out for this long is not taken: without a connection, nothing is.
constexpr Seconds LongestStall = 10s;

/// Where the last characters of a UTF-8 text begin that come to `units` UTF-16 units at most. The text is counted
/// in the units that its readers count, and no character is cut in two.
std::size_t StartOfLast(std::string_view text, std::int64_t units) {
  std::size_t start = text.size();
  for (std::int64_t counted = 0; start > 0;) {
    std::size_t lead = start - 1;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    // A character beyond the basic plane takes two units.
    counted += static_cast<unsigned char>(text[lead]) >= 0xF0 ? 2 : 1;
    if (counted > units) break;
    start = lead;
  }
  return start;
}

}  // namespace

template <class TMessage>
SendConsoleNotifyHandler<TMessage>::SendConsoleNotifyHandler() : MessageHandler(C_BUG_REPORT) {}

template <class TMessage>
void SendConsoleNotifyHandler<TMessage>::Subscribe() {
  MessageSubscriber().Subscribe(this, &SendConsoleNotifyHandler::Handle);
  SignalSubscriber->Subscribe(this, &SendConsoleNotifyHandler::OnCancel);
  NetClient().Disconnected().Subscribe(_subscribed, [this](Network::DisconnectReason) { _connection.Renew(); });
}

template <class TMessage>
void SendConsoleNotifyHandler<TMessage>::Unsubscribe() {
  MessageSubscriber().Unsubscribe(this, &SendConsoleNotifyHandler::Handle);
  SignalSubscriber->Unsubscribe(this, &SendConsoleNotifyHandler::OnCancel);
  _subscribed.Renew();
}

template <class TMessage>
void SendConsoleNotifyHandler<TMessage>::OnCancel(const SupportSendBugCancelSignal& /*signal*/) {
  _uploads.Renew();
}

template <class TMessage>
void SendConsoleNotifyHandler<TMessage>::Handle(const TMessage& message) {
  if (message.LogText.empty()) {
    CVLog::Log(SupportLogType::Support, "Tried sending log with no text");
    return SignalSender->Send(SupportSendBugFailedSignal());
  }
  SendMsgAsync(message);
}

template <class TMessage>
Task<> SendConsoleNotifyHandler<TMessage>::SendMsgAsync(TMessage message) {
  // A cancel calls off the uploads under way; one that starts after it goes ahead.
  const CancellationToken cancel = _uploads.Token();
  const CancellationToken connected = _connection.Token();
  try {
    const auto wire = std::make_shared<Nio::CBugReport>();
    OnMessageConvert(message, *wire);
    const std::string description = GetDescription(message);
    // The newest log comes first, so its oldest lines are the ones to go.
    // A text has at least as many bytes as units, so only a longer one need be counted.
    if (std::ssize(message.LogText) > LimitTextLength)
      message.LogText.erase(0, StartOfLast(message.LogText, LimitTextLength));
    const std::string console = description + message.LogText;

    const Bytes compressed = co_await Core::Extensions::ZipExtension::Zip(console);
    Bytes report = compressed;
    if (ScreenshotManager) {
      const Bytes screenshot = co_await ScreenshotManager->GetScreenshotBytes(ImageEncodingFormat::PNG);
      report.insert(report.end(), screenshot.begin(), screenshot.end());
    }
    wire->originalTextSize = static_cast<std::int32_t>(console.size());
    wire->descriptionSize = static_cast<std::int32_t>(description.size());
    wire->textSize = static_cast<std::int32_t>(compressed.size());
    wire->totalLength = static_cast<std::int32_t>(report.size());
    wire->report = std::move(report);

    // Each writing of the message carries the next chunk; one goes at most every pause.
    std::int32_t sent = wire->pos;
    Seconds movedAt = Time::Unscaled();
    while (!wire->complete) {
      cancel.ThrowIfCancellationRequested();
      if (connected.IsCancellationRequested()) throw std::runtime_error("the connection was lost");
      if (wire->pos != std::exchange(sent, wire->pos)) movedAt = Time::Unscaled();
      if (Time::Unscaled() - movedAt > LongestStall) throw std::runtime_error("no chunk goes out");
      NetClient().Send(wire);
      co_await DelayUnscaled(ChunkPause, cancel);
    }
    OnMessageSend(description, console);
  } catch (const OperationCanceledException&) {
    CVLog::Log(SupportLogType::Support, "The log report was cancelled");
  } catch (const std::exception& error) {
    CVLog::LogError(SupportLogType::Support, "The log report could not be sent: {0}", error.what());
    SignalSender->Send(SupportSendBugFailedSignal());
  }
}

void BugReportNotifyHandler::OnMessageConvert(const BugReportNotify& /*message*/, Nio::CBugReport& wire) {
  wire.reportType = std::string(ReportType);
}

void BugReportNotifyHandler::OnMessageSend(const std::string& description, const std::string& /*console*/) {
  SignalSender->Send(SupportSendBugSuccessSignal{.Guid = description});
}

void RequestConsoleNotifyHandler::OnMessageConvert(const RequestConsoleNotify& message, Nio::CBugReport& wire) {
  wire.email = message.Email;
}

void RequestConsoleNotifyHandler::OnMessageSend(const std::string& /*description*/, const std::string& /*console*/) {
  SignalSender->Send(RequestConsoleSendSuccessSignal());
}

template class PlatformClient::Handlers::Notify::SendConsoleNotifyHandler<BugReportNotify>;
template class PlatformClient::Handlers::Notify::SendConsoleNotifyHandler<RequestConsoleNotify>;

void BindLogReportHandlers(Container& container) {
  HandlerInstaller::InstallBindings<BugReportNotifyHandler, RequestConsoleNotifyHandler,
                                    PlatformClient::Handlers::Sync::RequestConsoleSyncHandler>(container);
}

}  // namespace CV::Framework::Support
