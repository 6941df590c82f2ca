#pragma once

#include <memory>
#include <vector>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"

namespace CV::Framework::Analytics::UserSession::Delivery {
class INetworkMessageTransmitter;
}

namespace CV::Framework::Analytics {

enum class LogType { AnalyticsSystem, AnalyticsEvent };
DESCRIBE_ENUM(LogType, AnalyticsSystem, AnalyticsEvent)

class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;
  virtual void Init(ISignalSubscriber& subscriber) = 0;
};

/// The table of handlers that report to one backend. It is made by a container, which then makes its handlers.
class AnalyticsAdapter : public Object, public IAnalyticsAdapter {
 public:
  void Init(ISignalSubscriber& subscriber) override;

 protected:
  /// Calls AddHandler for each event that the adapter reports.
  virtual void Subscribe() = 0;

  ISignalSubscriber& Subscriber() const { return *_subscriber; }

  template <class THandler, class... Args>
  void AddHandler(Args&&... args) {
    const auto handler = CreateHandler<THandler>(std::forward<Args>(args)...);
    Subscriber().Subscribe(handler.get(), &THandler::Handle);
  }

  /// A handler that the adapter calls by itself. It lives as long as the adapter.
  template <class THandler, class... Args>
  std::shared_ptr<THandler> CreateHandler(Args&&... args) {
    auto handler = _container->Create<THandler>(std::forward<Args>(args)...);
    _handlers.push_back(handler);
    return handler;
  }

 private:
  Inject<Container> _container;
  ISignalSubscriber* _subscriber = nullptr;
  std::vector<std::shared_ptr<Object>> _handlers;
};

/// Logs every analytics signal. Register it to see what the game reports.
class EditorAdapter final : public AnalyticsAdapter {
  void Subscribe() override;
};

}  // namespace CV::Framework::Analytics

namespace CV::Framework::Analytics::Engine {

class EngineAnalyticsAdapter : public AnalyticsAdapter {};

}  // namespace CV::Framework::Analytics::Engine

namespace CV::Framework::Analytics::UserSession {

using Delivery::INetworkMessageTransmitter;

class UserSessionAnalyticsAdapter : public AnalyticsAdapter {
 public:
  explicit UserSessionAnalyticsAdapter(INetworkMessageTransmitter& transmitter) : _transmitter(transmitter) {}

 protected:
  INetworkMessageTransmitter& MessageTransmitter() const { return _transmitter; }

 private:
  INetworkMessageTransmitter& _transmitter;
};

}  // namespace CV::Framework::Analytics::UserSession
