/*
 * Defines the vocabulary for the help desk's reports: event types, typed views of their data,
 * signals, and the classes that pass them on. An event arrives as a name and Json, travels in a
 * signal with its data still raw in most cases, and is wrapped in a view by the code that reads
 * it. A view does not check that it fits the event, so the reader must test the event type first.
 * The observers also send signals of their own, which ask for the conversation to be checked or
 * for unread messages.
 */
#pragma once

// What the help desk reports, on the main thread, and the small model of it that the game reads.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/clearable/IClearable.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/core/ScheduledCall.h"
#include "platform/json/Json.h"
#include "platform/outside/HelpDesk.h"
#include "platform/reactive/ReactiveProperty.h"
#include "services/helpdesk/domain/HelpshiftServiceModel.h"

namespace CV::Framework::Helpshift {

// A declaration is enough for the injected member below; the source file includes the full type
// where it calls it.
class IHelpshiftInitializationSettings;

// None is the default of a signal that was not filled in; no event name leads to it.
enum class HelpshiftEventType {
  None,
  WidgetToggle,
  ConversationStart,
  MessageAdd,
  CsatSubmit,
  ConversationStatus,
  ConversationEnd,
  ConversationRejected,
  ConversationResolved,
  ConversationReopened,
  HelpshiftSessionStarted,
  HelpshiftSessionEnded,
  ReceivedUnreadMessageCount,
  UserAuthFailure
};
// Repeats the enum's values, so a new type belongs here as well, and in the source file's table of
// names if it is to be heard.
DESCRIBE_ENUM(HelpshiftEventType, None, WidgetToggle, ConversationStart, MessageAdd, CsatSubmit, ConversationStatus,
              ConversationEnd, ConversationRejected, ConversationResolved, ConversationReopened,
              HelpshiftSessionStarted, HelpshiftSessionEnded, ReceivedUnreadMessageCount, UserAuthFailure)

}  // namespace CV::Framework::Helpshift

namespace CV::Framework::Helpshift::Data::Events {

/// A typed view of an event's data; a key that is missing reads as the type's default, and a value of another type
/// throws.
class HelpshiftEventData {
 public:
  HelpshiftEventData() = default;
  // Takes an optional, so a signal's result can be passed on as it is. A view without data is
  // valid, and its getters return defaults.
  explicit HelpshiftEventData(std::optional<Json> data) : _data(std::move(data)) {}
  // With the copies and the destructor declared, the class has no implicit move, so moving a view
  // copies its data.
  HelpshiftEventData(const HelpshiftEventData&) = default;
  HelpshiftEventData& operator=(const HelpshiftEventData&) = default;
  virtual ~HelpshiftEventData() = default;

  // Made for bool, integer and text getters. Any other T ends in the text branch, so a getter for
  // a fractional number would need a branch of its own.
  template <class T>
  T GetValue(std::string_view key) const {
    const Json* value = _data ? _data->Find(key) : nullptr;
    // No data, no such key and a null value all end alike: for "count", both {} and {"count":null}
    // read as 0.
    if (value == nullptr || value->IsNull()) return T();
    // Tested before the integers, because bool is an integral type too and would otherwise be read
    // with AsInteger.
    if constexpr (std::is_same_v<T, bool>)
      return value->AsBool();
    else if constexpr (std::is_integral_v<T>)
      return static_cast<T>(value->AsInteger());
    else
      return value->AsText();
  }

  const std::optional<Json>& Data() const { return _data; }
  /// The view's class and the data: "HelpshiftWidgetToggleEventData :: {"visible":true}".
  std::string ToString() const;

 private:
  std::optional<Json> _data;
};

struct HelpshiftAuthFailureEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  std::string Message() const { return GetValue<std::string>("message"); }
};

struct HelpshiftConversationStartEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  std::string Message() const { return GetValue<std::string>("message"); }
};

struct HelpshiftConversationStatusEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  std::string LatestIssueId() const { return GetValue<std::string>("latestIssueId"); }
  std::string LatestIssuePublishId() const { return GetValue<std::string>("latestIssuePublishId"); }
  bool IsIssueOpen() const { return GetValue<bool>("open"); }
};

struct HelpshiftCsatSubmitEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  std::int64_t CsatRating() const { return GetValue<std::int64_t>("rating"); }
  std::string AdditionalFeedback() const { return GetValue<std::string>("additionalFeedback"); }
};

struct HelpshiftMessageAddEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  std::string MessageType() const { return GetValue<std::string>("type"); }
  std::string MessageBody() const { return GetValue<std::string>("body"); }
};

struct HelpshiftReceivedUnreadMessageCountEventData : HelpshiftEventData {
  static constexpr std::string_view DATA_MESSAGE_COUNT = "count";
  static constexpr std::string_view DATA_MESSAGE_COUNT_FROM_CACHE = "fromCache";
  using HelpshiftEventData::HelpshiftEventData;
  // Read as 64 bits; the unread observer narrows it to int for the model.
  std::int64_t MessageCount() const { return GetValue<std::int64_t>(DATA_MESSAGE_COUNT); }
  bool FromCache() const { return GetValue<bool>(DATA_MESSAGE_COUNT_FROM_CACHE); }
};

