#pragma once

// The support package's signals, and the reports that go to the game server.

#include <optional>
#include <string>

#include "framework/config/params/Config.h"
#include "framework/core/messages/Message.h"
#include "framework/core/signals/Signal.h"

namespace CV::Framework::Support {

enum class SupportLogType { Support };
DESCRIBE_ENUM(SupportLogType, Support)

/// What the server's parameters may leave out.
struct SupportConfigDefaultValues {
  std::optional<std::string> MailToSupport;
  std::optional<std::string> FeedBackEmailAddress;
};

}  // namespace CV::Framework::Support

namespace CV::Framework::Packages::Support::Runtime::Source {

struct SupportConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(SupportConfig, Config)

  SupportConfig();
  explicit SupportConfig(const std::optional<Framework::Support::SupportConfigDefaultValues>& defaults);

  /// None until the server names them.
  std::optional<std::string> MailToSupport;
  std::optional<std::string> FeedBackEmailAddress;
};

}  // namespace CV::Framework::Packages::Support::Runtime::Source

namespace CV::Framework::Support::Signals {

/// The help pop-up's support button, with its include-log toggle.
struct SupportSendSignal : Signal {
  DESCRIBE(SupportSendSignal, (Signal), (IncludeLog))
  bool IncludeLog = false;
};

/// A support report has gone up, under this id.
struct SupportSendBugSuccessSignal : Signal {
  DESCRIBE(SupportSendBugSuccessSignal, (Signal), (Guid))
  std::string Guid;
};

/// The desktop opened no mail for a support request, or the report that it waited for did not go up: the player is to
/// write to the address by hand, naming the report's id (empty when no report went up).
struct SupportMailUnavailableSignal : Signal {
  DESCRIBE(SupportMailUnavailableSignal, (Signal), (Guid, Address, ReportFailed))
  std::string Guid;
  std::string Address;
  bool ReportFailed = false;
};

struct SupportSendBugFailedSignal : Signal {
  DESCRIBE_BASES(SupportSendBugFailedSignal, Signal)
};

struct SupportSendBugCancelSignal : Signal {
  DESCRIBE_BASES(SupportSendBugCancelSignal, Signal)
};

struct RequestConsoleSendSuccessSignal : Signal {
  DESCRIBE_BASES(RequestConsoleSendSuccessSignal, Signal)
};

/// Brackets a screen capture, so that what must not be in it can step aside.
struct TakingScreenshotSignal : Signal {
  DESCRIBE(TakingScreenshotSignal, (Signal), (Started))
  void Clear() { Started = false; }
  bool Started = false;
};

}  // namespace CV::Framework::Support::Signals

namespace CV::Framework::Support::PlatformClient::Messages::Notify {

/// The collected log, for the game server.
struct SendConsoleNotify : MessageNotify {
  DESCRIBE(SendConsoleNotify, (MessageNotify), (LogText))
  std::string LogText;
};

struct BugReportNotify : SendConsoleNotify {
  DESCRIBE(BugReportNotify, (SendConsoleNotify), (Guid, Language))
  /// The id that the support mail quotes.
  std::string Guid;
  std::string Language;
};

struct RequestConsoleNotify : SendConsoleNotify {
  DESCRIBE(RequestConsoleNotify, (SendConsoleNotify), (Email, Description))
  std::string Email;
  std::string Description;
};

}  // namespace CV::Framework::Support::PlatformClient::Messages::Notify

namespace CV::Framework::Support::PlatformClient::Messages::Sync {

/// The game server asks for the log, to be sent for this address.
struct RequestConsoleSync : MessageSync {
  DESCRIBE(RequestConsoleSync, (MessageSync), (Email))
  std::optional<std::string> Email;
};

}  // namespace CV::Framework::Support::PlatformClient::Messages::Sync
