/*
 * Handle takes the same path in all three backends: the derived class fills a parameter store
 * through a writer, the event is named and handed to the backend, and the store is emptied. The
 * store is a member that is used again for the next signal, so a handler deals with one signal at
 * a time. A derived class supplies just the names and the filling.
 */
#pragma once

// The bases of the handlers, each of which turns one type of signal into one event for its backend.

#include "platform/container/Inject.h"
#include "platform/outside/AttributionService.h"
#include "platform/outside/EngineAnalytics.h"
#include "services/analytics/EventParameters.h"
#include "services/analytics/INetworkMessageTransmitter.h"

namespace CV::Framework::Analytics {

template <class TSignal>
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void Handle(const TSignal& signal) = 0;
};

}  // namespace CV::Framework::Analytics

namespace CV::Framework::Analytics::UserSession {

using Delivery::INetworkMessageTransmitter;

/// Reports to the game server.
template <class TSignal>
class UserSessionAnalyticsHandler : public Object, public IEventHandler<TSignal> {
 public:
  // Kept as a reference, so the transmitter must outlive the handler.
  explicit UserSessionAnalyticsHandler(INetworkMessageTransmitter& transmitter) : _transmitter(transmitter) {}

  void Handle(const TSignal& signal) override {
    // Clearing here as well drops what an earlier call left behind if it threw before its last
    // line.
    _parameters.Clear();
    FillData(signal, _parameters);
    // The order follows the members of EventDto. The client data is absent when FillData added
    // nothing.
    _transmitter.Enqueue(
        {EventName(), EventType(), EventSubType(), EventSubSubType(), EventParameters::ToClientData(_parameters)});
    _parameters.Clear();
  }

 protected:
  // These are read after FillData, so they may give what that has taken from the signal.
  virtual EventText EventName() const = 0;
  virtual EventText EventType() const = 0;
  virtual EventText EventSubType() const = 0;
  virtual EventText EventSubSubType() const = 0;
  virtual void FillData(const TSignal& signal, EventParameters::IUserSessionEventParametersWriter& writer) = 0;

 private:
  INetworkMessageTransmitter& _transmitter;
  EventParameters::UserSessionEventParameters _parameters;
};

}  // namespace CV::Framework::Analytics::UserSession

namespace CV::Framework::Analytics::Engine {

template <class TSignal>
class EngineAnalyticsHandler : public Object, public IEventHandler<TSignal> {
 public:
  void Handle(const TSignal& signal) override {
    FillData(signal, _parameters);
    // Data() is an absent optional as long as this handler has never added a parameter. Once it
    // has, Clear keeps the map, and a signal without parameters passes an empty one.
    _analytics->CustomEvent(EventName(), _parameters.Data());
    _parameters.Clear();
  }

 protected:
  virtual std::string EventName() const = 0;
  virtual void FillData(const TSignal& signal, EventParameters::IEngineEventParametersWriter& writer) = 0;

 private:
  Inject<IEngineAnalytics> _analytics;
  EventParameters::EngineEventParameters _parameters;
};

}  // namespace CV::Framework::Analytics::Engine

namespace CV::Framework::Analytics::AppsFlyer {

template <class TSignal>
class AppsFlyerAnalyticsHandler : public Object, public IEventHandler<TSignal> {
 public:
  void Handle(const TSignal& signal) override {
    FillData(signal, _parameters);
    _attribution->SendEvent(EventName(), _parameters.Data());
    _parameters.Clear();
  }

 protected:
  virtual std::string EventName() const = 0;
  // This writer takes its values as text, so numbers have to be formatted by the derived class.
  virtual void FillData(const TSignal& signal, EventParameters::IAppsFlyerEventParametersWriter& writer) = 0;

 private:
  Inject<IAttributionService> _attribution;
  EventParameters::AppsFlyerEventParameters _parameters;
};

}  // namespace CV::Framework::Analytics::AppsFlyer