struct HelpshiftWidgetToggleEventData : HelpshiftEventData {
  using HelpshiftEventData::HelpshiftEventData;
  bool SdkVisible() const { return GetValue<bool>("visible"); }
};

}  // namespace CV::Framework::Helpshift::Data::Events

namespace CV::Framework::Helpshift::Signals {

// Carries each exactly named event except a submitted survey. The result is the event's raw data,
// to be wrapped in the view that fits EventType.
struct HelpshiftDelegateSignal : Signal {
  DESCRIBE(HelpshiftDelegateSignal, (Signal), (EventType, Result))
  HelpshiftEventType EventType = HelpshiftEventType::None;
  std::optional<Json> Result;
};

// Unlike the delegate signal, this one carries its data already wrapped in the typed view.
struct HelpshiftUserCompletedSurveySignal : Signal {
  DESCRIBE_BASES(HelpshiftUserCompletedSurveySignal, Signal)
  Data::Events::HelpshiftCsatSubmitEventData Result;
};

struct HelpshiftAuthenticationFailedSignal : Signal {
  DESCRIBE(HelpshiftAuthenticationFailedSignal, (Signal), (Reason))
  Platform::HelpDeskAuthFailure Reason = Platform::HelpDeskAuthFailure::Unknown;
};

// The observers' starting point: until it comes, they hear neither events nor changes of user.
struct HelpshiftServiceInitializedSignal : Signal {
  DESCRIBE_BASES(HelpshiftServiceInitializedSignal, Signal)
};

// On this signal each listening observer resets its own part of the model: the open flag becomes
// false, the unread count 0.
struct HelpshiftChangeUserSignal : Signal {
  DESCRIBE_BASES(HelpshiftChangeUserSignal, Signal)
};

// Sent by both observers, after initialization and after a change of user. With polling
// configured, one change of user therefore brings it twice.
struct HelpshiftCheckConversationSignal : Signal {
  DESCRIBE_BASES(HelpshiftCheckConversationSignal, Signal)
};

// IsAsync is read from the settings anew for each request.
struct HelpshiftRequestUnreadMessagesSignal : Signal {
  DESCRIBE(HelpshiftRequestUnreadMessagesSignal, (Signal), (IsAsync))
  bool IsAsync = false;
};

}  // namespace CV::Framework::Helpshift::Signals

namespace CV::Framework::Helpshift {

using CV::Framework::Clearable::IClearable;
using Models::HelpshiftServiceModel;
using Signals::HelpshiftDelegateSignal;

/// Hears the help desk, on whichever thread it speaks, and tells the game on the main thread.
class HelpshiftListener final : public Object {
 public:
  // Keeps a reference, so the sender must outlive the listener.
  explicit HelpshiftListener(ISignalSender& signalSender) : _signalSender(signalSender) {}

  // This and the next method only post to the frame loop; neither logs nor sends on the calling
  // thread.
  void HandleHelpshiftEvent(const std::string& eventName, const Json& eventData);
  void AuthenticationFailedForUser(Platform::HelpDeskAuthFailure reason);
  /// What the help desk is given.
  Platform::IHelpDeskSdk::EventHandlers AsEventHandlers();

 private:
  // Runs from the frame loop, which is why it may send signals directly.
  void Handle(const std::string& eventName, const Json& eventData);

  ISignalSender& _signalSender;
};

// Keeps the model's IsConversationOpen. It works whatever the ping interval is, unlike the unread
// observer.
class HelpshiftConversationStatusObserver final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  void OnInitialized();
  void OnDelegate(const HelpshiftDelegateSignal& signal);
  void OnUserChanged();

  Inject<HelpshiftServiceModel> _model;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  // Holds the first subscription and the ones added after initialization, so renewing it in
  // Dispose covers them all.
  Scope _listening{this};
};

// Keeps the model's UnreadMessages by polling. With a ping interval below 1 it subscribes to
// nothing beyond the initialization signal, and so never writes the count.
class HelpshiftUnreadMessagesObserver final : public Object,
                                              public IInitializable,
                                              public IDisposable,
                                              public IClearable {
 public:
  DESCRIBE_BASES(HelpshiftUnreadMessagesObserver, IClearable)

  void Initialize() override;
  void Dispose() override;
  /// Stops the polling.
  void Clear() override { StopTimer(); }

 private:
  void OnInitialized();
  void OnDelegate(const HelpshiftDelegateSignal& signal);
  void OnUserChanged();
  void RequestUnread();
  void StartTimer();
  void StopTimer();

  Inject<IHelpshiftInitializationSettings> _settings;
  Inject<HelpshiftServiceModel> _model;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  Scope _listening{this};
  ScheduledCall _poll;
  // Set by StartTimer and cleared by StopTimer, in step with the scheduled call; code that touches
  // one must touch the other, or a later start would be skipped or would replace a running poll.
  bool _active = false;
};

}  // namespace CV::Framework::Helpshift
